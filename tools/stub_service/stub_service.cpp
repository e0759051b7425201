// A minimal Windows service for tests and test payloads: a real own-process service that takes its
// name from the service control manager, reports running, and stops on request.
//   --start-delay-ms=N  stay in START_PENDING for N ms before reporting RUNNING
//   --stop-delay-ms=N   stay in STOP_PENDING for N ms after a stop request
//   --marker=PATH       write "running" to PATH once running and "stopped" once stopping is done
//   --start-log=PATH    append one line per start to PATH (a bare name lies beside the program):
//                       "start <UTC time in 100 ns units since 1601>"
// The options are given in the service's binary path, after the program path.
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <mutex>
#include <string>

namespace {

struct Options {
    DWORD startDelayMs = 0;
    DWORD stopDelayMs = 0;
    std::wstring marker;
    std::wstring startLog;
};

constexpr DWORD kPendingStepMs = 200;  // a pending state is reported anew this often
constexpr DWORD kPendingWaitHintMs = 2000;

Options g_options;
std::mutex g_statusMutex;
SERVICE_STATUS_HANDLE g_statusHandle = nullptr;
SERVICE_STATUS g_status = {};
HANDLE g_stopRequested = nullptr;

bool readOption(const wchar_t* arg, const wchar_t* name, std::wstring& value) {
    size_t length = std::wcslen(name);
    if (std::wcsncmp(arg, name, length) != 0) return false;
    value = arg + length;
    return true;
}

void parseOptions(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        std::wstring value;
        if (readOption(argv[i], L"--start-delay-ms=", value))
            g_options.startDelayMs = static_cast<DWORD>(std::wcstoul(value.c_str(), nullptr, 10));
        else if (readOption(argv[i], L"--stop-delay-ms=", value))
            g_options.stopDelayMs = static_cast<DWORD>(std::wcstoul(value.c_str(), nullptr, 10));
        else if (readOption(argv[i], L"--marker=", value)) g_options.marker = value;
        else if (readOption(argv[i], L"--start-log=", value)) g_options.startLog = value;
    }
}

void writeMarker(const char* text) {
    if (g_options.marker.empty()) return;
    HANDLE file = CreateFileW(g_options.marker.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
    CloseHandle(file);
}

void logStart() {
    if (g_options.startLog.empty()) return;
    std::wstring path = g_options.startLog;
    if (path.find_first_of(L"\\/:") == std::wstring::npos) {
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring folder = self;
        path = folder.substr(0, folder.find_last_of(L'\\') + 1) + path;
    }
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    const unsigned long long ticks = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    const std::string line = "start " + std::to_string(ticks) + "\r\n";
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

void reportState(DWORD state) {
    std::lock_guard<std::mutex> lock(g_statusMutex);
    bool pending = state == SERVICE_START_PENDING || state == SERVICE_STOP_PENDING;
    g_status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    g_status.dwCurrentState = state;
    g_status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN : 0;
    g_status.dwWin32ExitCode = NO_ERROR;
    g_status.dwCheckPoint = pending ? g_status.dwCheckPoint + 1 : 0;
    g_status.dwWaitHint = pending ? kPendingWaitHintMs : 0;
    SetServiceStatus(g_statusHandle, &g_status);
}

// Stays in a pending state for `delayMs`, reporting progress so the manager sees the service alive.
void stayPending(DWORD state, DWORD delayMs) {
    for (DWORD waited = 0; waited < delayMs; waited += kPendingStepMs) {
        reportState(state);
        Sleep(delayMs - waited < kPendingStepMs ? delayMs - waited : kPendingStepMs);
    }
}

DWORD WINAPI controlHandler(DWORD control, DWORD, void*, void*) {
    switch (control) {
        case SERVICE_CONTROL_STOP:
        case SERVICE_CONTROL_SHUTDOWN:
            reportState(SERVICE_STOP_PENDING);
            SetEvent(g_stopRequested);
            return NO_ERROR;
        case SERVICE_CONTROL_INTERROGATE: return NO_ERROR;
        default: return ERROR_CALL_NOT_IMPLEMENTED;
    }
}

void WINAPI serviceMain(DWORD argc, wchar_t** argv) {
    const wchar_t* name = argc > 0 ? argv[0] : L"";
    g_statusHandle = RegisterServiceCtrlHandlerExW(name, controlHandler, nullptr);
    if (!g_statusHandle) return;
    g_stopRequested = CreateEventW(nullptr, TRUE, FALSE, nullptr);

    stayPending(SERVICE_START_PENDING, g_options.startDelayMs);
    writeMarker("running");
    logStart();
    reportState(SERVICE_RUNNING);

    WaitForSingleObject(g_stopRequested, INFINITE);
    stayPending(SERVICE_STOP_PENDING, g_options.stopDelayMs);
    writeMarker("stopped");
    CloseHandle(g_stopRequested);
    reportState(SERVICE_STOPPED);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    parseOptions(argc, argv);
    // An own-process service: the manager hands the real name to serviceMain.
    wchar_t anyName[] = L"";
    SERVICE_TABLE_ENTRYW table[] = {{anyName, serviceMain}, {nullptr, nullptr}};
    if (!StartServiceCtrlDispatcherW(table)) return static_cast<int>(GetLastError());
    return 0;
}
