// Liechtenstein (catalogue index 41, code "LI").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace liechtenstein {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Saint Berchtolds' Day", fixed(2, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Candlemas", fixed(2, Feb)},
    // Shrove Tuesday is the day before Ash Wednesday.
    {"Shrove Tuesday", easter(-47)},
    {"Saint Joseph's Day", fixed(19, Mar)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Whit Sunday(Pentecost)", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Corpus Christi Day", easter(+60)},
    {"National Day", fixed(15, Aug)},
    {"Mary's Birthday (Nativity of Our Lady)", fixed(8, Sep)},
    {"All Saints", fixed(1, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
    {"New Year's Eve", fixed(31, Dec)},
};
// clang-format on

} // namespace liechtenstein

// Hands out the whole Liechtenstein table in its written order, with no row added or filtered
// here. None of its 22 rows carries a year limit, and the Easter rows are offsets from Easter
// Sunday, from Shrove Tuesday at -47 to Corpus Christi at +60.
std::span<const HolidayRow> LiechtensteinHolidays() {
    // The span is built from the constexpr array in namespace scope, so it views static storage
    // and stays valid for the life of the program.
    return liechtenstein::kRows;
}

} // namespace vantro::holidays
