// Everything the date calculator keeps in the preference store, in one place.
//
// The nine keys are registered each time the calculator opens, with "now" (the moment of registration)
// for the dates, so a date never stored reads as that moment. Directions and the leap switch are
// stored as "YES" / "NO". Without a store (a null pointer) reads give the registered values and writes
// go nowhere.
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Settings/AppPreferenceKeys.hpp"

#include <cstdint>
#include <string>

namespace vantro {

class PreferenceStore;

inline constexpr const char* DateCalculatorFirstDateForBetweenDates =
    "DateCalculatorFirstDateForBetweenDates";
inline constexpr const char* DateCalculatorSecondDateForBetweenDates =
    "DateCalculatorSecondDateForBetweenDates";
inline constexpr const char* DateCalculatorBaseDateForAddingDays = "DateCalculatorBaseDateForAddingDays";
inline constexpr const char* DateCalculatorDaysForAddingDays = "DateCalculatorDaysForAddingDays";
inline constexpr const char* DateCalculatorBaseDateForDayOfYear = "DateCalculatorBaseDateForDayOfYear";
inline constexpr const char* DateCalculatorBaseDateForLunarSolar = "DateCalculatorBaseDateForLunarSolar";
inline constexpr const char* DateCalculatorSolurLunarForLunarSolar =
    "DateCalculatorSolurLunarForLunarSolar"; // sic: stored so
inline constexpr const char* DateCalculatorLeapmonthForLunarSolar = "DateCalculatorLeapmonthForLunarSolar";
inline constexpr const char* kDefaultLastViewDateCalc = "kDefaultLastViewDateCalc";
// The locale the days text was shown in ("en_US"), so that "1,000" reads as a thousand in de_DE later.
inline constexpr const char* kDateCalcDefaultsLastLocale = "kDateCalcDefaultsLastLocale";

class DateCalcPreferences {
public:
    explicit DateCalcPreferences(PreferenceStore* store) : m_store(store) {}

    // Registers the nine defaults one by one (dates as `now`) and synchronizes.
    void registerDefaultValue(Instant now);

    // A stored date, else the registered moment; a value of another kind reads as the registered moment.
    Instant date(const char* key) const;
    // The days text as stored, shown in the device's locale style.
    std::string daysText() const;
    bool solarToLunar() const;
    bool leapMonth() const;
    // The page shown last, 0 to 3 (a stored value out of range reads as 0).
    int lastView() const;
    bool useShakeToAllClear() const;

    void setDate(const char* key, Instant date);
    void setDaysText(const std::string& text);
    void setSolarToLunar(bool solarToLunar);
    void setLeapMonth(bool on);
    void setLastView(int index);
    void synchronize();

private:
    PreferenceStore* m_store;
    Instant m_registered;
};

} // namespace vantro
