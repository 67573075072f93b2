// A catalogue the user ticks entries of: sections by initial letter with an index, a search that narrows
// the rows to one section of matches, and a check mark per row. Nothing changes outside until `save`.
//
// The add screens of the holiday list (`HolidayCountryAdd`) and of the currency converter (`CurrencyAdd`)
// are two; `ui::CatalogueAddViewController` shows any of them.
//
//     CatalogueChecklist& list = add;
//     list.searchBarTextDidBeginEditing();
//     list.searchBarTextDidChange("jap");
//     list.didSelectRow(0, 0);
//     list.save();
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

// One row as shown: its text, the check mark, and whether it is drawn as already chosen (blue).
struct ChecklistRow {
    std::string text;
    bool checked = false;
    bool chosen = false;
};

class CatalogueChecklist {
public:
    virtual ~CatalogueChecklist() = default;

    virtual void searchBarTextDidBeginEditing() = 0;
    virtual void searchBarTextDidChange(std::string text) = 0;
    virtual void searchBarCancelButtonClicked() = 0;

    virtual std::size_t numberOfSections() const = 0;
    virtual std::size_t numberOfRowsInSection(std::size_t section) const = 0;
    virtual std::string titleForHeaderInSection(std::size_t section) const = 0;
    virtual std::vector<std::string> sectionIndexTitles() const = 0;
    virtual std::size_t sectionForSectionIndexTitle(std::string_view title, std::size_t index) const = 0;
    // Empty for a place without a row.
    virtual ChecklistRow checklistRow(std::size_t section, std::size_t row) const = 0;
    // Flips the row's mark; false when it stays as it was.
    virtual bool didSelectRow(std::size_t section, std::size_t row) = 0;

    // Applies the marks to the list the catalogue was opened on.
    virtual void save() = 0;
};

} // namespace vantro
