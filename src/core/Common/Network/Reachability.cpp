/*
 * Decides reachability by parsing the configured probe host and running an injectable connector on
 * it; the default connector makes a non-blocking TCP connect. probe() copies the connector, host,
 * port and time-out into a closure, and isReachable runs that closure at once. tcpConnect runs
 * name resolution and the connect on a detached thread that shares a reference-counted outcome, so
 * a slow lookup cannot hold the caller past the time-out.
 */
#include "Reachability.hpp"

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace vantro {

Reachability::Reachability(Connector connector, std::chrono::milliseconds timeout)
    : m_connector(std::move(connector)), m_timeout(timeout) {}

Reachability& Reachability::shared() {
    static Reachability instance;
    return instance;
}

bool Reachability::splitHostPort(const std::string& text, std::string& host, int& port, int defaultPort) {
    // port is set to the default first, so a text without a port keeps it, and a failed parse
    // leaves port as the default or a value that was never applied.
    port = defaultPort;
    std::string rest;
    // Bracketed form: "[::1]:8080" gives host "::1" and port 8080; anything after ']' other than
    // ":port" is refused.
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string::npos) {
            return false;
        }
        host = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') {
            return false;
        }
    } else {
        const auto colon = text.find(':');
        // Two or more colons without brackets mean an IPv6 address with no port: "fe80::1" is all
        // host and keeps the default port.
        if (colon != std::string::npos && text.find(':', colon + 1) != std::string::npos) {
            host = text; // a bare IPv6 address
        } else {
            host = text.substr(0, colon);
            // rest keeps the colon, so the port digits start one character past its beginning.
            rest = colon == std::string::npos ? std::string() : text.substr(colon);
        }
    }
    if (!rest.empty()) {
        const char* first = rest.data() + 1;
        const char* last = rest.data() + rest.size();
        int value = 0;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // The whole port text must be a number in 1..65535: "host:", "host:0" and "host:80x" all
        // fail.
        if (ec != std::errc() || ptr != last || value < 1 || value > 65535) {
            return false;
        }
        port = value;
    }
    return !host.empty();
}

bool Reachability::isReachable() const {
    const auto attempt = probe();
    return attempt && attempt();
}

std::function<bool()> Reachability::probe() const {
    std::string host;
    int port = kDefaultPort;
    // An empty host, no connector or a malformed host gives an empty function, which isReachable
    // reads as not reachable.
    if (m_host.empty() || !m_connector || !splitHostPort(m_host, host, port)) {
        return {};
    }
    // The closure copies everything it needs, so later calls to setHostName or setConnector leave
    // an already-taken probe unchanged.
    return [connector = m_connector, host = std::move(host), port, timeout = m_timeout] {
        return connector(host, port, timeout);
    };
}

namespace {

bool resolveAndConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    // AF_UNSPEC returns both IPv4 and IPv6 candidates; each is tried in order until one connects.
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
        return false;
    }
    bool connected = false;
    for (addrinfo* a = found; a != nullptr && !connected; a = a->ai_next) {
        // A non-blocking socket makes connect return EINPROGRESS instead of waiting, so poll can
        // bound each attempt by the time-out.
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            continue;
        }
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            connected = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, static_cast<int>(timeout.count())) == 1) {
                int error = 0;
                socklen_t length = sizeof error;
                // A socket that turns writable has finished its attempt; SO_ERROR tells a success
                // from a refusal.
                connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
            }
        }
        // Every socket is closed, connected or not; only whether the connect succeeded is kept.
        close(fd);
    }
    freeaddrinfo(found);
    return connected;
}

} // namespace

bool Reachability::tcpConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    // Name resolution has no time-out of its own: the attempt runs aside and is abandoned when late.
    struct Outcome {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool connected = false;
    };
    // The shared pointer keeps the outcome alive for whichever thread finishes last, the caller or
    // the detached worker.
    auto outcome = std::make_shared<Outcome>();
    try {
        // host is copied into the thread, since a detached thread can outlive the caller's string.
        std::thread([outcome, host, port, timeout] {
            const bool connected = resolveAndConnect(host, port, timeout);
            const std::lock_guard lock(outcome->mutex);
            outcome->finished = true;
            outcome->connected = connected;
            outcome->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // A thread that cannot be started counts as not reachable.
        return false;
    }
    std::unique_lock lock(outcome->mutex);
    // Waits at most the time-out; an attempt still running then is abandoned, and its later result
    // is written to an outcome nobody reads.
    outcome->done.wait_for(lock, timeout, [&] { return outcome->finished; });
    return outcome->finished && outcome->connected;
}

} // namespace vantro
