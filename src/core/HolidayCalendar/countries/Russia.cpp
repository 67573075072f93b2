// Russia (catalogue index 67, code "RU").
#include "HolidayCalendar/countries/Countries.hpp"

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
    {"Defender of the Fatherland Day", fixed(23, Feb)},
    {"International Women's Day", fixed(8, Mar)},
    {"Spring and Labor Day", fixed(1, May)},
    {"Victory Day", fixed(9, May)},
    {"Russia Day", fixed(12, Jun)},
    {"Unity Day", fixed(4, Nov)},
};
// clang-format on

} // namespace russia

std::span<const HolidayRow> RussianHolidays() {
    return russia::kRows;
}

} // namespace vantro::holidays
