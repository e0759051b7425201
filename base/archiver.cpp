#include "base/archiver.h"

#include <windows.h>
#include <shellapi.h>

#include <mutex>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"

namespace Base {

namespace {
constexpr int kArchiverResourceId = 326;
constexpr const char* kArchiverFileName = "7za.exe";
constexpr const char* kQuote = "\"";

std::mutex g_archiverMutex;
bool g_archiverWritten = false;  // guarded by g_archiverMutex
}  // namespace

bool runCmd(const std::string& parameters, unsigned long timeoutMs) {
    std::wstring params = toWide(parameters);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"open";
    info.lpFile = L"cmd";
    info.lpParameters = params.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info)) return false;
    UniqueHandle process(info.hProcess);
    if (process) {
        if (WaitForSingleObject(process.get(), timeoutMs) != WAIT_OBJECT_0) TerminateProcess(process.get(), 1);
    }
    return true;
}

bool startHidden(const std::string& commandLine) {
    std::wstring line = toWide(commandLine);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &info))
        return false;
    UniqueHandle process(info.hProcess), thread(info.hThread);
    return true;
}

void prepareArchiver() {
    std::lock_guard<std::mutex> lock(g_archiverMutex);
    if (g_archiverWritten) return;
    liberateToTemp(kArchiverFileName, kArchiverResourceId, "EXE");
    g_archiverWritten = true;
}

bool unpackArchive(const std::string& outputDir, const std::string& archivePath) {
    std::string command = std::string("/c cd /d ") + kQuote + tempDir() + kQuote + " && " + ".\\7za.exe x " + kQuote +
                          archivePath + kQuote + " -o" + kQuote + outputDir + kQuote + " -aoa";
    return runCmd(command, INFINITE);
}

bool runHidden(const std::string& program, const std::string& arguments, unsigned long timeoutMs) {
    std::string command = std::string("/c ") + kQuote + program + kQuote;
    if (!arguments.empty()) command += " " + arguments;
    return runCmd(command, timeoutMs);
}

bool runBatchInDir(const std::string& directory, const std::string& batchName) {
    std::string command =
        std::string("/c cd /d ") + kQuote + directory + kQuote + " && " + kQuote + ".\\" + batchName + kQuote;
    return runCmd(command, INFINITE);
}

}  // namespace Base
