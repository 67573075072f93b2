// Days of the solar terms that some tables keep, in the local time of the countries that keep them.
//
//     qingming(2010);   // 2010-04-05
//     qingming(2012);   // 2012-04-04
#pragma once

#include "HolidayCalendar/HolidayRule.hpp"

namespace vantro::holidays {

// Qingming (the sun at 15 degrees of longitude) in China time, UTC+8: the day of April is
// floor(y * 0.2422 + C) - floor(y / 4) with y the year within its century and C = 5.59 for the 1900s,
// 4.81 for the 2000s, exact for 1900-2099. Other years keep 4 April.
inline Day qingming(int year) {
    int day = 4;
    if (year >= 1900 && year <= 2099) {
        const int y = year % 100;
        day = (y * 2422 + (year < 2000 ? 55900 : 48100)) / 10000 - y / 4;
    }
    return makeDay(year, Apr, day);
}

} // namespace vantro::holidays
