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

namespace {
// runCmd, also giving the interpreter's exit code (STILL_ACTIVE when it was ended at the time-out).
bool runCmdForExitCode(const std::string& parameters, unsigned long timeoutMs, DWORD& exitCode) {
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
    exitCode = STILL_ACTIVE;
    if (process) {
        if (WaitForSingleObject(process.get(), timeoutMs) != WAIT_OBJECT_0) TerminateProcess(process.get(), 1);
        else if (!GetExitCodeProcess(process.get(), &exitCode)) exitCode = STILL_ACTIVE;
    }
    return true;
}
}  // namespace

bool runCmd(const std::string& parameters, unsigned long timeoutMs) {
    DWORD exitCode = 0;
    return runCmdForExitCode(parameters, timeoutMs, exitCode);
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
    // The archiver is the last command of the line: the interpreter ends with its exit code.
    DWORD exitCode = STILL_ACTIVE;
    return runCmdForExitCode(command, INFINITE, exitCode) && exitCode == 0;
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
