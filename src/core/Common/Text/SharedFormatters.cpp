/*
 * Caches number and date formatters and hands out references into the cache. Each formatter is
 * created on its first request, keyed by the current device context's locale and by its own
 * settings. Number formatters share one process-wide map under a mutex. Date formatters live in a
 * per-thread map, so a thread never receives another thread's formatter. std::map nodes do not
 * move when other entries are inserted, so a returned reference stays valid.
 */
#include "SharedFormatters.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "CommonUI.hpp"

#include <map>
#include <mutex>
#include <tuple>

namespace vantro {

const NumberFormatter& sharedNumberFormatter(NumberFormatter::Style style, const std::string& currencyCode,
                                             std::optional<RoundingMode> rounding) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, NumberFormatter::Style, std::string, std::optional<RoundingMode>>,
                    NumberFormatter>
        made;
    const DeviceContext& context = DeviceContext::current();
    const bool currency = style == NumberFormatter::Style::Currency;
    // The currency part of the key is empty for non-currency styles, so a code passed with Decimal
    // makes no separate entry. For Currency, an empty code means the context's currency: "" in a
    // context whose currency is "EUR" shares the entry of an explicit "EUR".
    auto key = std::make_tuple(context.localeId(), style,
                               !currency              ? std::string()
                               : currencyCode.empty() ? context.currencyCode
                                                      : currencyCode,
                               rounding);
    // The key, including the context read, is built before the lock; only the map access and the
    // creation are serialised.
    const std::lock_guard lock(mutex);
    auto found = made.find(key);
    if (found == made.end()) {
        // std::get<2>(key) passes the resolved currency code, not the caller's possibly empty one.
        NumberFormatter formatter = NumberFormatter::create(style, std::get<2>(key));
        if (currency) {
            if (auto symbol = fixedCurrencySymbol(formatter.currencyCode())) {
                formatter.setCurrencySymbol(*symbol);
            }
        }
        if (rounding) {
            formatter.setRoundingMode(*rounding);
        }
        found = made.emplace(std::move(key), std::move(formatter)).first;
    }
    return found->second;
}

std::string localPercentText(const std::string& shownNumber) {
    return sharedNumberFormatter(NumberFormatter::Style::Percent).percentText(shownNumber);
}

const DateFormatter& sharedDateFormatter(const std::string& pattern) {
    // Being thread_local, this map needs no lock; each thread builds its own formatters for the
    // same key.
    thread_local std::map<std::tuple<std::string, std::string, std::string>, DateFormatter> made;
    const DeviceContext& context = DeviceContext::current();
    auto key = std::make_tuple(context.localeId(), context.timeZone, pattern);
    auto found = made.find(key);
    if (found == made.end()) {
        found = made.emplace(std::move(key), DateFormatter::withPattern(pattern)).first;
    }
    return found->second;
}

} // namespace vantro
