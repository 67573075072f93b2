// Dominican Republic (catalogue index 15, code "DO").
#include "Common/Calendar/CalendarDay.hpp"
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

#include <optional>

namespace vantro::holidays {
namespace dominican_republic {

// The movable rows follow the Monday rule (SharedRules.hpp).
const HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Catholic day of the Epiphany", custom(&movedToMondayRule<6, Jan>)},
    {"Dia de la Altagracia(Patroness Day)", fixed(21, Jan)},
    {"Duarte's Day", custom(&movedToMondayRule<26, Jan>)},
    // Independence Day is 27 February.
    {"Independence Day", fixed(27, Feb)},
    {"Holy Week", easter(-7)},
    {"Good Friday", easter(-2)},
    {"Labour Day", custom(&movedToMondayRule<1, May>)},
    {"Catholic Corpus Christi", easter(+60)},
    {"Restoration Day", fixed(16, Aug)},
    {"Virgen de las Mercedes(A Patroness Day)", fixed(24, Sep)},
    {"Constitution Day", custom(&movedToMondayRule<6, Nov>)},
    // Christmas is 25 December.
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace dominican_republic

std::span<const HolidayRow> DominicanRepublicHolidays() {
    return dominican_republic::kRows;
}

} // namespace vantro::holidays
