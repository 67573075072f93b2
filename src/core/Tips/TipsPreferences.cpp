/*
 * Maps TipsSavedValues onto preference-store keys. With a null store, reads give the defaults or
 * false and writes do nothing. writeData only stages values; save writes them out. setRoundMode
 * and setShowHelpOnIdle synchronize right away.
 */
#include "TipsPreferences.hpp"

#include "Common/Settings/PreferenceStore.hpp"

namespace vantro {

void TipsPreferences::registerDefaultValue() {
    if (m_store == nullptr) {
        return;
    }
    const TipsSavedValues defaults;
    // The defaults come from a default TipsSavedValues, so they match the texts the calculator's
    // constructor seeds. Tax, split and idle help default to on. The last locale gets no default.
    m_store->registerDefaults(PlistDictionary{
        {kUIDefaultTipsUseTax, "YES"},
        {kUIDefaultTipsUseSplit, "YES"},
        {kUIDefaultTipsAmount, defaults.amount},
        {kUIDefaultTipsTaxRate, defaults.taxRate},
        {kUIDefaultTipsTaxValue, defaults.taxValue},
        {kUIDefaulTipsTipPercent, defaults.tipPercent},
        {kUIDefaultTipsSplit, defaults.split},
        {kUIDefaultTipCalcRoundMode, defaults.roundMode},
        {kUIShowHelpOnIdleForTips, "YES"},
        {kTipCalcDefaultsLastCurrencySymbol, defaults.lastCurrencySymbol},
    });
    m_store->synchronize();
}

TipsSavedValues TipsPreferences::read() const {
    TipsSavedValues values;
    if (m_store == nullptr) {
        return values;
    }
    values.useTax = m_store->boolForKey(kUIDefaultTipsUseTax);
    values.useSplit = m_store->boolForKey(kUIDefaultTipsUseSplit);
    values.taxValue = m_store->stringForKey(kUIDefaultTipsTaxValue);
    values.taxRate = m_store->stringForKey(kUIDefaultTipsTaxRate);
    values.amount = m_store->stringForKey(kUIDefaultTipsAmount);
    values.tipPercent = m_store->stringForKey(kUIDefaulTipsTipPercent);
    values.split = m_store->stringForKey(kUIDefaultTipsSplit);
    // loadView clamps this value to the range −1 to 3.
    values.roundMode = m_store->integerForKey(kUIDefaultTipCalcRoundMode);
    values.lastCurrencySymbol = m_store->stringForKey(kTipCalcDefaultsLastCurrencySymbol);
    values.lastLocale = m_store->stringForKey(kTipCalcDefaultsLastLocale);
    return values;
}

void TipsPreferences::writeData(const TipsSavedValues& values) {
    if (m_store == nullptr) {
        return;
    }
    m_store->setBool(kUIDefaultTipsUseTax, values.useTax);
    m_store->setBool(kUIDefaultTipsUseSplit, values.useSplit);
    m_store->setString(kUIDefaultTipsAmount, values.amount);
    m_store->setString(kUIDefaultTipsTaxRate, values.taxRate);
    m_store->setString(kUIDefaultTipsTaxValue, values.taxValue);
    m_store->setString(kUIDefaulTipsTipPercent, values.tipPercent);
    m_store->setString(kUIDefaultTipsSplit, values.split);
    m_store->setInteger(kUIDefaultTipCalcRoundMode, values.roundMode);
    m_store->setString(kTipCalcDefaultsLastCurrencySymbol, values.lastCurrencySymbol);
    // An empty locale is skipped, so the locale stored on an earlier visit stays usable for
    // relocalizing.
    if (!values.lastLocale.empty()) {
        m_store->setString(kTipCalcDefaultsLastLocale, values.lastLocale);
    }
}

void TipsPreferences::save() {
    if (m_store != nullptr) {
        m_store->synchronize();
    }
}

void TipsPreferences::setRoundMode(std::int64_t mode) {
    if (m_store == nullptr) {
        return;
    }
    // Written and synchronized at once, not left for the next save.
    m_store->setInteger(kUIDefaultTipCalcRoundMode, mode);
    m_store->synchronize();
}

bool TipsPreferences::showHelpOnIdle() const {
    // Without a store, idle help is off.
    return m_store != nullptr && m_store->boolForKey(kUIShowHelpOnIdleForTips);
}

void TipsPreferences::setShowHelpOnIdle(bool show) {
    if (m_store == nullptr) {
        return;
    }
    m_store->setBool(kUIShowHelpOnIdleForTips, show);
    m_store->synchronize();
}

bool TipsPreferences::useShakeToAllClear() const {
    // Without a store, shake-to-clear is off.
    return m_store != nullptr && m_store->boolForKey(kDefaultUseShakeToAllClear);
}

} // namespace vantro
