/*
 * Builds the arrange screen around a `CurrencySetting` model over the favourites, and supplies the
 * add screen that the base class pushes when Add is pressed.
 */
#include "CurrencySettingViewController.hpp"

#include "Common/Services/AppServices.hpp"
#include "CurrencyAddViewController.hpp"

namespace vantro::ui {

CurrencySettingViewController::CurrencySettingViewController(CurrencyList& favorites)
    : ArrangeListViewController(localized("Currency Country"), 18), m_model(favorites) {}

ViewController* CurrencySettingViewController::createAddScreen() {
    return new CurrencyAddViewController(m_model.myFavoriteCodes());
}

} // namespace vantro::ui
