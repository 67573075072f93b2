/*
 * Reads and writes decimal number text regardless of the process locale. leadingNumber scans a
 * strtod-style prefix by hand, then converts only that prefix with strtod_l in a cached "C"
 * locale, or with from_chars when that locale could not be created. The formatting helpers use
 * to_chars, which does not consult the locale.
 */
#include "NumberText.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace vantro {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

locale_t cLocale() {
    // Created once and kept for the process; null when newlocale fails, a case leadingNumber
    // checks.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    const std::size_t start = i;
    // start is set after the white space and before the sign, so the sign is part of the slice
    // handed to the converter.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    // Digits are counted on both sides of the point, so ".5" reads 0.5, while "." alone counts
    // none.
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // No digit before or after the point means no number: "-", "." and "abc" all give 0.
    if (digits == 0) {
        return 0;
    }
    // An exponent is taken only when digits follow it: "1e5" reads 100000, but "1e" and "1e+" stop
    // before the 'e' and read 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    // The prefix is validated above, so the "C" locale's strtod reads all of it.
    const std::string number(text.substr(start, i - start));
    if (cLocale() == static_cast<locale_t>(nullptr)) {
        double value = 0;
        // from_chars does not accept a leading '+', so it is skipped; number is never empty here
        // because at least one digit was seen.
        const char* first = number.data() + (number[0] == '+' ? 1 : 0);
        std::from_chars(first, number.data() + number.size(), value);
        return value;
    }
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::string formatSignificant16(double value) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 16);
    return std::string(buffer.data(), result.ptr);
}

std::string formatFixed(double value, int decimals) {
    // 400 bytes hold any fixed double: at most 309 integer digits, a sign, a point and at most 60
    // decimals, the limit the clamp enforces; a negative decimals counts as 0.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, std::clamp(decimals, 0, 60));
    return std::string(buffer.data(), result.ptr);
}

std::string paddedNumber(long long value, std::size_t width, char pad) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    if (text.size() < width) {
        // Zeros go after the sign, spaces before it.
        const std::size_t at = pad == '0' && value < 0 ? 1 : 0;
        text.insert(at, width - text.size(), pad);
    }
    return text;
}

// A lone "-" or "." has no digit and fails; "5." and ".5" pass, and a second '.' fails.
bool isPlainNumberText(std::string_view text, bool allowMinus) {
    if (allowMinus && text.starts_with('-')) {
        text.remove_prefix(1);
    }
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

} // namespace vantro
