// Korean/Chinese lunisolar calendar for the lunar years 1900 to 2043.
//
// Table driven: one row of twelve month codes per lunar year (1899..2043) gives each month's length and
// the leap month that follows it. The years are laid out on the day line once, at compile time, from the
// first of four anchor days (lunar 1899-12-01 is 1900-01-01); a conversion is then a few look-ups, and
// gives what walking day by day from the anchor that serves the input year gives.
//
//     solarToLunar(2010, 2, 14);          // {2010, 1, 1}
//     lunarToSolar(2020, 4, 1, true);     // 2020-05-23 (the leap fourth month)
#pragma once

#include "CalendarDay.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace vantro {

// A lunar date: year, month and day without a leap mark. It is carried and formatted like a Gregorian
// date with the same numbers (lunar 2010-08-15 shows as "Aug 15, 2010").
struct LunarDate {
    int year;
    int month;
    int day;
    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// Solar (Gregorian) year, month, day → lunar date; none for a day that does not exist or lies outside
// 1900-01-01 .. 2043-12-31.
std::optional<LunarDate> solarToLunar(int year, int month, int day);

// Lunar year, month, day (in the leap month of that number when `leapMonth`) → solar day; none for a
// lunar date that does not exist or lies outside the lunar years 1900..2043.
std::optional<Day> lunarToSolar(int year, int month, int day, bool leapMonth);

// The same lunar date in the Chinese calendar, which reckons its days in China time (UTC+8 since 1929,
// Beijing local time before) where the table reckons in Korea time: the table's month, except for the
// months listed in the source whose first day falls a day or a month earlier in China (a new moon in
// the last hour before midnight in Beijing, or a leap month after another month: 2012 and 2017). A
// listed month has days 1 to 29 here. None where lunarToSolar gives none.
std::optional<Day> chineseLunarToSolar(int year, int month, int day);

// The combined operation: type 1 converts solar to lunar, type 2 lunar to solar (the leap flag is used by
// type 2 only). The result is a day whose year, month and day are the converted numbers; any other type
// gives none.
std::optional<DayFields> lunarCalcWithComponents(int year, int month, int day, int type, bool leapMonth);

namespace detail {
// The month codes of the lunar years 1899..2043 (row = year - 1899; column = month - 1):
// 1 = 29 days, 2 = 30 days; 3, 4, 5, 6 = 29, 29, 30, 30 days followed by a leap month of the same number
// of 29, 30, 29, 30 days.
extern const std::array<std::array<std::int32_t, 12>, 145> lunarMonthTable;
} // namespace detail

} // namespace vantro
