// The day arithmetic of the date calculator, shared by its screen and `vantro-cli date`.
//
// Every result stays within the years 1 to 9999; a sum beyond them is no date at all (none), never a
// wrapped one, and the screen shows it as "-".
//
//     daysBetweenDates(makeDay(2010, 1, 1), makeDay(2009, 12, 31));   // -1
//     addDaysInRange(makeDay(2010, 1, 1), 1000);                       // 2012-09-27
//     weekdayName(makeDay(2010, 1, 1));                                // "Friday" in en_US
//     daysFromText("-1,000");                                          // -1000 in en_US
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vantro {

inline constexpr int kDateCalcFirstYear = 1;
inline constexpr int kDateCalcLastYear = 9999;

// Whether the day lies within the years 1 to 9999.
bool isDayInRange(Day day);

// Calendar days from `from` to `to`, signed; the first day is not counted (Jan 1 → Jan 2 is 1).
long long daysBetweenDates(Day from, Day to);

// `base` plus `days` calendar days; none when the sum falls outside the years 1 to 9999.
std::optional<Day> addDaysInRange(Day base, long long days);

// The full weekday name in the device's locale (the date pattern "EEEE").
std::string weekdayName(Day day);

// A day count in the locale's decimal style with grouping separators ("-1,000").
std::string formatDayCount(long long days);

// A days field as shown (locale digits, grouping and decimal separators) → the plain number text the
// keypad edits ("-1,000" → "-1000"): digits become ASCII, the decimal separator ".", the minus "-",
// grouping separators go.
std::string plainDaysText(std::string_view shown);

// A plain whole number text as the keypad makes it → the locale's decimal style with grouping, digit for
// digit however long it is ("12345" → "12,345"); other texts go through the shared decimal formatting.
std::string groupedDaysText(const std::string& plain);

// The leading whole number of a days field (shown or plain; sign included, a fraction cut, 0 without a
// number); none when it is beyond any day count the calendar can take.
std::optional<long long> daysFromText(std::string_view text);

} // namespace vantro
