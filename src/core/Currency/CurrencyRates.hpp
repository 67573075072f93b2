// Exchange rates: when the favourites' rates are stale, where new ones come from, and how they apply.
//
// The rates file is GET <rates server>/currency/currency.db: an XML property list whose root is an array
// of rows [code, units per US dollar (a number or a numeric text), ...]. The rates server is a setting
// of the system ("rates.example.org", "https://rates.example.org/base" or, for a local server,
// "http://127.0.0.1:8080"); a server without a scheme is reached over https.
//
//     if (checkNeedsUpdateRates(list, now())) {
//         auto rows = fetchRates(ratesURL(SystemSettings::standard().ratesServer).value_or(""));
//         if (rows) applyRates(list, *rows, now());       // the number of entries updated
//     }
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Network/HttpGet.hpp"
#include "CurrencyEntry.hpp"

#include <optional>
#include <string>

namespace vantro {

// An entry is stale when element 4 is not a date, or when 12 or more whole hours lie between it and
// 00:00 of `now`'s day (so a rate of 12:00 yesterday is stale all day, one of 12:01 yesterday is not).
// Entries holding the text "USD" are never stale (the dollar is the base of every rate).
bool isStale(const CurrencyEntry& entry, Instant now);
// Whether some entry is stale.
bool checkNeedsUpdateRates(const CurrencyList& list, Instant now);

// The rates file's address on a server; none when no server is configured.
std::optional<std::string> ratesURL(const std::string& server);

// Downloads and parses the rates file; none for any failure (see httpGet) or a body that is not a
// property list whose root is an array.
std::optional<PlistArray> fetchRates(const std::string& url, const HttpLimits& limits = {});
// The rows of a downloaded body; none when it is not a property list whose root is an array.
std::optional<PlistArray> parseRates(std::string_view body);

// A usable downloaded rate lies between these (units per US dollar); outside them no conversion could be
// shown, so the row is taken for garbage. The dollar's own row must say 1.
inline constexpr double kSmallestRate = 1e-9;
inline constexpr double kLargestRate = 1e9;

// For each entry, the first row with its code (exact, case-sensitive) and a usable rate gives the entry
// that rate, stored as it came, and `now` as its date; entries without such a row keep theirs. Returns
// how many entries changed.
std::size_t applyRates(CurrencyList& list, const PlistArray& rows, Instant now);

} // namespace vantro
