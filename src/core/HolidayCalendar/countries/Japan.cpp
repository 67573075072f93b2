// Japan (catalogue index 36, code "JP").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace japan {

// The equinox days are the days of the equinoxes in Japan time. For 1980-2099 the day of the month is
// floor(base + 0.242194 * n) - floor(n / 4) with n = Y - 1980 (base 20.8431 in March, 23.2488 in
// September); other years keep 20 March and 23 September.
int equinoxDay(int year, int base, int fallback) {
    if (year < 1980 || year > 2099) {
        return fallback;
    }
    const int n = year - 1980;
    return (base + 242194 * n) / 1000000 - n / 4;
}

std::optional<Day> vernalEquinox(int year) {
    return makeDay(year, Mar, equinoxDay(year, 20843100, 20));
}

std::optional<Day> autumnalEquinox(int year) {
    return makeDay(year, Sep, equinoxDay(year, 23248800, 23));
}

// A holiday on a Sunday is made up on the next day that is no holiday (Act on National Holidays,
// Article 3.2): the Monday, or 6 May after a Sunday in Golden Week.
Day substituteDay(Day day) {
    if (weekdayOf(day) != Sun) {
        return day;
    }
    const DayFields d = fieldsOf(day);
    if (d.month == May && d.day >= 3 && d.day <= 5) {
        return makeDay(d.year, May, 6);
    }
    return addDays(day, 1);
}

constexpr Rule substituted(Rule rule) {
    rule.pair = true;
    rule.move = &substituteDay;
    return rule;
}

// Mountain Day, 11 August from 2016; the Olympic special measures act moved it to 10 August 2020 and
// 8 August 2021.
std::optional<Day> mountainDay(int year) {
    const int day = year == 2020 ? 10 : year == 2021 ? 8 : 11;
    return makeDay(year, Aug, day);
}

// The same act moved Marine Day and Sports Day next to the opening of the games in 2020 and 2021.
std::optional<Day> marineDay(int year) {
    if (year == 2020 || year == 2021) {
        return makeDay(year, Jul, year == 2020 ? 23 : 22);
    }
    return nthWeekday(Mon, 3, Jul, year);
}

std::optional<Day> sportsDay(int year) {
    if (year == 2020 || year == 2021) {
        return makeDay(year, Jul, year == 2020 ? 24 : 23);
    }
    return nthWeekday(Mon, 2, Oct, year);
}

// A day between two holidays is a holiday too (Act on National Holidays, Article 3.3): in September
// when the autumnal equinox falls two days after Respect-for-the-Aged Day.
std::optional<Day> citizensHoliday(int year) {
    const Day aged = nthWeekday(Mon, 3, Sep, year);
    const Day equinox = *autumnalEquinox(year);
    if (addDays(aged, 2) != equinox) {
        return std::nullopt;
    }
    return addDays(aged, 1);
}

// The substitute holidays are followed from 2013 on; earlier years keep the stored table.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    {"New Year's day", substituted(fixed(1, Jan)), yearsFrom(2013)},
    {"Coming-of-Age Day", nth(2, Mon, Jan)},
    {"National Foundation Day", fixed(11, Feb), yearsUntil(2012)},
    {"National Foundation Day", substituted(fixed(11, Feb)), yearsFrom(2013)},
    // Act on National Holidays as amended in 2017: the Emperor's Birthday is 23 February from 2020.
    {"The Emperor's Birthday", substituted(fixed(23, Feb)), yearsFrom(2020)},
    {"Vernal Equinox", custom(&vernalEquinox), yearsUntil(2012)},
    {"Vernal Equinox", substituted(custom(&vernalEquinox)), yearsFrom(2013)},
    {"Shōwa Day", fixed(29, Apr), yearsUntil(2012)},
    {"Shōwa Day", substituted(fixed(29, Apr)), yearsFrom(2013)},
    {"Constitution Day", fixed(3, May), yearsUntil(2012)},
    {"Constitution Day", substituted(fixed(3, May)), yearsFrom(2013)},
    {"Greenery Day", fixed(4, May), yearsUntil(2012)},
    {"Greenery Day", substituted(fixed(4, May)), yearsFrom(2013)},
    {"Children's Day", fixed(5, May), yearsUntil(2012)},
    {"Children's Day", substituted(fixed(5, May)), yearsFrom(2013)},
    {"Marine Day", nth(3, Mon, Jul), yearsUntil(2019)},
    {"Marine Day", custom(&marineDay), yearsFrom(2020)},
    // Act on National Holidays as amended in 2014: Mountain Day from 2016.
    {"Mountain Day", substituted(custom(&mountainDay)), yearsFrom(2016)},
    {"Respect-for-the-Aged Day", nth(3, Mon, Sep)},
    {"Citizens' Holiday", custom(&citizensHoliday), yearsFrom(2013)},
    {"Autumnal Equinox", custom(&autumnalEquinox), yearsUntil(2012)},
    {"Autumnal Equinox", substituted(custom(&autumnalEquinox)), yearsFrom(2013)},
    // Health and Sports Day is Sports Day from 2020 (Act on National Holidays as amended in 2018).
    {"Health and Sports Day", nth(2, Mon, Oct), yearsUntil(2019)},
    {"Sports Day", custom(&sportsDay), yearsFrom(2020)},
    {"Culture Day", fixed(3, Nov), yearsUntil(2012)},
    {"Culture Day", substituted(fixed(3, Nov)), yearsFrom(2013)},
    {"Labor Thanksgiving Day", fixed(23, Nov), yearsUntil(2012)},
    {"Labor Thanksgiving Day", substituted(fixed(23, Nov)), yearsFrom(2013)},
    // 23 December was the Emperor's Birthday until 2018 (Act on National Holidays as amended in 2017).
    {"The Emperor's Birthday", fixed(23, Dec), yearsUntil(2012)},
    {"The Emperor's Birthday", substituted(fixed(23, Dec)), yearsBetween(2013, 2018)},
};

} // namespace japan

std::span<const HolidayRow> JapaneseHolidays() {
    return japan::kRows;
}

} // namespace vantro::holidays
