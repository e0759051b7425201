/*
 * Tests how Base reads the TCP and UDP tables and how CPortChecker decides that a port is taken.
 * Live loopback sockets check the rows as read and the occupied answer, first while the socket is
 * open and then after it is closed. Hand-built rows and raw addresses test rowsHoldPort and
 * formatIPv4 without any sockets. Winsock and Socket are scoped owners that start Winsock and
 * close handles. The PortChecker fixture clears the reservations of the checker singleton after
 * each test, so no reservation carries over into later tests.
 */
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <cstring>

#include "base/port_checker.h"

using Base::ConnectionRow;
using Base::CPortChecker;

namespace {

// Winsock for the duration of a test.
class Winsock {
public:
    // WSAStartup returns 0 on success; started_ keeps that result so WSACleanup is only paired
    // with a start that worked.
    Winsock() { started_ = WSAStartup(MAKEWORD(2, 2), &data_) == 0; }
    ~Winsock() {
        if (started_) WSACleanup();
    }
    bool started() const { return started_; }

private:
    WSADATA data_;
    bool started_ = false;
};

class Socket {
public:
    // Takes ownership of the handle; a failed socket() gives INVALID_SOCKET, which close() then
    // skips.
    explicit Socket(SOCKET s = INVALID_SOCKET) : socket_(s) {}
    ~Socket() { close(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    SOCKET get() const { return socket_; }
    // Resetting to INVALID_SOCKET lets tests close early to free a port, without the destructor
    // closing the handle a second time.
    void close() {
        if (socket_ != INVALID_SOCKET) closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }

private:
    SOCKET socket_;
};

// Port 0 lets bind pick an ephemeral port; htons stores the port in network order as sockaddr_in
// needs.
sockaddr_in loopback(uint16_t port) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    return address;
}

// Reads back the port bind chose, in host order; 0 means getsockname failed, which the callers
// reject with ASSERT_NE.
uint16_t localPortOf(const Socket& s) {
    sockaddr_in address = {};
    int length = sizeof(address);
    if (getsockname(s.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

// Matches on the local port only and returns the first hit; the pointer stays valid only while the
// vector lives.
const ConnectionRow* findRow(const std::vector<ConnectionRow>& rows, uint16_t localPort) {
    for (const ConnectionRow& r : rows)
        if (r.localPort == localPort) return &r;
    return nullptr;
}

// Fills only the fields rowsHoldPort reads; the remote end and state keep their defaults.
ConnectionRow row(const char* address, uint16_t port, uint32_t pid) {
    ConnectionRow r;
    r.localAddress = address;
    r.localPort = port;
    r.owningPid = pid;
    return r;
}

class PortChecker : public testing::Test {
protected:
    // setReservedPorts replaces the whole set, so an empty list removes whatever a test reserved
    // on the shared singleton.
    void TearDown() override { CPortChecker::instance().setReservedPorts({}); }
};

}  // namespace

// Wine 8 attributes a socket to a process only while the process itself holds the socket's
// descriptor: true of a connecting socket and of a UDP socket after I/O of their own, not of a listening
// socket (kept by the Wine server, reported with pid 0). The tests use such sockets; on Windows
// every socket of the process carries its pid.
TEST_F(PortChecker, ConnectedTcpSocketTakesItsPortUntilClosed) {
    Winsock winsock;
    ASSERT_TRUE(winsock.started());
    Socket listener(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    sockaddr_in address = loopback(0);
    ASSERT_EQ(bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener.get(), 1), 0);
    const uint16_t listenPort = localPortOf(listener);
    Socket client(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    address = loopback(listenPort);
    ASSERT_EQ(connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    Socket accepted(accept(listener.get(), nullptr, nullptr));
    // A byte goes each way so both ends do I/O of their own, which the note above gives as the
    // condition for the process to own the row.
    char byte = 'x';
    ASSERT_EQ(send(client.get(), &byte, 1, 0), 1);
    ASSERT_EQ(recv(accepted.get(), &byte, 1, 0), 1);
    ASSERT_EQ(send(accepted.get(), &byte, 1, 0), 1);
    ASSERT_EQ(recv(client.get(), &byte, 1, 0), 1);
    const uint16_t port = localPortOf(client);
    ASSERT_NE(port, 0);

    // The rows as read: host-order ports, dotted addresses, states, owner.
    std::vector<ConnectionRow> rows;
    ASSERT_TRUE(Base::readTcpRows(rows));
    const ConnectionRow* listening = findRow(rows, listenPort);
    ASSERT_NE(listening, nullptr);
    EXPECT_EQ(listening->localAddress, "127.0.0.1");
    // These are the MIB_TCP_STATE numbers, where 2 is LISTEN and 5 is ESTABLISHED.
    EXPECT_EQ(listening->state, 2u);
    EXPECT_EQ(listening->remotePort, 0) << "a listening row has no remote port";
    const ConnectionRow* connected = findRow(rows, port);
    ASSERT_NE(connected, nullptr);
    EXPECT_EQ(connected->localAddress, "127.0.0.1");
    EXPECT_EQ(connected->remoteAddress, "127.0.0.1");
    EXPECT_EQ(connected->remotePort, listenPort);
    EXPECT_EQ(connected->state, 5u) << "established";
    EXPECT_EQ(connected->owningPid, GetCurrentProcessId());

    const CPortChecker& checker = CPortChecker::instance();
    EXPECT_TRUE(checker.isPortOccupied(port, Base::kProtocolTcp)) << "rows of every state count";
    EXPECT_FALSE(checker.isPortOccupied(port, Base::kProtocolUdp));
    // Protocol values other than the two constants return false rather than falling back to either
    // table.
    EXPECT_FALSE(checker.isPortOccupied(port, 3)) << "an unknown protocol reads no table";
    EXPECT_FALSE(checker.isPortOccupied(port, 0));

    // Closed first, the client's end lingers in TIME_WAIT, a row that no process owns (pid 0).
    client.close();
    accepted.close();
    // The TIME_WAIT row still carries this port, but with pid 0, and rowsHoldPort ignores such
    // rows, so the port reads as free.
    EXPECT_FALSE(checker.isPortOccupied(port, Base::kProtocolTcp));
}

TEST_F(PortChecker, BoundUdpSocketTakesItsPortUntilClosed) {
    Winsock winsock;
    ASSERT_TRUE(winsock.started());
    Socket udp(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
    sockaddr_in address = loopback(0);
    ASSERT_EQ(bind(udp.get(), reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const uint16_t port = localPortOf(udp);
    ASSERT_NE(port, 0);
    address = loopback(port);
    char datagram[4] = "udp";
    // The datagram goes to the socket's own address and is read back, so the UDP socket has done
    // I/O of its own.
    ASSERT_EQ(sendto(udp.get(), datagram, 3, 0, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 3);
    ASSERT_EQ(recv(udp.get(), datagram, sizeof(datagram), 0), 3);

    std::vector<ConnectionRow> rows;
    ASSERT_TRUE(Base::readUdpRows(rows));
    const ConnectionRow* bound = findRow(rows, port);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->localAddress, "127.0.0.1");
    EXPECT_TRUE(bound->remoteAddress.empty());
    EXPECT_EQ(bound->owningPid, GetCurrentProcessId());

    const CPortChecker& checker = CPortChecker::instance();
    EXPECT_TRUE(checker.isPortOccupied(port, Base::kProtocolUdp));
    udp.close();
    EXPECT_FALSE(checker.isPortOccupied(port, Base::kProtocolUdp));
}

TEST_F(PortChecker, ReservedPortsAreTakenWhateverListensAndAreReplacedNotMerged) {
    CPortChecker& checker = CPortChecker::instance();
    // This is a precondition: if a real listener held 5432, the false checks after the replacement
    // would prove nothing.
    ASSERT_FALSE(checker.isPortOccupied(5432, Base::kProtocolTcp)) << "nothing may listen on 5432 here";
    checker.setReservedPorts({80, 5432});
    EXPECT_TRUE(checker.isPortOccupied(5432, Base::kProtocolTcp));
    EXPECT_TRUE(checker.isPortOccupied(80, Base::kProtocolUdp));
    EXPECT_TRUE(checker.isPortOccupied(5432, 7)) << "a reservation counts for any protocol value";
    EXPECT_FALSE(checker.isPortOccupied(5433, Base::kProtocolTcp));

    // The new set replaces the old one, so 5432 stops counting while 80 and 5432 are no longer
    // reserved.
    checker.setReservedPorts({443});
    EXPECT_FALSE(checker.isPortOccupied(5432, Base::kProtocolTcp));
    EXPECT_FALSE(checker.isPortOccupied(5432, 7));
    EXPECT_TRUE(checker.isPortOccupied(443, Base::kProtocolTcp));
}

TEST(PortRows, OnlyRowsOfARealProcessHoldAPort) {
    struct Case {
        const char* what;
        std::vector<ConnectionRow> rows;
        bool taken;
    };
    const Case cases[] = {
        {"no rows", {}, false},
        {"only pid 0 rows on the port", {row("0.0.0.0", 8080, 0), row("127.0.0.1", 8080, 0)}, false},
        {"other ports only", {row("0.0.0.0", 8081, 1234), row("0.0.0.0", 80, 4)}, false},
        {"any address", {row("0.0.0.0", 8080, 1234)}, true},
        {"a specific address", {row("192.168.1.10", 8080, 1234)}, true},
        {"pid 0 row beside a real one", {row("0.0.0.0", 8080, 0), row("10.0.0.1", 8080, 77)}, true},
    };
    // A port is held when at least one row on it has a nonzero pid, whatever its address; rows on
    // other ports never count.
    for (const Case& c : cases) EXPECT_EQ(Base::rowsHoldPort(c.rows, 8080), c.taken) << c.what;
}

TEST(PortRows, AddressesAreWrittenLowestAddressedByteFirst) {
    const unsigned char bytes[4] = {192, 168, 1, 10};
    uint32_t address = 0;
    // memcpy lays the bytes in this order in memory whatever the host byte order, which is the
    // network-order value formatIPv4 takes.
    std::memcpy(&address, bytes, sizeof(address));
    EXPECT_EQ(Base::formatIPv4(address), "192.168.1.10");
    EXPECT_EQ(Base::formatIPv4(0), "0.0.0.0");
    EXPECT_EQ(Base::formatIPv4(0xFFFFFFFFu), "255.255.255.255");
}
