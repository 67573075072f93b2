/*
 * Reads and writes the converter's settings through a preference store that may be null. Without a
 * store every getter gives a fixed default and every setter does nothing. The codes and the amount
 * are only put in the store until `save` synchronizes it, while `setLastUpdate` synchronizes at
 * once.
 */
#include "CurrencyPreferences.hpp"

#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/PreferenceStore.hpp"

namespace vantro {

Instant CurrencyPreferences::defaultLastUpdate() {
    // Midnight at the start of a fixed day, used both as the registered default and as the
    // fallback when no date is stored.
    return startOfDay(makeDay(2009, 5, 29));
}

void CurrencyPreferences::registerDefaults() {
    // Nothing is registered without a store; the getters then return the same values as literals.
    if (m_store == nullptr) {
        return;
    }
    m_store->registerDefault(kCurrencyCodeConvertFrom, "USD");
    m_store->registerDefault(kCurrencyCodeConvertTo, "USD");
    m_store->registerDefault(kCurrencyConversionValue, "0.00");
    m_store->registerDefault(kCurrencyConversionRawValue, "0");
    m_store->registerDefault(kCurrencyConversionLastUpdate, defaultLastUpdate());
}

std::string CurrencyPreferences::convertFrom() const {
    return m_store != nullptr ? m_store->stringForKey(kCurrencyCodeConvertFrom) : "USD";
}

std::string CurrencyPreferences::convertTo() const {
    return m_store != nullptr ? m_store->stringForKey(kCurrencyCodeConvertTo) : "USD";
}

std::string CurrencyPreferences::conversionValue() const {
    return m_store != nullptr ? m_store->stringForKey(kCurrencyConversionValue) : "0.00";
}

std::string CurrencyPreferences::conversionRawValue() const {
    return m_store != nullptr ? m_store->stringForKey(kCurrencyConversionRawValue) : "0";
}

Instant CurrencyPreferences::lastUpdate() const {
    // A null store and a missing or non-date value both give defaultLastUpdate.
    const auto stored =
        m_store != nullptr ? m_store->dateForKey(kCurrencyConversionLastUpdate) : std::nullopt;
    return stored.value_or(defaultLastUpdate());
}

bool CurrencyPreferences::updateRatesAuto() const {
    // Off whenever there is no store.
    return m_store != nullptr && m_store->boolForKey(kDefaultCurrencyUpdateRatesAuto);
}

void CurrencyPreferences::setCodes(const std::string& from, const std::string& to) {
    if (m_store != nullptr) {
        m_store->setString(kCurrencyCodeConvertFrom, from);
        m_store->setString(kCurrencyCodeConvertTo, to);
    }
}

void CurrencyPreferences::setConversion(const std::string& value, const std::string& rawValue) {
    if (m_store != nullptr) {
        m_store->setString(kCurrencyConversionValue, value);
        m_store->setString(kCurrencyConversionRawValue, rawValue);
    }
}

void CurrencyPreferences::save() {
    if (m_store != nullptr) {
        m_store->synchronize();
    }
}

void CurrencyPreferences::setLastUpdate(Instant moment) {
    if (m_store != nullptr) {
        m_store->setDate(kCurrencyConversionLastUpdate, moment);
        // Synchronized here, unlike the codes and the amount, which wait for save.
        m_store->synchronize();
    }
}

} // namespace vantro
