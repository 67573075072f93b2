// Croatia (catalogue index 12, code "HR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labor Day", fixed(1, May)},
    {"Corpus Christi", easter(+60)},
    {"Anti-fascist struggle day", fixed(22, Jun)},
    {"Statehood Day", fixed(25, Jun)},
    {"Victory and Homeland Thanksgiving Day", fixed(5, Aug)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"Independence Day", fixed(8, Oct)},
    {"All Saints' Day", fixed(1, Nov)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> CroatiaHolidays() {
    return kRows;
}

} // namespace vantro::holidays
