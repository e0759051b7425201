/*
 * Implements the server module test helpers on top of the Windows service manager, Winsock,
 * tinyxml2 and the registry; winsock2.h comes ahead of windows.h so the older winsock declarations
 * do not clash. A module runs as the engine runs it: the component's installing step, then its
 * archive unpacked under the root, then installed. Service queries open the manager on each call
 * and read status through CServerManager or configuration through a sized buffer. HeldPort keeps a
 * loopback TCP connection whose connecting end sits on the wanted port.
 */
#include <winsock2.h>
#include <ws2tcpip.h>

#include "server_module_support.h"

#include <tinyxml2.h>

#include "base/service_control.h"
#include "base/text.h"
#include "base/unique_handle.h"
#include "engine/payload.h"

namespace ModuleTests {

SetUp::ComponentContext context(bool upgrade, bool repair, const std::string& previous, int installMode) {
    SetUp::ComponentContext c;
    c.isUpgrade = upgrade;
    c.isRepair = repair;
    c.previousVersion = previous;
    c.installMode = installMode;
    return c;
}

// The id is set before installing, so one component object can run several modules in turn, as
// installBoth does.
void installModule(SetUp::CComponentImp& component, int moduleId, const std::string& root) {
    component.setId(moduleId);
    component.installing();
    SetUp::unpackModule(root, moduleId, true, false, 1);
    component.installed();
}

namespace {
Base::UniqueServiceHandle openService(const std::string& name, DWORD access) {
    Base::UniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    if (!manager) return Base::UniqueServiceHandle();
    return Base::UniqueServiceHandle(OpenServiceW(manager.get(), Base::toWide(name).c_str(), access));
}
}  // namespace

DWORD serviceState(const std::string& name) {
    SERVICE_STATUS status = {};
    if (!Base::CServerManager::instance().queryServiceStatus(name, status)) return 0;
    return status.dwCurrentState;
}

namespace {
// The service's configuration, or false when it cannot be read.
bool serviceConfig(const std::string& name, std::vector<BYTE>& buffer) {
    Base::UniqueServiceHandle service = openService(name, SERVICE_QUERY_CONFIG);
    if (!service) return false;
    DWORD needed = 0;
    // A sizing call: with no buffer it fails and reports the number of bytes required in needed.
    QueryServiceConfigW(service.get(), nullptr, 0, &needed);
    // At least one whole structure is allocated, so the cast below stays inside the buffer even if
    // the sizing call reported nothing.
    buffer.assign(needed > sizeof(QUERY_SERVICE_CONFIGW) ? needed : sizeof(QUERY_SERVICE_CONFIGW), 0);
    return QueryServiceConfigW(service.get(), reinterpret_cast<QUERY_SERVICE_CONFIGW*>(buffer.data()),
                               static_cast<DWORD>(buffer.size()), &needed) != FALSE;
}
}  // namespace

DWORD startType(const std::string& name) {
    std::vector<BYTE> buffer;
    if (!serviceConfig(name, buffer)) return 0;
    return reinterpret_cast<const QUERY_SERVICE_CONFIGW*>(buffer.data())->dwStartType;
}

std::string serviceBinary(const std::string& name) {
    std::vector<BYTE> buffer;
    if (!serviceConfig(name, buffer)) return std::string();
    // The path points into buffer, so it is converted while buffer is still alive.
    const wchar_t* path = reinterpret_cast<const QUERY_SERVICE_CONFIGW*>(buffer.data())->lpBinaryPathName;
    return path ? Base::toNarrow(path) : std::string();
}

bool serviceExists(const std::string& name) { return static_cast<bool>(openService(name, SERVICE_QUERY_STATUS)); }

void removeService(const std::string& name) {
    Base::CServerManager& services = Base::CServerManager::instance();
    services.stopService(name);
    services.deleteService(name);
    // Deletion completes only once the manager has dropped the service; this waits up to 10000 ms
    // in 100 ms steps and then returns regardless.
    for (int waited = 0; waited < 10000 && serviceExists(name); waited += 100) Sleep(100);
}

namespace {
// Starts at the root element, which names does not include: {Service, Connector} finds
// root/Service/Connector, taking the first child of each name, and an empty list gives the root.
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
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) return std::string();
    const tinyxml2::XMLElement* at = element(document, names);
    // Empty for an unreadable file, a missing element or an element without text.
    return at && at->GetText() ? at->GetText() : "";
}

std::string xmlAttribute(const std::string& file, const std::vector<std::string>& names, const std::string& attribute) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) return std::string();
    const tinyxml2::XMLElement* at = element(document, names);
    const char* value = at ? at->Attribute(attribute.c_str()) : nullptr;
    return value ? value : "";
}

// The listener binds to loopback port 0 so that the system picks a port, which getsockname writes
// back into address for the connect.
HeldPort::HeldPort(uint16_t port) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    listener_ = listener;
    int length = sizeof(address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    client_ = client;
    // Linger on with a zero timeout makes the close abortive, which frees the port without
    // waiting.
    linger abortive = {1, 0};
    setsockopt(client, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&abortive), sizeof(abortive));
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    local.sin_port = htons(port);
    // The connecting socket, not the listener, takes port as its local end.
    if (bind(client, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0) return;
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return;
    SOCKET accepted = accept(listener, nullptr, nullptr);
    accepted_ = accepted;
    char byte = 'x';
    // One byte passed through the connection shows it is established; only then is held_ true.
    held_ = send(client, &byte, 1, 0) == 1 && recv(accepted, &byte, 1, 0) == 1;
}

HeldPort::~HeldPort() {
    // The members start at ~0, which equals INVALID_SOCKET, so only sockets that were created are
    // closed.
    for (uintptr_t s : {client_, accepted_, listener_})
        if (static_cast<SOCKET>(s) != INVALID_SOCKET) closesocket(static_cast<SOCKET>(s));
    WSACleanup();
}

std::string machineValue(const std::string& key, const std::string& name, bool* exists) {
    if (exists) *exists = false;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Base::toWide(key).c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::string();
    Base::UniqueHKey handle(opened);
    wchar_t value[1024] = {};
    // One wchar_t is held back so the zeroed buffer always ends in a terminator: of its 2048
    // bytes, at most 2046 are filled.
    DWORD size = sizeof(value) - sizeof(wchar_t);
    if (RegQueryValueExW(handle.get(), Base::toWide(name).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                         &size) != ERROR_SUCCESS)
        return std::string();
    if (exists) *exists = true;
    return Base::toNarrow(value);
}

}  // namespace ModuleTests
