// Rules that more than one country's table uses and no rule kind expresses.
#pragma once

#include "Common/CalendarDay.hpp"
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

} // namespace vantro::holidays
