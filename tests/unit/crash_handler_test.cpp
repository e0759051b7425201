#include <gtest/gtest.h>

#include <cstring>
#include <cwctype>
#include <string>

#include <windows.h>

#include <dbghelp.h>

#include "base/crash_handler.h"
#include "base/file_utils.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "test_support.h"

using namespace TestSupport;

namespace {

constexpr DWORD kChildTimeoutMs = 120000;

// Where a crash of this program must leave its dump.
std::string expectedDumpPath() {
    std::string self = selfPath();
    std::string name = self.substr(self.find_last_of('\\') + 1);
    return "C:\\Users\\Public\\install_log\\dump\\CrushDump_" + name.substr(0, name.size() - 4) + ".dmp";
}

bool isHomePathEntry(const std::wstring& entry) {
    std::wstring name = entry.substr(0, entry.find(L'='));
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    return name == L"homepath";
}

// This process's environment without any "homepath" variable, plus `extra` when given.
std::wstring environmentBlock(const std::wstring& extra) {
    std::wstring block;
    wchar_t* strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; *entry; entry += wcslen(entry) + 1)
        if (!isHomePathEntry(entry)) block.append(entry).push_back(L'\0');
    FreeEnvironmentStringsW(strings);
    if (!extra.empty()) block.append(extra).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

// Wine hands every unhandled exception to its post-mortem debugger (winedbg, ~20 s a crash). This
// prefix is ours alone: the debugger is made one that ends at once, as if none were set up.
void useQuickPostMortemDebugger() {
    Base::UniqueHKey key;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, key.put(), nullptr) != ERROR_SUCCESS)
        return;
    const wchar_t command[] = L"cmd /c rem %ld %ld";
    RegSetValueExW(key.get(), L"Debugger", 0, REG_SZ, reinterpret_cast<const BYTE*>(command), sizeof(command));
}

// Runs this program as a crashing child (see test_main.cpp) and returns its exit code.
DWORD runCrashingChild(const std::wstring& homePathEntry, const wchar_t* crash = L"--crash") {
    std::wstring commandLine = L"\"" + Base::toWide(selfPath()) + L"\" " + crash;
    std::wstring environment = environmentBlock(homePathEntry);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT, &environment[0],
                        nullptr, &startup, &info))
        return 0;
    Base::UniqueHandle process(info.hProcess), thread(info.hThread);
    if (WaitForSingleObject(process.get(), kChildTimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.get(), 1);
        return 1;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    return code;
}

}  // namespace

// The child installs the handler (with the guard over later registrations), enables dumps, registers
// another filter, and faults: the access violation's own code shows that the dump filter ran and
// handed on to the default handling (3: guard not written, 4: the other filter took over).
TEST(CrashHandler, CrashWritesAMiniDumpOnlyWhenHomePathExists) {
    struct Case {
        const char* what;
        std::wstring homePathEntry;
        bool dump;
    };
    const Case cases[] = {
        {"homepath in another case", L"HomePath=\\users\\tester", true},
        {"homepath absent", L"", false},
    };
    const std::string dump = expectedDumpPath();
    useQuickPostMortemDebugger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileW(Base::toWide(dump).c_str());
        ASSERT_FALSE(Base::pathExists(dump));
        EXPECT_EQ(runCrashingChild(c.homePathEntry), static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
        EXPECT_EQ(Base::pathExists(dump), c.dump) << dump;
        if (c.dump) {
            EXPECT_EQ(readFile(dump).substr(0, 4), "MDMP");
        }
    }
}

// The dump type stands in the header's flags (MINIDUMP_HEADER.Flags, 8 bytes at offset 24).
ULONG64 dumpFlags(const std::string& dump) {
    const std::string bytes = readFile(dump);
    ULONG64 flags = 0;
    if (bytes.size() >= 32) memcpy(&flags, bytes.data() + 24, sizeof(flags));
    return flags;
}

// A stack overflow leaves the faulting thread no room to load a library or write a file: the
// writer thread started with the handler does that. The dump holds the threads and the memory they
// point to, not the process's whole memory.
TEST(CrashHandler, AStackOverflowIsDumpedByTheWriterThreadWithoutFullMemory) {
    const std::string dump = expectedDumpPath();
    useQuickPostMortemDebugger();
    DeleteFileW(Base::toWide(dump).c_str());
    // Wine ends an overflowed process with 0 after its handling; 3 and 4 tell of the guard.
    const DWORD code = runCrashingChild(L"HomePath=\\users\\tester", L"--crash-overflow");
    EXPECT_NE(code, 3u);
    EXPECT_NE(code, 4u);
    ASSERT_TRUE(Base::pathExists(dump)) << dump;
    EXPECT_EQ(readFile(dump).substr(0, 4), "MDMP");
    const ULONG64 flags = dumpFlags(dump);
    EXPECT_EQ(flags & MiniDumpWithFullMemory, 0u) << std::hex << flags;
    EXPECT_NE(flags & MiniDumpWithIndirectlyReferencedMemory, 0u) << std::hex << flags;
}

TEST(CrashHandler, DumpPathFollowsTheEnabledFlagAndHomePath) {
    Base::CCrashHandler& handler = Base::CCrashHandler::instance();
    handler.enableCrashDumps(false);
    EXPECT_EQ(handler.dumpPath(), "");

    handler.enableCrashDumps(true);
    SetEnvironmentVariableW(L"HOMEPATH", L"\\users\\tester");
    EXPECT_EQ(handler.dumpPath(), expectedDumpPath());
    EXPECT_TRUE(Base::pathExists("C:\\Users\\Public\\install_log\\dump")) << "the folders are created";

    SetEnvironmentVariableW(L"HOMEPATH", nullptr);
    EXPECT_EQ(handler.dumpPath(), "");
    handler.enableCrashDumps(false);
}
