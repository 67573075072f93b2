// Argentina (catalogue index 0, code "AR").
#include "Common/Calendar/CalendarDay.hpp"
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

#include <optional>

namespace vantro::holidays {
namespace argentina {

// The first, second and third bridge holiday of each year.
constexpr YearDate kFirstBridgeHoliday[] = {{2024, Apr, 1}, {2025, May, 2}};
constexpr YearDate kSecondBridgeHoliday[] = {{2024, Jun, 21}, {2025, Aug, 15}};
constexpr YearDate kThirdBridgeHoliday[] = {{2024, Oct, 11}, {2025, Nov, 21}};

const HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Decree 1584/2010: Carnival Monday and Tuesday from 2011; listed from 2013.
    {"Carnival", easter(-48), yearsFrom(2013)},
    {"Carnival (2nd day)", easter(-47), yearsFrom(2013)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Memorial Day", fixed(24, Mar)},
    {"Malvinas Day", fixed(2, Apr)},
    {"Labor Day", fixed(1, May)},
    {"Revolución de Mayo", fixed(25, May)},
    {"National Flag Day", nth(3, Mon, Jun), yearsUntil(2012)},
    // Decree 1584/2010: Flag Day stays on 20 June; followed from 2013.
    {"National Flag Day", fixed(20, Jun), yearsFrom(2013)},
    // Law 27258 (2016): the passing of General Güemes, 17 June under the Monday rule.
    {"Passing of General Martín Miguel de Güemes", custom(&movedToMondayRule<17, Jun>), yearsFrom(2016)},
    {"National Independence Day", fixed(9, Jul)},
    {"Anniversary of the death of General José de San Martín", nth(3, Mon, Aug), yearsUntil(2012)},
    // Decree 1584/2010: 17 August under the Monday rule; followed from 2013.
    {"Anniversary of the death of General José de San Martín", custom(&movedToMondayRule<17, Aug>),
     yearsFrom(2013)},
    // Day of Respect for Cultural Diversity: 12 October under the Monday rule (2010: 11 October).
    {"Columbus Day", custom(&movedToMondayRule<12, Oct>)},
    // Decree 1584/2010: the Day of National Sovereignty, 20 November under the Monday rule; listed from 2013.
    {"Day of National Sovereignty", custom(&movedToMondayRule<20, Nov>), yearsFrom(2013)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"New year's Eve", fixed(31, Dec)},
    // Law 27399 (2017): up to three bridge holidays a year, set by decree for each year; the years set so
    // far that are listed here.
    {"Bridge holiday", byYear(kFirstBridgeHoliday)},
    {"Bridge holiday", byYear(kSecondBridgeHoliday)},
    {"Bridge holiday", byYear(kThirdBridgeHoliday)},
};

} // namespace argentina

std::span<const HolidayRow> ArgentinaHolidays() {
    return argentina::kRows;
}

} // namespace vantro::holidays
