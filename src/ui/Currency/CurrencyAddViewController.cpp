/*
 * Builds the add screen's checklist model on the converter's favourite list, gives `CurrencyAdd`
 * this screen's own effects object, and logs how many catalogue currencies the model offers.
 */
#include "CurrencyAddViewController.hpp"

#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Services/Diagnostics.hpp"

#include <QDebug>

namespace vantro::ui {

CurrencyAddViewController::CurrencyAddViewController(CurrencyList& favorites)
    : m_favorites(favorites), m_effects(new ToolScreenEffects(this)) {
    setTitle(localized("Currency Country"));
}

CatalogueChecklist& CurrencyAddViewController::setUpDisplayList() {
    // emplace destroys any earlier model before building the new one, so each call starts again
    // from the current favourites.
    m_model.emplace(CurrencyAdd::setUpDisplayList(m_favorites, m_effects->effects()));
    qCInfo(diagnostics).noquote() << QStringLiteral("Number of currency codes support: %1")
                                         .arg(m_model->allCurrencyCodes().rows().size());
    return *m_model;
}

} // namespace vantro::ui
