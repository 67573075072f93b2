// Turkey (catalogue index 77, code "TR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"National Sovereignty and Children's Day", fixed(23, Apr)},
    {"Commemoration of Atatürk, Youth and Sports Day", fixed(19, May)},
    {"Victory Day", fixed(30, Aug)},
    {"Republic Day", fixed(29, Oct)},
    {"Ramadan Feast", eidAlFitr()},
    {"Sacrifice Feast", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Sacrifice Feast", fixed(10, Jan), onlyIn({2006})},
};

} // namespace

std::span<const HolidayRow> TurkeyHolidays() {
    return kRows;
}

} // namespace vantro::holidays
