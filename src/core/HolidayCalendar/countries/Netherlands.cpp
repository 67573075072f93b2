// Netherlands (catalogue index 51, code "AN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter and Easter Monday", easter()},
    {"Queen's Day", fixed(30, Apr)},
    {"Remembrance of the dead", fixed(4, May)},
    {"Liberation Day", fixed(5, May)},
    {"Ascension Day", easter(+39)},
    {"Pentecost", easter(+49)},
    {"Saint Nicholas' Eve", fixed(5, Dec)},
    {"Christmas Day(25~26)", fixed(25, Dec)},
};
// clang-format on

} // namespace

std::span<const HolidayRow> NetherlandsHolidays() {
    return kRows;
}

} // namespace vantro::holidays
