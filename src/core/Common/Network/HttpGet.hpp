// One HTTP(S) GET through libcurl, with a time-out and a size limit.
//
// Certificates are always verified. Plain http is allowed only to the loopback host (127.0.0.0/8, ::1,
// "localhost"), where a local server answers; every other address must be https. Redirects are not
// followed. The call blocks for up to the time-out, so a screen runs it on a worker thread.
//
//     auto body = httpGet("https://rates.example.org/currency/currency.db");
//     if (body) { ... *body ... }                     // the whole body of a 2xx answer
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace vantro {

struct HttpLimits {
    std::chrono::milliseconds timeout{10000}; // the whole transfer, connecting included
    std::size_t maxBytes = 1024 * 1024;       // a longer body is a failure
};

// Whether a URL may be fetched: https to any host, http only to the loopback host.
bool isFetchableURL(const std::string& url);

// A server's base address as a setting gives it ("rates.example.org", "https://host/base/"): without a
// scheme it is reached over https, and a trailing "/" is dropped; empty when the setting is.
std::string serverBaseURL(const std::string& setting);

struct HttpAnswer {
    long status;
    std::string body;
};

// The server's answer, whatever its status; none for a refused URL, no connection, a time-out, or a body
// over the limit.
std::optional<HttpAnswer> httpRequest(const std::string& url, const HttpLimits& limits = {});
// The body of a 2xx answer; none for a refused URL, no connection, a time-out, an error status, or a body
// over the limit.
std::optional<std::string> httpGet(const std::string& url, const HttpLimits& limits = {});

} // namespace vantro
