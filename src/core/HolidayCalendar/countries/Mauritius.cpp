// Mauritius (catalogue index 48, code "MU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace mauritius {

// Divali follows the Hindu lunar calendar; these are the years we hold.
constexpr YearDate kDivali[] = {{2008, Oct, 29}, {2009, Oct, 17}, {2010, Nov, 5}};

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // The New Year holiday is the day after New Year's day.
    {"New Year Holiday", fixed(2, Jan)},
    {"The Chinese New Year", chineseLunar(1, 1)},
    {"Abolition Day", fixed(1, Feb)},
    // Thaipoosam Cavadee, Maha Shivaratree, Ougadi and Ganesh Chathurthi follow the Hindu lunar
    // calendar; the dates below are those of 2009 only.
    {"Thaipoosam Cavadee", fixed(8, Feb), onlyIn({2009})},
    {"Maha Shivaratree", fixed(23, Feb), onlyIn({2009})},
    {"National Day", fixed(12, Mar)},
    {"Ougadi", fixed(27, Mar), onlyIn({2009})},
    {"Labour Day", fixed(1, May)},
    {"Ganesh Chathurthi", fixed(24, Aug), onlyIn({2009})},
    {"Hari Raya Puasa (End of Ramadan)", eidAlFitr()},
    {"Divali (Festival of Lights)", byYear(kDivali)},
    {"All Saints' Day", fixed(1, Nov)},
    {"Arrival of Indentured Labourers", fixed(2, Nov)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace mauritius

std::span<const HolidayRow> MauritiusHolidays() {
    return mauritius::kRows;
}

} // namespace vantro::holidays
