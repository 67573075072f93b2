// Peru (catalogue index 58, code "PE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Easter Day", easter()},
    {"Labour Day", fixed(1, May)},
    // These four holidays keep their dates; they do not move to a Monday.
    {"St. Peter and St. Paul", fixed(29, Jun)},
    {"Independence Day(July 28~29)", fixed(28, Jul)},
    {"Santa Rosa de Lima", fixed(30, Aug)},
    {"Battle of Angamos", fixed(8, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace

std::span<const HolidayRow> PeruHolidays() {
    return kRows;
}

} // namespace vantro::holidays
