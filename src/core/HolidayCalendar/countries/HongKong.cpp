// Hong Kong (catalogue index 29, code "HK").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SolarTerms.hpp"

namespace vantro::holidays {
namespace hong_kong {

// Ching Ming is the day of the Qingming solar term in Hong Kong time: 4 or 5 April.
std::optional<Day> chingMing(int year) {
    return qingming(year);
}

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"The Chinese New Year", lunar(1, 1)},
    // General Holidays Ordinance: the first three days of the lunar new year; listed from 2013.
    {"The Chinese New Year (2nd day)", lunar(1, 2), yearsFrom(2013)},
    {"The Chinese New Year (3rd day)", lunar(1, 3), yearsFrom(2013)},
    {"Ching Ming Festival", custom(&chingMing)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Buddha's Birthday", lunar(4, 8)},
    {"Dragon Boat Festival", lunar(5, 5)},
    {"Hong Kong Special Administrative Region Establishment Day", fixed(1, Jul)},
    {"Mid-Autumn Festival", lunar(8, 16)},
    {"National Day of People's Republic of China", fixed(1, Oct)},
    {"Chung Yeung Festival", lunar(9, 9)},
    {"Christmas Day", fixed(25, Dec)},
    {"Boxing Day", fixed(26, Dec)},
};

} // namespace hong_kong

std::span<const HolidayRow> HongKongHolidays() {
    return hong_kong::kRows;
}

} // namespace vantro::holidays
