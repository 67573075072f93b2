// Plain number texts as typed on the keypad and stored in files: "." as decimal point whatever the
// locale of the process.
//
//     leadingNumber("12.5abc");      // 12.5
//     formatSignificant16(-12.5);    // "-12.5"
//     formatFixed(1200.5, 2);        // "1200.50"
//     zeroPadded(7, 2);              // "07"
//
// Nothing here depends on the C library's locale: a process whose LC_NUMERIC writes "1200,50" reads and
// writes these texts the same.
#pragma once

#include <optional>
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

// Whether a text is one the keypad can leave in its receiver: an optional leading "-", then digits with
// at most one "." ("-", "-.", "0.", "-.5" and "12" all are; "", "1e5", "+1" and "1,5" are not).
bool isKeypadNumberText(std::string_view text);

// printf "%.16g" in the "C" locale.
std::string formatSignificant16(double value);

// Up to 16 significant digits like formatSignificant16, but always in plain decimal form, never with an
// exponent: -1.234567891234568e+19 is "-12345678912345680000", 1e-05 is "0.00001". "inf", "-inf" and
// "nan" for values that are not finite.
std::string formatPlainSignificant16(double value);

// The value rounded to `digits` significant decimal digits (1 to 17); values that are not finite, and 0,
// unchanged.
double roundToSignificantDigits(double value, int digits);

// Fixed notation with exactly `decimals` fraction digits and "." as point (printf "%.*f" in the "C"
// locale): formatFixed(-3.25, 2) is "-3.25", formatFixed(0.5, 0) is "0".
std::string formatFixed(double value, int decimals);

// A whole number in decimal, at least `width` digits with zeros in front: zeroPadded(-5, 3) is "-005".
std::string zeroPadded(long long value, int width = 0);
// Lower-case hexadecimal, at least `width` digits: hexPadded(0x1f, 4) is "001f".
std::string hexPadded(unsigned long long value, int width = 0);

// A text that is exactly one whole decimal number ("12", "-3"); none for anything else (empty, spaces,
// "+1", "1.0", out of range).
std::optional<long long> wholeNumber(std::string_view text);

// printf "%0*d" (pad '0') or "%*d" (pad ' '): the number right-aligned in at least `width` characters.
std::string paddedNumber(long long value, std::size_t width, char pad);

} // namespace vantro
