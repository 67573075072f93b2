// Guatemala (catalogue index 25, code "GT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace guatemala {

// Holy Week runs from Easter -3 (Maundy Thursday) to 0 (Easter Day). No row carries a year limit.
// The Guatemala City note is only part of a title; that row is dated like the rest.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Easter Day", easter()},
    {"Labor Day", fixed(1, May)},
    {"Army Day", fixed(30, Jun)},
    {"July Bank Holiday", fixed(1, Jul)},
    {"Assumption Day(only for Guatemala City)", fixed(15, Aug)},
    {"Independence Day", fixed(15, Sep)},
    {"Revolution Day", fixed(20, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"New year's Eve", fixed(31, Dec)},
};

} // namespace guatemala

// Returns the table for catalogue index 25.
std::span<const HolidayRow> GuatemalaHolidays() {
    // The span views the static array.
    return guatemala::kRows;
}

} // namespace vantro::holidays
