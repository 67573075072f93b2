// China (catalogue index 10, code "CN").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SolarTerms.hpp"

namespace vantro::holidays {
namespace china {

std::optional<Day> qingmingDay(int year) {
    return qingming(year);
}

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Regulation on National Holidays as amended in 2024: the Spring Festival from its eve, from 2025.
    {"Chinese New Year's Eve", chineseLunar(1, 1).plus(-1), yearsFrom(2025)},
    {"The Chinese New Year", chineseLunar(1, 1)},
    // The same Regulation as amended in 2013: the Spring Festival is three days, 1 to 3 January of the
    // lunar year, from 2014.
    {"The Chinese New Year (2nd day)", chineseLunar(1, 2), yearsFrom(2014)},
    {"The Chinese New Year (3rd day)", chineseLunar(1, 3), yearsFrom(2014)},
    {"Lantern Festival", chineseLunar(1, 15)},
    {"International Women's Day", fixed(8, Mar)},
    // Arbor Day is 12 March.
    {"Tree-Planting Day", fixed(12, Mar)},
    // Regulation on National Holidays as amended in 2007: Qingming is a holiday from 2008; listed from 2013.
    {"Qingming Festival", custom(&qingmingDay), yearsFrom(2013)},
    {"Labor Day", fixed(1, May)},
    // The Regulation as amended in 2024: Labour Day is two days from 2025.
    {"Labor Day (2nd day)", fixed(2, May), yearsFrom(2025)},
    {"Dragon Boat Festival", chineseLunar(5, 5)},
    {"Youth Day", fixed(4, May)},
    {"Children's Day", fixed(1, Jun)},
    {"The CCP's Birthday", fixed(1, Jul)},
    {"Double Seven Festival", chineseLunar(7, 7)},
    {"Army Day", fixed(1, Aug)},
    {"Mid-Autumn Festival", chineseLunar(8, 15)},
    {"Teacher's Day", fixed(10, Sep)},
    {"National Day", fixed(1, Oct)},
    // National Day is three days (Regulation on National Holidays, 1999); listed from 2013.
    {"National Day (2nd day)", fixed(2, Oct), yearsFrom(2013)},
    {"National Day (3rd day)", fixed(3, Oct), yearsFrom(2013)},
};

} // namespace china

std::span<const HolidayRow> ChineseHolidays() {
    return china::kRows;
}

} // namespace vantro::holidays
