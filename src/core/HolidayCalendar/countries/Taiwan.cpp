// Taiwan (catalogue index 76, code "TW").
#include "Common/Calendar/LunarCalendar.hpp"
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"
#include "HolidayCalendar/countries/SolarTerms.hpp"

namespace vantro::holidays {
namespace taiwan {

std::optional<Day> qingmingDay(int year) {
    return qingming(year);
}

// The Spring Festival's days (from the eve, and from 2026 the day before the eve, to the third day) that
// fall on a Saturday or a Sunday are made up by as many weekdays after the third day.
std::optional<Day> springFestivalMakeUp(int year, int which) {
    const std::optional<Day> newYear = chineseLunarToSolar(year, 1, 1);
    if (!newYear) {
        return std::nullopt;
    }
    int weekendDays = 0;
    for (int offset = year >= 2026 ? -2 : -1; offset <= 2; ++offset) {
        const int weekday = weekdayOf(addDays(*newYear, offset));
        weekendDays += (weekday == Sat || weekday == Sun) ? 1 : 0;
    }
    if (which > weekendDays) {
        return std::nullopt;
    }
    Day day = addDays(*newYear, 2);
    for (int found = 0; found < which;) {
        day = addDays(day, 1);
        found += (weekdayOf(day) != Sat && weekdayOf(day) != Sun) ? 1 : 0;
    }
    return day;
}
std::optional<Day> firstMakeUpDay(int year) {
    return springFestivalMakeUp(year, 1);
}
std::optional<Day> secondMakeUpDay(int year) {
    return springFestivalMakeUp(year, 2);
}
std::optional<Day> thirdMakeUpDay(int year) {
    return springFestivalMakeUp(year, 3);
}

// Children's Day on the day of Tomb Sweeping Day is kept on the day before, or on the day after when
// that day is a Thursday or a Monday; on a weekend both are kept on the weekdays before (2020: Thursday,
// 2021: Friday). Otherwise the weekend rule.
Day childrensDayKept(Day day) {
    if (day != qingming(fieldsOf(day).year)) {
        return weekendToNearestWeekday(day);
    }
    switch (weekdayOf(day)) {
    case Mon:
    case Thu:
        return addDays(day, 1);
    case Sat:
    case Sun:
        return addDays(day, -2);
    default:
        return addDays(day, -1);
    }
}

// Rows kept by the substitute rule from 2013: a holiday on a Saturday is kept on the Friday before, one
// on a Sunday on the Monday after, with the day itself as the actual date.
constexpr Rule kept(Rule rule) {
    return keptOn(rule, &weekendToNearestWeekday);
}

constexpr HolidayRow kRows[] = {
    {"Founding Day", fixed(1, Jan), yearsUntil(2012)},
    // Implementation Rules for Commemorative Days and Holidays: a holiday on a Saturday is kept on the
    // Friday before, one on a Sunday on the Monday after; followed from 2013. A Saturday 1 January of
    // the next year is kept on 31 December.
    {"Founding Day", keptOn(fixed(1, Jan), &newYearToNextMonday), yearsFrom(2013)},
    {"Founding Day", kept(custom(&nextNewYearOnASaturday)), yearsFrom(2013)},
    {"The Chinese New Year", chineseLunar(1, 1)},
    {"The Chinese New Year's Eve", chineseLunar(1, 1).plus(-1)},
    // Act on the Implementation of Commemorative Days and Holidays (2025): the day before the eve is a
    // holiday too, from the Spring Festival of 2026.
    {"The day before the Chinese New Year's Eve", chineseLunar(1, 1).plus(-2), yearsFrom(2026)},
    // Implementation Rules for Commemorative Days and Holidays: the Spring Festival runs from the eve to
    // the third day; listed from 2013. Its days on a weekend are made up after the third day.
    {"The Chinese New Year (2nd day)", chineseLunar(1, 2), yearsFrom(2013)},
    {"The Chinese New Year (3rd day)", chineseLunar(1, 3), yearsFrom(2013)},
    {"Substitute holiday (Chinese New Year)", custom(&firstMakeUpDay), yearsFrom(2013)},
    {"Substitute holiday (Chinese New Year)", custom(&secondMakeUpDay), yearsFrom(2013)},
    {"Substitute holiday (Chinese New Year)", custom(&thirdMakeUpDay), yearsFrom(2013)},
    {"Peace Memorial Day", fixed(28, Feb), yearsUntil(2012)},
    {"Peace Memorial Day", kept(fixed(28, Feb)), yearsFrom(2013)},
    {"Qingming Festival(Tomb Sweeping Day)", fixed(5, Apr), yearsUntil(2012)},
    // The same rules: Tomb Sweeping Day is the day of the Qingming solar term (4 or 5 April), and
    // Children's Day (4 April) is a holiday again from 2011; both followed from 2013.
    {"Qingming Festival(Tomb Sweeping Day)", kept(custom(&qingmingDay)), yearsFrom(2013)},
    {"Children's Day", keptOn(fixed(4, Apr), &childrensDayKept), yearsFrom(2013)},
    {"Double Tenth Day", fixed(10, Oct), yearsUntil(2012)},
    {"Double Tenth Day", kept(fixed(10, Oct)), yearsFrom(2013)},
    {"Dragon Boat Festival", chineseLunar(5, 5), yearsUntil(2012)},
    {"Dragon Boat Festival", kept(chineseLunar(5, 5)), yearsFrom(2013)},
    {"Mid-Autumn Festival", chineseLunar(8, 15), yearsUntil(2012)},
    {"Mid-Autumn Festival", kept(chineseLunar(8, 15)), yearsFrom(2013)},
    // Act on the Implementation of Commemorative Days and Holidays (2025): Confucius' Birthday (Teachers'
    // Day), Taiwan Retrocession Day and Constitution Day are holidays again, from 2025.
    {"Teacher's Day", kept(fixed(28, Sep)), yearsFrom(2025)},
    {"Taiwan Retrocession Day", kept(fixed(25, Oct)), yearsFrom(2025)},
    {"Constitution Day", kept(fixed(25, Dec)), yearsFrom(2025)},
};

} // namespace taiwan

std::span<const HolidayRow> TaiwanHolidays() {
    return taiwan::kRows;
}

} // namespace vantro::holidays
