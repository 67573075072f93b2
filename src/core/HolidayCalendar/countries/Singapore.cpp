// Singapore (catalogue index 70, code "SG").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace singapore {

// The days gazetted under the Holidays Act (1998); the years from 2013 on were added later.
constexpr YearDate kVesak[] = {
    {2008, May, 19}, {2009, May, 9},  {2010, May, 27}, {2013, May, 24}, {2014, May, 13}, {2015, Jun, 1},
    {2016, May, 21}, {2017, May, 10}, {2018, May, 29}, {2019, May, 19}, {2020, May, 7},  {2021, May, 26},
    {2022, May, 15}, {2023, Jun, 2},  {2024, May, 22}, {2025, May, 12}, {2026, May, 31},
};
// The feasts as gazetted where the day announced by the Islamic Religious Council differs from the
// Hijri calendar's.
constexpr YearDate kHariRayaPuasa[] = {{2025, Mar, 31}, {2026, Mar, 21}};
constexpr YearDate kHariRayaHaji[] = {{2025, Jun, 7}, {2026, May, 27}};
constexpr YearDate kDeepavali[] = {
    {2008, Oct, 29}, {2009, Oct, 17}, {2010, Nov, 5},  {2013, Nov, 2},  {2014, Oct, 22}, {2015, Nov, 10},
    {2016, Oct, 29}, {2017, Oct, 18}, {2018, Nov, 6},  {2019, Oct, 27}, {2020, Nov, 14}, {2021, Nov, 4},
    {2022, Oct, 24}, {2023, Nov, 12}, {2024, Oct, 31}, {2025, Oct, 20}, {2026, Nov, 8},
};

// Holidays Act, section 4: a holiday on a Sunday is kept on the Monday after.
Day sundayToMonday(Day day) {
    return weekdayOf(day) == Sun ? addDays(day, 1) : day;
}

// The first day of Chinese New Year on a Sunday: the Monday is the second day, the Tuesday makes up.
Day sundayToTuesday(Day day) {
    return weekdayOf(day) == Sun ? addDays(day, 2) : day;
}

constexpr Rule substituted(Rule rule, ObservanceMove move = &sundayToMonday) {
    rule.pair = true;
    rule.move = move;
    return rule;
}

// The Sunday rule is followed from 2013 on; earlier years keep the stored table.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    {"New Year's day", substituted(fixed(1, Jan)), yearsFrom(2013)},
    {"The Chinese New Year", chineseLunar(1, 1), yearsUntil(2012)},
    // Holidays Act, Schedule: Chinese New Year is two days; the second is listed from 2013.
    {"The Chinese New Year", substituted(chineseLunar(1, 1), &sundayToTuesday), yearsFrom(2013)},
    {"The Chinese New Year (2nd day)", substituted(chineseLunar(1, 2)), yearsFrom(2013)},
    {"Good Friday", easter(-2)},
    {"Labour Day", fixed(1, May), yearsUntil(2012)},
    {"Labour Day", substituted(fixed(1, May)), yearsFrom(2013)},
    {"Vesak Day", byYear(kVesak), yearsUntil(2012)},
    {"Vesak Day", substituted(byYear(kVesak)), yearsFrom(2013)},
    {"National Day*", fixed(9, Aug), yearsUntil(2012)},
    {"National Day*", substituted(fixed(9, Aug)), yearsFrom(2013)},
    {"Hari Raya Puasa (End of Ramadan)*", eidAlFitr(), yearsUntil(2012)},
    {"Hari Raya Puasa (End of Ramadan)*", substituted(eidAlFitr()), yearsBetween(2013, 2024)},
    {"Hari Raya Puasa (End of Ramadan)*", substituted(byYear(kHariRayaPuasa)), yearsBetween(2025, 2026)},
    {"Hari Raya Puasa (End of Ramadan)*", substituted(eidAlFitr()), yearsFrom(2027)},
    {"Deepavali", byYear(kDeepavali), yearsUntil(2012)},
    {"Deepavali", substituted(byYear(kDeepavali)), yearsFrom(2013)},
    {"Hari Raya Haji (Feast of Sacrifice)", eidAlAdha(), yearsUntil(2012)},
    {"Hari Raya Haji (Feast of Sacrifice)", substituted(eidAlAdha()), yearsBetween(2013, 2024)},
    {"Hari Raya Haji (Feast of Sacrifice)", substituted(byYear(kHariRayaHaji)), yearsBetween(2025, 2026)},
    {"Hari Raya Haji (Feast of Sacrifice)", substituted(eidAlAdha()), yearsFrom(2027)},
    // The feast of sacrifice fell twice in 2006.
    {"Hari Raya Haji (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    {"Christmas Day", substituted(fixed(25, Dec)), yearsFrom(2013)},
};

} // namespace singapore

std::span<const HolidayRow> SingaporeHolidays() {
    return singapore::kRows;
}

} // namespace vantro::holidays
