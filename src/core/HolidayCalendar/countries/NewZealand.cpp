// New Zealand (catalogue index 52, code "NZ").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace new_zealand {

constexpr YearDate kMatariki[] = {
    {2022, Jun, 24}, {2023, Jul, 14}, {2024, Jun, 28}, {2025, Jun, 20}, {2026, Jul, 10}, {2027, Jun, 25},
    {2028, Jul, 14}, {2029, Jul, 6},  {2030, Jun, 21}, {2031, Jul, 11}, {2032, Jul, 2},  {2033, Jun, 24},
    {2034, Jul, 7},  {2035, Jun, 29}, {2036, Jul, 18}, {2037, Jul, 10}, {2038, Jun, 25}, {2039, Jul, 15},
    {2040, Jul, 6},  {2041, Jul, 19}, {2042, Jul, 11}, {2043, Jul, 3},  {2044, Jun, 24}, {2045, Jul, 7},
    {2046, Jun, 29}, {2047, Jul, 19}, {2048, Jul, 3},  {2049, Jun, 25}, {2050, Jul, 15}, {2051, Jun, 30},
    {2052, Jun, 21},
};

// A holiday and the day after it that fall on a weekend are kept on Monday and Tuesday: both rows of each
// pair use option 6 (Saturday and Sunday two days on), so they never share a Monday.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 6), yearsUntil(2012)},
    {"New Year's day", observedPair(1, Jan, 6), yearsFrom(2013)},
    {"Day after New Year's Day", fixed(2, Jan, 6), yearsUntil(2012)},
    {"Day after New Year's Day", observedPair(2, Jan, 6), yearsFrom(2013)},
    {"Waitangi Day", fixed(6, Feb), yearsUntil(2013)},
    // Holidays (Full Recognition of Waitangi Day and ANZAC Day) Amendment Act 2013: on a weekend they are
    // kept on the Monday after, from 2014.
    {"Waitangi Day", observedPair(6, Feb, 1), yearsFrom(2014)},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", nth(4, Mon, Oct)},
    {"Anzac Day", fixed(25, Apr), yearsUntil(2013)},
    {"Anzac Day", observedPair(25, Apr, 1), yearsFrom(2014)},
    {"Queen's Birthday", nth(1, Mon, Jun), yearsUntil(2022)},
    // The Sovereign's Birthday is the King's Birthday from 2023 (Holidays Act 2003, section 44).
    {"King's Birthday", nth(1, Mon, Jun), yearsFrom(2023)},
    // Te Kāhui o Matariki Public Holiday Act 2022: the days its schedule lists.
    {"Matariki", byYear(kMatariki)},
    {"Christmas Day", fixed(25, Dec, 6), yearsUntil(2012)},
    {"Christmas Day", observedPair(25, Dec, 6), yearsFrom(2013)},
    {"Boxing Day", fixed(26, Dec, 6), yearsUntil(2012)},
    {"Boxing Day", observedPair(26, Dec, 6), yearsFrom(2013)},
};

} // namespace new_zealand

std::span<const HolidayRow> NewZealandHolidays() {
    return new_zealand::kRows;
}

} // namespace vantro::holidays
