// Chile (catalogue index 9, code "CL").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace chile {

// The day of the June solstice in Chile's winter time (UTC-4); 2021 is the day the law itself gave.
constexpr YearDate kIndigenousPeoples[] = {
    {2021, Jun, 21}, {2022, Jun, 21}, {2023, Jun, 21}, {2024, Jun, 20}, {2025, Jun, 20}, {2026, Jun, 21},
    {2027, Jun, 21}, {2028, Jun, 20}, {2029, Jun, 20}, {2030, Jun, 21}, {2031, Jun, 21}, {2032, Jun, 20},
    {2033, Jun, 20}, {2034, Jun, 21}, {2035, Jun, 21}, {2036, Jun, 20}, {2037, Jun, 20}, {2038, Jun, 21},
    {2039, Jun, 21}, {2040, Jun, 20}, {2041, Jun, 20}, {2042, Jun, 21}, {2043, Jun, 21}, {2044, Jun, 20},
    {2045, Jun, 20}, {2046, Jun, 21}, {2047, Jun, 21}, {2048, Jun, 20}, {2049, Jun, 20}, {2050, Jun, 20},
};

// Law 19.668 (2000): a holiday on a Tuesday, Wednesday or Thursday is kept on the Monday of that week,
// one on a Friday on the Monday after.
std::optional<Day> mondayOfTheWeek(Day day) {
    switch (weekdayOf(day)) {
    case Tue:
    case Wed:
    case Thu:
        return addDays(day, -(weekdayOf(day) - Mon));
    case Fri:
        return addDays(day, 3);
    default:
        return day;
    }
}
template <int DayOfMonth, int MonthOfYear>
std::optional<Day> mondayRule(int year) {
    return mondayOfTheWeek(makeDay(year, MonthOfYear, DayOfMonth));
}

// Reformation Day (Law 20.299, 2008) on a Tuesday is kept on the Friday before, on a Wednesday on the
// Friday after (as in 2017 and 2018); followed from 2013.
std::optional<Day> reformationDay(int year) {
    const Day day = makeDay(year, Oct, 31);
    switch (weekdayOf(day)) {
    case Tue:
        return addDays(day, -4);
    case Wed:
        return addDays(day, 2);
    default:
        return day;
    }
}

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Labor Day", fixed(1, May)},
    {"Navy Day", fixed(21, May)},
    // Law 21.357 (2021): the National Day of Indigenous Peoples on the winter
    // solstice, the day each year's decree names.
    {"National Day of Indigenous Peoples", byYear(kIndigenousPeoples)},
    {"Saint Peter and Saint Paul", fixed(29, Jun), yearsUntil(2012)},
    // Law 19.668 (2000): Saint Peter and Saint Paul and Columbus Day under the Monday rule; followed from
    // 2013 (a Thursday goes back to the Monday of its week, as in 2017 and 2023).
    {"Saint Peter and Saint Paul", custom(&mondayRule<29, Jun>), yearsFrom(2013)},
    {"Our Lady of Mount Carmel", fixed(16, Jul)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"National Holiday", fixed(18, Sep)},
    {"Army Day", fixed(19, Sep)},
    {"Columbus Day", fixed(12, Oct), yearsUntil(2012)},
    {"Columbus Day", custom(&mondayRule<12, Oct>), yearsFrom(2013)},
    {"Reformation Day", fixed(31, Oct), yearsUntil(2012)},
    {"Reformation Day", custom(&reformationDay), yearsFrom(2013)},
    {"All Saints Day", fixed(1, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace chile

std::span<const HolidayRow> ChileHolidays() {
    return chile::kRows;
}

} // namespace vantro::holidays
