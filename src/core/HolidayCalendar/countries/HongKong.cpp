// Hong Kong (catalogue index 29, code "HK").
#include "Common/Calendar/LunarCalendar.hpp"
#include "HolidayCalendar/NationalHolidays.hpp"
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"
#include "HolidayCalendar/countries/SolarTerms.hpp"

namespace vantro::holidays {
namespace hong_kong {

// Ching Ming is the day of the Qingming solar term in Hong Kong time: 4 or 5 April.
std::optional<Day> chingMing(int year) {
    return qingming(year);
}

// General Holidays Ordinance (Cap. 149), section 3: a general holiday on a Sunday is kept on the next day
// that is no general holiday. Ching Ming on the Sunday before Easter Monday goes to the Tuesday.
Day chingMingKept(Day day) {
    if (weekdayOf(day) != Sun) {
        return day;
    }
    const Day monday = addDays(day, 1);
    return monday == NationalHolidays::getEasterMonday(fieldsOf(day).year, true) ? addDays(day, 2) : monday;
}

// The first weekday after Christmas Day: Christmas on a Sunday gives 27 December (Boxing Day is 26).
Day christmasKept(Day day) {
    return weekdayOf(day) == Sun ? addDays(day, 2) : day;
}

// The same Ordinance: when one of the three days of the lunar new year is a Sunday, the fourth day is a
// general holiday.
std::optional<Day> lunarNewYearFourthDay(int year) {
    for (int day = 1; day <= 3; ++day) {
        const std::optional<Day> date = chineseLunarToSolar(year, 1, day);
        if (date && weekdayOf(*date) == Sun) {
            return chineseLunarToSolar(year, 1, 4);
        }
    }
    return std::nullopt;
}

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    // General Holidays Ordinance, section 3: the Sunday rule is followed from 2013 (its actual date kept).
    {"New Year's day", keptOn(fixed(1, Jan), &sundayToNextMonday), yearsFrom(2013)},
    {"The Chinese New Year", chineseLunar(1, 1)},
    // General Holidays Ordinance: the first three days of the lunar new year; listed from 2013.
    {"The Chinese New Year (2nd day)", chineseLunar(1, 2), yearsFrom(2013)},
    {"The Chinese New Year (3rd day)", chineseLunar(1, 3), yearsFrom(2013)},
    {"The Chinese New Year (4th day)", custom(&lunarNewYearFourthDay), yearsFrom(2013)},
    {"Ching Ming Festival", custom(&chingMing), yearsUntil(2012)},
    {"Ching Ming Festival", keptOn(custom(&chingMing), &chingMingKept), yearsFrom(2013)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May), yearsUntil(2012)},
    {"Labour Day", keptOn(fixed(1, May), &sundayToNextMonday), yearsFrom(2013)},
    {"Buddha's Birthday", chineseLunar(4, 8), yearsUntil(2012)},
    {"Buddha's Birthday", keptOn(chineseLunar(4, 8), &sundayToNextMonday), yearsFrom(2013)},
    {"Dragon Boat Festival", chineseLunar(5, 5), yearsUntil(2012)},
    {"Dragon Boat Festival", keptOn(chineseLunar(5, 5), &sundayToNextMonday), yearsFrom(2013)},
    {"Hong Kong Special Administrative Region Establishment Day", fixed(1, Jul), yearsUntil(2012)},
    {"Hong Kong Special Administrative Region Establishment Day", keptOn(fixed(1, Jul), &sundayToNextMonday),
     yearsFrom(2013)},
    {"Mid-Autumn Festival", chineseLunar(8, 16), yearsUntil(2012)},
    {"Mid-Autumn Festival", keptOn(chineseLunar(8, 16), &sundayToNextMonday), yearsFrom(2013)},
    {"National Day of People's Republic of China", fixed(1, Oct), yearsUntil(2012)},
    {"National Day of People's Republic of China", keptOn(fixed(1, Oct), &sundayToNextMonday),
     yearsFrom(2013)},
    {"Chung Yeung Festival", chineseLunar(9, 9), yearsUntil(2012)},
    {"Chung Yeung Festival", keptOn(chineseLunar(9, 9), &sundayToNextMonday), yearsFrom(2013)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    {"Christmas Day", keptOn(fixed(25, Dec), &christmasKept), yearsFrom(2013)},
    {"Boxing Day", fixed(26, Dec), yearsUntil(2012)},
    {"Boxing Day", keptOn(fixed(26, Dec), &sundayToNextMonday), yearsFrom(2013)},
};

} // namespace hong_kong

std::span<const HolidayRow> HongKongHolidays() {
    return hong_kong::kRows;
}

} // namespace vantro::holidays
