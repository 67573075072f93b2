// Philippines (catalogue index 59, code "PH").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace philippines {

// Rows are not in date order, since the Chinese New Year and both Eid rows move each year; only
// Eidul Adha carries a year filter, yearsFrom(2013).
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"The Chinese New Year", chineseLunar(1, 1)},
    {"People Power Day", fixed(25, Feb)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Bataan and Corregidor Day", fixed(9, Apr)},
    {"Labor Day", fixed(1, May)},
    {"Independence Day", fixed(12, Jun)},
    {"Ninoy Aquino Day", fixed(21, Aug)},
    {"National Heroes' Day", last(Mon, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    {"Eidul Fitr", eidAlFitr()},
    // Republic Act 10369 (2013): Eidul Adha is a regular holiday from 2013.
    {"Eidul Adha", eidAlAdha(), yearsFrom(2013)},
    {"Bonifacio Day", fixed(30, Nov)},
    {"Christmas Day", fixed(25, Dec)},
    {"Rizal Day", fixed(30, Dec)},
    {"New Year's Eve", fixed(31, Dec)},
};

} // namespace philippines

// National Heroes' Day uses last(Mon, Aug): in 2024 August's Mondays are the 5th, 12th, 19th and
// 26th, so it falls on 26 August.
std::span<const HolidayRow> PhilippinesHolidays() {
    // The 18 rows are returned as a view of the static array, in table order.
    return philippines::kRows;
}

} // namespace vantro::holidays
