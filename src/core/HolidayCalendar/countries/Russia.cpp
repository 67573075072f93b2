// Russia (catalogue index 67, code "RU").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace russia {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Labour Code, Article 112, as amended by Federal Law 35-FZ (2012): the New Year holidays are 1 to 6
    // and 8 January from 2013.
    {"New Year Holidays (2nd day)", fixed(2, Jan), yearsFrom(2013)},
    {"New Year Holidays (3rd day)", fixed(3, Jan), yearsFrom(2013)},
    {"New Year Holidays (4th day)", fixed(4, Jan), yearsFrom(2013)},
    {"New Year Holidays (5th day)", fixed(5, Jan), yearsFrom(2013)},
    {"New Year Holidays (6th day)", fixed(6, Jan), yearsFrom(2013)},
    {"New Year Holidays (8th day)", fixed(8, Jan), yearsFrom(2013)},
    {"Orthodox Christmas", fixed(7, Jan)},
    {"Defender of the Fatherland Day", fixed(23, Feb), yearsUntil(2012)},
    // Labour Code, Article 112: a holiday on a day off is kept on the next working day (the January
    // holidays excepted, which the government moves by decree); followed from 2013.
    {"Defender of the Fatherland Day", keptOn(fixed(23, Feb), &weekendToNextMonday), yearsFrom(2013)},
    {"International Women's Day", fixed(8, Mar), yearsUntil(2012)},
    {"International Women's Day", keptOn(fixed(8, Mar), &weekendToNextMonday), yearsFrom(2013)},
    {"Spring and Labor Day", fixed(1, May), yearsUntil(2012)},
    {"Spring and Labor Day", keptOn(fixed(1, May), &weekendToNextMonday), yearsFrom(2013)},
    {"Victory Day", fixed(9, May), yearsUntil(2012)},
    {"Victory Day", keptOn(fixed(9, May), &weekendToNextMonday), yearsFrom(2013)},
    {"Russia Day", fixed(12, Jun), yearsUntil(2012)},
    {"Russia Day", keptOn(fixed(12, Jun), &weekendToNextMonday), yearsFrom(2013)},
    {"Unity Day", fixed(4, Nov), yearsUntil(2012)},
    {"Unity Day", keptOn(fixed(4, Nov), &weekendToNextMonday), yearsFrom(2013)},
};
// clang-format on

} // namespace russia

std::span<const HolidayRow> RussianHolidays() {
    return russia::kRows;
}

} // namespace vantro::holidays
