// Russia (catalogue index 67, code "RU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Orthodox Christmas", fixed(7, Jan)},
    {"Defender of the Fatherland Day", fixed(23, Feb)},
    {"International Women's Day", fixed(8, Mar)},
    {"Spring and Labor Day", fixed(1, May)},
    {"Victory Day", fixed(9, May)},
    {"Russia Day", fixed(12, Jun)},
    {"Unity Day", fixed(4, Nov)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> RussianHolidays() {
    return kRows;
}

} // namespace vantro::holidays
