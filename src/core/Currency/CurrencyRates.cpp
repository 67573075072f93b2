/*
 * Decides whether the favourites' rates are stale, builds the rates address, then downloads and
 * parses the rows. `applyRates` keeps only rows whose rate passes `currencyRate` and the range
 * limits, and stamps each updated entry with `now`.
 */
#include "CurrencyRates.hpp"

#include "Common/Text/CommonUI.hpp"

#include <cmath>

namespace vantro {

bool isStale(const CurrencyEntry& entry, Instant now) {
    // Any element equal to "USD" counts, wherever it sits in the entry.
    if (entry.hasText("USD")) {
        return false;
    }
    const auto updated = entry.updateDate();
    if (!updated) {
        return true;
    }
    // trunc drops fractions. A rate from 12:00 yesterday lies 12 hours before today's midnight and
    // is stale; one from 12:01 gives 11.98, truncated to 11, and is not. A date after today's
    // midnight gives a negative count and is never stale.
    const double hours = std::trunc((CommonUI::justDateWithDate(now).seconds - updated->seconds) / 3600.0);
    return hours > 11;
}

bool checkNeedsUpdateRates(const CurrencyList& list, Instant now) {
    for (const CurrencyEntry& entry : list) {
        if (isStale(entry, now)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> ratesURL(const std::string& server) {
    const std::string base = serverBaseURL(server);
    // An empty base from serverBaseURL means no server is set.
    if (base.empty()) {
        return std::nullopt;
    }
    return base + "/currency/currency.db";
}

std::optional<PlistArray> fetchRates(const std::string& url, const HttpLimits& limits) {
    const auto body = httpGet(url, limits);
    return body ? parseRates(*body) : std::nullopt;
}

std::optional<PlistArray> parseRates(std::string_view body) {
    auto root = PropertyList::parse(body);
    if (!root || root->asArray() == nullptr) {
        return std::nullopt;
    }
    return std::move(*root->asArray());
}

namespace {

// A downloaded rate that every conversion can show: between 1e-9 and 1e9 units per US dollar, and the
// dollar itself exactly 1 (every rate is per dollar).
bool plausibleRate(const std::string& code, const PlistValue& value) {
    const auto rate = currencyRate(value);
    if (!rate) {
        return false;
    }
    // The dollar row must read exactly 1, so 1, "1" and "1.0" pass and anything else rejects it.
    if (code == "USD") {
        return *rate == 1;
    }
    return *rate >= kSmallestRate && *rate <= kLargestRate;
}

} // namespace

std::size_t applyRates(CurrencyList& list, const PlistArray& rows, Instant now) {
    std::size_t updated = 0;
    for (CurrencyEntry& entry : list) {
        const std::string code = entry.code();
        for (const PlistValue& row : rows) {
            const PlistValue* rowCode = row.at(0);
            const PlistValue* rate = row.at(1);
            // A row whose code is not a text never matches. A matching row with an unusable rate
            // is skipped, so a later row with the same code can still apply.
            if (rowCode == nullptr || rowCode->asString() != code || rate == nullptr ||
                !plausibleRate(code, *rate)) {
                continue;
            }
            entry.setRate(*rate, now);
            ++updated;
            // Stops at the first usable row, so later duplicates are ignored and each entry counts
            // at most once.
            break;
        }
    }
    return updated;
}

} // namespace vantro
