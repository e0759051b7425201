#include "base/port_checker.h"

// The IP helper headers need winsock2.h before them.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

#include <algorithm>

#include "base/single_instance.h"
#include "base/system_library.h"
#include "base/text.h"
#include "base/unique_handle.h"

namespace Base {

namespace {

constexpr DWORD kTcpStateListen = MIB_TCP_STATE_LISTEN;  // 2

// Ports in the tables sit in network byte order in the low 16 bits.
uint16_t portFromTable(DWORD value) { return static_cast<uint16_t>(((value & 0xFFu) << 8) | ((value >> 8) & 0xFFu)); }

// The tables' common protocol: ask for the size with no buffer (the answer 122, insufficient
// buffer, is expected), then read into a buffer of that size. Any other answer is a failure.
template <typename ReadTable>
bool readTable(ReadTable read, std::vector<unsigned char>& buffer) {
    DWORD size = 0;
    if (read(nullptr, &size) != ERROR_INSUFFICIENT_BUFFER) return false;
    buffer.assign(size, 0);
    return read(buffer.data(), &size) == NO_ERROR;
}

// The IP helper is not imported: it is no known system library, so an import would be resolved
// beside setup.exe before wWinMain could restrict the search. It is loaded from the system folder.
using ExtendedTableFn = DWORD(WINAPI*)(PVOID, PDWORD, BOOL, ULONG, int, ULONG);

ExtendedTableFn ipHelperFunction(const char* name) {
    // Kept for the life of the process, like every module the tables come from.
    static const UniqueLibrary library(loadSystemLibrary(L"iphlpapi.dll"));
    if (!library) return nullptr;
    return reinterpret_cast<ExtendedTableFn>(reinterpret_cast<void*>(GetProcAddress(library.get(), name)));
}

DWORD readExtendedTable(const char* name, void* data, DWORD* size, int table) {
    const ExtendedTableFn read = ipHelperFunction(name);
    return read ? read(data, size, TRUE, AF_INET, table, 0) : ERROR_PROC_NOT_FOUND;
}

}  // namespace

std::string formatIPv4(uint32_t networkOrderAddress) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&networkOrderAddress);
    return formatString("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool readTcpRows(std::vector<ConnectionRow>& rows) {
    std::vector<unsigned char> buffer;
    bool ok = readTable(
        [](void* data, DWORD* size) {
            return readExtendedTable("GetExtendedTcpTable", data, size, TCP_TABLE_OWNER_PID_ALL);
        },
        buffer);
    if (!ok) return false;
    const auto* table = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(buffer.data());
    rows.clear();
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        const MIB_TCPROW_OWNER_PID& entry = table->table[i];
        ConnectionRow row;
        row.localAddress = formatIPv4(entry.dwLocalAddr);
        row.localPort = portFromTable(entry.dwLocalPort);
        row.remoteAddress = formatIPv4(entry.dwRemoteAddr);
        // A listening row's remote port is undefined in the table.
        row.remotePort = entry.dwState == kTcpStateListen ? 0 : portFromTable(entry.dwRemotePort);
        row.state = entry.dwState;
        row.owningPid = entry.dwOwningPid;
        rows.push_back(row);
    }
    return true;
}

bool readUdpRows(std::vector<ConnectionRow>& rows) {
    std::vector<unsigned char> buffer;
    bool ok =
        readTable([](void* data,
                     DWORD* size) { return readExtendedTable("GetExtendedUdpTable", data, size, UDP_TABLE_OWNER_PID); },
                  buffer);
    if (!ok) return false;
    const auto* table = reinterpret_cast<const MIB_UDPTABLE_OWNER_PID*>(buffer.data());
    rows.clear();
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        const MIB_UDPROW_OWNER_PID& entry = table->table[i];
        ConnectionRow row;
        row.localAddress = formatIPv4(entry.dwLocalAddr);
        row.localPort = portFromTable(entry.dwLocalPort);
        row.owningPid = entry.dwOwningPid;
        rows.push_back(row);
    }
    return true;
}

bool rowsHoldPort(const std::vector<ConnectionRow>& rows, uint16_t port) {
    return std::any_of(rows.begin(), rows.end(),
                       [port](const ConnectionRow& row) { return row.owningPid != 0 && row.localPort == port; });
}

CPortChecker& CPortChecker::instance() {
    static SetUp::SingleInstance<CPortChecker> single;
    return single.get([] { return new CPortChecker(); });
}

void CPortChecker::setReservedPorts(std::vector<uint16_t> ports) { reservedPorts_ = std::move(ports); }

bool CPortChecker::isPortOccupied(uint16_t port, int protocol) const {
    if (std::find(reservedPorts_.begin(), reservedPorts_.end(), port) != reservedPorts_.end()) return true;
    std::vector<ConnectionRow> rows;
    switch (protocol) {
        case kProtocolTcp: return readTcpRows(rows) && rowsHoldPort(rows, port);
        case kProtocolUdp: return readUdpRows(rows) && rowsHoldPort(rows, port);
        default: return false;
    }
}

}  // namespace Base
