// Chile (catalogue index 9, code "CL").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Labor Day", fixed(1, May)},
    {"Navy Day", fixed(21, May)},
    {"Saint Peter and Saint Paul", fixed(29, Jun)},
    {"Our Lady of Mount Carmel", fixed(16, Jul)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"National Holiday", fixed(18, Sep)},
    {"Army Day", fixed(19, Sep)},
    {"Columbus Day", fixed(12, Oct)},
    {"Reformation Day", fixed(31, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace

std::span<const HolidayRow> ChileHolidays() {
    return kRows;
}

} // namespace vantro::holidays
