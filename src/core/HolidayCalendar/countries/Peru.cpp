// Peru (catalogue index 58, code "PE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace peru {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Easter Day", easter()},
    {"Labour Day", fixed(1, May)},
    // These four holidays keep their dates; they do not move to a Monday.
    // A law of 2023 (Law 31788, as far as could be checked here): Flag Day (Battle of Arica) from 2024.
    {"Battle of Arica and Flag Day", fixed(7, Jun), yearsFrom(2024)},
    {"St. Peter and St. Paul", fixed(29, Jun)},
    // A law of 2023 made Peruvian Air Force Day a national holiday, from 2024.
    {"Peruvian Air Force Day", fixed(23, Jul), yearsFrom(2024)},
    {"Independence Day(July 28~29)", fixed(28, Jul)},
    // The second day of the national holidays (Legislative Decree 713, 1991); listed from 2013.
    {"Independence Day (2nd day)", fixed(29, Jul), yearsFrom(2013)},
    // A law of 2023 (Law 31792, as far as could be checked here): the Battle of Junín from 2024.
    {"Battle of Junín", fixed(6, Aug), yearsFrom(2024)},
    {"Santa Rosa de Lima", fixed(30, Aug)},
    {"Battle of Angamos", fixed(8, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    // A law of 2022 made the Battle of Ayacucho a national holiday, from 2022.
    {"Battle of Ayacucho", fixed(9, Dec), yearsFrom(2022)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace peru

std::span<const HolidayRow> PeruHolidays() {
    return peru::kRows;
}

} // namespace vantro::holidays
