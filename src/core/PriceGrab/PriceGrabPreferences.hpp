// Everything Price Grab keeps in the preference store, in one place. The texts are stored as shown.
// Without a store (a null pointer) reads give the defaults and writes go nowhere.
#pragma once

#include <string>

namespace vantro {

class PreferenceStore;

inline constexpr const char* kSavedValuePriceA = "SavedValuePriceA";
inline constexpr const char* kSavedValuePriceB = "SavedValuePriceB";
inline constexpr const char* kSavedValueSizeA = "SavedValueSizeA";
inline constexpr const char* kSavedValueSizeB = "SavedValueSizeB";
inline constexpr const char* kSavedValueUnitPriceA = "SavedValueUnitPriceA";
inline constexpr const char* kSavedValueUnitPriceB = "SavedValueUnitPriceB";
inline constexpr const char* kSavedValueCompare = "SavedValueCompare";
inline constexpr const char* kShowHelpOnIdleForPriceGrab = "kShowHelpOnIdleForPriceGrab";
// The locale the texts above were shown in, so that they keep their values when the region changes.
inline constexpr const char* kPriceGrabDefaultsLastLocale = "kPriceGrabDefaultsLastLocale";

struct PriceGrabSavedValues {
    std::string priceA, priceB, sizeA, sizeB, unitPriceA, unitPriceB, compare;
    std::string lastLocale; // empty: not known
};

class PriceGrabPreferences {
public:
    explicit PriceGrabPreferences(PreferenceStore* store) : m_store(store) {}

    // Registers the defaults (the locale's zero text, help on) and synchronizes.
    void registerDefaults();
    PriceGrabSavedValues read() const;
    // Puts sizes, prices, unit prices and the verdict, in this order, then the locale when known, in the
    // store; `save` writes the store.
    void writeData(const PriceGrabSavedValues& values);
    void save();

    bool showHelpOnIdle() const;
    void setShowHelpOnIdle(bool show);
    bool useShakeToAllClear() const;

private:
    PreferenceStore* m_store;
};

} // namespace vantro
