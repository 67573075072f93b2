#include "HolidayCalendar/HolidayCountrySetting.hpp"

#include "HolidayCalendar/HolidayNationList.hpp"

namespace vantro {

HolidayCountrySetting::HolidayCountrySetting(std::vector<std::string>& favoriteIDs,
                                             holidays::TextLookup lookup)
    : m_favoriteIDs(favoriteIDs), m_lookup(std::move(lookup)) {
    const NationNamesForHoliday names(m_lookup);
    for (const std::string& id : m_favoriteIDs) {
        if (const std::optional<int> index = HolidayNationList::catalogueIndex(id)) {
            m_favorites.push_back(names.objectAtIndex(*index));
        }
    }
}

std::string HolidayCountrySetting::rowText(std::size_t row) const {
    return row < m_favorites.size() ? m_favorites[row] : std::string();
}

bool HolidayCountrySetting::canDeleteRow(std::size_t row) const {
    return row < m_favorites.size() && m_favorites.size() != 1;
}

bool HolidayCountrySetting::deleteRow(std::size_t row) {
    if (!canDeleteRow(row)) {
        return false;
    }
    m_favorites.erase(m_favorites.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

bool HolidayCountrySetting::moveRow(std::size_t from, std::size_t to) {
    if (from >= m_favorites.size() || to >= m_favorites.size()) {
        return false;
    }
    std::string name = std::move(m_favorites[from]);
    m_favorites.erase(m_favorites.begin() + static_cast<std::ptrdiff_t>(from));
    m_favorites.insert(m_favorites.begin() + static_cast<std::ptrdiff_t>(to), std::move(name));
    return true;
}

void HolidayCountrySetting::setEditing(bool editing) {
    const bool leaving = m_editing && !editing;
    m_editing = editing;
    if (!leaving) {
        return;
    }
    const NationNamesForHoliday names(m_lookup);
    std::vector<std::string> ids;
    for (const std::string& name : m_favorites) {
        const long index = names.indexOfName(name);
        if (index != NationNamesForHoliday::kNotFound) {
            ids.push_back(std::to_string(index));
        }
    }
    m_favoriteIDs = std::move(ids);
}

} // namespace vantro
