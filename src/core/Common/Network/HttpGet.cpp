#include "HttpGet.hpp"

#include "Common/Settings/SettingLinks.hpp"
#include "CurlHandles.hpp"

namespace vantro {
namespace {

std::optional<std::string> urlPart(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || raw == nullptr) {
        return std::nullopt;
    }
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
    if (sink->body.size() + bytes > sink->limit) {
        sink->overflow = true;
        return 0; // aborts the transfer
    }
    sink->body.append(data, bytes);
    return bytes;
}

} // namespace

std::string serverBaseURL(const std::string& setting) {
    if (setting.empty()) {
        return {};
    }
    std::string base = setting.find("://") == std::string::npos ? "https://" + setting : setting;
    while (base.ends_with('/')) {
        base.pop_back();
    }
    return base;
}

bool isFetchableURL(const std::string& url) {
    const CurlUrl handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return false;
    }
    const auto scheme = urlPart(handle.get(), CURLUPART_SCHEME);
    const auto host = urlPart(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty()) {
        return false;
    }
    return *scheme == "https" || (*scheme == "http" && isLoopbackHost(*host));
}

std::optional<HttpAnswer> httpRequest(const std::string& url, const HttpLimits& limits) {
    if (!isFetchableURL(url)) {
        return std::nullopt;
    }
    const CurlEasy curl = newCurlEasy();
    if (!curl) {
        return std::nullopt;
    }
    Sink sink{{}, limits.maxBytes};
    CURL* c = curl.get();
    setHttpRequestOptions(c, url, limits.timeout);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    if (curl_easy_perform(c) != CURLE_OK || sink.overflow) {
        return std::nullopt;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status == 0) {
        return std::nullopt;
    }
    return HttpAnswer{status, std::move(sink.body)};
}

std::optional<std::string> httpGet(const std::string& url, const HttpLimits& limits) {
    std::optional<HttpAnswer> answer = httpRequest(url, limits);
    if (!answer || answer->status < 200 || answer->status > 299) {
        return std::nullopt;
    }
    return std::move(answer->body);
}

} // namespace vantro
