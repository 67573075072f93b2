// The arrange screen's state: the favourites for reordering and deleting, edited in place.
//
// It never goes below two favourites: delete controls are offered only while there are more than two.
// Nothing here writes a file; the converter saves the list when it comes back on screen.
//
//     CurrencySetting setting(converter.myFavoriteCodes());
//     setting.rowText(0);              // "USD : US Dollar"
//     setting.moveRow(3, 0);
#pragma once

#include "Common/Lists/ArrangeList.hpp"
#include "CurrencyEntry.hpp"

#include <cstddef>
#include <string>

namespace vantro {

class CurrencySetting : public ArrangeList {
public:
    static constexpr std::size_t kMinimumFavorites = 2;

    // `favorites` must outlive this object.
    explicit CurrencySetting(CurrencyList& favorites) : m_favorites(favorites) {}

    CurrencyList& myFavoriteCodes() { return m_favorites; }
    std::size_t numberOfRows() const override { return m_favorites.size(); }
    // "%s : %s" with the code and the name; empty out of range.
    std::string rowText(std::size_t row) const override;
    // Whether the table offers delete controls (on every row alike).
    bool canDeleteRow(std::size_t row) const override;
    // False (and nothing changes) when the row cannot be deleted.
    bool deleteRow(std::size_t row) override;
    // Takes the entry out at `from` and inserts it at `to`.
    bool moveRow(std::size_t from, std::size_t to) override;

private:
    CurrencyList& m_favorites;
};

// "%s : %s" filled with a code and a name, as the arrange and add screens show a currency.
std::string currencyRowText(const std::string& code, const std::string& name);

} // namespace vantro
