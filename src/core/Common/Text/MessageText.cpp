/*
 * Walks a text one UTF-8 sequence at a time. Each well-formed character that is not a control
 * character is copied as it is, and every other byte is written as "\xNN". After `maxCharacters`
 * characters the walk stops, and "..." is added if any text is left. `sequenceLength` decodes and
 * checks one sequence, `isControl` decides which decoded characters are escaped, and
 * `appendEscaped` writes the byte form.
 */
#include "MessageText.hpp"

#include <cstdint>

namespace vantro {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequenceLength(std::string_view text, char32_t& codePoint) {
    // `text` must not be empty; the caller's loop only calls with text left.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (first < 0x80) {
        codePoint = first;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they can only start overlong forms of ASCII. Lead bytes
    // above 0xF4 would give values past U+10FFFF. For "\xC3\xA9", (0x03 << 6) | 0x29 is 0xE9,
    // which is U+00E9.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        codePoint = first & 0x1F;
        minimum = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        codePoint = first & 0x0F;
        minimum = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        codePoint = first & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // `minimum` rejects overlong 3- and 4-byte forms: E0 80 80 decodes to 0, which is below 0x800.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    constexpr char digits[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

std::string escapedForMessage(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t shown = 0;
    while (!text.empty()) {
        if (shown == maxCharacters) {
            out += "...";
            break;
        }
        char32_t codePoint = 0;
        const std::size_t length = sequenceLength(text, codePoint);
        // Only the first byte of a malformed sequence is escaped, so decoding starts again at the
        // very next byte. Each escaped byte counts as one character toward the limit.
        if (length == 0) {
            appendEscaped(out, text.substr(0, 1));
            text.remove_prefix(1);
        } else {
            if (isControl(codePoint)) {
                appendEscaped(out, text.substr(0, length));
            } else {
                out.append(text.substr(0, length));
            }
            text.remove_prefix(length);
        }
        ++shown;
    }
    return out;
}

} // namespace vantro
