// Taiwan (catalogue index 76, code "TW").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SolarTerms.hpp"

namespace vantro::holidays {
namespace taiwan {

std::optional<Day> qingmingDay(int year) {
    return qingming(year);
}

constexpr HolidayRow kRows[] = {
    {"Founding Day", fixed(1, Jan)},
    {"The Chinese New Year", lunar(1, 1)},
    {"The Chinese New Year's Eve", lunar(1, 1).plus(-1)},
    // Implementation Rules for Commemorative Days and Holidays: the Spring Festival runs from the eve to
    // the third day; listed from 2013.
    {"The Chinese New Year (2nd day)", lunar(1, 2), yearsFrom(2013)},
    {"The Chinese New Year (3rd day)", lunar(1, 3), yearsFrom(2013)},
    {"Peace Memorial Day", fixed(28, Feb)},
    {"Qingming Festival(Tomb Sweeping Day)", fixed(5, Apr), yearsUntil(2012)},
    // The same rules: Tomb Sweeping Day is the day of the Qingming solar term (4 or 5 April), and
    // Children's Day (4 April) is a holiday again from 2011; both followed from 2013.
    {"Qingming Festival(Tomb Sweeping Day)", custom(&qingmingDay), yearsFrom(2013)},
    {"Children's Day", fixed(4, Apr), yearsFrom(2013)},
    {"Double Tenth Day", fixed(10, Oct)},
    {"Dragon Boat Festival", lunar(5, 5)},
    {"Mid-Autumn Festival", lunar(8, 15)},
};

} // namespace taiwan

std::span<const HolidayRow> TaiwanHolidays() {
    return taiwan::kRows;
}

} // namespace vantro::holidays
