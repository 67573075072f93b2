// Formatters made once per locale (style, currency, pattern) and then shared, for the texts formatted on
// every key or every row (creating an ICU formatter reads locale data and costs far more than formatting).
//
//     sharedNumberFormatter(NumberFormatter::Style::Decimal).format(1234.5);   // "1,234.5" in en_US
//     sharedNumberFormatter(NumberFormatter::Style::Currency).format(12);      // "$12.00"
//     sharedDateFormatter("yyyy-MM").format(day);                            // "2010-01"
//
// The formatters are never changed: a caller that sets digits or rounding copies one first. Entries stay
// for the life of the process (date formatters: of the thread, as ICU's may not format on two threads at
// once), so a reference stays valid; a change of the device context picks another.
#pragma once

#include "Formatters.hpp"

#include <string>

namespace vantro {

// `NumberFormatter::create(style, currencyCode)` in the current device context; in currency style with the
// fixed symbols of `CommonUI::getCurrencyFormatterWithCode`.
const NumberFormatter& sharedNumberFormatter(NumberFormatter::Style style,
                                             const std::string& currencyCode = {});

// `DateFormatter::withPattern(pattern)` in the current device context (locale and time zone).
const DateFormatter& sharedDateFormatter(const std::string& pattern);

} // namespace vantro
