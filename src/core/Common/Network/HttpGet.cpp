/*
 * Turns a server setting into a base URL, checks each request's scheme and host, and forwards
 * allowed requests to the loaded networking library. httpGet narrows httpRequest's answer to the
 * body of a 2xx status. Every request passes through isFetchableURL first, so a refused URL or an
 * unloaded library gives none before anything is sent.
 */
#include "HttpGet.hpp"

#include "Common/Settings/SettingLinks.hpp"
#include "NetTransfers.hpp"

namespace vantro {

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
    const NetTransfers* net = netTransfers();
    // With no library loaded there is nothing to parse URLs with, so the URL is refused, just like
    // one whose host is empty.
    const auto parts = net == nullptr ? std::nullopt : net->urlParts(url);
    if (!parts || parts->host.empty()) {
        return false;
    }
    return parts->scheme == "https" || (parts->scheme == "http" && isLoopbackHost(parts->host));
}

std::optional<HttpAnswer> httpRequest(const std::string& url, const HttpLimits& limits) {
    if (!isFetchableURL(url)) {
        return std::nullopt;
    }
    // netTransfers() is not null here, because isFetchableURL returns false when it is.
    return netTransfers()->request(url, limits);
}

std::optional<std::string> httpGet(const std::string& url, const HttpLimits& limits) {
    std::optional<HttpAnswer> answer = httpRequest(url, limits);
    // Any status outside 200..299, such as 304 or 404, gives none, just as a failed transfer does.
    if (!answer || answer->status < 200 || answer->status > 299) {
        return std::nullopt;
    }
    return std::move(answer->body);
}

} // namespace vantro
