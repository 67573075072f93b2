/*
 * Two libcurl operations. One splits a URL into its scheme and host with libcurl's URL API. The
 * other runs an HTTP request and collects the body in memory up to a byte limit. Handles are owned
 * by the Curl smart pointers, so every early return frees them.
 */
#include "CurlHandles.hpp"
#include "CurlTransfers.hpp"

namespace vantro::net {
namespace {

std::optional<std::string> urlPart(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || raw == nullptr) {
        return std::nullopt;
    }
    // The part is copied into a std::string, and CurlText frees libcurl's copy.
    const CurlText part(raw);
    return std::string(part.get());
}

struct Sink {
    std::string body;
    std::size_t limit;
    bool overflow = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    // Worked example: with a limit of 1000 and 900 bytes held, a 200-byte chunk is refused.
    // Returning a count other than bytes makes curl_easy_perform end with a write error.
    if (sink->body.size() + bytes > sink->limit) {
        sink->overflow = true;
        return 0; // aborts the transfer
    }
    sink->body.append(data, bytes);
    return bytes;
}

} // namespace

std::optional<UrlParts> urlParts(const std::string& url) {
    const CurlUrl handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = urlPart(handle.get(), CURLUPART_SCHEME);
    auto host = urlPart(handle.get(), CURLUPART_HOST);
    if (!scheme || !host) {
        return std::nullopt;
    }
    return UrlParts{std::move(*scheme), std::move(*host)};
}

std::optional<HttpAnswer> request(const std::string& url, const HttpLimits& limits) {
    const CurlEasy curl = newCurlEasy();
    if (!curl) {
        return std::nullopt;
    }
    Sink sink{{}, limits.maxBytes};
    CURL* c = curl.get();
    setHttpRequestOptions(c, url, limits.timeout);
    // This lets libcurl refuse a body whose announced size exceeds the limit; the sink also
    // catches bodies that arrive without a size.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    // The overflow flag is checked too, so a transfer stopped by collect is reported as a failure.
    if (curl_easy_perform(c) != CURLE_OK || sink.overflow) {
        return std::nullopt;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // A status of zero means no HTTP response was read.
    if (status == 0) {
        return std::nullopt;
    }
    return HttpAnswer{status, std::move(sink.body)};
}

} // namespace vantro::net
