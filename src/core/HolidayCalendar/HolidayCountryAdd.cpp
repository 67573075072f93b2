/*
 * Reads the add screen's two property-list resources into letter sections and index letters, then
 * serves a sectioned checklist over them. Ticks live in m_checked, one "YES" or "NO" per catalogue
 * index of m_countryArray, seeded from the borrowed favorites at construction. Every row goes
 * through nameAt, which picks the filtered search list or the display sections, and is mapped back
 * to its catalogue index with indexOfName. Only save writes the favorites list, while
 * m_openingFavorites keeps the list as it was on opening for the wasFavorite flag.
 */
#include "HolidayCalendar/HolidayCountryAdd.hpp"

#include "Common/Files/PropertyList.hpp"
#include "Common/Files/Resources.hpp"
#include "Common/Text/TextSearch.hpp"

#include <algorithm>

namespace vantro {

namespace {

// Whole-entry, case-sensitive match; it seeds the ticks and keeps save from adding a name twice.
bool contains(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

// --- Resources ------------------------------------------------------------------------------------

std::vector<HolidayDisplaySection> readHolidayDisplayList(const std::filesystem::path& path) {
    std::vector<HolidayDisplaySection> sections;
    const std::optional<PlistValue> root = PropertyList::readFile(path);
    const PlistArray* array = root ? root->asArray() : nullptr;
    // A missing or unreadable file, or a root that is not an array, gives no sections at all.
    if (array == nullptr) {
        return sections;
    }
    for (const PlistValue& item : *array) {
        const PlistValue* letter = item.get("letter");
        const PlistValue* rows = item.get("country");
        // Both levels use the key "country": an item needs a string "letter" and an array
        // "country", each row a string "country", e.g. {letter "A", country [{country
        // "Austria"}]}.
        if (letter == nullptr || !letter->asString() || rows == nullptr || rows->asArray() == nullptr) {
            continue;
        }
        HolidayDisplaySection section{*letter->asString(), {}};
        for (const PlistValue& row : *rows->asArray()) {
            const PlistValue* name = row.get("country");
            if (name != nullptr && name->asString()) {
                section.countries.push_back(*name->asString());
            }
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<std::string> readHolidayIndexLetters(const std::filesystem::path& path) {
    std::vector<std::string> letters;
    const std::optional<PlistValue> root = PropertyList::readFile(path);
    const PlistArray* array = root ? root->asArray() : nullptr;
    if (array == nullptr) {
        return letters;
    }
    for (const PlistValue& item : *array) {
        // A non-string entry becomes an empty string rather than being dropped, so every later
        // letter keeps its position, which sectionForSectionIndexTitle uses as the section number.
        letters.push_back(item.asString().value_or(std::string()));
    }
    return letters;
}

// m_openingFavorites is a copy taken now, so later edits to favorites do not change which rows are
// drawn as former favorites; m_englishNames is built without the lookup.
HolidayCountryAdd::HolidayCountryAdd(std::vector<std::string>& favorites,
                                     std::vector<HolidayDisplaySection> displayList,
                                     std::vector<std::string> indexLetters, holidays::TextLookup lookup)
    : m_favorites(favorites), m_countryArray(lookup), m_displayList(std::move(displayList)),
      m_indexLetters(std::move(indexLetters)), m_openingFavorites(favorites) {
    m_checked.reserve(static_cast<std::size_t>(m_countryArray.count()));
    // One tick per catalogue name, in catalogue order, so m_checked[i] always pairs with
    // nationNames()[i]; favorites that are not catalogue names get no tick and save leaves them in
    // place.
    for (const std::string& name : m_countryArray.nationNames()) {
        m_checked.emplace_back(contains(m_favorites, name) ? "YES" : "NO");
    }
    m_filtered.reserve(m_checked.size());
}

HolidayCountryAdd HolidayCountryAdd::setUpDisplayList(std::vector<std::string>& favorites,
                                                      holidays::TextLookup lookup) {
    // A missing resource yields an empty list, and the screen still opens with one empty section.
    const auto listPath = Resources::propertyListResource("HolidayDisplayList");
    const auto lettersPath = Resources::propertyListResource("HolidayIndexLetters");
    return HolidayCountryAdd(
        favorites, listPath ? readHolidayDisplayList(*listPath) : std::vector<HolidayDisplaySection>{},
        lettersPath ? readHolidayIndexLetters(*lettersPath) : std::vector<std::string>{}, std::move(lookup));
}

void HolidayCountryAdd::searchBarTextDidChange(std::string text) {
    m_searchText = std::move(text);
    // The filter is rebuilt from scratch on each change, in display-list order; a name listed in
    // two sections appears twice.
    m_filtered.clear();
    for (const HolidayDisplaySection& section : m_displayList) {
        for (const std::string& name : section.countries) {
            // The shown name, or the country's English one.
            if (containsIgnoringCase(name, m_searchText) ||
                containsIgnoringCase(m_englishNames.objectAtIndex(m_countryArray.indexOfName(name)),
                                     m_searchText)) {
                m_filtered.push_back(name);
            }
        }
    }
}

void HolidayCountryAdd::searchBarCancelButtonClicked() {
    m_filtered.clear();
    m_searchText.clear();
    // The text is cleared with the flag, so the next begin-editing starts unfiltered.
    m_inSearch = false;
}

std::size_t HolidayCountryAdd::numberOfSections() const {
    if (inSearchMode()) {
        return 1;
    }
    // At least one section even with an empty display list, so numberOfSections() - 1 in
    // sectionForSectionIndexTitle never wraps.
    return std::max<std::size_t>(1, m_displayList.size());
}

std::size_t HolidayCountryAdd::numberOfRowsInSection(std::size_t section) const {
    if (inSearchMode()) {
        // Search results all sit in section 0; any other section is empty.
        return section == 0 ? m_filtered.size() : 0;
    }
    return section < m_displayList.size() ? m_displayList[section].countries.size() : 0;
}

std::string HolidayCountryAdd::titleForHeaderInSection(std::size_t section) const {
    if (inSearchMode() || section >= m_displayList.size()) {
        return {};
    }
    return m_displayList[section].letter;
}

std::vector<std::string> HolidayCountryAdd::sectionIndexTitles() const {
    std::vector<std::string> titles;
    if (inSearchMode()) {
        return titles;
    }
    for (const HolidayDisplaySection& section : m_displayList) {
        titles.push_back(section.letter);
    }
    return titles;
}

std::size_t HolidayCountryAdd::sectionForSectionIndexTitle(std::string_view title, std::size_t index) const {
    // The title is looked up among the index letters, its position taken as the section; an
    // unknown title falls back to the table's index, and the result is clamped to the last
    // section, e.g. 27 letters over 26 sections sends the 27th to section 25, and search mode
    // sends every title to section 0.
    const auto found = std::find(m_indexLetters.begin(), m_indexLetters.end(), title);
    const std::size_t section =
        found != m_indexLetters.end() ? static_cast<std::size_t>(found - m_indexLetters.begin()) : index;
    return std::min(section, numberOfSections() - 1);
}

// Uses the same mode switch as numberOfRowsInSection, so every row counted there has a name here.
std::optional<std::string> HolidayCountryAdd::nameAt(std::size_t section, std::size_t row) const {
    if (inSearchMode()) {
        if (section == 0 && row < m_filtered.size()) {
            return m_filtered[row];
        }
        return std::nullopt;
    }
    if (section < m_displayList.size() && row < m_displayList[section].countries.size()) {
        return m_displayList[section].countries[row];
    }
    return std::nullopt;
}

HolidayCountryRow HolidayCountryAdd::rowAt(std::size_t section, std::size_t row) const {
    HolidayCountryRow content;
    const std::optional<std::string> name = nameAt(section, row);
    if (!name) {
        return content;
    }
    content.name = *name;
    // A name outside the catalogue shows unchecked; wasFavorite stays true for this object's life
    // even after the tick is removed.
    const long index = m_countryArray.indexOfName(*name);
    content.checked =
        index != NationNamesForHoliday::kNotFound && m_checked[static_cast<std::size_t>(index)] == "YES";
    content.wasFavorite = contains(m_openingFavorites, *name);
    return content;
}

ChecklistRow HolidayCountryAdd::checklistRow(std::size_t section, std::size_t row) const {
    HolidayCountryRow content = rowAt(section, row);
    return {std::move(content.name), content.checked, content.wasFavorite};
}

bool HolidayCountryAdd::didSelectRow(std::size_t section, std::size_t row) {
    const std::optional<std::string> name = nameAt(section, row);
    if (!name) {
        return false;
    }
    // Ticks are keyed by catalogue index, not by row, so a tick made in search results shows in
    // the sectioned view too.
    const long index = m_countryArray.indexOfName(*name);
    if (index == NationNamesForHoliday::kNotFound) {
        return false;
    }
    std::string& tick = m_checked[static_cast<std::size_t>(index)];
    tick = tick == "YES" ? "NO" : "YES";
    return true;
}

void HolidayCountryAdd::save() {
    // First pass: drop catalogue names whose tick is "NO", keeping the order of the rest and of
    // non-catalogue names.
    std::erase_if(m_favorites, [this](const std::string& name) {
        const long index = m_countryArray.indexOfName(name);
        return index != NationNamesForHoliday::kNotFound &&
               m_checked[static_cast<std::size_t>(index)] == "NO";
    });
    // Second pass appends ticked names not already present, in catalogue order: favorites {"USA",
    // "France"} with France unticked and Japan ticked become {"USA", "Japan"}, and a second save
    // adds nothing.
    for (std::size_t index = 0; index < m_checked.size(); ++index) {
        const std::string& name = m_countryArray.nationNames()[index];
        if (m_checked[index] == "YES" && !contains(m_favorites, name)) {
            m_favorites.push_back(name);
        }
    }
}

} // namespace vantro
