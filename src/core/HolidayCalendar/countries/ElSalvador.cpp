// El Salvador (catalogue index 18, code "SV").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace el_salvador {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Peace Accords Day", fixed(16, Jan)},
    {"Holy Week", easter(-7)},
    // Labour Code, Article 190: Maundy Thursday, Good Friday and Holy Saturday, and 6 August; listed from
    // 2013.
    {"Maundy Thursday", easter(-3), yearsFrom(2013)},
    {"Good Friday", easter(-2), yearsFrom(2013)},
    {"Holy Saturday", easter(-1), yearsFrom(2013)},
    {"Labor Day", fixed(1, May)},
    {"The Day of the Cross", fixed(3, May)},
    {"Mothers' Day", fixed(10, May)},
    {"August Festivals(Aug 1~7)", fixed(1, Aug)},
    {"Feast of the Divine Saviour of the World", fixed(6, Aug), yearsFrom(2013)},
    {"Independence Day", fixed(15, Sep)},
    {"Día de la Raza(Columbus Day)", fixed(12, Oct)},
    {"Day of the Dead", fixed(2, Nov)},
    {"Queen of the Peace Day", fixed(21, Nov)},
    {"Festival Day of the Virgin Guadalupe", fixed(12, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace el_salvador

std::span<const HolidayRow> ElSalvadorHolidays() {
    return el_salvador::kRows;
}

} // namespace vantro::holidays
