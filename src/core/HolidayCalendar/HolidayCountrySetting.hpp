// The country setting screen's state: the chosen countries' names for reordering and deleting.
//
// It edits the holiday list's nation list in place: it holds a reference to it and, when the user taps
// Done, replaces it with the catalogue indexes of its names in their new order. The add screen
// (`HolidayCountryAdd`) edits the names list in place on Save. Nothing here writes a file: the holiday
// list writes `holidayNations.db` when it comes back on screen.
//
//     std::vector<std::string> nations{"81", "79"};
//     HolidayCountrySetting setting(nations);          // favorites: "USA", "United Kingdom"
//     setting.moveRow(1, 0);
//     setting.setEditing(false);                       // nations: "79", "81"
#pragma once

#include "Common/Lists/ArrangeList.hpp"
#include "HolidayCalendar/NationNamesForHoliday.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace vantro {

class HolidayCountrySetting : public ArrangeList {
public:
    // `favoriteIDs` is the holiday list's nation list; it must outlive this object.
    explicit HolidayCountrySetting(std::vector<std::string>& favoriteIDs, holidays::TextLookup lookup = {});

    // The chosen names, one per nation-list entry, in order; the add screen edits this list in place.
    std::vector<std::string>& favorites() { return m_favorites; }
    const std::vector<std::string>& favorites() const { return m_favorites; }

    std::size_t numberOfRows() const override { return m_favorites.size(); }
    // The row's name; empty out of range.
    std::string rowText(std::size_t row) const override;
    // The last remaining row cannot be deleted.
    bool canDeleteRow(std::size_t row) const override;
    // False (and nothing changes) when the row cannot be deleted.
    bool deleteRow(std::size_t row) override;
    // Moves a row as the table's reorder control does: removed at `from`, inserted at `to`.
    bool moveRow(std::size_t from, std::size_t to) override;

    bool isEditing() const { return m_editing; }
    // Leaving editing (Done) stores the names' catalogue indexes, in order, into the nation list.
    void setEditing(bool editing) override;

private:
    std::vector<std::string>& m_favoriteIDs;
    holidays::TextLookup m_lookup;
    std::vector<std::string> m_favorites;
    bool m_editing = true;
};

} // namespace vantro
