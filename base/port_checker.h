// Whether a TCP or UDP port is taken on this machine: promised to a component by this run, or held
// by a process according to the system's IPv4 connection tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Base {

enum PortProtocol : int { kProtocolTcp = 1, kProtocolUdp = 2 };

// One entry of the system's IPv4 TCP or UDP table (owner-PID form), ports in host order.
struct ConnectionRow {
    std::string localAddress;  // "%d.%d.%d.%d"
    uint16_t localPort = 0;
    std::string remoteAddress;  // empty for UDP
    uint16_t remotePort = 0;    // 0 for UDP and for listening TCP rows
    uint32_t state = 0;         // TCP state; 0 for UDP
    uint32_t owningPid = 0;
};

class CPortChecker {
public:
    static CPortChecker& instance();

    // Replaces the ports this run has already promised to some component.
    void setReservedPorts(std::vector<uint16_t> ports);
    // True when the port is reserved, or a row of the protocol's table (1 TCP, 2 UDP) holds it.
    // Other protocol values read no table. A table that cannot be read reports the port free.
    bool isPortOccupied(uint16_t port, int protocol) const;

private:
    std::vector<uint16_t> reservedPorts_;
};

// The IPv4 tables with owning process ids; false when the table cannot be read.
bool readTcpRows(std::vector<ConnectionRow>& rows);
bool readUdpRows(std::vector<ConnectionRow>& rows);
// True when a row owned by a real process (pid not 0) has the local port, on whatever address.
bool rowsHoldPort(const std::vector<ConnectionRow>& rows, uint16_t port);
// An IPv4 address in network byte order, lowest-addressed byte first: "192.168.1.10".
std::string formatIPv4(uint32_t networkOrderAddress);

}  // namespace Base
