#include "base/crash_handler.h"

#include <dbghelp.h>

#include <cstdint>
#include <cstring>

#include "base/file_utils.h"
#include "base/single_instance.h"
#include "base/system_library.h"
#include "base/text.h"
#include "base/unique_handle.h"

namespace Base {

namespace {

constexpr const char* kDumpRootFolder = ":\\Users\\Public\\install_log";  // after the system drive letter
constexpr const char* kDumpSubFolder = "\\dump";
constexpr const char* kDumpFilePrefix = "\\CrushDump_";
constexpr const char* kDumpFileExtension = ".dmp";
constexpr size_t kExeExtensionLength = 4;  // ".exe"
constexpr const wchar_t* kHomePathVariable = L"homepath";
constexpr const wchar_t* kDbgHelpLibrary = L"dbghelp.dll";
// The entries that register an unhandled-exception filter: kernel32's (on newer systems a stub
// that jumps on) and kernelbase's, which code may call directly.
constexpr const wchar_t* kFilterRegistrationModules[] = {L"kernel32.dll", L"kernelbase.dll"};
constexpr const char* kMiniDumpWriteDumpName = "MiniDumpWriteDump";
constexpr const char* kSetFilterName = "SetUnhandledExceptionFilter";
// The threads with their stacks and the memory their stacks point to, the handles and the
// unloaded modules: enough to read the crash, without the process's whole memory (and so without
// whatever secrets it holds, nor minutes of writing while the process hangs).
constexpr DWORD kDumpType = MiniDumpWithIndirectlyReferencedMemory | MiniDumpWithHandleData |
                            MiniDumpWithUnloadedModules | MiniDumpWithThreadInfo;
static_assert(kDumpType == 0x1064, "dump type");
// How long a faulting thread waits for the writer before default handling goes on without a dump:
// generous, since ending the process early loses the dump, and a loaded machine under Wine takes
// minutes.
constexpr DWORD kDumpWaitMs = 600000;

using MiniDumpWriteDumpFn = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE, PMINIDUMP_EXCEPTION_INFORMATION,
                                          PMINIDUMP_USER_STREAM_INFORMATION, PMINIDUMP_CALLBACK_INFORMATION);

// Stands in for SetUnhandledExceptionFilter once the handler is installed: same signature, no effect.
LPTOP_LEVEL_EXCEPTION_FILTER WINAPI ignoreFilterRegistration(LPTOP_LEVEL_EXCEPTION_FILTER) { return nullptr; }

constexpr unsigned char kJmpRel32 = 0xE9;
constexpr size_t kJmpRel32Size = 5;

bool writeCode(void* target, const void* code, size_t size) {
    DWORD oldProtection = 0;
    if (!VirtualProtect(target, size, PAGE_EXECUTE_READWRITE, &oldProtection)) return false;
    std::memcpy(target, code, size);
    DWORD ignored = 0;
    VirtualProtect(target, size, oldProtection, &ignored);
    FlushInstructionCache(GetCurrentProcess(), target, size);
    return true;
}

// The 32-bit distance of a jump at `from` to `to`, counted from the end of the jump instruction.
// On 32-bit the distance wraps around the address space, so every target is in reach.
long long jumpDistance(const unsigned char* from, const void* to) {
    uintptr_t distance = reinterpret_cast<uintptr_t>(to) - (reinterpret_cast<uintptr_t>(from) + kJmpRel32Size);
    return sizeof(uintptr_t) == 4 ? static_cast<int32_t>(distance) : static_cast<long long>(distance);
}

bool fitsRel32(const unsigned char* from, const void* to) {
    long long distance = jumpDistance(from, to);
    return distance >= INT32_MIN && distance <= INT32_MAX;
}

#if defined(_WIN64)
// The 5-byte jump reaches only +-2 GiB, and system DLLs may lie farther from this image. Then the
// jump goes to a small stub allocated within reach, which jumps on with a 64-bit absolute address.
// The stub is never freed: the redirection stays for the life of the process.
const void* reachableStubFor(const unsigned char* from, const void* to) {
    if (fitsRel32(from, to)) return to;
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const uintptr_t granularity = info.dwAllocationGranularity;
    const uintptr_t reach = 0x7FFF0000u;
    const uintptr_t origin = reinterpret_cast<uintptr_t>(from);
    const uintptr_t low = origin > reach ? origin - reach : granularity;
    const uintptr_t high = origin + reach;
    unsigned char stub[14] = {0xFF, 0x25, 0, 0, 0, 0};  // jmp qword ptr [rip+0]; then the address
    const uintptr_t destination = reinterpret_cast<uintptr_t>(to);
    std::memcpy(stub + 6, &destination, sizeof(destination));
    uintptr_t address = (low + granularity - 1) / granularity * granularity;
    while (address < high) {
        MEMORY_BASIC_INFORMATION region;
        if (!VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof(region))) break;
        if (region.State == MEM_FREE) {
            void* memory =
                VirtualAlloc(reinterpret_cast<void*>(address), sizeof(stub), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
            if (memory) {
                std::memcpy(memory, stub, sizeof(stub));
                DWORD ignored = 0;
                VirtualProtect(memory, sizeof(stub), PAGE_EXECUTE_READ, &ignored);
                FlushInstructionCache(GetCurrentProcess(), memory, sizeof(stub));
                return memory;
            }
        }
        // On to the next region, at an address where an allocation may start.
        uintptr_t next = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
        address = (next + granularity - 1) / granularity * granularity;
    }
    return nullptr;
}
#else
const void* reachableStubFor(const unsigned char*, const void* to) { return to; }
#endif

// Overwrites the first five bytes of `from` with a relative jump towards `to`.
bool redirectFunction(void* from, const void* to) {
    auto* code = static_cast<unsigned char*>(from);
    const void* landing = reachableStubFor(code, to);
    if (!landing || !fitsRel32(code, landing)) return false;
    int32_t distance = static_cast<int32_t>(jumpDistance(code, landing));
    unsigned char jump[kJmpRel32Size] = {kJmpRel32};
    std::memcpy(jump + 1, &distance, sizeof(distance));
    return writeCode(code, jump, sizeof(jump));
}

bool homePathExists() {
    // Environment names compare without regard to case: "HOMEPATH", "HomePath" ... all count.
    // With no buffer the call answers the size needed (at least 1) or 0 when the variable is absent.
    return GetEnvironmentVariableW(kHomePathVariable, nullptr, 0) > 0;
}

std::string executableStem() {
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::string full = toNarrow(std::wstring(path, length));
    size_t slash = full.find_last_of("\\/");
    std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    return name.size() >= kExeExtensionLength ? name.substr(0, name.size() - kExeExtensionLength) : std::string();
}

bool isReparsePoint(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The dump file, made anew: a link or junction planted at the file or at one of its folders would
// send the write elsewhere (a system file, with this process's rights). A link at the file is
// removed (the link, not what it points to); a link at a folder means no dump.
UniqueHandle createDumpFile(const std::string& path) {
    const std::wstring file = toWide(path);
    for (size_t slash = file.find(L'\\', 3); slash != std::wstring::npos; slash = file.find(L'\\', slash + 1))
        if (isReparsePoint(file.substr(0, slash))) return UniqueHandle();
    if (isReparsePoint(file) || GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (!DeleteFileW(file.c_str())) return UniqueHandle();
    }
    // CREATE_NEW: a link planted between the deletion and here makes the open fail, not follow it.
    return UniqueHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH | FILE_FLAG_OPEN_REPARSE_POINT,
                                    nullptr));
}

// What a faulting thread hands to the writer thread.
struct CrashRequest {
    EXCEPTION_POINTERS* exception = nullptr;
    DWORD threadId = 0;
};

// The writer thread started at installation: a faulting thread may have no stack left and may hold
// locks, so it only hands its exception over and waits; the work happens here.
class DumpWriter {
public:
    bool start() {
        crash_.reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
        written_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        if (!crash_ || !written_) return false;
        thread_.reset(CreateThread(nullptr, 0, &DumpWriter::run, this, 0, nullptr));
        return static_cast<bool>(thread_);
    }
    bool running() const { return static_cast<bool>(thread_); }

    // Called on the faulting thread: only hands over and waits. The first fault is dumped; a
    // fault on another thread meanwhile waits for that dump.
    void dump(EXCEPTION_POINTERS* exception) {
        if (InterlockedCompareExchange(&claimed_, 1, 0) == 0) {
            request_.exception = exception;
            request_.threadId = GetCurrentThreadId();
            SetEvent(crash_.get());
        }
        WaitForSingleObject(written_.get(), kDumpWaitMs);
    }

private:
    static DWORD WINAPI run(void* self) {
        auto* writer = static_cast<DumpWriter*>(self);
        // Loaded now, from the system folder, so that a crash needs no loader work.
        UniqueLibrary dbgHelp(loadSystemLibrary(kDbgHelpLibrary));
        auto writeDump = dbgHelp ? reinterpret_cast<MiniDumpWriteDumpFn>(
                                       reinterpret_cast<void*>(GetProcAddress(dbgHelp.get(), kMiniDumpWriteDumpName)))
                                 : nullptr;
        WaitForSingleObject(writer->crash_.get(), INFINITE);
        const std::string path = CCrashHandler::instance().dumpPath();
        OutputDebugStringA(path.c_str());
        if (!path.empty() && writeDump) writer->write(writeDump, path);
        SetEvent(writer->written_.get());
        return 0;
    }

    void write(MiniDumpWriteDumpFn writeDump, const std::string& path) {
        UniqueHandle file = createDumpFile(path);
        if (!file) return;
        MINIDUMP_EXCEPTION_INFORMATION info = {};
        info.ThreadId = request_.threadId;
        info.ExceptionPointers = request_.exception;
        info.ClientPointers = FALSE;  // the pointers are valid in this process
        writeDump(GetCurrentProcess(), GetCurrentProcessId(), file.get(), static_cast<MINIDUMP_TYPE>(kDumpType), &info,
                  nullptr, nullptr);
    }

    UniqueHandle crash_, written_, thread_;
    CrashRequest request_;
    volatile LONG claimed_ = 0;
};

DumpWriter& dumpWriter() {
    static DumpWriter writer;  // lives until the process ends: a crash may come at any time
    return writer;
}

}  // namespace

CCrashHandler& CCrashHandler::instance() {
    static SetUp::SingleInstance<CCrashHandler> single;
    return single.get([] { return new CCrashHandler(); });
}

bool CCrashHandler::installCrashHandler() {
    if (!dumpWriter().running()) dumpWriter().start();
    SetUnhandledExceptionFilter(&CCrashHandler::filter);
    // Every entry present is redirected once (kernel32's may forward to kernelbase's very code).
    void* redirected[2] = {};
    size_t count = 0;
    bool all = true;
    for (const wchar_t* name : kFilterRegistrationModules) {
        HMODULE module = GetModuleHandleW(name);  // loaded in every process: not ours to free
        if (!module) {
            if (name == kFilterRegistrationModules[0]) return false;
            continue;  // a system without kernelbase
        }
        void* entry = reinterpret_cast<void*>(GetProcAddress(module, kSetFilterName));
        if (!entry) {
            all = false;
            continue;
        }
        if (count == 1 && redirected[0] == entry) continue;
        redirected[count++] = entry;
        all = redirectFunction(entry, reinterpret_cast<const void*>(&ignoreFilterRegistration)) && all;
    }
    return all;
}

void CCrashHandler::enableCrashDumps(bool enabled) { enabled_ = enabled; }

std::string CCrashHandler::dumpFolder() {
    wchar_t windowsDir[MAX_PATH] = {};
    UINT length = GetWindowsDirectoryW(windowsDir, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    if (!homePathExists()) return std::string();
    std::string directory = toNarrow(std::wstring(1, windowsDir[0])) + kDumpRootFolder;
    createDirectories(directory);
    directory += kDumpSubFolder;
    createDirectories(directory);
    return directory;
}

std::string CCrashHandler::dumpPath() const {
    if (!enabled_) return std::string();
    const std::string directory = dumpFolder();
    if (directory.empty()) return std::string();
    return directory + kDumpFilePrefix + executableStem() + kDumpFileExtension;
}

LONG WINAPI CCrashHandler::filter(EXCEPTION_POINTERS* exception) {
    dumpWriter().dump(exception);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace Base
