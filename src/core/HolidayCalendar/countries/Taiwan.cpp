// Taiwan (catalogue index 76, code "TW").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"Founding Day", fixed(1, Jan)},
    {"The Chinese New Year", lunar(1, 1)},
    {"The Chinese New Year's Eve", lunar(1, 1).plus(-1)},
    {"Peace Memorial Day", fixed(28, Feb)},
    {"Qingming Festival(Tomb Sweeping Day)", fixed(5, Apr)},
    {"Double Tenth Day", fixed(10, Oct)},
    {"Dragon Boat Festival", lunar(5, 5)},
    {"Mid-Autumn Festival", lunar(8, 15)},
};

} // namespace

std::span<const HolidayRow> TaiwanHolidays() {
    return kRows;
}

} // namespace vantro::holidays
