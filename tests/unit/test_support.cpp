/*
 * Shared helpers for the Windows-side tests: scratch folders and whole-file reads and writes,
 * polling today's CInstallLog file for expected lines, locating this program and the stub service,
 * listing a folder's files, seeding uninstall records, and running a sleeping copy of this program
 * under another name. NamedProcess relies on this program's --sleep-ms mode so that its copy only
 * waits. markerFolder hands its folder to every later child process through the environment.
 */
#include "test_support.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"

namespace TestSupport {

std::string makeScratchDir(const std::string& stem) {
    // Atomic, so calls from several threads never get the same number, and the process id keeps
    // concurrent test programs apart: stem "markers" in process 4120 on its first call gives
    // <temp>markers_4120_1.
    static std::atomic<int> counter{0};
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::string dir =
        Base::toNarrow(temp) + Base::formatString("%s_%lu_%d", stem.c_str(), GetCurrentProcessId(), ++counter);
    Base::createDirectories(dir);
    return dir;
}

std::string readFile(const std::string& path) {
    // Binary mode keeps \r\n pairs as they are, and a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(Base::toWide(path).c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(Base::toWide(path).c_str(), std::ios::binary | std::ios::trunc);
    out << content;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits on \n only, so "a\r\nb" gives {"a\r", "b"}, and a final newline adds no empty
    // line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace TestSupport

#include "foundation/install_log.h"

namespace TestSupport {

int waitForProcessLogLines(const std::string& text, int atLeast, int timeoutMs) {
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    int found = 0;
    // Rereads and recounts the whole file every 50 ms, so the default 5000 ms makes up to 101
    // reads. The date is taken again on each pass, so after midnight the new day's file is read.
    // On time-out the last count is returned, which may be below atLeast.
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        SYSTEMTIME now;
        GetLocalTime(&now);
        found = 0;
        for (const auto& line : splitLines(readFile(log.directory() + "/" + SetUp::CInstallLog::fileNameFor(now))))
            if (line.find(text) != std::string::npos) ++found;
        if (found >= atLeast) return found;
        Sleep(50);
    }
    return found;
}

std::string selfPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return Base::toNarrow(path);
}

std::string stubServicePath() {
    const char* unixPath = std::getenv("SETUP_STUB_SERVICE");
    if (!unixPath) return std::string();
    // A Unix path such as /opt/stub.exe becomes Z:\opt\stub.exe.
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

}  // namespace TestSupport

#include "foundation/install_scope.h"
#include "foundation/product_config.h"
#include "foundation/product_tables.h"
#include "foundation/uninstall_records.h"

namespace TestSupport {

std::set<std::string> fileNames(const std::string& directory) {
    std::set<std::string> names;
    WIN32_FIND_DATAW entry;
    Base::UniqueFindHandle find(FindFirstFileW(Base::toWide(directory + "\\*").c_str(), &entry));
    if (!find) return names;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(Base::toNarrow(entry.cFileName));
    } while (FindNextFileW(find.get(), &entry));
    return names;
}

void seedProductRecord(int productType, bool machineWide, const std::string& location, const std::string& version) {
    SetUp::InstallScope& scope = SetUp::InstallScope::instance();
    // The scope is switched to the record's own for the writes and restored afterwards, so the
    // caller's scope is unchanged.
    const bool perMachine = scope.perMachine();
    scope.setPerMachine(machineWide);
    SetUp::CRegeditInfo records;
    records.productType = productType;
    records.machineWide = machineWide;
    records.setValue(SetUp::RegeditNames::kInstallLocation, location);
    records.setValue(SetUp::RegeditNames::kDisplayVersion, version);
    const SetUp::CProductConfig& config = SetUp::CProductConfig::instance();
    records.setValue(SetUp::RegeditNames::kProductGuid, SetUp::productGuidByType(config.installType(productType)));
    scope.setPerMachine(perMachine);
}

}  // namespace TestSupport

namespace TestSupport {

NamedProcess::NamedProcess(const std::string& folder, const std::string& exeName) {
    Base::createDirectories(folder);
    const std::string exe = folder + "\\" + exeName;
    // FALSE lets the copy overwrite an earlier one of the same name, so a reused folder still gets
    // this build.
    CopyFileW(Base::toWide(selfPath()).c_str(), Base::toWide(exe).c_str(), FALSE);
    std::wstring commandLine = L"\"" + Base::toWide(exe) + L"\" --sleep-ms=120000";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    // If the start fails, process_ stays empty and started() reports false. The thread handle is
    // closed at once, since only the process is watched.
    if (CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        process_.reset(info.hProcess);
        CloseHandle(info.hThread);
    }
}

void NamedProcess::stop() {
    if (!process_) return;
    TerminateProcess(process_.get(), 0);
    WaitForSingleObject(process_.get(), 10000);
    process_.reset();
}

std::string markerOf(const std::string& path) {
    std::string name = path;
    for (char& c : name)
        if (c == ':' || c == '\\') c = '_';
    // For example, "C:\t\run.bat" gives "C__t_run.bat.ran".
    return name + ".ran";
}

const std::string& markerFolder() {
    // The lambda runs once per process, so every caller shares one folder and the variable is set
    // only once.
    static const std::string folder = [] {
        const std::string made = makeScratchDir("markers");
        SetEnvironmentVariableW(L"SETUP_TEST_MARKERS", Base::toWide(made).c_str());
        return made;
    }();
    return folder;
}

}  // namespace TestSupport
