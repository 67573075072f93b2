/*
 * Builds two parallel lists, display names and codes, from the nation catalogue in catalogue
 * order, translating each key through an optional lookup once at construction. Reads by index
 * return a copy or an empty string. Searches scan linearly for the first exact match.
 */
#include "HolidayCalendar/NationNamesForHoliday.hpp"

namespace vantro {
namespace {

long indexIn(const std::vector<std::string>& list, std::string_view text) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == text) {
            return static_cast<long>(i);
        }
    }
    return NationNamesForHoliday::kNotFound;
}

std::string at(const std::vector<std::string>& list, long index) {
    // Negative indexes are rejected before the cast, which would turn -1 into a huge size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return {};
    }
    return list[static_cast<std::size_t>(index)];
}

} // namespace

NationNamesForHoliday::NationNamesForHoliday(const holidays::TextLookup& lookup) {
    const auto catalogue = holidays::nationCatalogue();
    m_nationNames.reserve(catalogue.size());
    m_countryCodes.reserve(catalogue.size());
    for (const holidays::NationEntry& nation : catalogue) {
        // One name and one code per catalogue row, so one index addresses both.
        m_nationNames.push_back(lookup ? lookup(nation.name) : std::string(nation.name));
        m_countryCodes.push_back(lookup ? lookup(nation.code) : std::string(nation.code));
    }
}

std::string NationNamesForHoliday::objectAtIndex(long index) const {
    return at(m_nationNames, index);
}

std::string NationNamesForHoliday::codesAtIndex(long index) const {
    return at(m_countryCodes, index);
}

long NationNamesForHoliday::indexOfObject(std::string_view code) const {
    return indexIn(m_countryCodes, code);
}

long NationNamesForHoliday::indexOfName(std::string_view name) const {
    return indexIn(m_nationNames, name);
}

} // namespace vantro
