/*
 * Converts between numbers and plain ASCII number texts without using the process's C locale.
 * Reading goes through `std::from_chars`, or through `strtod_l` with a private "C" locale. Writing
 * goes through `std::to_chars`. `leadingNumber` scans a strtod-style prefix by hand before
 * converting it. `formatPlainSignificant16` rewrites scientific output as plain decimal.
 * `paddedNumber` builds on `zeroPadded`, and `isKeypadNumberText` builds on `isPlainNumberText`.
 */
#include "NumberText.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

// Created once, on the first call; the result is null if `newlocale` fails.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

// For "  -12.5e3x", the scan skips the spaces, starts at '-', counts 3 digits and takes the
// exponent, so "-12.5e3" is converted to -12500. For "1e" the exponent has no digits and is not
// taken, so the value is 1.
double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // This covers "", "+", "." and "-.". It also covers "inf" and "nan", because letters are never
    // scanned as digits.
    if (digits == 0) {
        return 0;
    }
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
        // This fallback runs when the "C" locale could not be created. `from_chars` does not
        // accept a leading '+', so it is skipped.
        const char* first = number.data() + (number[0] == '+' ? 1 : 0);
        std::from_chars(first, number.data() + number.size(), value);
        return value;
    }
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::string formatSignificant16(double value) {
    std::array<char, 64> buffer{};
    // Precision 16 in general format matches "%.16g".
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 16);
    return std::string(buffer.data(), result.ptr);
}

std::string formatPlainSignificant16(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    }
    // "d.ddddde±x" with 16 significant digits, then the point moved by the exponent.
    std::array<char, 64> buffer{};
    // Precision 15 in scientific form gives one digit before the point and 15 after, which is 16
    // significant digits. For -1.234567891234568e+19 the digits are "1234567891234568" and the
    // exponent is 19. That makes `pointAt` 20, so four zeros are appended.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 15);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (isDigit(c)) {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // At least one digit is kept, so 0 comes out as "0.000000000000000e+00". This gives digits "0"
    // and `pointAt` 1, so the result is "0".
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out;
    const int pointAt = exponent + 1; // digits before the point
    // For 1e-05, the digits are "1" and `pointAt` is -4, so the result is "0." followed by "0000"
    // and then "1".
    if (pointAt <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(pointAt)) + '.' +
              digits.substr(static_cast<std::size_t>(pointAt));
    }
    return negative ? '-' + out : out;
}

double roundToSignificantDigits(double value, int digits) {
    if (!std::isfinite(value) || value == 0) {
        return value;
    }
    std::array<char, 64> buffer{};
    // The value is written with `digits`-1 fraction digits in scientific form and read back. For
    // 123.456 with 4 digits, the text is "1.235e+02", which reads back as 123.5.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, std::clamp(digits, 1, 17) - 1);
    double rounded = value;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

std::string formatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    }
    // With decimals clamped to 60, a sign, 309 integer digits, the point and 60 fraction digits
    // fit in 400 bytes.
    std::array<char, 400> buffer{}; // the largest double has 309 integer digits
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, std::clamp(decimals, 0, 60));
    return std::string(buffer.data(), result.ptr);
}

std::string zeroPadded(long long value, int width) {
    std::array<char, 32> buffer{};
    // The negation is done in unsigned arithmetic, so the smallest `long long` also gets its full
    // magnitude.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    const std::string digits(buffer.data(), result.ptr);
    const std::size_t wanted = width > 0 ? static_cast<std::size_t>(width) : 0;
    const std::string zeros(digits.size() < wanted ? wanted - digits.size() : 0, '0');
    return (value < 0 ? "-" : "") + zeros + digits;
}

std::string hexPadded(unsigned long long value, int width) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    const std::string digits(buffer.data(), result.ptr);
    const std::size_t wanted = width > 0 ? static_cast<std::size_t>(width) : 0;
    return std::string(digits.size() < wanted ? wanted - digits.size() : 0, '0') + digits;
}

std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    // `from_chars` rejects a leading '+' and white space, and reports out-of-range values as an
    // error. "1.0" stops at the '.', so the end check fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool isKeypadNumberText(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    // "-", "." and "-." are accepted as unfinished typing. After the '-' is removed, a second '-'
    // is rejected.
    return text.empty() || text == "." || isPlainNumberText(text, false);
}

std::string paddedNumber(long long value, std::size_t width, char pad) {
    const std::string text = zeroPadded(value);
    if (text.size() >= width) {
        return text;
    }
    // Zeros go after the sign, spaces before it.
    const std::size_t at = pad == '0' && value < 0 ? 1 : 0;
    return text.substr(0, at) + std::string(width - text.size(), pad) + text.substr(at);
}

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
    // A text needs at least one digit, so "" and "." are false. A second '.' falls to the
    // rejecting branch.
    return digit;
}

} // namespace vantro
