// Everything the tip calculator keeps in the preference store, in one place.
//
// Amounts and percents are stored as shown (with their currency sign or "%"); the round mode as an
// integer. Without a store (a null pointer) reads give the defaults and writes go nowhere, which is what
// the command line wants.
#pragma once

#include "Common/Settings/AppPreferenceKeys.hpp"

#include <cstdint>
#include <string>

namespace vantro {

class PreferenceStore;

inline constexpr const char* kUIDefaultTipsUseTax = "kUIDefaultTipsUseTax";
inline constexpr const char* kUIDefaultTipsUseSplit = "kUIDefaultTipsUseSplit";
inline constexpr const char* kUIDefaultTipsAmount = "kUIDefaultTipsAmount";
inline constexpr const char* kUIDefaultTipsTaxRate = "kUIDefaultTipsTaxRate";
inline constexpr const char* kUIDefaultTipsTaxValue = "kUIDefaultTipsTaxValue";
inline constexpr const char* kUIDefaulTipsTipPercent = "kUIDefaulTipsTipPercent"; // sic: stored so
inline constexpr const char* kUIDefaultTipsSplit = "kUIDefaultTipsSplit";
inline constexpr const char* kUIDefaultTipCalcRoundMode = "kUIDefaultTipCalcRoundMode";
inline constexpr const char* kUIShowHelpOnIdleForTips = "kUIShowHelpOnIdleForTips";
inline constexpr const char* kTipCalcDefaultsLastCurrencySymbol = "kTipCalcDefaultsLastCurrencySymbol";
// The locale ("en_US") the texts were last stored in, so that "12.345%" stored under en_US still means
// 12.345 % after a change to de_DE. Not registered: a store from before it is read as the current locale's.
inline constexpr const char* kTipCalcDefaultsLastLocale = "kTipCalcDefaultsLastLocale";

// The stored texts of the five inputs and the options.
struct TipsSavedValues {
    bool useTax = true;
    bool useSplit = true;
    std::string taxValue = "$0.00"; // input 0
    std::string taxRate = "5%";     // input 1
    std::string amount = "$0.00";   // input 2
    std::string tipPercent = "15%"; // input 3
    std::string split = "1";        // input 4
    std::int64_t roundMode = 0;
    std::string lastCurrencySymbol = "$";
    std::string lastLocale; // empty: not known
};

class TipsPreferences {
public:
    explicit TipsPreferences(PreferenceStore* store) : m_store(store) {}

    // Registers every default (never overwrites a stored value) and synchronizes.
    void registerDefaultValue();
    TipsSavedValues read() const;
    // Puts every key of `values` in the store; `save` writes the store.
    void writeData(const TipsSavedValues& values);
    void save();
    void setRoundMode(std::int64_t mode);

    bool showHelpOnIdle() const;
    void setShowHelpOnIdle(bool show);
    bool useShakeToAllClear() const;

private:
    PreferenceStore* m_store;
};

} // namespace vantro
