// One favourite currency, as `currencyCodesData.db` stores it: an array of six elements by position.
//
//     0  code, three capital letters (the entry's identity)
//     1  display name
//     2  units per US dollar: a number, or a text that reads as one
//     3  reserved, the empty text
//     4  the moment of the rate (a catalogue may ship something that is not a date)
//     5  the flag picture's base name ("flag_us" shows flag_us.png)
//
// The elements are kept as they came, so an entry read and written back is unchanged.
//
//     auto entry = CurrencyEntry::make("EUR", "Euro", 0.9343, Instant{741225600}, "flag_eu");
//     entry.rateValue();                      // 0.9343
//     entry.setRate(PlistValue("0.95"), now); // a downloaded rate and its moment
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Files/PropertyList.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

// A rate as files and downloads carry it (a number or a numeric text) read as a number; none unless it
// is a positive finite number, so a rate of 0, a negative one or a text that is no number is never used.
std::optional<double> currencyRate(const PlistValue& value);

class CurrencyEntry {
public:
    static constexpr std::size_t kElementCount = 6;

    static CurrencyEntry make(std::string code, std::string name, PlistValue rate, PlistValue updateDate,
                              std::string flag);
    // None unless the value is an array of at least six elements whose first is a text.
    static std::optional<CurrencyEntry> fromPlist(const PlistValue& value);
    const PlistArray& toPlist() const { return m_values; }

    std::string code() const;
    std::string name() const;
    const PlistValue& rate() const { return m_values[2]; }
    // The rate when it is usable (see `currencyRate`).
    std::optional<double> rateValue() const { return currencyRate(rate()); }
    // Element 4 when it is a date.
    std::optional<Instant> updateDate() const { return m_values[4].asDate(); }
    const PlistValue& updateDateValue() const { return m_values[4]; }
    std::string flag() const;
    // Whether some element is this very text.
    bool hasText(std::string_view text) const;

    void setRate(PlistValue rate, Instant updated);

    friend bool operator==(const CurrencyEntry&, const CurrencyEntry&) = default;

private:
    explicit CurrencyEntry(PlistArray values) : m_values(std::move(values)) {}
    PlistArray m_values;
};

using CurrencyList = std::vector<CurrencyEntry>;

// The row of the first entry with this code; none when no entry has it.
std::optional<std::size_t> indexOfCurrency(const CurrencyList& list, std::string_view code);

} // namespace vantro
