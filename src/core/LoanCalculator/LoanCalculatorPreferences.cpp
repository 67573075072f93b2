/*
 * Reads and writes the loan calculator's settings through an optional PreferenceStore, and falls
 * back to fixed values when the store pointer is null. registerDefaultsForLC is meant to run
 * first: it keeps `now` as the fallback start date and registers a default for each key it lists,
 * so reads give "0" texts, "$" and the rest until something is written. The two page writers only
 * set values, and `save` commits them; each single-setting setter commits at once. Both page
 * writers also record the device locale id, which `lastLocale` returns.
 */
#include "LoanCalculatorPreferences.hpp"

#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"

namespace vantro {

// Kept before the null check, so amortization() has a start date to fall back on even without a
// store.
void LoanCalculatorPreferences::registerDefaultsForLC(Instant now) {
    m_registeredStart = now;
    if (m_store == nullptr) {
        return;
    }
    // The start-date default is this call's `now`, so unlike the fixed texts it differs between
    // registrations.
    m_store->registerDefaults(PlistDictionary{
        {kLoanCalculatorAmount, "0"},
        {kLoanCalculatorTermYear, "0"},
        {kLoanCalculatorTermMonth, "0"},
        {kLoanCalculatorAnnualInterest, "0"},
        {kLoanCalculatorStartDate, PlistValue(now)},
        {kLoanCalculatorAmount1, "0"},
        {kLoanCalculatorTermMonth1, "0"},
        {kLoanCalculatorAnnualInterest1, "0"},
        {kLoanCalculatorAmount2, "0"},
        {kLoanCalculatorTermMonth2, "0"},
        {kLoanCalculatorAnnualInterest2, "0"},
        {kLCDefaultsLastCurrencySymbol, "$"},
        {kLoanCalculatorFileTypeCSV, "NO"},
        {kLoanCalculatorShowHelpOnIdle, "YES"},
        {kLCDefaultsLastView, PlistValue(std::int64_t{0})},
        {kLCDefaultsEmailAddress, ""},
    });
    m_store->synchronize();
}

// Shared reader for page texts; without a store it gives "0", the same text registered for every
// page field key.
std::string LoanCalculatorPreferences::text(const char* key) const {
    return m_store != nullptr ? m_store->stringForKey(key) : std::string("0");
}

// The start date begins as the instant from registerDefaultsForLC and is replaced only when the
// store returns a date for the key; with no store, or before registration, it stays a
// default-constructed Instant.
LoanAmortizationValues LoanCalculatorPreferences::amortization() const {
    LoanAmortizationValues values{text(kLoanCalculatorAmount), text(kLoanCalculatorTermYear),
                                  text(kLoanCalculatorTermMonth), text(kLoanCalculatorAnnualInterest),
                                  m_registeredStart};
    if (m_store != nullptr) {
        if (const auto date = m_store->dateForKey(kLoanCalculatorStartDate)) {
            values.startDate = *date;
        }
    }
    return values;
}

// Six texts in the struct's field order: amount, months and interest of the first loan, then of
// the second.
LoanComparisonValues LoanCalculatorPreferences::comparison() const {
    return {text(kLoanCalculatorAmount1),         text(kLoanCalculatorTermMonth1),
            text(kLoanCalculatorAnnualInterest1), text(kLoanCalculatorAmount2),
            text(kLoanCalculatorTermMonth2),      text(kLoanCalculatorAnnualInterest2)};
}

// "$" without a store matches the registered default.
std::string LoanCalculatorPreferences::lastCurrencySymbol() const {
    return m_store != nullptr ? m_store->stringForKey(kLCDefaultsLastCurrencySymbol) : std::string("$");
}

// Sets values only; nothing is committed until save() is called.
void LoanCalculatorPreferences::writeAmortization(const LoanAmortizationValues& values,
                                                  const std::string& currencySymbol) {
    if (m_store == nullptr) {
        return;
    }
    m_store->setString(kLoanCalculatorAmount, values.amount);
    m_store->setString(kLoanCalculatorTermYear, values.termYear);
    m_store->setString(kLoanCalculatorTermMonth, values.termMonth);
    m_store->setString(kLoanCalculatorAnnualInterest, values.annualInterest);
    m_store->setDate(kLoanCalculatorStartDate, values.startDate);
    m_store->setString(kLCDefaultsLastCurrencySymbol, currencySymbol);
    // The locale is the device's at write time, not one carried by `values`.
    m_store->setString(kLCDefaultsLastLocale, DeviceContext::current().localeId());
}

// Uses the same currency-symbol and locale keys as writeAmortization, so whichever page wrote last
// decides both.
void LoanCalculatorPreferences::writeComparison(const LoanComparisonValues& values,
                                                const std::string& currencySymbol) {
    if (m_store == nullptr) {
        return;
    }
    m_store->setString(kLoanCalculatorAmount1, values.amount1);
    m_store->setString(kLoanCalculatorTermMonth1, values.termMonth1);
    m_store->setString(kLoanCalculatorAnnualInterest1, values.annualInterest1);
    m_store->setString(kLoanCalculatorAmount2, values.amount2);
    m_store->setString(kLoanCalculatorTermMonth2, values.termMonth2);
    m_store->setString(kLoanCalculatorAnnualInterest2, values.annualInterest2);
    m_store->setString(kLCDefaultsLastCurrencySymbol, currencySymbol);
    m_store->setString(kLCDefaultsLastLocale, DeviceContext::current().localeId());
}

// Commits what the page writers set; without a store, nothing is kept.
void LoanCalculatorPreferences::save() {
    if (m_store != nullptr) {
        m_store->synchronize();
    }
}

// kLCDefaultsLastLocale gets no registered default, so nothing fills it before a page writer runs;
// without a store this returns empty.
std::string LoanCalculatorPreferences::lastLocale() const {
    return m_store != nullptr ? m_store->stringForKey(kLCDefaultsLastLocale) : std::string();
}

// False without a store; the registered default text for this key is "NO".
bool LoanCalculatorPreferences::fileTypeCSV() const {
    return m_store != nullptr && m_store->boolForKey(kLoanCalculatorFileTypeCSV);
}

// Each single-setting setter synchronizes immediately, unlike the page writers.
void LoanCalculatorPreferences::setFileTypeCSV(bool csv) {
    if (m_store != nullptr) {
        m_store->setBool(kLoanCalculatorFileTypeCSV, csv);
        m_store->synchronize();
    }
}

// False without a store, although the registered default text is "YES".
bool LoanCalculatorPreferences::showHelpOnIdle() const {
    return m_store != nullptr && m_store->boolForKey(kLoanCalculatorShowHelpOnIdle);
}

void LoanCalculatorPreferences::setShowHelpOnIdle(bool show) {
    if (m_store != nullptr) {
        m_store->setBool(kLoanCalculatorShowHelpOnIdle, show);
        m_store->synchronize();
    }
}

// 0 without a store, the same as the registered default.
std::int64_t LoanCalculatorPreferences::lastView() const {
    return m_store != nullptr ? m_store->integerForKey(kLCDefaultsLastView) : 0;
}

void LoanCalculatorPreferences::setLastView(std::int64_t view) {
    if (m_store != nullptr) {
        m_store->setInteger(kLCDefaultsLastView, view);
        m_store->synchronize();
    }
}

// Empty without a store, the same as the registered default.
std::string LoanCalculatorPreferences::emailAddress() const {
    return m_store != nullptr ? m_store->stringForKey(kLCDefaultsEmailAddress) : std::string();
}

void LoanCalculatorPreferences::setEmailAddress(const std::string& address) {
    if (m_store != nullptr) {
        m_store->setString(kLCDefaultsEmailAddress, address);
        m_store->synchronize();
    }
}

// kDefaultUseShakeToAllClear is not among the keys registered here; without a store the result is
// false.
bool LoanCalculatorPreferences::useShakeToAllClear() const {
    return m_store != nullptr && m_store->boolForKey(kDefaultUseShakeToAllClear);
}

} // namespace vantro
