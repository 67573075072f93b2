// Madagascar (catalogue index 45, code "MG").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace madagascar {

// easter(n) is n days after Easter Sunday: with Easter on 31 March 2024, Ascension (+39) is 9 May
// and Whit Monday (+50) is 20 May.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Women's Day(for Women only", fixed(8, Mar)},
    {"Martyrs' Day", fixed(29, Mar)},
    // The Christian feasts follow western Easter.
    {"Easter Day", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Pentecost", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Independence Day", fixed(26, Jun)},
    {"Assumption Day", fixed(15, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace madagascar

// Returns a view of the 13 static rows, valid for the whole program; the span copies no rows.
std::span<const HolidayRow> MadagascarHolidays() {
    return madagascar::kRows;
}

} // namespace vantro::holidays
