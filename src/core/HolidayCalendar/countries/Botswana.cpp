// Botswana (catalogue index 4, code "BW").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace botswana {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"New Year Holiday", fixed(2, Jan)},
    {"Good Friday", easter(-2)},
    // Public Holidays Act: Holy Saturday is a public holiday; listed from 2013.
    {"Holy Saturday", easter(-1), yearsFrom(2013)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    // Labour Day is 1 May.
    {"Labor Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Sir Seretse Khama Day", fixed(1, Jul)},
    // President's Day is the third Monday of July, its holiday the Tuesday after.
    {"President's Day", nth(3, Mon, Jul)},
    {"President's Day Holiday", nth(3, Mon, Jul).plus(1)},
    {"Botswana Day", fixed(30, Sep)},
    {"Botswana Day Holiday", fixed(1, Oct)},
    {"Christmas Day", fixed(25, Dec)},
    {"Boxing Day", fixed(26, Dec)},
};

} // namespace botswana

std::span<const HolidayRow> BotswanaHolidays() {
    return botswana::kRows;
}

} // namespace vantro::holidays
