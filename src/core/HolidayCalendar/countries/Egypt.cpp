// Egypt (catalogue index 17, code "EG").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace egypt {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Julian 25 December: 7 January until 2099, 8 January from 2100.
    {"Christmas(Old Calendarists)", fixed(7, Jan), yearsUntil(2099)},
    {"Christmas(Old Calendarists)", fixed(8, Jan), yearsFrom(2100)},
    {"Sportsmen's Day", fixed(1, Mar)},
    {"Mother's Day", fixed(21, Mar)},
    // National Police Day is a holiday by a decree of 2009; listed from 2013.
    {"National Police Day", fixed(25, Jan), yearsFrom(2013)},
    {"Sinai Liberation Day", fixed(25, Apr)},
    // Decree of 2014: the anniversary of the 30 June revolution.
    {"30 June Revolution Day", fixed(30, Jun), yearsFrom(2014)},
    {"Labor Day", fixed(1, May)},
    {"Evacuation Day(Eid el-Galaa)", fixed(18, Jun)},
    {"Revolution Day", fixed(23, Jul)},
    {"Flooding of the Nile(Wafaa Elnil)", fixed(15, Aug)},
    // Armed Forces Day marks the crossing of 6 October 1973.
    {"Armed Forces Day", fixed(6, Oct)},
    {"Egyptian Naval Day", fixed(21, Oct)},
    {"Suez Day / Popular Resistance Day", fixed(24, Oct)},
    {"Victory Day", fixed(23, Dec)},
    {"Sham El Nessim(Spring Festival)", shamElNessim()},
    {"Islamic New Year", islamicNewYear(), always, TitleSuffix::Hijri},
    // 2008 holds two Islamic new years; the table holds the December one.
    {"Islamic New Year(1429)", fixed(10, Jan), onlyIn({2008})},
    {"Prophet Mohamed's Birthday", mawlid()},
    {"Ramadan Feast", eidAlFitr()},
    // The government's holiday decrees give the Ramadan Feast three days and the Sacrifice Feast four;
    // the further days are listed from 2013.
    {"Ramadan Feast (2nd day)", eidAlFitr().plus(1), yearsFrom(2013)},
    {"Ramadan Feast (3rd day)", eidAlFitr().plus(2), yearsFrom(2013)},
    {"Sacrifice Feast", eidAlAdha()},
    {"Sacrifice Feast (2nd day)", eidAlAdha().plus(1), yearsFrom(2013)},
    {"Sacrifice Feast (3rd day)", eidAlAdha().plus(2), yearsFrom(2013)},
    {"Sacrifice Feast (4th day)", eidAlAdha().plus(3), yearsFrom(2013)},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Sacrifice Feast", fixed(10, Jan), onlyIn({2006})},
};

} // namespace egypt

std::span<const HolidayRow> EgyptHolidays() {
    return egypt::kRows;
}

} // namespace vantro::holidays
