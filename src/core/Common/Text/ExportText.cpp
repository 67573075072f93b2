/*
 * Small escaping and encoding helpers for text outputs. Each is a pure function of its input and
 * no state is shared. The TSV and JSON helpers replace or escape control bytes, the iCalendar
 * helpers escape TEXT values, fold content lines and write dates, and fnv1a64 with hex64 turn text
 * into a stable 16-digit hex identifier.
 */
#include "ExportText.hpp"

#include <array>
#include <charconv>

namespace vantro {
namespace {

// The value with at least `width` digits, zero-padded.
std::string padded(long long value, int width) {
    std::array<char, 24> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // If to_chars fails the text is empty; any long long fits in 24 chars.
    std::string digits(buffer.data(), error == std::errc() ? end : buffer.data());
    const bool negative = !digits.empty() && digits.front() == '-';
    std::string body = negative ? digits.substr(1) : digits;
    // The sign stays outside the padding, so padded(-5, 3) gives "-005". Longer values are not
    // cut: padded(12345, 4) stays "12345".
    if (static_cast<int>(body.size()) < width) {
        body.insert(0, static_cast<std::size_t>(width) - body.size(), '0');
    }
    return negative ? '-' + body : body;
}

} // namespace

std::string tsvField(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return out;
}

std::string jsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                const auto byte = static_cast<unsigned char>(c);
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string icsText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            // CR is dropped, so a CRLF becomes a single "\n" escape.
            continue;
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string icsLine(std::string_view line) {
    std::string out;
    std::size_t limit = 75;
    while (line.size() > limit) {
        std::size_t cut = limit;
        // UTF-8 continuation bytes look like 10xxxxxx. The cut moves left until line[cut] starts a
        // character, and stopping at 1 guarantees each pass removes at least one byte.
        while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut; // back to the first byte of the sequence
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        limit = 74; // the continuation's leading space is one of its 75 octets
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string icsDate(Day day) {
    const DayFields f = fieldsOf(day);
    return padded(f.year, 4) + padded(f.month, 2) + padded(f.day, 2);
}

// Each byte is XORed in and then multiplied by the 64-bit FNV prime, wrapping mod 2^64. Passing a
// previous result as the seed continues the hash, so fnv1a64(b, fnv1a64(a)) equals fnv1a64(a + b).
std::uint64_t fnv1a64(std::string_view text, std::uint64_t hash) {
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string hex64(std::uint64_t value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the right, one nibble per digit, so leading zeros stay: 255 gives
    // "00000000000000ff".
    for (int i = 15; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kHex[value & 0xF];
        value >>= 4;
    }
    return out;
}

} // namespace vantro
