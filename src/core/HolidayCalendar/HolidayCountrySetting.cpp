/*
 * Turns the nation list's ID strings into names once in the constructor and turns the names back
 * into IDs when editing ends; deletes and moves in between touch only the names list.
 */
#include "HolidayCalendar/HolidayCountrySetting.hpp"

#include "Common/Lists/ListOrder.hpp"
#include "HolidayCalendar/HolidayNationList.hpp"

namespace vantro {

HolidayCountrySetting::HolidayCountrySetting(std::vector<std::string>& favoriteIDs,
                                             holidays::TextLookup lookup)
    : m_favoriteIDs(favoriteIDs), m_lookup(std::move(lookup)) {
    const NationNamesForHoliday names(m_lookup);
    for (const std::string& id : m_favoriteIDs) {
        // IDs for which catalogueIndex gives nothing are skipped, so the names list can be shorter
        // than the nation list.
        if (const std::optional<int> index = HolidayNationList::catalogueIndex(id)) {
            m_favorites.push_back(names.objectAtIndex(*index));
        }
    }
}

std::string HolidayCountrySetting::rowText(std::size_t row) const {
    return row < m_favorites.size() ? m_favorites[row] : std::string();
}

bool HolidayCountrySetting::canDeleteRow(std::size_t row) const {
    // With one row left nothing can be deleted, so the list never empties.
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
    return moveElement(m_favorites, from, to);
}

void HolidayCountrySetting::setEditing(bool editing) {
    // Only a change from editing to not editing writes back; m_editing starts true, so the first
    // setEditing(false) writes.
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
            // IDs are written as decimal catalogue indexes; names indexOfName cannot find are
            // dropped.
            ids.push_back(std::to_string(index));
        }
    }
    m_favoriteIDs = std::move(ids);
}

} // namespace vantro
