// Panama (catalogue index 56, code "PA").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace panama {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 2), yearsUntil(2012)},
    // Labour Code: a national holiday on a Sunday is kept on the Monday after (not a Saturday
    // one); followed from 2013 for the national holidays, with the day itself as the actual date.
    {"New Year's day", keptOn(fixed(1, Jan), &sundayToNextMonday), yearsFrom(2013)},
    // Martyrs' Day is 9 January.
    {"Martyrs' Day", fixed(9, Jan), yearsUntil(2012)},
    {"Martyrs' Day", keptOn(fixed(9, Jan), &sundayToNextMonday), yearsFrom(2013)},
    {"Carnaval(Shrove Monday)", easter(-48)},
    {"Carnaval(Mardi Gras)", easter(-47)},
    {"Carnival(Ash Wednesday)", easter(-46)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Easter", easter()},
    {"Labor Day", fixed(1, May), yearsUntil(2012)},
    {"Labor Day", keptOn(fixed(1, May), &sundayToNextMonday), yearsFrom(2013)},
    {"Presidential Inauguration Day", fixed(1, Jul, 4)},
    {"Panama La Vieja Day", fixed(15, Aug, 2)},
    {"Independence Day(Colombia)", fixed(3, Nov), yearsUntil(2012)},
    {"Independence Day(Colombia)", keptOn(fixed(3, Nov), &sundayToNextMonday), yearsFrom(2013)},
    {"Flag Day", fixed(4, Nov)},
    {"Colon Day", fixed(5, Nov, 2), yearsUntil(2012)},
    {"Colon Day", keptOn(fixed(5, Nov), &sundayToNextMonday), yearsFrom(2013)},
    // The Los Santos uprising is remembered on 10 November.
    {"Los Santos Uprising Day", fixed(10, Nov, 2), yearsUntil(2012)},
    {"Los Santos Uprising Day", keptOn(fixed(10, Nov), &sundayToNextMonday), yearsFrom(2013)},
    {"Independence Day(Espana)", fixed(28, Nov), yearsUntil(2012)},
    {"Independence Day(Espana)", keptOn(fixed(28, Nov), &sundayToNextMonday), yearsFrom(2013)},
    {"Mothers' Day", fixed(8, Dec), yearsUntil(2012)},
    {"Mothers' Day", keptOn(fixed(8, Dec), &sundayToNextMonday), yearsFrom(2013)},
    // Law 291 of 2022: 20 December, the day of national mourning, is a national holiday, from 2022.
    {"National Mourning Day", keptOn(fixed(20, Dec), &sundayToNextMonday), yearsFrom(2022)},
    {"Christmas Eve", fixed(24, Dec, 2)},
    {"Christmas", fixed(25, Dec), yearsUntil(2012)},
    {"Christmas", keptOn(fixed(25, Dec), &sundayToNextMonday), yearsFrom(2013)},
    {"New Year's Eve", fixed(31, Dec)},
};

} // namespace panama

std::span<const HolidayRow> PanamaHolidays() {
    return panama::kRows;
}

} // namespace vantro::holidays
