/*
 * Stores and reads the date calculator's settings through the preference store. Every method
 * tolerates a null store: reads fall back to the moment registered last or to fixed defaults, and
 * writes are dropped. Directions and the leap flag are written as "YES"/"NO" strings and read back
 * with boolForKey. The days text is saved together with the locale it was shown in, so a later
 * read can convert it to the current locale.
 */
#include "DateCalcPreferences.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/CommonUI.hpp"

namespace vantro {
namespace {

const char* yesNo(bool value) {
    return value ? "YES" : "NO";
}

} // namespace

void DateCalcPreferences::registerDefaultValue(Instant now) {
    // Kept even without a store, because date() answers with it when no stored date exists.
    m_registered = now;
    if (m_store == nullptr) {
        return;
    }
    m_store->registerDefault(DateCalculatorFirstDateForBetweenDates, now);
    m_store->registerDefault(DateCalculatorSecondDateForBetweenDates, now);
    m_store->registerDefault(DateCalculatorBaseDateForAddingDays, now);
    m_store->registerDefault(DateCalculatorDaysForAddingDays, "0");
    m_store->registerDefault(DateCalculatorBaseDateForDayOfYear, now);
    m_store->registerDefault(DateCalculatorBaseDateForLunarSolar, now);
    m_store->registerDefault(DateCalculatorSolurLunarForLunarSolar, "YES");
    m_store->registerDefault(DateCalculatorLeapmonthForLunarSolar, "NO");
    // A last view of 0 means the Between page.
    m_store->registerDefault(kDefaultLastViewDateCalc, 0);
    m_store->synchronize();
}

Instant DateCalcPreferences::date(const char* key) const {
    if (m_store == nullptr) {
        return m_registered;
    }
    // A key with no stored date reads as the moment of the latest registration.
    return m_store->dateForKey(key).value_or(m_registered);
}

std::string DateCalcPreferences::daysText() const {
    if (m_store == nullptr) {
        return "0";
    }
    // The saved text is converted from the locale it was saved in, for example "1,000" saved in
    // en_US.
    return relocalizedNumberText(m_store->stringForKey(DateCalculatorDaysForAddingDays),
                                 m_store->stringForKey(kDateCalcDefaultsLastLocale));
}

bool DateCalcPreferences::solarToLunar() const {
    // With no store the direction is solar to lunar, matching the registered "YES".
    return m_store == nullptr || m_store->boolForKey(DateCalculatorSolurLunarForLunarSolar);
}

bool DateCalcPreferences::leapMonth() const {
    return m_store != nullptr && m_store->boolForKey(DateCalculatorLeapmonthForLunarSolar);
}

int DateCalcPreferences::lastView() const {
    const std::int64_t index = m_store != nullptr ? m_store->integerForKey(kDefaultLastViewDateCalc) : 0;
    // Only 0 to 3, one per page, is accepted. A negative or larger stored value gives 0.
    return index >= 0 && index <= 3 ? static_cast<int>(index) : 0;
}

bool DateCalcPreferences::useShakeToAllClear() const {
    return m_store != nullptr && m_store->boolForKey(kDefaultUseShakeToAllClear);
}

void DateCalcPreferences::setDate(const char* key, Instant date) {
    if (m_store != nullptr) {
        m_store->setDate(key, date);
    }
}

void DateCalcPreferences::setDaysText(const std::string& text) {
    if (m_store != nullptr) {
        m_store->setString(DateCalculatorDaysForAddingDays, text);
        // The current locale is written with every days text so daysText can convert it later.
        m_store->setString(kDateCalcDefaultsLastLocale, DeviceContext::current().localeId());
    }
}

void DateCalcPreferences::setSolarToLunar(bool solarToLunar) {
    if (m_store != nullptr) {
        m_store->setString(DateCalculatorSolurLunarForLunarSolar, yesNo(solarToLunar));
    }
}

void DateCalcPreferences::setLeapMonth(bool on) {
    if (m_store != nullptr) {
        m_store->setString(DateCalculatorLeapmonthForLunarSolar, yesNo(on));
    }
}

void DateCalcPreferences::setLastView(int index) {
    if (m_store != nullptr) {
        m_store->setInteger(kDefaultLastViewDateCalc, index);
        // The last page is flushed at once; the other setters leave the flush to synchronize.
        m_store->synchronize();
    }
}

void DateCalcPreferences::synchronize() {
    if (m_store != nullptr) {
        m_store->synchronize();
    }
}

} // namespace vantro
