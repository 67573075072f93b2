// Paraguay (catalogue index 57, code "PY").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace paraguay {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // National Heroes' Day is 1 March.
    {"National Heroes' Day", fixed(1, Mar)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Easter Day", easter()},
    {"Labour Day", fixed(1, May)},
    {"National Independence Day", fixed(15, May), yearsUntil(2012)},
    // Independence is kept on 14 and 15 May (Paraguay's law on national holidays); the first day is
    // listed from 2013.
    {"National Independence Day", fixed(14, May), yearsFrom(2013)},
    {"National Independence Day (2nd day)", fixed(15, May), yearsFrom(2013)},
    {"Chaco Armistice Day", fixed(12, Jun)},
    {"Founding of Asunción", fixed(15, Aug)},
    {"Boqueron Battle Victory Day", fixed(29, Sep)},
    {"Virgin of Caacupe", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"New Year's Eve Bank Holiday", fixed(31, Dec)},
};

} // namespace paraguay

std::span<const HolidayRow> ParaguayHolidays() {
    return paraguay::kRows;
}

} // namespace vantro::holidays
