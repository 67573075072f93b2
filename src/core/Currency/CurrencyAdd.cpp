/*
 * Holds the add screen's table and check marks. The constructor gives each catalogue row of a
 * favourite that favourite's rate and date. It also fills m_checked with one "YES" or "NO" per
 * catalogue row, in catalogue order. Every table position is mapped back to a catalogue index
 * through its currency code. In search mode the table is one section of row texts made by
 * searchBarTextDidChange. save applies the marks to the favourite list, which is held by
 * reference.
 */
#include "CurrencyAdd.hpp"

#include "Common/Text/StringTable.hpp"
#include "Common/Text/TextSearch.hpp"
#include "CurrencySetting.hpp"

#include <algorithm>

namespace vantro {
namespace {

// A currency's name in the user's language (its English name is the key).
std::string shownName(const std::string& englishName) {
    // When the "currency" table has no entry, the English name itself is shown.
    return StringTable::lookup(englishName, "currency");
}

} // namespace

CurrencyAdd::CurrencyAdd(CurrencyList& favorites, CurrencyCatalogue catalogue,
                         std::vector<CurrencyDisplaySection> displayList,
                         std::vector<std::string> indexLetters, ScreenEffects effects)
    : m_myFavoriteCodes(favorites), m_allCurrencyCodes(std::move(catalogue)),
      m_displayList(std::move(displayList)), m_indexLetters(std::move(indexLetters)), m_effects(effects) {
    for (CurrencyCatalogueRow& row : m_allCurrencyCodes.rows()) {
        const auto favorite = getIndexFromFavorites(row.code);
        if (favorite) {
            const CurrencyEntry& entry = m_myFavoriteCodes[*favorite];
            row.rate = entry.rate();
            row.updateDate = entry.updateDateValue();
        }
        // m_checked[i] is the mark of catalogue row i.
        m_checked.emplace_back(favorite ? "YES" : "NO");
    }
}

CurrencyAdd CurrencyAdd::setUpDisplayList(CurrencyList& favorites, ScreenEffects effects) {
    return CurrencyAdd(favorites, CurrencyCatalogue::load(), readCurrencyDisplayList(),
                       readCurrencyIndexLetters(), effects);
}

// --- search ---

void CurrencyAdd::searchBarTextDidChange(std::string text) {
    // Each change rebuilds the filtered list from nothing. Empty text leaves it empty and makes
    // inSearchMode false, so the full lettered table shows again.
    m_searchText = std::move(text);
    m_filteredListContent.clear();
    if (m_searchText.empty()) {
        return;
    }
    for (const CurrencyDisplaySection& section : m_displayList) {
        for (const CurrencyDisplayRow& row : section.rows) {
            // A search finds a currency by its code, its name as shown, or its English name.
            std::string rowText = currencyRowText(row.currencyCode, shownName(row.currencyName));
            // The second test lets an English name match even when the row is shown in another
            // language.
            if (containsIgnoringCase(rowText, m_searchText) ||
                containsIgnoringCase(row.currencyName, m_searchText)) {
                // codeAt later reads the code back as the first three characters of this text.
                m_filteredListContent.push_back(std::move(rowText));
            }
        }
    }
}

void CurrencyAdd::searchBarCancelButtonClicked() {
    m_filteredListContent.clear();
    m_searchText.clear();
    m_inSearch = false;
}

// --- table ---

std::size_t CurrencyAdd::numberOfSections() const {
    // The count is at least 1 even with an empty display list, so numberOfSections() - 1 in
    // sectionForSectionIndexTitle cannot wrap.
    return inSearchMode() ? 1 : std::max<std::size_t>(1, m_displayList.size());
}

std::size_t CurrencyAdd::numberOfRowsInSection(std::size_t section) const {
    if (inSearchMode()) {
        return section == 0 ? m_filteredListContent.size() : 0;
    }
    return section < m_displayList.size() ? m_displayList[section].rows.size() : 0;
}

std::string CurrencyAdd::titleForHeaderInSection(std::size_t section) const {
    return !inSearchMode() && section < m_displayList.size() ? m_displayList[section].letter : std::string();
}

std::vector<std::string> CurrencyAdd::sectionIndexTitles() const {
    std::vector<std::string> titles;
    if (!inSearchMode()) {
        for (const CurrencyDisplaySection& section : m_displayList) {
            titles.push_back(section.letter);
        }
    }
    return titles;
}

std::size_t CurrencyAdd::sectionForSectionIndexTitle(std::string_view title, std::size_t index) const {
    const auto found = std::find(m_indexLetters.begin(), m_indexLetters.end(), title);
    const std::size_t section =
        found != m_indexLetters.end() ? static_cast<std::size_t>(found - m_indexLetters.begin()) : index;
    // A title found in m_indexLetters maps to its position there, otherwise to the given index;
    // either is clamped to the last section, so position 25 with 20 sections gives 19.
    return std::min(section, numberOfSections() - 1);
}

std::optional<std::string> CurrencyAdd::codeAt(std::size_t section, std::size_t row) const {
    if (inSearchMode()) {
        if (section == 0 && row < m_filteredListContent.size()) {
            // The code is taken as the row text's first three characters, matching
            // currencyRowText's code-first layout.
            return m_filteredListContent[row].substr(0, 3);
        }
        return std::nullopt;
    }
    if (section < m_displayList.size() && row < m_displayList[section].rows.size()) {
        return m_displayList[section].rows[row].currencyCode;
    }
    return std::nullopt;
}

CurrencyAddRow CurrencyAdd::rowAt(std::size_t section, std::size_t row) const {
    CurrencyAddRow content;
    const auto code = codeAt(section, row);
    if (!code) {
        return content;
    }
    if (inSearchMode()) {
        // codeAt succeeded, so in search mode section is 0 and row is within
        // m_filteredListContent.
        content.text = m_filteredListContent[row];
    } else {
        const CurrencyDisplayRow& shown = m_displayList[section].rows[row];
        content.text = currencyRowText(shown.currencyCode, shownName(shown.currencyName));
    }
    const auto index = getIndexOfCurrencyCode(section, row);
    // A code that is not in the catalogue has no index and shows unchecked.
    content.checked = index && m_checked[*index] == "YES";
    content.isFavorite = getIndexFromFavorites(*code).has_value();
    return content;
}

ChecklistRow CurrencyAdd::checklistRow(std::size_t section, std::size_t row) const {
    CurrencyAddRow content = rowAt(section, row);
    return {std::move(content.text), content.checked, content.isFavorite};
}

bool CurrencyAdd::didSelectRow(std::size_t section, std::size_t row) {
    const auto index = getIndexOfCurrencyCode(section, row);
    if (!index) {
        return false;
    }
    std::string& mark = m_checked[*index];
    // Marking a row is always allowed.
    if (mark == "NO") {
        mark = "YES";
        return true;
    }
    // The count includes this row's own "YES". With 2 marks, removing one is refused; with 3 it is
    // allowed and leaves 2.
    if (std::count(m_checked.begin(), m_checked.end(), "YES") <= 2) {
        // Without an alert sink the refusal is silent, but it still returns false.
        if (m_effects.alerts != nullptr) {
            m_effects.alerts->showAlert({StringTable::lookup("Info"),
                                         StringTable::lookup("CANNOT REMOVE WARN"),
                                         StringTable::lookup("OK"),
                                         {}});
        }
        return false;
    }
    mark = "NO";
    return true;
}

std::optional<std::size_t> CurrencyAdd::getIndexOfCurrencyCodeInAll(std::string_view code) const {
    return m_allCurrencyCodes.getIndexOfCurrencyCodeInAll(code);
}

std::optional<std::size_t> CurrencyAdd::getIndexFromFavorites(std::string_view code) const {
    return indexOfCurrency(m_myFavoriteCodes, code);
}

std::optional<std::size_t> CurrencyAdd::getIndexOfCurrencyCode(std::size_t section, std::size_t row) const {
    const auto code = codeAt(section, row);
    return code ? getIndexOfCurrencyCodeInAll(*code) : std::nullopt;
}

void CurrencyAdd::save() {
    // First drops favourites whose catalogue row is unmarked; a favourite whose code is not in the
    // catalogue has no index and stays.
    std::erase_if(m_myFavoriteCodes, [this](const CurrencyEntry& entry) {
        const auto index = getIndexOfCurrencyCodeInAll(entry.code());
        return index && m_checked[*index] == "NO";
    });
    const auto& rows = m_allCurrencyCodes.rows();
    // Then appends marked rows that are not yet favourites, in catalogue order, checked against
    // the already trimmed list.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (m_checked[index] == "YES" && !getIndexFromFavorites(rows[index].code)) {
            // The new favourite is named with the currency's name in the user's language at the
            // time of saving.
            m_myFavoriteCodes.push_back(rows[index].entry(shownName(rows[index].name)));
        }
    }
}

} // namespace vantro
