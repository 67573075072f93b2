// Slovakia (catalogue index 71, code "SK").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace slovakia {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter Monday", easter(+1)},
    {"May Day/Labour Day", fixed(1, May)},
    {"Day of Victory over fascism", fixed(8, May)},
    {"St. Cyril and Methodius Day", fixed(5, Jul)},
    {"Slovak National Uprising anniversary", fixed(29, Aug)},
    {"Day of the Constitution of the Slovak Republic", fixed(1, Sep)},
    {"Day of Our Lady of Sorrows, patron saint of Slovakia", fixed(15, Sep)},
    {"All Saints' Day", fixed(1, Nov)},
    {"Struggle for Freedom and Democracy Day", fixed(17, Nov)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace slovakia

// Returns a view of the static table rather than a copy, so the span stays valid for the whole
// program. No row has year bounds, so each one applies in every year. Good Friday and Easter
// Monday move with Easter, falling 2 days before it and 1 day after it; the other thirteen rows
// are fixed dates.
std::span<const HolidayRow> SlovakiaHolidays() {
    return slovakia::kRows;
}

} // namespace vantro::holidays
