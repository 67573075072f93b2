// Rules that more than one country's table uses and no rule kind expresses.
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "HolidayCalendar/HolidayRule.hpp"

#include <optional>

namespace vantro::holidays {

// The first Saturday on or after the given day.
inline Day saturdayOnOrAfter(int year, int month, int day) {
    const Day start = makeDay(year, month, day);
    return addDays(start, (Sat - weekdayOf(start)) % 7);
}

// Nordic Midsummer's Day: the Saturday from 20 to 26 June.
inline std::optional<Day> nordicMidsummersDay(int year) {
    return saturdayOnOrAfter(year, Jun, 20);
}

// Nordic All Saints' Day: the Saturday from 31 October to 6 November.
inline std::optional<Day> nordicAllSaintsDay(int year) {
    return saturdayOnOrAfter(year, Oct, 31);
}

// The Monday rule of movable holidays (Argentina, Dominican Republic): Tuesday and Wednesday go back to
// the Monday before, Thursday and Friday on to the Monday after; Saturday, Sunday and Monday stay.
inline Day movedToMonday(Day day) {
    switch (weekdayOf(day)) {
    case Tue:
        return addDays(day, -1);
    case Wed:
        return addDays(day, -2);
    case Thu:
        return addDays(day, 4);
    case Fri:
        return addDays(day, 3);
    default:
        return day;
    }
}

// A fixed day under the Monday rule, as a row's custom rule: movedToMondayRule<12, Oct>.
template <int DayOfMonth, int MonthOfYear>
std::optional<Day> movedToMondayRule(int year) {
    return movedToMonday(makeDay(year, MonthOfYear, DayOfMonth));
}

// Substitute days: a holiday's observed date moved by a country's rule, listed with the unshifted date
// as its actual one (keptOn(chineseLunar(9, 9), &sundayToNextMonday)).
constexpr Rule keptOn(Rule rule, ObservanceMove move) {
    rule.pair = true;
    rule.move = move;
    return rule;
}

// A holiday on a Sunday is kept on the Monday after.
inline Day sundayToNextMonday(Day day) {
    return weekdayOf(day) == Sun ? addDays(day, 1) : day;
}

// A holiday on a Saturday or a Sunday is kept on the Monday after.
inline Day weekendToNextMonday(Day day) {
    switch (weekdayOf(day)) {
    case Sat:
        return addDays(day, 2);
    case Sun:
        return addDays(day, 1);
    default:
        return day;
    }
}

// A holiday on a Saturday is kept on the Friday before, one on a Sunday on the Monday after.
inline Day weekendToNearestWeekday(Day day) {
    switch (weekdayOf(day)) {
    case Sat:
        return addDays(day, -1);
    case Sun:
        return addDays(day, 1);
    default:
        return day;
    }
}

// 1 January under that rule within its own year: on a Sunday kept on the Monday after; a Saturday stays
// (its Friday lies in the year before, listed there by nextNewYearOnASaturday).
inline Day newYearToNextMonday(Day day) {
    return sundayToNextMonday(day);
}

// The next year's 1 January when it falls on a Saturday, as the row of the year before: with
// keptOn(..., &weekendToNearestWeekday) it is kept on 31 December of this year, its actual date
// the 1 January after.
inline std::optional<Day> nextNewYearOnASaturday(int year) {
    const Day day = makeDay(year + 1, Jan, 1);
    if (weekdayOf(day) != Sat) {
        return std::nullopt;
    }
    return day;
}

} // namespace vantro::holidays
