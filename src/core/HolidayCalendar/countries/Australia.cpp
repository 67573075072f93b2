// Australia (catalogue index 1, code "AU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 1)},
    {"Australia Day", fixed(26, Jan, 1)},
    {"Good Friday", easter(-2)},
    {"Easter Saturday", easter(-1)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day(WA)", nth(1, Mon, Mar)},
    {"Labour Day(Tas, Vic)", nth(2, Mon, Mar)},
    {"Labour Day(ACT, NSW, SA)", nth(1, Mon, Oct)},
    {"Labour Day(Qld, NT)", nth(1, Mon, May)},
    {"Anzac Day", fixed(25, Apr, 1)},
    {"Queen's Birthday", nth(2, Mon, Jun)},
    {"Christmas Day", fixed(25, Dec)},
    {"Boxing Day", fixed(26, Dec, 1)},
};

} // namespace

std::span<const HolidayRow> AustraliaHolidays() {
    return kRows;
}

} // namespace vantro::holidays
