// Netherlands (catalogue index 51, code "AN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace netherlands {

Day sundayToSaturday(Day day) {
    return weekdayOf(day) == Sun ? addDays(day, -1) : day;
}

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter and Easter Monday", easter()},
    // Algemene termijnenwet (1964): Easter Monday, Whit Monday and the second day of Christmas are public
    // holidays too; listed from 2013.
    {"Easter Monday", easter(+1), yearsFrom(2013)},
    {"Queen's Day", fixed(30, Apr), yearsUntil(2013)},
    // Wet vaststelling Koningsdag (2013): King's Day on 27 April from 2014, on a Sunday kept the day before.
    {"King's Day", observedPair(27, Apr, &sundayToSaturday), yearsFrom(2014)},
    {"Remembrance of the dead", fixed(4, May)},
    {"Liberation Day", fixed(5, May)},
    {"Ascension Day", easter(+39)},
    {"Pentecost", easter(+49)},
    {"Whit Monday", easter(+50), yearsFrom(2013)},
    {"Saint Nicholas' Eve", fixed(5, Dec)},
    {"Christmas Day(25~26)", fixed(25, Dec)},
    {"Second Day of Christmas", fixed(26, Dec), yearsFrom(2013)},
};
// clang-format on

} // namespace netherlands

std::span<const HolidayRow> NetherlandsHolidays() {
    return netherlands::kRows;
}

} // namespace vantro::holidays
