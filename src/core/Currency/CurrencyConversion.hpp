// Converting an amount between two favourites, with the texts the converter shows.
//
// Conversions work on formatters made once per locale and code and then shared (currency style for the
// entry's code, the fixed symbols of CommonUI). A formatter's symbol is found by formatting 0 with and
// without it, and the formatter is then used without symbol. The result is rounded half-up to the
// to-currency's fraction digits.
//
//     auto c = convertCurrency(usd, eur, "100.00");     // en_US, EUR rate 0.712
//     c.title;      // "US Dollar($) ▶ Euro(€), Rate=0.712"
//     c.amount;     // "100.00"
//     c.result;     // "71.20"
#pragma once

#include "Common/Text/Formatters.hpp"
#include "CurrencyEntry.hpp"

#include <optional>
#include <string>

namespace vantro {

// The formatter's symbol with any spacing around it ("$", "\u00A0€"), after which the formatter formats
// without symbol.
std::string takeCurrencySymbol(NumberFormatter& formatter);

// "%s(fromSymbol) ▶ %s(toSymbol), Rate=cRate" filled with the two names, then "cRate", "fromSymbol" and
// "toSymbol" replaced in that order.
std::string currencyTitleLine(const std::string& fromName, const std::string& toName,
                              const std::string& fromSymbol, const std::string& toSymbol,
                              const std::string& rateText);

// A displayed amount read back with the formatter's separators: grouping removed, the decimal separator
// made ".", the leading number taken (0 when there is none).
double amountFromDisplay(const std::string& display, const NumberFormatter& formatter);

// The keypad text cut to at most `fractionDigits` characters after its "." (a trailing "." stays).
std::string cutFractionDigits(std::string typed, int fractionDigits);

// The largest number of fraction digits the currency shows (2 for USD, 0 for JPY, 3 for KWD).
int currencyFractionDigits(const std::string& code);

// The typed amount shown in the currency's style without symbol ("1,234.50").
std::string displayAmount(const std::string& typed, const std::string& code);

struct CurrencyConversion {
    std::string title;
    std::string amount; // the amount in the from-currency's style, without symbol
    std::string result; // the result in the to-currency's style, without symbol; "-" without a usable rate
    std::optional<double> rate;
    double value = 0; // the amount read from the display
    double converted = 0;
};

// `display` is the amount as shown (see amountFromDisplay).
CurrencyConversion convertCurrency(const CurrencyEntry& from, const CurrencyEntry& to,
                                   const std::string& display);

// The converted amount as a plain number rounded half-up to the code's fraction digits: "." as decimal
// point, no grouping ("1234.57"); "-" for a value that is not finite.
std::string plainCurrencyAmount(double value, const std::string& code);

} // namespace vantro
