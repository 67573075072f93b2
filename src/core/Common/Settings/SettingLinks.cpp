/*
 * Checks link and mail settings by splitting the text by hand. `webLinkSetting` first filters the
 * characters, then takes the scheme before the first "://", the authority up to the first '/', '?'
 * or '#', and an optional port. It passes the host to `isLoopbackHost` or `isHostName`.
 * `mailAddressSetting` splits at the single '@', checks the local part as a dot-atom, and checks
 * the domain as a host name that has a dot. An accepted value comes back unchanged as a copy; any
 * failed check gives none.
 */
#include "SettingLinks.hpp"

#include "Common/Text/TextSearch.hpp"

#include <algorithm>

namespace vantro {
namespace {

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Printable ASCII without spaces: what a link may hold unescaped.
bool isPlainLinkText(std::string_view text) {
    // Allows only bytes 0x21 to 0x7E, minus backslash, quote and angle brackets, so spaces,
    // control characters and every byte from 0x80 up are refused.
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b > 0x20 && b < 0x7F && c != '\\' && c != '"' && c != '<' && c != '>';
    });
}

// A DNS name: labels of letters, digits and inner hyphens, separated by dots.
bool isHostName(std::string_view host) {
    // 253 characters is the longest whole name and 63 the longest label that DNS allows.
    if (host.empty() || host.size() > 253) {
        return false;
    }
    while (!host.empty()) {
        const std::size_t dot = host.find('.');
        const std::string_view label = host.substr(0, dot);
        // "a-b.org" passes; "-a.org", "a..b" (an empty label) and "a_b.org" do not.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(),
                         [](char c) { return isAsciiLetterOrDigit(c) || c == '-'; })) {
            return false;
        }
        if (dot == std::string_view::npos) {
            break;
        }
        host.remove_prefix(dot + 1);
        if (host.empty()) {
            return false; // a trailing dot
        }
    }
    return true;
}

} // namespace

bool isLoopbackHost(std::string_view host) {
    // The comparison ignores case, so "LOCALHOST" counts; "[::1]" counts only in exactly that
    // form.
    const std::string name = asciiLowercase(host);
    if (name == "localhost" || name == "[::1]") {
        return true;
    }
    // 127.a.b.c, each part 0-255.
    if (!name.starts_with("127.")) {
        return false;
    }
    int parts = 0;
    std::string_view rest = name;
    while (!rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        int number = 0;
        for (const char c : part) {
            number = number * 10 + (c - '0');
        }
        if (number > 255) {
            return false;
        }
        ++parts;
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    }
    return parts == 4;
}

std::optional<std::string> webLinkSetting(std::string_view value) {
    // Checking the characters first means no later step sees a space, a control character or a
    // non-ASCII byte.
    if (value.empty() || value.size() > 2048 || !isPlainLinkText(value)) {
        return std::nullopt;
    }
    const std::size_t colon = value.find("://");
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string scheme = asciiLowercase(value.substr(0, colon));
    if (scheme != "https" && scheme != "http") {
        return std::nullopt;
    }
    std::string_view authority = value.substr(colon + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) {
        return std::nullopt; // user information: a link that hides where it goes
    }
    std::string_view host = authority;
    std::string_view port;
    // A bracketed host keeps its brackets, which `isHostName` refuses, so "[::1]" is the only
    // bracketed host that can pass. After ']' only ":port" may follow.
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!port.empty() && !port.starts_with(':')) {
            return std::nullopt;
        }
    } else if (const std::size_t portColon = host.find(':'); portColon != std::string_view::npos) {
        port = host.substr(portColon);
        host = host.substr(0, portColon);
    }
    if (!port.empty()) {
        // The port must be one to five digits after the colon: "host:8080" passes, while "host:"
        // and "host:80a" fail.
        port.remove_prefix(1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
    }
    const bool loopback = isLoopbackHost(host);
    if (!loopback && !isHostName(host)) {
        return std::nullopt;
    }
    if (scheme == "http" && !loopback) {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> mailAddressSetting(std::string_view value) {
    if (value.empty() || value.size() > 254) {
        return std::nullopt;
    }
    const std::size_t at = value.find('@');
    // Exactly one '@' is allowed, so a second recipient such as "a@b@c" is refused.
    if (at == std::string_view::npos || value.find('@', at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view local = value.substr(0, at);
    const std::string_view domain = value.substr(at + 1);
    // The local part as a dot-atom of letters, digits and the usual marks; no quoting, no "?", "&",
    // ",", ";", "%", "#", "/" or "=": nothing that could add a header or a second recipient to a mail
    // link.
    constexpr std::string_view marks = "!$'*+-^_`{|}~";
    // "first.last" passes; ".a", "a." and "a..b" fail.
    if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.' ||
        local.find("..") != std::string_view::npos || !std::all_of(local.begin(), local.end(), [&](char c) {
            return isAsciiLetterOrDigit(c) || c == '.' || marks.find(c) != std::string_view::npos;
        })) {
        return std::nullopt;
    }
    // The domain must contain a dot, so "x@localhost" is refused.
    if (!isHostName(domain) || domain.find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace vantro
