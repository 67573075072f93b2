// The add screen's state: the whole catalogue by initial letter, with a search field and check marks.
//
// It holds a reference to the setting screen's names list (`HolidayCountrySetting::favorites`) and
// changes it only on Save: names whose tick was taken away leave the list, newly ticked ones are appended
// in catalogue order. The sections and index letters come from the resources "HolidayDisplayList" and
// "HolidayIndexLetters"; in search mode (editing begun and text typed) one section lists every name that
// contains the text, in any letter case.
//
//     std::vector<std::string> favorites{"USA"};
//     HolidayCountryAdd add = HolidayCountryAdd::setUpDisplayList(favorites);
//     add.searchBarTextDidBeginEditing();
//     add.searchBarTextDidChange("jap");
//     add.didSelectRow(0, 0);                          // ticks "Japan"
//     add.save();                                      // favorites: "USA", "Japan"
#pragma once

#include "Common/Lists/CatalogueChecklist.hpp"
#include "HolidayCalendar/NationNamesForHoliday.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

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

class HolidayCountryAdd : public CatalogueChecklist {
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
    void searchBarTextDidBeginEditing() override { m_inSearch = true; }
    void searchBarTextDidChange(std::string text) override;
    void searchBarCancelButtonClicked() override;
    const std::vector<std::string>& filteredListContent() const { return m_filtered; }

    std::size_t numberOfSections() const override;
    std::size_t numberOfRowsInSection(std::size_t section) const override;
    std::string titleForHeaderInSection(std::size_t section) const override;
    std::vector<std::string> sectionIndexTitles() const override;
    std::size_t sectionForSectionIndexTitle(std::string_view title, std::size_t index) const override;
    HolidayCountryRow rowAt(std::size_t section, std::size_t row) const;
    ChecklistRow checklistRow(std::size_t section, std::size_t row) const override;
    // Flips the tick of the row's country; false when the row names no catalogue country.
    bool didSelectRow(std::size_t section, std::size_t row) override;

    // "YES" / "NO" per catalogue index.
    const std::vector<std::string>& checked() const { return m_checked; }
    // Applies the ticks to the names list: unticked names leave it, newly ticked ones are appended in
    // catalogue order.
    void save() override;

private:
    std::optional<std::string> nameAt(std::size_t section, std::size_t row) const;

    std::vector<std::string>& m_favorites;
    NationNamesForHoliday m_countryArray;
    NationNamesForHoliday m_englishNames; // searched besides the shown names
    std::vector<HolidayDisplaySection> m_displayList;
    std::vector<std::string> m_indexLetters;
    std::vector<std::string> m_openingFavorites;
    std::vector<std::string> m_checked;
    std::vector<std::string> m_filtered;
    std::string m_searchText;
    bool m_inSearch = false;
};

} // namespace vantro
