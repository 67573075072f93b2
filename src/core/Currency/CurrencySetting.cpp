/*
 * Lets the arrange screen read, delete and reorder favourites by row, working directly on the
 * converter's list. Deletion is refused once only the minimum number of favourites remains.
 */
#include "CurrencySetting.hpp"

#include "Common/Lists/ListOrder.hpp"

namespace vantro {

std::string currencyRowText(const std::string& code, const std::string& name) {
    return code + " : " + name;
}

std::string CurrencySetting::rowText(std::size_t row) const {
    return row < m_favorites.size() ? currencyRowText(m_favorites[row].code(), m_favorites[row].name())
                                    : std::string();
}

bool CurrencySetting::canDeleteRow(std::size_t row) const {
    // With three favourites any row in range may go; with two, no row may.
    return row < m_favorites.size() && m_favorites.size() > kMinimumFavorites;
}

bool CurrencySetting::deleteRow(std::size_t row) {
    if (!canDeleteRow(row)) {
        return false;
    }
    m_favorites.erase(m_favorites.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

bool CurrencySetting::moveRow(std::size_t from, std::size_t to) {
    return moveElement(m_favorites, from, to);
}

} // namespace vantro
