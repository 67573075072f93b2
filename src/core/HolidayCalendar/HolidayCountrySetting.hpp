// The country selection screens' state: the chosen list for reordering and deleting (`HolidayCountrySetting`)
// and the whole catalogue by initial letter, with search and check marks (`HolidayCountryAdd`).
//
// Both edit the holiday list's nation list in place: the setting screen holds a reference to it and, when
// the user taps Done, replaces it with the catalogue indexes of its names in their new order; the add
// screen holds a reference to the setting screen's names and changes them only on Save. Nothing here
// writes a file: the holiday list writes `holidayNations.db` when it comes back on screen.
//
//     std::vector<std::string> nations{"81", "79"};
//     HolidayCountrySetting setting(nations);          // favorites: "USA", "United Kingdom"
//     setting.moveRow(1, 0);
//     setting.setEditing(false);                       // nations: "79", "81"
#pragma once

#include "HolidayCalendar/NationNamesForHoliday.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

class HolidayCountrySetting {
public:
    // `favoriteIDs` is the holiday list's nation list; it must outlive this object.
    explicit HolidayCountrySetting(std::vector<std::string>& favoriteIDs, holidays::TextLookup lookup = {});

    // The chosen names, one per nation-list entry, in order; the add screen edits this list in place.
    std::vector<std::string>& favorites() { return m_favorites; }
    const std::vector<std::string>& favorites() const { return m_favorites; }

    std::size_t numberOfRows() const { return m_favorites.size(); }
    // The last remaining row cannot be deleted.
    bool canDeleteRow(std::size_t row) const;
    // False (and nothing changes) when the row cannot be deleted.
    bool deleteRow(std::size_t row);
    // Moves a row as the table's reorder control does: removed at `from`, inserted at `to`.
    bool moveRow(std::size_t from, std::size_t to);

    bool isEditing() const { return m_editing; }
    // Leaving editing (Done) stores the names' catalogue indexes, in order, into the nation list.
    void setEditing(bool editing);

private:
    std::vector<std::string>& m_favoriteIDs;
    holidays::TextLookup m_lookup;
    std::vector<std::string> m_favorites;
    bool m_editing = true;
};

// One section of the "HolidayDisplayList" resource.
struct HolidayDisplaySection {
    std::string letter;
    std::vector<std::string> countries;
    friend bool operator==(const HolidayDisplaySection&, const HolidayDisplaySection&) = default;
};

// The resources: empty when the file is missing or not a list of that shape (sections and rows that are
// not dictionaries with texts are left out).
std::vector<HolidayDisplaySection> readHolidayDisplayList(const std::filesystem::path& path);
std::vector<std::string> readHolidayIndexLetters(const std::filesystem::path& path);

struct HolidayCountryRow {
    std::string name;
    bool checked = false;     // the check mark is shown
    bool wasFavorite = false; // chosen when the screen opened: drawn in blue
};

class HolidayCountryAdd {
public:
    static constexpr const char* kCellIdentifier = "HolidayTableCountryCell";

    // `favorites` is the setting screen's names list; it must outlive this object.
    HolidayCountryAdd(std::vector<std::string>& favorites, std::vector<HolidayDisplaySection> displayList,
                      std::vector<std::string> indexLetters, holidays::TextLookup lookup = {});
    // Reads "HolidayDisplayList" and "HolidayIndexLetters" from the application's resources.
    static HolidayCountryAdd setUpDisplayList(std::vector<std::string>& favorites,
                                              holidays::TextLookup lookup = {});

    bool inSearchMode() const { return m_inSearch && !m_searchText.empty(); }
    const std::string& searchText() const { return m_searchText; }
    void searchBarTextDidBeginEditing() { m_inSearch = true; }
    void searchBarTextDidChange(std::string text);
    void searchBarCancelButtonClicked();
    const std::vector<std::string>& filteredListContent() const { return m_filtered; }

    std::size_t numberOfSections() const;
    std::size_t numberOfRowsInSection(std::size_t section) const;
    std::string titleForHeaderInSection(std::size_t section) const;
    std::vector<std::string> sectionIndexTitles() const;
    std::size_t sectionForSectionIndexTitle(std::string_view title, std::size_t index) const;
    HolidayCountryRow rowAt(std::size_t section, std::size_t row) const;
    // Flips the tick of the row's country.
    void didSelectRow(std::size_t section, std::size_t row);

    // "YES" / "NO" per catalogue index.
    const std::vector<std::string>& checked() const { return m_checked; }
    // Applies the ticks to the names list: unticked names leave it, newly ticked ones are appended in
    // catalogue order.
    void save();

private:
    std::optional<std::string> nameAt(std::size_t section, std::size_t row) const;

    std::vector<std::string>& m_favorites;
    NationNamesForHoliday m_countryArray;
    std::vector<HolidayDisplaySection> m_displayList;
    std::vector<std::string> m_indexLetters;
    std::vector<std::string> m_openingFavorites;
    std::vector<std::string> m_checked;
    std::vector<std::string> m_filtered;
    std::string m_searchText;
    bool m_inSearch = false;
};

} // namespace vantro
