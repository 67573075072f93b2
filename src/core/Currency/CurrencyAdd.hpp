// The add screen's state: every catalogue currency by letter, with a search field and check marks.
//
// A favourite's catalogue row takes the favourite's rate and date, and is marked. Marks change nothing
// until Save: then favourites whose mark was taken away leave the list and newly marked currencies are
// appended in catalogue order, named as the catalogue names them. A mark cannot be taken away while two
// or fewer remain (the alert "Info" / "CANNOT REMOVE WARN"). The shipped catalogue is never written.
//
//     CurrencyAdd add = CurrencyAdd::setUpDisplayList(converter.myFavoriteCodes(), effects);
//     add.searchBarTextDidBeginEditing();
//     add.searchBarTextDidChange("usd");        // "USD : US Dollar"
//     add.didSelectRow(0, 0);
//     add.save();
#pragma once

#include "Common/Keypad/ScreenEffects.hpp"
#include "Common/Lists/CatalogueChecklist.hpp"
#include "CurrencyCatalogue.hpp"
#include "CurrencyEntry.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

struct CurrencyAddRow {
    std::string text;        // "%s : %s": code and name
    bool checked = false;    // the check mark is shown
    bool isFavorite = false; // the code is in the favourite list: drawn in blue
};

class CurrencyAdd : public CatalogueChecklist {
public:
    // `favorites` must outlive this object.
    CurrencyAdd(CurrencyList& favorites, CurrencyCatalogue catalogue,
                std::vector<CurrencyDisplaySection> displayList, std::vector<std::string> indexLetters,
                ScreenEffects effects = {});
    // Reads the application's resources.
    static CurrencyAdd setUpDisplayList(CurrencyList& favorites, ScreenEffects effects = {});

    const CurrencyCatalogue& allCurrencyCodes() const { return m_allCurrencyCodes; }
    // "YES" / "NO" per catalogue row.
    const std::vector<std::string>& checked() const { return m_checked; }

    // --- search ---
    bool inSearchMode() const { return m_inSearch && !m_searchText.empty(); }
    void searchBarTextDidBeginEditing() override { m_inSearch = true; }
    void searchBarTextDidChange(std::string text) override;
    void searchBarCancelButtonClicked() override;
    const std::vector<std::string>& filteredListContent() const { return m_filteredListContent; }

    // --- table ---
    std::size_t numberOfSections() const override;
    std::size_t numberOfRowsInSection(std::size_t section) const override;
    std::string titleForHeaderInSection(std::size_t section) const override;
    std::vector<std::string> sectionIndexTitles() const override;
    std::size_t sectionForSectionIndexTitle(std::string_view title, std::size_t index) const override;
    CurrencyAddRow rowAt(std::size_t section, std::size_t row) const;
    ChecklistRow checklistRow(std::size_t section, std::size_t row) const override;
    // Flips the row's mark; false when the mark had to stay (the alert was shown) or the row has no
    // catalogue currency.
    bool didSelectRow(std::size_t section, std::size_t row) override;

    // Catalogue row of a code, position in the favourite list, catalogue row of a table position.
    std::optional<std::size_t> getIndexOfCurrencyCodeInAll(std::string_view code) const;
    std::optional<std::size_t> getIndexFromFavorites(std::string_view code) const;
    std::optional<std::size_t> getIndexOfCurrencyCode(std::size_t section, std::size_t row) const;

    void save() override;

private:
    std::optional<std::string> codeAt(std::size_t section, std::size_t row) const;

    CurrencyList& m_myFavoriteCodes;
    CurrencyCatalogue m_allCurrencyCodes;
    std::vector<CurrencyDisplaySection> m_displayList;
    std::vector<std::string> m_indexLetters;
    ScreenEffects m_effects;
    std::vector<std::string> m_checked;
    std::vector<std::string> m_filteredListContent;
    std::string m_searchText;
    bool m_inSearch = false;
};

} // namespace vantro
