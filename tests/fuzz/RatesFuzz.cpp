// libFuzzer target for a downloaded rates body: any body must parse or be refused cleanly, and what is
// applied to a list of favourites must be a usable rate (1e-9 to 1e9 per dollar, the dollar itself 1)
// whose conversions every formatter can show.
#include "Currency/CurrencyConversion.hpp"
#include "Currency/CurrencyRates.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vantro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto rows = parseRates(body);
    if (!rows) {
        return 0;
    }
    const Instant before{0};
    const Instant moment{86400};
    CurrencyList list;
    for (const char* code : {"USD", "EUR", "KRW", "JPY", "BHD"}) {
        list.push_back(CurrencyEntry::make(code, code, PlistValue("1"), PlistValue(before), "flag"));
    }
    const std::size_t applied = applyRates(list, *rows, moment);
    std::size_t changed = 0;
    for (const CurrencyEntry& entry : list) {
        const auto rate = entry.rateValue();
        if (!rate) {
            std::abort(); // every entry had a rate before, and only usable rates are applied
        }
        if (entry.updateDate() == moment) {
            ++changed;
            if (*rate < kSmallestRate || *rate > kLargestRate || (entry.code() == "USD" && *rate != 1)) {
                std::abort();
            }
        }
    }
    if (changed != applied) {
        std::abort();
    }
    for (const CurrencyEntry& from : list) {
        for (const CurrencyEntry& to : list) {
            (void)convertCurrency(from, to, "12345.67");
        }
    }
    return 0;
}
