// Whether the internet can be reached: a short TCP connect to the probe host, with a time-out.
//
// The probe host comes from the system settings ("host" or "host:port", port 80 when none is given);
// with no probe host configured nothing is reachable. The connect itself is injectable, so that tests
// and snapshots decide the answer.
//
//     Reachability& net = Reachability::shared();
//     net.setHostName(SystemSettings::standard().probeHost);
//     if (net.isReachable()) { ... }
//
// `isReachable` blocks for up to the time-out. A screen that must not wait takes `probe()` on its own
// thread and runs it on a worker; the probe holds copies of the host, the connect and the time-out, so
// it never touches the monitor again.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vantro {

class Reachability {
public:
    // Tries to open a connection to host:port within the time-out; true when it succeeds.
    using Connector =
        std::function<bool(const std::string& host, int port, std::chrono::milliseconds timeout)>;

    static constexpr std::chrono::milliseconds kDefaultTimeout{1500};
    static constexpr int kDefaultPort = 80;

    explicit Reachability(Connector connector = tcpConnect,
                          std::chrono::milliseconds timeout = kDefaultTimeout);

    // The process's monitor (the application points it at the probe host at start-up).
    static Reachability& shared();

    void setHostName(std::string host) { m_host = std::move(host); }
    const std::string& hostName() const { return m_host; }
    void setConnector(Connector connector) { m_connector = std::move(connector); }

    // Probes now; false when no host is set or the host part is malformed.
    bool isReachable() const;

    // The probe as the monitor stands now, safe to run on any thread (later changes of the monitor do
    // not reach it); empty when there is nothing to probe, which means not reachable.
    std::function<bool()> probe() const;

    // A TCP connect that gives up after the time-out, name resolution included.
    static bool tcpConnect(const std::string& host, int port, std::chrono::milliseconds timeout);

    // Splits "host", "host:port" or "[v6]:port" (a text without a port gives `defaultPort`); false when
    // the port is not 1..65535 or the host is empty.
    static bool splitHostPort(const std::string& text, std::string& host, int& port,
                              int defaultPort = kDefaultPort);

private:
    Connector m_connector;
    std::chrono::milliseconds m_timeout;
    std::string m_host;
};

} // namespace vantro
