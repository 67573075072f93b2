// The converter's values in the preference store: the two chosen codes, the typed amount (as shown and
// as typed) and the moment of the last successful rates download.
//
//     CurrencyPreferences prefs(store);
//     prefs.registerDefaults();               // "USD", "USD", "0.00", "0", 29 May 2009 00:00 local time
//     prefs.setConvertFrom("EUR");
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <string>

namespace vantro {

class PreferenceStore;

inline constexpr const char* kCurrencyCodeConvertFrom = "CurrencyCodeConvertFrom";
inline constexpr const char* kCurrencyCodeConvertTo = "CurrencyCodeConvertTo";
inline constexpr const char* kCurrencyConversionValue = "CurrencyConversionValue";
inline constexpr const char* kCurrencyConversionRawValue = "CurrencyConversionRawValue";
inline constexpr const char* kCurrencyConversionLastUpdate = "currencyConversionLastUpdate";

class CurrencyPreferences {
public:
    // `store` may be null: reads then give the defaults and writes go nowhere.
    explicit CurrencyPreferences(PreferenceStore* store) : m_store(store) {}

    // 29 May 2009, 00:00 in the device's time zone.
    static Instant defaultLastUpdate();
    void registerDefaults();

    std::string convertFrom() const;
    std::string convertTo() const;
    std::string conversionValue() const;
    std::string conversionRawValue() const;
    Instant lastUpdate() const;
    bool updateRatesAuto() const;

    // The codes and the amount are put in the store, which `save` writes; the moment of a download is
    // written at once.
    void setCodes(const std::string& from, const std::string& to);
    void setConversion(const std::string& value, const std::string& rawValue);
    void save();
    void setLastUpdate(Instant moment);

private:
    PreferenceStore* m_store;
};

} // namespace vantro
