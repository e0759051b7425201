/*
 * Implements the recipe-test helpers, and includes winsock2.h first so that windows.h, pulled in
 * by the header, does not bring in the older winsock definitions. For its lifetime, CommandRunner
 * installs itself as the components' command hook: it records each command under a mutex and hands
 * the ones not skipped to runForReal. Service helpers create and query services through the
 * service control manager, and stop, delete and status go through CServerManager. The XML,
 * registry and log readers return empty values on any failure. ScopedEnvironment, HeldPort and
 * DatabaseServiceTest set up state when built or in SetUp and undo it in their destructors or
 * TearDown.
 */
#include <winsock2.h>
#include <ws2tcpip.h>

#include "recipe_support.h"

#include <shellapi.h>

#include <cstdio>

#include <tinyxml2.h>

#include "base/file_utils.h"
#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "engine/payload.h"
#include "foundation/install_log.h"
#include "foundation/tip_presenter.h"
#include "test_support.h"

namespace RecipeTests {

SetUp::ComponentContext context(bool upgrade, bool repair, const std::string& previous, int installMode) {
    SetUp::ComponentContext c;
    c.isUpgrade = upgrade;
    c.isRepair = repair;
    c.previousVersion = previous;
    c.installMode = installMode;
    return c;
}

// The order is: id set, installing(), archive unpacked under root, installed(). The component's
// callbacks therefore see the id, and installed() runs only once the files are on disk.
void installModule(SetUp::CComponentImp& component, int moduleId, const std::string& root) {
    component.setId(moduleId);
    component.installing();
    SetUp::unpackModule(root, moduleId, true, false, 1);
    component.installed();
}

void put(const std::string& path, const std::string& content) {
    // The parent folder is everything before the last backslash, so callers pass
    // backslash-separated paths.
    Base::createDirectories(path.substr(0, path.find_last_of('\\')));
    TestSupport::writeFile(path, content);
}

bool exists(const std::string& path) { return Base::pathExists(path); }

namespace {

// An empty handle comes back when either the manager or the service cannot be opened. The manager
// handle is closed on return.
Base::UniqueServiceHandle openService(const std::string& name, DWORD access) {
    Base::UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    if (!manager) return Base::UniqueServiceHandle();
    return Base::UniqueServiceHandle(OpenServiceW(manager.get(), Base::toWide(name).c_str(), access));
}

void registerService(const std::string& name, const std::string& binary, DWORD startType) {
    // An existing service of the same name is stopped, deleted and waited out first, so the new
    // registration does not collide with the old one.
    removeService(name);
    Base::UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    // The handle is held only so that it closes at scope end. The name also serves as the display
    // name.
    Base::UniqueServiceHandle service(
        CreateServiceW(manager.get(), Base::toWide(name).c_str(), Base::toWide(name).c_str(), SERVICE_ALL_ACCESS,
                       SERVICE_WIN32_OWN_PROCESS, startType, SERVICE_ERROR_NORMAL, Base::toWide(binary).c_str(),
                       nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The service's configuration, or false when it cannot be read.
bool serviceConfig(const std::string& name, std::vector<BYTE>& buffer) {
    Base::UniqueServiceHandle service = openService(name, SERVICE_QUERY_CONFIG);
    if (!service) return false;
    DWORD needed = 0;
    // The first call passes no buffer and only reports the size needed. The buffer is never
    // smaller than the struct, so the cast below stays within bounds even when needed comes back
    // 0.
    QueryServiceConfigW(service.get(), nullptr, 0, &needed);
    buffer.assign(needed > sizeof(QUERY_SERVICE_CONFIGW) ? needed : sizeof(QUERY_SERVICE_CONFIGW), 0);
    return QueryServiceConfigW(service.get(), reinterpret_cast<QUERY_SERVICE_CONFIGW*>(buffer.data()),
                               static_cast<DWORD>(buffer.size()), &needed) != FALSE;
}

}  // namespace

void createStubService(const std::string& name, DWORD startType, const std::string& arguments) {
    // Quoting the program path keeps a path with spaces as one program. Arguments follow after a
    // single space.
    std::string binary = "\"" + TestSupport::stubServicePath() + "\"";
    if (!arguments.empty()) binary += " " + arguments;
    registerService(name, binary, startType);
}

void createBrokenService(const std::string& name) {
    registerService(name, "C:\\nowhere\\missing_service.exe", SERVICE_DEMAND_START);
}

void removeService(const std::string& name) {
    Base::CServerManager& services = Base::CServerManager::instance();
    // An absent service returns at once. Otherwise it is stopped, then deleted, then polled every
    // 100 ms for up to 10 seconds, because deletion completes only after every open handle to the
    // service is closed.
    if (!serviceExists(name)) return;
    services.stopService(name);
    services.deleteService(name);
    for (int waited = 0; waited < 10000 && serviceExists(name); waited += 100) Sleep(100);
}

// A service exists here when it can be opened with query-status access.
bool serviceExists(const std::string& name) { return static_cast<bool>(openService(name, SERVICE_QUERY_STATUS)); }

DWORD serviceState(const std::string& name) {
    SERVICE_STATUS status = {};
    if (!Base::CServerManager::instance().queryServiceStatus(name, status)) return 0;
    return status.dwCurrentState;
}

DWORD serviceStartType(const std::string& name) {
    std::vector<BYTE> buffer;
    if (!serviceConfig(name, buffer)) return 0;
    return reinterpret_cast<const QUERY_SERVICE_CONFIGW*>(buffer.data())->dwStartType;
}

std::string serviceBinary(const std::string& name) {
    std::vector<BYTE> buffer;
    if (!serviceConfig(name, buffer)) return std::string();
    // The string fields of the config point further into the same buffer, so the buffer must stay
    // alive while they are read.
    const wchar_t* path = reinterpret_cast<const QUERY_SERVICE_CONFIGW*>(buffer.data())->lpBinaryPathName;
    return path ? Base::toNarrow(path) : std::string();
}

void runForReal(const SetUp::CComponentImp::Command& command) {
    // A command that does not wait carries its whole command line in parameters; it is started
    // hidden with CreateProcessW and still waited for. A waiting command goes through
    // ShellExecuteExW, with program and parameters kept separate.
    if (!command.waits) {
        std::wstring line = Base::toWide(command.parameters);
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
        PROCESS_INFORMATION info = {};
        // CreateProcessW may write into its command line, so it gets the mutable buffer of a local
        // copy.
        if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                            &info))
            return;
        Base::UniqueHandle process(info.hProcess), thread(info.hThread);
        WaitForSingleObject(process.get(), INFINITE);
        return;
    }
    const std::wstring program = Base::toWide(command.program);
    const std::wstring parameters = Base::toWide(command.parameters);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    // NOCLOSEPROCESS hands back the process handle to wait on, NOASYNC lets the call finish before
    // it returns, and FLAG_NO_UI suppresses error dialogs.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"open";
    info.lpFile = program.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info)) return;
    Base::UniqueHandle process(info.hProcess);
    // hProcess can be null when no new process was started, so the wait is guarded.
    if (process) WaitForSingleObject(process.get(), INFINITE);
}

bool CommandRunner::skipKills(const Command& command) {
    return command.parameters.find("killprocess.bat") != std::string::npos;
}

bool CommandRunner::skipKillsAndModuleScripts(const Command& command) {
    return skipKills(command) || command.parameters.find("&& .\\install.bat") != std::string::npos;
}

CommandRunner::CommandRunner(Skip skip) : skip_(std::move(skip)) {
    // The hook captures this, so the runner must outlive the commands the components issue; the
    // destructor clears the hook. The lock covers only the push, so a long-running command never
    // blocks commands().
    SetUp::CComponentImp::setCommandRunnerForTesting([this](const Command& command) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            commands_.push_back(command);
        }
        // With an empty skip function, every command is run.
        if (!skip_ || !skip_(command)) runForReal(command);
    });
}

CommandRunner::~CommandRunner() { SetUp::CComponentImp::setCommandRunnerForTesting(nullptr); }

std::vector<CommandRunner::Command> CommandRunner::commands() const {
    std::lock_guard<std::mutex> guard(lock_);
    // A copy is returned so that callers can iterate while other threads keep recording.
    return commands_;
}

std::vector<std::string> CommandRunner::matching(const std::string& fragment) const {
    std::vector<std::string> found;
    for (const Command& command : commands())
        if (command.parameters.find(fragment) != std::string::npos ||
            command.program.find(fragment) != std::string::npos)
            found.push_back(command.parameters);
    return found;
}

namespace {

bool loadXml(const std::string& file, tinyxml2::XMLDocument& document) {
    const std::string content = TestSupport::readFile(file);
    // An empty or unreadable file counts as a failure, just like malformed XML.
    return !content.empty() && document.Parse(content.c_str(), content.size()) == tinyxml2::XML_SUCCESS;
}

// The walk takes the first matching child at each level, starting below the root, which `names`
// does not include. An empty list returns the root itself.
const tinyxml2::XMLElement* element(const tinyxml2::XMLDocument& document, const std::vector<std::string>& names) {
    const tinyxml2::XMLElement* at = document.RootElement();
    for (const std::string& name : names) {
        if (!at) return nullptr;
        at = at->FirstChildElement(name.c_str());
    }
    return at;
}

}  // namespace

std::string xmlText(const std::string& file, const std::vector<std::string>& names) {
    tinyxml2::XMLDocument document;
    if (!loadXml(file, document)) return "";
    const tinyxml2::XMLElement* at = element(document, names);
    // GetText is null for an element without text, which becomes an empty string.
    return at && at->GetText() ? at->GetText() : "";
}

std::string xmlAttribute(const std::string& file, const std::vector<std::string>& names, const std::string& attribute) {
    tinyxml2::XMLDocument document;
    if (!loadXml(file, document)) return "";
    const tinyxml2::XMLElement* at = element(document, names);
    const char* value = at ? at->Attribute(attribute.c_str()) : nullptr;
    return value ? value : "";
}

std::string machineValue(const std::string& key, const std::string& name, bool* exists) {
    if (exists) *exists = false;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Base::toWide(key).c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::string();
    Base::UniqueHKey handle(opened);
    wchar_t value[1024] = {};
    // One wchar_t is held back, so the zeroed array always keeps a terminator. A value longer than
    // 1023 characters makes the query fail, and it reads as missing with exists false.
    DWORD size = sizeof(value) - sizeof(wchar_t);
    if (RegQueryValueExW(handle.get(), Base::toWide(name).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                         &size) != ERROR_SUCCESS)
        return std::string();
    if (exists) *exists = true;
    return Base::toNarrow(value);
}

std::vector<std::string> logMessages(const std::string& name, const std::string& waitFor) {
    // Waiting first makes sure lines written asynchronously reach the file before it is read.
    TestSupport::waitForProcessLogLines(waitFor);
    SYSTEMTIME now;
    GetLocalTime(&now);
    SetUp::CInstallLog& log = SetUp::CInstallLog::instance();
    // For a line "... ] [Comp] [1] started", the tag "] [Comp] [" is found, then the next "] "
    // after it, and the message is "started".
    const std::string tag = "] [" + name + "] [";
    std::vector<std::string> messages;
    for (std::string line :
         TestSupport::splitLines(TestSupport::readFile(log.directory() + "/" + SetUp::CInstallLog::fileNameFor(now)))) {
        // Strips the carriage return that remains when CRLF lines are split on newlines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t at = line.find(tag);
        if (at == std::string::npos) continue;
        const size_t end = line.find("] ", at + tag.size());
        if (end != std::string::npos) messages.push_back(line.substr(end + 2));
    }
    return messages;
}

void flushLog() {
    static int count = 0;
    // The counter and process id make each mark unique, so the wait ends on this call's own line,
    // not on an earlier one or another process's.
    const std::string mark = "flush mark " + std::to_string(++count) + " of " + std::to_string(GetCurrentProcessId());
    SetUp::CInstallLog::instance().writeText("RecipeTests", 0, mark);
    TestSupport::waitForProcessLogLines(mark);
}

ScopedEnvironment::ScopedEnvironment(const std::string& name, const std::string& value) : name_(name) {
    SetEnvironmentVariableW(Base::toWide(name).c_str(), Base::toWide(value).c_str());
}

// Passing null deletes the variable, whatever value it had before the constructor ran.
ScopedEnvironment::~ScopedEnvironment() { SetEnvironmentVariableW(Base::toWide(name_).c_str(), nullptr); }

// A loopback listener takes a system-chosen port, and a client explicitly bound to `port` connects
// to it. A one-byte round trip then proves the connection is up. Any failed step returns early
// with held_ false; the destructor closes whatever sockets were made.
HeldPort::HeldPort(uint16_t port) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    listener_ = listener;
    // The listener binds port 0, and getsockname writes the port actually chosen back into
    // address, which connect then uses.
    int length = sizeof(address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    client_ = client;
    // Linger on with a zero timeout makes closesocket reset the connection instead of leaving it
    // in TIME_WAIT.
    linger abortive = {1, 0};
    setsockopt(client, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&abortive), sizeof(abortive));
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    local.sin_port = htons(port);
    if (bind(client, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0) return;
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return;
    SOCKET accepted = accept(listener, nullptr, nullptr);
    accepted_ = accepted;
    char byte = 'x';
    held_ = send(client, &byte, 1, 0) == 1 && recv(accepted, &byte, 1, 0) == 1;
}

HeldPort::~HeldPort() {
    // The fields start as all ones, matching INVALID_SOCKET, so only sockets actually created are
    // closed.
    for (uintptr_t s : {client_, accepted_, listener_})
        if (static_cast<SOCKET>(s) != INVALID_SOCKET) closesocket(static_cast<SOCKET>(s));
    WSACleanup();
}

void DatabaseServiceTest::SetUpTestSuite() { Base::CServerManager::instance().setPollingForTesting(100, 50); }

void DatabaseServiceTest::SetUp() {
    tips_.clear();
    // The presenter captures this; TearDown clears it before the fixture is destroyed.
    SetUp::setTipPresenter([this](const std::wstring& text) {
        tips_.push_back(text);
        if (!echoTips_) return;
        std::fprintf(stderr, "tip: %s\n", Base::toNarrow(text).c_str());
        std::fflush(stderr);
    });
}

void DatabaseServiceTest::TearDown() {
    SetUp::setTipPresenter(nullptr);
    // Runs after every case, whether or not the case created the service; removeService returns at
    // once when the service is absent.
    removeService(kDatabaseService);
}

}  // namespace RecipeTests
