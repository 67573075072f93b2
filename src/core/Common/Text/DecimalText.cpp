/*
 * Formats doubles as a grouping-free copy of a decimal formatter would, but by hand wherever it
 * can. The constructor takes the locale's ten digit texts, decimal separator and minus prefix from
 * the copy. It then formats a fixed set of probe values both ways and turns the fast way off at
 * the first difference. format uses formatFast while that is enabled and the value is accepted,
 * and otherwise uses the formatter. formatFast takes to_chars' shortest scientific digits, rounds
 * them half-even to m_fractionDigits, lays them out as plain ASCII and maps that text to the
 * locale's symbols.
 */
#include "DecimalText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vantro {
namespace {

constexpr double kFastLimit = 1e15;

} // namespace

DecimalText::DecimalText(const NumberFormatter& formatter, int maximumFractionDigits)
    : m_formatter(formatter), m_fractionDigits(std::clamp(maximumFractionDigits, 0, 15)) {
    // These setters act on the member copy, not on the caller's formatter; the copy is made to
    // match the text formatFast builds.
    m_formatter.setUsesGrouping(false);
    m_formatter.setMinimumFractionDigits(0);
    m_formatter.setMaximumFractionDigits(m_fractionDigits);
    for (int d = 0; d < 10; ++d) {
        // The formatter's own text for each digit 0..9, used to map ASCII digits in formatFast.
        m_digits[static_cast<std::size_t>(d)] = m_formatter.format(d);
    }
    m_separator = m_formatter.decimalSeparator();
    m_asciiDigits = true;
    for (int d = 0; d < 10; ++d) {
        m_asciiDigits = m_asciiDigits &&
                        m_digits[static_cast<std::size_t>(d)] == std::string(1, static_cast<char>('0' + d));
    }
    const std::string minusOne = m_formatter.format(-1);
    // The minus is whatever precedes the text of 1 in the text of −1. If −1 does not end that way,
    // for instance with a trailing sign, m_fast stays false and every value goes through the
    // formatter.
    if (minusOne.size() <= m_digits[1].size() || !minusOne.ends_with(m_digits[1])) {
        return;
    }
    m_minus = minusOne.substr(0, minusOne.size() - m_digits[1].size());
    m_fast = true;
    // The probes cover halfway cases, negative zero, tiny and large values, and doubles whose
    // shortest decimal differs from their binary value. One mismatch disables the fast way for
    // this instance.
    static constexpr double kProbes[] = {0,       -0.0,       0.125, 1.015,  1.005,
                                         -0.004,  -2.5,       12.5,  0.0625, 123456.785,
                                         99.995,  -1234.5678, 1e-7,  7e14,   0.30000000000000004,
                                         1.0 / 3, 2.675};
    std::string fast;
    for (const double probe : kProbes) {
        fast.clear();
        // A probe that formatFast declines does not count as a mismatch; only a differing text
        // does.
        if (formatFast(probe, fast) && fast != m_formatter.format(probe)) {
            m_fast = false;
            return;
        }
    }
}

std::string DecimalText::format(double value) const {
    std::string out;
    if (m_fast && formatFast(value, out)) {
        return out;
    }
    return m_formatter.format(value);
}

bool DecimalText::formatFast(double value, std::string& out) const {
    if (!std::isfinite(value) || std::fabs(value) >= kFastLimit) {
        return false;
    }
    // The shortest decimal that reads back as the value: "d.ddde±x".
    std::array<char, 48> text{};
    // Only the magnitude is written, and the sign comes later from m_minus. For example, 1234.5
    // gives "1.2345e+03".
    const auto written = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                       std::chars_format::scientific);
    if (written.ec != std::errc()) {
        return false;
    }
    std::array<char, 24> digits{}; // at most 17 significant digits
    int count = 0;
    const char* p = text.data();
    // Collects the significant digits up to 'e', skipping the point: "1.2345e+03" yields 12345
    // with count 5.
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            digits[static_cast<std::size_t>(count++)] = *p;
        }
    }
    int exponent = 0;
    // Skips the 'e' and any '+'. A '-' is left for from_chars, so "1e-03" gives exponent −3.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, exponent);

    // digits × 10^(integerDigits - count); kept: the digits down to the last fraction digit.
    int integerDigits = exponent + 1;
    // For 1234.5 at 2 digits: integerDigits is 4 and kept is 6, which is not below count 5, so
    // nothing is rounded.
    const int kept = integerDigits + m_fractionDigits;
    if (kept < count) {
        bool up = false;
        if (kept >= 0) {
            const char first = digits[static_cast<std::size_t>(kept)];
            const bool lastOdd = kept > 0 && (digits[static_cast<std::size_t>(kept - 1)] - '0') % 2 == 1;
            // The shortest decimal ends in a non-zero digit: anything after the first dropped one is more.
            up = first > '5' || (first == '5' && (kept + 1 < count || lastOdd));
        }
        // A negative kept means the value lies wholly below the last fraction digit. 1e-7 at 2
        // digits gives kept −4 and ends as "0".
        count = std::max(kept, 0);
        if (up) {
            int i = count - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
                digits[static_cast<std::size_t>(i)] = '0';
            }
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                // Carry past the first digit. 99.995 at 2 digits becomes 10000 with integerDigits
                // 3, which prints "100". 0.006 at 2 digits has no kept digit, gets a '1' inserted,
                // and gives "0.01".
                std::copy_backward(digits.begin(), digits.begin() + count, digits.begin() + count + 1);
                digits[0] = '1';
                ++count;
                ++integerDigits;
            }
        }
        // Rounding that keeps no digit and carries nothing, as with 0.004 at 2 digits, leaves 0.
        if (count == 0) {
            digits[0] = '0';
            count = 1;
            integerDigits = 1;
        }
    }
    // Only fraction zeros are dropped: "100" keeps its zeros and "1.50" becomes "1.5".
    while (count > std::max(integerDigits, 1) && digits[static_cast<std::size_t>(count - 1)] == '0') {
        --count; // trailing zeros of the fraction
    }

    // The plain ASCII text, then in the locale's digits and signs.
    std::array<char, 48> plain{};
    int length = 0;
    const auto put = [&](char c) { plain[static_cast<std::size_t>(length++)] = c; };
    // A value below 1 gets "0.", then −integerDigits zeros, then its digits. 0.0625 has digits 625
    // and integerDigits −1, giving "0.0625".
    if (integerDigits <= 0) {
        put('0');
        put('.');
        for (int i = integerDigits; i < 0; ++i) {
            put('0');
        }
        for (int i = 0; i < count; ++i) {
            put(digits[static_cast<std::size_t>(i)]);
        }
    } else {
        for (int i = 0; i < integerDigits; ++i) {
            // Integer positions past the digits are zeros; 7e14 has one digit and 15 integer
            // positions.
            put(i < count ? digits[static_cast<std::size_t>(i)] : '0');
        }
        if (count > integerDigits) {
            put('.');
            for (int i = integerDigits; i < count; ++i) {
                put(digits[static_cast<std::size_t>(i)]);
            }
        }
    }
    // signbit rather than value < 0, so −0.0, and −0.004 rounded to "0", still get m_minus. The
    // probes check that the formatter agrees.
    if (std::signbit(value)) {
        out += m_minus;
    }
    // ASCII digits with '.' need no mapping, so the plain text is appended as it is.
    if (m_asciiDigits && m_separator == ".") {
        out.append(plain.data(), static_cast<std::size_t>(length));
        return true;
    }
    for (int i = 0; i < length; ++i) {
        const char c = plain[static_cast<std::size_t>(i)];
        out += c == '.' ? m_separator : m_digits[static_cast<std::size_t>(c - '0')];
    }
    return true;
}

} // namespace vantro
