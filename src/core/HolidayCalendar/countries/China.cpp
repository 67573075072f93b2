// China (catalogue index 10, code "CN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"The Chinese New Year", lunar(1, 1)},
    {"Lantern Festival", lunar(1, 15)},
    {"International Women's Day", fixed(8, Mar)},
    // Arbor Day is 12 March.
    {"Tree-Planting Day", fixed(12, Mar)},
    {"Labor Day", fixed(1, May)},
    {"Dragon Boat Festival", lunar(5, 5)},
    {"Youth Day", fixed(4, May)},
    {"Children's Day", fixed(1, Jun)},
    {"The CCP's Birthday", fixed(1, Jul)},
    {"Double Seven Festival", lunar(7, 7)},
    {"Army Day", fixed(1, Aug)},
    {"Mid-Autumn Festival", lunar(8, 15)},
    {"Teacher's Day", fixed(10, Sep)},
    {"National Day", fixed(1, Oct)},
};

} // namespace

std::span<const HolidayRow> ChineseHolidays() {
    return kRows;
}

} // namespace vantro::holidays
