/*
 * Composes an e-mail text with MIME parts and submits it over SMTP through the networking library.
 * sendMail checks the relay setting and both addresses, then makes a random Message-ID and
 * boundary. It renders the headers and parts with renderMail and hands the text, with its
 * envelope, to the library. Header values are flattened to one line, a non-ASCII subject becomes
 * base64 encoded words, and base64 parts are wrapped at 76 characters.
 */
#include "MailMessage.hpp"

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Text/NumberText.hpp"
#include "NetTransfers.hpp"
#include "Reachability.hpp"

#include <chrono>
#include <cmath>
#include <cstring>
#include <curl/curl.h>
#include <random>

namespace vantro {
namespace {

// The standard base64 alphabet: each index 0..63 selects one character.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(std::string_view bytes) {
    std::string out;
    // Each group of 3 input bytes, or a final 1 or 2 bytes, becomes 4 characters, so 5 bytes
    // reserve (7/3)*4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Each full group of three bytes is packed into a 24-bit number and cut into four 6-bit
    // indices.
    for (; i + 2 < bytes.size(); i += 3) {
        const auto n = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16 |
                       static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                       static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 2]));
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += kBase64[(n >> 6) & 63];
        out += kBase64[n & 63];
    }
    // Two leftover bytes give three characters and one '='; one leftover byte gives two characters
    // and "==". For example, "M" (0x4D) gives indices 19 and 16, written "TQ==".
    if (i < bytes.size()) {
        auto n = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16;
        if (i + 1 < bytes.size()) {
            n |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Never a line break in a header value we did not fold ourselves.
std::string singleLine(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // CR and LF become spaces, so a value cannot end its header early or start a new header.
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

// RFC 2047 encoded words of at most 45 bytes of UTF-8 each, never splitting a character.
std::string encodedWords(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        // A cut at 45 bytes moves back while it lands on a UTF-8 continuation byte (10xxxxxx), so
        // each chunk holds whole characters; 45 bytes encode to 60 base64 characters.
        std::size_t end = std::min(text.size(), start + 45);
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        if (!out.empty()) {
            // Each encoded word after the first goes on a folded continuation line (CRLF and a
            // space).
            out += "\r\n ";
        }
        out += "=?UTF-8?B?" + base64(text.substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

std::string domainOf(const std::string& address) {
    const auto at = address.rfind('@');
    // The part after the last '@' becomes the Message-ID's domain; an address without '@' gives
    // "localhost".
    return at == std::string::npos ? std::string("localhost") : address.substr(at + 1);
}

std::string randomHex(std::size_t bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) {
        // Only the low 8 bits of each random value are kept, giving two hex digits per byte, so 16
        // bytes give 32 digits.
        const auto value = device() & 0xFFu;
        out += kHex[value >> 4];
        out += kHex[value & 15];
    }
    return out;
}

} // namespace

std::string base64Lines(std::string_view bytes) {
    const std::string encoded = base64(bytes);
    std::string out;
    // The reserve allows two bytes of CRLF per full 76-character line, plus two for the last line.
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (std::size_t i = 0; i < encoded.size(); i += 76) {
        // append with a count past the end copies only what remains, so the last line may be
        // shorter than 76.
        out.append(encoded, i, 76);
        out += "\r\n";
    }
    return out;
}

std::string mailDate(Instant instant) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const UtcMoment moment = utcMomentOf(instant);
    const DayFields f = fieldsOf(moment.day);
    const std::int64_t s = moment.secondOfDay;
    // The time is taken in UTC, so the zone is fixed at +0000; a secondOfDay of 25765 gives
    // 07:09:25.
    return std::string(kDays[weekdayOf(moment.day) - 1]) + ", " + std::to_string(f.day) + " " +
           kMonths[f.month - 1] + " " + std::to_string(f.year) + " " + zeroPadded(s / 3600, 2) + ":" +
           zeroPadded(s / 60 % 60, 2) + ":" + zeroPadded(s % 60, 2) + " +0000";
}

std::string renderMail(const MailMessage& message, Instant date, const std::string& messageId,
                       const std::string& boundary) {
    const std::string subject = singleLine(message.subject);
    std::string out;
    out += "Date: " + mailDate(date) + "\r\n";
    out += "From: " + singleLine(message.from) + "\r\n";
    out += "To: " + singleLine(message.to) + "\r\n";
    // Only the subject is encoded; From and To are flattened but otherwise written as given.
    out += "Subject: " + (isAscii(subject) ? subject : encodedWords(subject)) + "\r\n";
    out += "Message-ID: " + singleLine(messageId) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    // The boundary parameter is folded onto a tab-indented continuation line and quoted.
    out += "Content-Type: multipart/mixed;\r\n\tboundary=\"" + boundary + "\"\r\n";
    out += "\r\n";
    for (const MailPart& part : message.parts) {
        out += "--" + boundary + "\r\n";
        // Part header values are written verbatim, folded lines included, without passing through
        // singleLine.
        out += "Content-Type: " + part.contentType + "\r\n";
        if (!part.contentDisposition.empty()) {
            out += "Content-Disposition: " + part.contentDisposition + "\r\n";
        }
        out += "Content-Transfer-Encoding: " + part.transferEncoding + "\r\n";
        out += "\r\n";
        if (part.transferEncoding == "base64") {
            out += base64Lines(part.content);
        } else {
            out += part.content;
            // Content that does not end in CRLF gets one, so the next boundary line starts on a
            // line of its own.
            if (!part.content.ends_with("\r\n")) {
                out += "\r\n";
            }
        }
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

bool isSingleMailAddress(std::string_view address) {
    // Exactly one '@' that is neither first nor last: "a@b" passes, while "@b", "a@" and "a@b@c"
    // fail.
    const auto at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    for (const char c : address) {
        const auto u = static_cast<unsigned char>(c);
        // Spaces, control bytes (0x00 to 0x20, 0x7F) and the listed punctuation are refused; bytes
        // above 0x7F pass.
        if (u <= 0x20 || u == 0x7F || std::strchr(",;<>()\"", c) != nullptr) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> relayURL(const std::string& relay) {
    std::string host;
    int port = 0;
    if (!Reachability::splitHostPort(relay, host, port, kSubmissionPort)) {
        return std::nullopt;
    }
    const bool v6 = host.find(':') != std::string::npos;
    // Port 465 selects smtps, which starts with TLS; every other port uses smtp.
    return std::string(port == 465 ? "smtps://" : "smtp://") + (v6 ? "[" + host + "]" : host) + ":" +
           std::to_string(port);
}

SmtpOutcome sendMail(const MailMessage& message, const SmtpRelay& relay, Instant date) {
    const auto url = relayURL(relay.relay);
    if (!url) {
        // Each early failure carries a libcurl error code, so callers handle it like a failed
        // transfer.
        return {false, CURLE_URL_MALFORMAT, "the mail relay is not configured (host:port)"};
    }
    if (!isSingleMailAddress(message.from) || !isSingleMailAddress(message.to)) {
        return {false, CURLE_LOGIN_DENIED, "the sender or the recipient is not one mail address"};
    }
    const NetTransfers* net = netTransfers();
    if (net == nullptr) {
        return {false, CURLE_FAILED_INIT, "the networking library cannot be loaded"};
    }
    // The Message-ID is "<" plus 32 hex digits, "@" and the sender's domain, plus ">"; the
    // boundary is "vantro-" followed by 24 hex digits.
    const std::string text = renderMail(
        message, date, "<" + randomHex(16) + "@" + domainOf(message.from) + ">", "vantro-" + randomHex(12));
    // The envelope addresses are wrapped in angle brackets, the form SMTP's MAIL FROM and RCPT TO
    // commands take.
    return net->sendMail(MailEnvelope{*url, "<" + message.from + ">", "<" + message.to + ">", text}, relay);
}

} // namespace vantro
