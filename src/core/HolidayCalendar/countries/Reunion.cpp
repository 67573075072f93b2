// Réunion Island (catalogue index 65, code "RE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace reunion {

// Six rows count from Easter Sunday: Easter on 31 March 2024 gives Good Friday (-2) on 29 March,
// Ascension (+39) on 9 May and Whit Monday (+50) on 20 May.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Victory Day", fixed(8, May)},
    {"Ascension Day", easter(+39)},
    {"Whit Sunday(Pentecost)", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Fête Nationale (National Day)", fixed(14, Jul)},
    {"Assumption Day", fixed(15, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    {"Armistice Day", fixed(11, Nov)},
    {"Abolition Day", fixed(20, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace reunion

// Returns the 15 rows as a span over the static array, which lives for the whole program.
std::span<const HolidayRow> ReunionHolidays() {
    return reunion::kRows;
}

} // namespace vantro::holidays
