// Japan (catalogue index 36, code "JP").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

// The equinox days are the days of the equinoxes in Japan time. For 1980-2099 the day of the month is
// floor(base + 0.242194 * n) - floor(n / 4) with n = Y - 1980 (base 20.8431 in March, 23.2488 in
// September); other years keep 20 March and 23 September.
int equinoxDay(int year, int base, int fallback) {
    if (year < 1980 || year > 2099) {
        return fallback;
    }
    const int n = year - 1980;
    return (base + 242194 * n) / 1000000 - n / 4;
}

std::optional<Day> vernalEquinox(int year) {
    return makeDay(year, Mar, equinoxDay(year, 20843100, 20));
}

std::optional<Day> autumnalEquinox(int year) {
    return makeDay(year, Sep, equinoxDay(year, 23248800, 23));
}

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Coming-of-Age Day", nth(2, Mon, Jan)},
    {"National Foundation Day", fixed(11, Feb)},
    {"Vernal Equinox", custom(&vernalEquinox)},
    {"Shōwa Day", fixed(29, Apr)},
    {"Constitution Day", fixed(3, May)},
    {"Greenery Day", fixed(4, May)},
    {"Children's Day", fixed(5, May)},
    {"Marine Day", nth(3, Mon, Jul)},
    {"Respect-for-the-Aged Day", nth(3, Mon, Sep)},
    {"Autumnal Equinox", custom(&autumnalEquinox)},
    {"Health and Sports Day", nth(2, Mon, Oct)},
    {"Culture Day", fixed(3, Nov)},
    {"Labor Thanksgiving Day", fixed(23, Nov)},
    {"The Emperor's Birthday", fixed(23, Dec)},
};

} // namespace

std::span<const HolidayRow> JapaneseHolidays() {
    return kRows;
}

} // namespace vantro::holidays
