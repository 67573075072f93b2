/*
 * Wraps an optional `PreferenceStore` for Price Grab, with every method checking for a null store
 * first. Without a store, reads fall back to zero strings or false and writes do nothing.
 * `writeData` only sets values and leaves synchronizing to `save`, while `registerDefaults` and
 * `setShowHelpOnIdle` synchronize immediately.
 */
#include "PriceGrabPreferences.hpp"

#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/CommonUI.hpp"

namespace vantro {

void PriceGrabPreferences::registerDefaults() {
    if (m_store == nullptr) {
        return;
    }
    const std::string zero = getZeroString();
    // Only keys that were never written take these defaults, and the verdict's default is the zero
    // string as well.
    m_store->registerDefaults(PlistDictionary{
        {kSavedValuePriceA, zero},
        {kSavedValuePriceB, zero},
        {kSavedValueSizeA, zero},
        {kSavedValueSizeB, zero},
        {kSavedValueUnitPriceA, zero},
        {kSavedValueUnitPriceB, zero},
        {kSavedValueCompare, zero},
        {kShowHelpOnIdleForPriceGrab, "YES"},
    });
    m_store->synchronize();
}

PriceGrabSavedValues PriceGrabPreferences::read() const {
    if (m_store == nullptr) {
        const std::string zero = getZeroString();
        // Without a store the last locale is empty.
        return {zero, zero, zero, zero, zero, zero, zero, {}};
    }
    return {
        m_store->stringForKey(kSavedValuePriceA),     m_store->stringForKey(kSavedValuePriceB),
        m_store->stringForKey(kSavedValueSizeA),      m_store->stringForKey(kSavedValueSizeB),
        m_store->stringForKey(kSavedValueUnitPriceA), m_store->stringForKey(kSavedValueUnitPriceB),
        m_store->stringForKey(kSavedValueCompare),    m_store->stringForKey(kPriceGrabDefaultsLastLocale)};
}

void PriceGrabPreferences::writeData(const PriceGrabSavedValues& values) {
    if (m_store == nullptr) {
        return;
    }
    m_store->setString(kSavedValueSizeA, values.sizeA);
    m_store->setString(kSavedValueSizeB, values.sizeB);
    m_store->setString(kSavedValuePriceA, values.priceA);
    m_store->setString(kSavedValuePriceB, values.priceB);
    m_store->setString(kSavedValueUnitPriceA, values.unitPriceA);
    m_store->setString(kSavedValueUnitPriceB, values.unitPriceB);
    m_store->setString(kSavedValueCompare, values.compare);
    // An empty locale leaves the previously stored one in place, so `loadView` still has a locale
    // to relocalize from.
    if (!values.lastLocale.empty()) {
        m_store->setString(kPriceGrabDefaultsLastLocale, values.lastLocale);
    }
}

void PriceGrabPreferences::save() {
    if (m_store != nullptr) {
        m_store->synchronize();
    }
}

bool PriceGrabPreferences::showHelpOnIdle() const {
    // Without a store, help on idle is never shown.
    return m_store != nullptr && m_store->boolForKey(kShowHelpOnIdleForPriceGrab);
}

void PriceGrabPreferences::setShowHelpOnIdle(bool show) {
    if (m_store == nullptr) {
        return;
    }
    m_store->setBool(kShowHelpOnIdleForPriceGrab, show);
    m_store->synchronize();
}

bool PriceGrabPreferences::useShakeToAllClear() const {
    // Without a store, shaking never clears the inputs.
    return m_store != nullptr && m_store->boolForKey(kDefaultUseShakeToAllClear);
}

} // namespace vantro
