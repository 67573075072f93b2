// Republic of Korea (catalogue index 64, code "KR").
#include "HolidayCalendar/NationalHolidays.hpp"
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace korea {

// A holiday on a Saturday or Sunday is made up on the Monday after.
Day weekendToMonday(Day day) {
    switch (weekdayOf(day)) {
    case Sat:
        return addDays(day, 2);
    case Sun:
        return addDays(day, 1);
    default:
        return day;
    }
}

constexpr Rule substituted(Rule rule) {
    rule.pair = true;
    rule.move = &weekendToMonday;
    return rule;
}

bool nationalDay(Day day) {
    const DayFields d = fieldsOf(day);
    return (d.month == Oct && (d.day == 3 || d.day == 9));
}

// The substitute day of a three-day feast (the day before, the day, the day after): owed when one of the
// three days is a Sunday or another holiday, given on the first working day after the three.
std::optional<Day> feastSubstitute(std::optional<Day> feast) {
    if (!feast) {
        return std::nullopt;
    }
    bool owed = false;
    for (int i = -1; i <= 1; ++i) {
        const Day d = addDays(*feast, i);
        owed = owed || weekdayOf(d) == Sun || nationalDay(d);
    }
    if (!owed) {
        return std::nullopt;
    }
    Day d = addDays(*feast, 2);
    while (weekdayOf(d) == Sat || weekdayOf(d) == Sun || nationalDay(d)) {
        d = addDays(d, 1);
    }
    return d;
}

std::optional<Day> seollalSubstitute(int year) {
    return feastSubstitute(NationalHolidays::lunarDateWithSolarDay(1, 1, year));
}

std::optional<Day> chuseokSubstitute(int year) {
    return feastSubstitute(NationalHolidays::lunarDateWithSolarDay(15, 8, year));
}

// Regulation on Holidays of Government Offices as amended in 2013: Children's Day on the day of another
// holiday (Buddha's Birthday) is made up on the next working day.
std::optional<Day> childrensDaySubstitute(int year) {
    const Day childrensDay = makeDay(year, May, 5);
    const std::optional<Day> buddhasBirthday = NationalHolidays::lunarDateWithSolarDay(8, 4, year);
    if (!buddhasBirthday || *buddhasBirthday != childrensDay || weekdayOf(childrensDay) == Sat ||
        weekdayOf(childrensDay) == Sun) {
        return std::nullopt;
    }
    return addDays(childrensDay, weekdayOf(childrensDay) == Fri ? 3 : 1);
}

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Seollal and Chuseok are holidays of three days (Regulation on Holidays of Government Offices, 1989);
    // the days before and after are listed from 2013, earlier years keep the stored table.
    {"Seol-nal (day before)", lunar(1, 1).plus(-1), yearsFrom(2013)},
    {"Seol-nal(New Year)", lunar(1, 1)},
    {"Seol-nal (day after)", lunar(1, 1).plus(1), yearsFrom(2013)},
    // Substitute holidays (amended Regulation, 2013, in force 2014): for Seollal and Chuseok, and for
    // Children's Day on a weekend.
    {"Substitute holiday (Seol-nal)", custom(&seollalSubstitute), yearsFrom(2014)},
    {"Independence Movement Day", fixed(1, Mar), yearsUntil(2020)},
    // Act on Public Holidays (2021): the national days on a weekend are made up on the Monday after.
    {"Independence Movement Day", substituted(fixed(1, Mar)), yearsFrom(2021)},
    {"Children's Day", fixed(5, May), yearsUntil(2013)},
    {"Children's Day", substituted(fixed(5, May)), yearsFrom(2014)},
    {"Substitute holiday (Children's Day)", custom(&childrensDaySubstitute), yearsFrom(2014)},
    {"Buddha's Birthday", lunar(4, 8), yearsUntil(2022)},
    // Amended Regulation (2023): Buddha's Birthday and Christmas Day get substitute holidays too.
    {"Buddha's Birthday", substituted(lunar(4, 8)), yearsFrom(2023)},
    {"Memorial Day", fixed(6, Jun)},
    {"Constitution Day", fixed(17, Jul), yearsUntil(2025)},
    // Act on Public Holidays as amended in 2025: Constitution Day is a public holiday again from 2026, made
    // up on the Monday after when it falls on a weekend.
    {"Constitution Day", substituted(fixed(17, Jul)), yearsFrom(2026)},
    {"Liberation Day", fixed(15, Aug), yearsUntil(2020)},
    {"Liberation Day", substituted(fixed(15, Aug)), yearsFrom(2021)},
    {"Foundation Day", fixed(3, Oct), yearsUntil(2020)},
    {"Foundation Day", substituted(fixed(3, Oct)), yearsFrom(2021)},
    // Hangul Day is a holiday again from 2013 (amended Regulation, 2012).
    {"Hangul Day", fixed(9, Oct), yearsBetween(2013, 2020)},
    {"Hangul Day", substituted(fixed(9, Oct)), yearsFrom(2021)},
    {"Harvest Moon Festival (day before)", lunar(8, 15).plus(-1), yearsFrom(2013)},
    {"Harvest Moon Festival", lunar(8, 15)},
    {"Harvest Moon Festival (day after)", lunar(8, 15).plus(1), yearsFrom(2013)},
    {"Substitute holiday (Harvest Moon Festival)", custom(&chuseokSubstitute), yearsFrom(2014)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2022)},
    {"Christmas Day", substituted(fixed(25, Dec)), yearsFrom(2023)},
};

} // namespace korea

std::span<const HolidayRow> KoreanHolidays() {
    return korea::kRows;
}

} // namespace vantro::holidays
