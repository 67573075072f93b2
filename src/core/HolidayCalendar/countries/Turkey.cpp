// Turkey (catalogue index 77, code "TR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace turkey {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"National Sovereignty and Children's Day", fixed(23, Apr)},
    // Law 5892 (2009) amending Law 2429: Labour and Solidarity Day; listed from 2013.
    {"Labour and Solidarity Day", fixed(1, May), yearsFrom(2013)},
    {"Commemoration of Atatürk, Youth and Sports Day", fixed(19, May)},
    // Law 6752 (2016): Democracy and National Unity Day from 2017.
    {"Democracy and National Unity Day", fixed(15, Jul), yearsFrom(2017)},
    {"Victory Day", fixed(30, Aug)},
    {"Republic Day", fixed(29, Oct)},
    {"Ramadan Feast", eidAlFitr()},
    // Law 2429 (1981): the Ramadan Feast is three days and the Sacrifice Feast four; the further days are
    // listed from 2013.
    {"Ramadan Feast (2nd day)", eidAlFitr().plus(1), yearsFrom(2013)},
    {"Ramadan Feast (3rd day)", eidAlFitr().plus(2), yearsFrom(2013)},
    {"Sacrifice Feast", eidAlAdha()},
    {"Sacrifice Feast (2nd day)", eidAlAdha().plus(1), yearsFrom(2013)},
    {"Sacrifice Feast (3rd day)", eidAlAdha().plus(2), yearsFrom(2013)},
    {"Sacrifice Feast (4th day)", eidAlAdha().plus(3), yearsFrom(2013)},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Sacrifice Feast", fixed(10, Jan), onlyIn({2006})},
};

} // namespace turkey

std::span<const HolidayRow> TurkeyHolidays() {
    return turkey::kRows;
}

} // namespace vantro::holidays
