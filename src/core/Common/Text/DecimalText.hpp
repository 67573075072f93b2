// Long columns of numbers in a decimal formatter's texts, without grouping, with at most a given number
// of fraction digits (trailing zeros dropped), exactly as the formatter writes them, a tenth of the cost.
//
// The number is taken as the shortest decimal that reads back as the same double and rounded half-even
// to the fraction digits, as ICU rounds; the locale's digits, decimal separator and minus sign come from
// the formatter. Where the formatter writes its numbers otherwise (as found by formatting a few probes
// both ways), and for magnitudes of 10^15 and beyond, the formatter itself formats.
//
//     DecimalText amounts(sharedNumberFormatter(NumberFormatter::Style::Decimal), 2);
//     amounts.format(1234.5);    // "1234.5" in en_US, "1234,5" in de_DE, "١٢٣٤٫٥" in ar_EG
//     amounts.format(1.015);     // "1.02": the shortest decimal of the double is 1.015
#pragma once

#include "Formatters.hpp"

#include <array>
#include <string>

namespace vantro {

class DecimalText {
public:
    DecimalText(const NumberFormatter& formatter, int maximumFractionDigits);

    std::string format(double value) const;

private:
    // False when the value is beyond the fast way.
    bool formatFast(double value, std::string& out) const;

    NumberFormatter m_formatter; // without grouping, 0 to the maximum fraction digits
    int m_fractionDigits;
    std::array<std::string, 10> m_digits;
    std::string m_separator;
    std::string m_minus; // what stands before a negative number
    bool m_asciiDigits = false;
    bool m_fast = false;
};

} // namespace vantro
