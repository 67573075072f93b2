// Dominican Republic (catalogue index 15, code "DO").
#include "Common/CalendarDay.hpp"
#include "HolidayCalendar/countries/Countries.hpp"

#include <optional>

namespace vantro::holidays {
namespace {

// Movable holidays: Tuesday and Wednesday go back to the Monday before, Thursday and Friday on to the
// Monday after; Saturday, Sunday and Monday stay.
Day movedToMonday(Day day) {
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

// Epiphany, 6 January, under the Monday rule.
std::optional<Day> epiphany(int year) {
    return movedToMonday(makeDay(year, Jan, 6));
}

// Duarte's birthday, 26 January, under the Monday rule.
std::optional<Day> duartesDay(int year) {
    return movedToMonday(makeDay(year, Jan, 26));
}

// Labour Day, 1 May, under the Monday rule.
std::optional<Day> labourDay(int year) {
    return movedToMonday(makeDay(year, May, 1));
}

// Constitution Day, 6 November, under the Monday rule.
std::optional<Day> constitutionDay(int year) {
    return movedToMonday(makeDay(year, Nov, 6));
}

const HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Catholic day of the Epiphany", custom(&epiphany)},
    {"Dia de la Altagracia(Patroness Day)", fixed(21, Jan)},
    {"Duarte's Day", custom(&duartesDay)},
    // Independence Day is 27 February.
    {"Independence Day", fixed(27, Feb)},
    {"Holy Week", easter(-7)},
    {"Good Friday", easter(-2)},
    {"Labour Day", custom(&labourDay)},
    {"Catholic Corpus Christi", easter(+60)},
    {"Restoration Day", fixed(16, Aug)},
    {"Virgen de las Mercedes(A Patroness Day)", fixed(24, Sep)},
    {"Constitution Day", custom(&constitutionDay)},
    // Christmas is 25 December.
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace

std::span<const HolidayRow> DominicanRepublicHolidays() {
    return kRows;
}

} // namespace vantro::holidays
