#include "Common/Text/DecimalText.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace vantro {
namespace {

// Every text is the one the formatter writes, in locales with other digits, separators and minus signs,
// for ties, carries, values that round to zero, negative zero and the magnitudes on both sides of the
// fast way's limit.
TEST(DecimalText, WritesWhatTheFormatterWrites) {
    std::vector<double> values = {0,      -0.0,       0.5,        1.5,      2.5,  -2.5,   0.125,
                                  0.135,  1.015,      1.005,      9.995,    99.5, -0.004, -0.005,
                                  -0.006, 0.0049,     999999.999, 1e-9,     1e14, 1e15,   -1e15,
                                  1e20,   123456.785, 2.675,      0.1 + 0.2};
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-8, 16);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        // Exact halves of the last kept digit.
        values.push_back(std::round(mantissa(random) * 1e6) / 1000 + 0.0005);
    }
    for (const char* locale : {"en_US", "de_DE", "ar_EG", "fa_IR", "he_IL"}) {
        ScopedDeviceContext context(DeviceContext::forLocale(locale));
        const NumberFormatter decimal = NumberFormatter::create(NumberFormatter::Style::Decimal);
        for (const int digits : {0, 2, 3}) {
            const DecimalText text(decimal, digits);
            NumberFormatter icu = decimal;
            icu.setUsesGrouping(false);
            icu.setMinimumFractionDigits(0);
            icu.setMaximumFractionDigits(digits);
            for (const double value : values) {
                ASSERT_EQ(text.format(value), icu.format(value)) << locale << " " << digits << " " << value;
            }
        }
    }
}

} // namespace
} // namespace vantro
