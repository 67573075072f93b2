// Mexico (catalogue index 49, code "MX").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 2)},
    {"Epiphany", fixed(6, Jan)},
    {"Consitution Day", fixed(5, Feb, 2)},
    {"Valentine's Day", fixed(14, Feb)},
    {"Benito Juárez's Birthday", fixed(21, Mar, 2)},
    {"Children's Day", fixed(30, Apr)},
    {"Labor Day", fixed(1, May, 2)},
    {"Mother's Day", fixed(10, May)},
    {"Teacher's Day", fixed(15, May)},
    {"Student's Day", fixed(23, May)},
    {"Father's Day", nth(3, Sun, Jun)},
    {"Independence Day", fixed(16, Sep, 2)},
    {"All Saints' Day", fixed(1, Nov)},
    {"All Souls' Day", fixed(2, Nov)},
    {"Revolution Day", fixed(20, Nov, 2)},
    {"Change of Federal Government", fixed(1, Dec, 2)},
    {"Day of the Virgin of Guadalupe", fixed(12, Dec)},
    {"Christmas Day", fixed(25, Dec, 2)},
    {"Day of the Innocents", fixed(28, Dec)},
};

} // namespace

std::span<const HolidayRow> MexicoHolidays() {
    return kRows;
}

} // namespace vantro::holidays
