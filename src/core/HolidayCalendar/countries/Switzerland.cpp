// Switzerland (catalogue index 75, code "CH").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace switzerland {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Saint Berchtold Day", fixed(2, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Saint Joseph's Day", fixed(19, Mar)},
    {"Good Friday", easter(-2)},
    {"Easter Monday", easter(+1)},
    {"May Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    // Whit Monday follows western Easter like the other Easter feasts.
    {"Whit Monday", easter(+50)},
    {"Corpus Christi", easter(+60)},
    {"St. Peter and St. Paul", fixed(29, Jun)},
    {"Swiss National Day", fixed(1, Aug)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"Swiss federal fast", nth(3, Sun, Sep)},
    // The Federal Fast Monday is the day after the Federal Fast (the third Sunday of September).
    {"Swiss federal fast", nth(3, Sun, Sep).plus(1)},
    {"All Saints", fixed(1, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace switzerland

std::span<const HolidayRow> SwitzerlandHolidays() {
    return switzerland::kRows;
}

} // namespace vantro::holidays
