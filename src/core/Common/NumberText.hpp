// Plain number texts as typed on the keypad and stored in files: "." as decimal point whatever the
// locale of the process.
//
//     leadingNumber("12.5abc");      // 12.5
//     formatSignificant16(-12.5);    // "-12.5"
#pragma once

#include <string>
#include <string_view>

namespace vantro {

// The leading numeric part of a text, read as strtod reads it in the "C" locale (leading white space,
// sign, digits with an optional point, an optional exponent); 0 when the text does not start with a
// number ("inf", "nan" and hexadecimal included). Out-of-range values give +-HUGE_VAL or a (possibly zero)
// subnormal, as strtod does.
double leadingNumber(std::string_view text);

// Whether a text is a number as the keypad types it: digits with at most one ".", at least one digit, and a
// leading "-" only when `allowMinus`.
bool isPlainNumberText(std::string_view text, bool allowMinus);

// printf "%.16g" in the "C" locale.
std::string formatSignificant16(double value);

// printf "%.*f" in the "C" locale: `decimals` digits after a "." ("inf" and "nan" as printf writes them).
std::string formatFixed(double value, int decimals);

// printf "%0*d" (pad '0') or "%*d" (pad ' '): the number right-aligned in at least `width` characters.
std::string paddedNumber(long long value, std::size_t width, char pad);

} // namespace vantro
