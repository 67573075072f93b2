/*
 * Escapes text byte by byte: the bytes A-Z, a-z, 0-9, "-", ".", "_" and "~" are copied as they
 * are. Every other byte becomes "%" and two upper-case hex digits, and that includes each byte of
 * a multi-byte UTF-8 character.
 */
#include "PercentEscape.hpp"

namespace vantro {

std::string percentEscaped(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The cast to unsigned char keeps bytes above 0x7F non-negative, so byte >> 4 and byte &
        // 0x0F both index kHex within 0..15; byte 0xC3 gives "C" then "3".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                           byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace vantro
