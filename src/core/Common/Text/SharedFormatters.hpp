// Formatters made once per locale (style, currency, rounding, pattern) and then shared, for the texts
// formatted on every key or every row (creating an ICU formatter reads locale data and costs far more than
// formatting).
//
//     using Style = NumberFormatter::Style;
//     sharedNumberFormatter(Style::Decimal).format(1234.5);                     // "1,234.5" in en_US
//     sharedNumberFormatter(Style::Currency).format(12);                        // "$12.00"
//     sharedNumberFormatter(Style::Currency, {}, RoundingMode::Floor).format(1.999); // "$1.99"
//     sharedDateFormatter("yyyy-MM").format(day);                               // "2010-01"
//
// The formatters are never changed: a caller that sets digits copies one first. Entries stay
// for the life of the process (date formatters: of the thread, as ICU's may not format on two threads at
// once), so a reference stays valid; a change of the device context picks another.
#pragma once

#include "Formatters.hpp"

#include <optional>
#include <string>

namespace vantro {

// `NumberFormatter::create(style, currencyCode)` in the current device context; in currency style with the
// fixed symbols of `CommonUI::getCurrencyFormatterWithCode`; rounding by `rounding` when given (the
// formatter's own half-even otherwise).
const NumberFormatter& sharedNumberFormatter(NumberFormatter::Style style,
                                             const std::string& currencyCode = {},
                                             std::optional<RoundingMode> rounding = std::nullopt);

// A number shown in the device locale's decimal style written as the locale writes a percentage ("15 %"
// in de_DE; see NumberFormatter::percentText).
std::string localPercentText(const std::string& shownNumber);

// `DateFormatter::withPattern(pattern)` in the current device context (locale and time zone).
const DateFormatter& sharedDateFormatter(const std::string& pattern);

} // namespace vantro
