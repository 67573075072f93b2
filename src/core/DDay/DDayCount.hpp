// The day count of a Days Until entry and the ways it is shown.
//
// The count is today minus the entry's day in calendar days of the device's time zone (the time of day
// on either side does not count): negative while the day lies ahead, 0 on the day, positive after it.
//
//     ddayCount(dateOf14Feb, todayOf10Feb);   // -4
//     ddayLabel(-4);                          // "D -4" (list rows)
//     flipNumberText(-4);                     // "D-4"  (the counter)
//     ddayTint(-4);                           // DDayTint::Orange
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <string>

namespace vantro {

long long ddayCount(Instant day, Instant today);

// "D %+d": "D -3", "D +0", "D +12".
std::string ddayLabel(long long count);
// "D%+d": "D-3", "D+0", "D+125".
std::string flipNumberText(long long count);

// Orange while the day lies ahead, grey (red, green and blue 0.42) from the day on.
enum class DDayTint { Orange, Grey };
DDayTint ddayTint(long long count);

} // namespace vantro
