// Germany (catalogue index 23, code "DE").
#include "HolidayCalendar/countries/Countries.hpp"

#include <optional>

namespace vantro::holidays {
namespace germany {

// Repentance Day: the Wednesday before 23 November (16 to 22 November).
std::optional<Day> repentanceDay(int year) {
    // 22 November is the latest possible date, so the search walks backwards from it.
    const Day lastDay = makeDay(year, Nov, 22);
    // The expression counts the days back to the last Wednesday, from 0 to 6, so the result falls
    // on 16–22 November. The +7 keeps the operand non-negative. Worked: if the 22nd is a Saturday,
    // 3 days back gives 19 Nov; if it is a Wednesday, 0 days back keeps it.
    return addDays(lastDay, -((weekdayOf(lastDay) - Wed + 7) % 7));
}

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Whit Monday", easter(+50)},
    {"Corpus Christi", easter(+60)},
    {"Peace Festival", fixed(8, Aug)},
    {"Assumption Day", fixed(15, Aug)},
    {"German Unity Day", fixed(3, Oct)},
    {"Reformation Day", fixed(31, Oct)},
    {"All Saints' Day", fixed(1, Nov)},
    {"Repentance Day", custom(&repentanceDay)},
    {"Christmas Day", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
};
// clang-format on

} // namespace germany

// Returns the German rows for catalogue index 23.
std::span<const HolidayRow> GermanyHolidays() {
    // Converts the static array to a span without copying the rows.
    return germany::kRows;
}

} // namespace vantro::holidays
