// The 84 countries and calendars of the holiday calendar: display names and codes in catalogue order.
//
// Both lists are looked up in the "holidays" string table when the catalogue is made, so a catalogue
// made after a language change shows the new names. The order is fixed (the English keys' order).
//
//     NationNamesForHoliday names;              // English keys
//     names.count();                            // 84
//     names.objectAtIndex(64);                  // "Republic of Korea"
//     names.indexOfObject("US");                // 81 (searches the codes)
//     names.indexOfObject("NL");                // NationNamesForHoliday::kNotFound
#pragma once

#include "HolidayCalendar/NationCatalogue.hpp"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

class NationNamesForHoliday {
public:
    // The not-found index: the largest signed integer (std::numeric_limits<long>::max()).
    static constexpr long kNotFound = std::numeric_limits<long>::max();

    // Names and codes looked up through `lookup` (keys unchanged when it is empty).
    explicit NationNamesForHoliday(const holidays::TextLookup& lookup = {});

    long count() const { return static_cast<long>(m_nationNames.size()); }
    // A copy of the name / code at an index; empty for an index outside the lists.
    std::string objectAtIndex(long index) const;
    std::string codesAtIndex(long index) const;
    // The index of the first CODE equal to the text (exact, case-sensitive), or kNotFound.
    long indexOfObject(std::string_view code) const;
    // The index of the first display name equal to the text, or kNotFound.
    long indexOfName(std::string_view name) const;

    const std::vector<std::string>& nationNames() const { return m_nationNames; }
    void setNationNames(std::vector<std::string> names) { m_nationNames = std::move(names); }
    const std::vector<std::string>& countryCodes() const { return m_countryCodes; }

private:
    std::vector<std::string> m_nationNames;
    std::vector<std::string> m_countryCodes;
};

} // namespace vantro
