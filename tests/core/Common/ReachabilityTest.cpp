/*
 * Tests Reachability with an injected function in place of the network, which records the host and
 * port it is asked about and answers reachable. setHostName takes a host or host:port setting, and
 * probe() yields a callable only for a setting that names a usable host and port. The last test
 * uses the real tcpConnect against a listener on the loopback address.
 */
#include "Common/Network/Reachability.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantro {
namespace {

TEST(ReachabilityTest, ProbesTheConfiguredHostAndPort) {
    struct Case {
        std::string setting;
        bool asked;
        std::string host;
        int port;
    };
    // A bare host gets port 80 and a bracketed IPv6 address loses its brackets. Port 0, a named
    // port or an empty host give no probe, no call and an unreachable result.
    const Case cases[] = {
        {"", false, "", 0},
        {"probe.example", true, "probe.example", 80},
        {"probe.example:8080", true, "probe.example", 8080},
        {"[::1]:443", true, "::1", 443},
        {"probe.example:0", false, "", 0},
        {"probe.example:http", false, "", 0},
        {":80", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        std::string askedHost;
        int askedPort = 0;
        Reachability net([&](const std::string& host, int port, std::chrono::milliseconds) {
            askedHost = host;
            askedPort = port;
            return true;
        });
        net.setHostName(c.setting);
        EXPECT_EQ(static_cast<bool>(net.probe()), c.asked); // nothing to probe: no probe at all
        EXPECT_EQ(net.isReachable(), c.asked);
        EXPECT_EQ(askedHost, c.host);
        EXPECT_EQ(askedPort, c.port);
    }
}

// A probe taken before the setting is cleared still asks the first host when run, while
// isReachable follows the cleared setting.
TEST(ReachabilityTest, AProbeKeepsTheHostItWasTakenWith) {
    std::string askedHost;
    Reachability net([&](const std::string& host, int, std::chrono::milliseconds) {
        askedHost = host;
        return true;
    });
    net.setHostName("first.example");
    const auto probe = net.probe();
    net.setHostName("");
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe());
    EXPECT_EQ(askedHost, "first.example");
    EXPECT_FALSE(net.isReachable());
}

// Binding port 0 lets the system pick a free port, which getsockname reads back. After close the
// same port must refuse, and a name under the reserved .invalid domain never resolves.
TEST(ReachabilityTest, TcpConnectReachesAListeningPortOnly) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(fd, 1), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    EXPECT_TRUE(Reachability::tcpConnect("127.0.0.1", port, std::chrono::milliseconds(500)));
    close(fd);
    EXPECT_FALSE(Reachability::tcpConnect("127.0.0.1", port, std::chrono::milliseconds(500)));
    EXPECT_FALSE(Reachability::tcpConnect("no-such-host.invalid", 80, std::chrono::milliseconds(200)));
}

} // namespace
} // namespace vantro
