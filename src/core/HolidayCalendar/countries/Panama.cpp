// Panama (catalogue index 56, code "PA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace panama {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 2)},
    // Martyrs' Day is 9 January.
    {"Martyrs' Day", fixed(9, Jan)},
    {"Carnaval(Shrove Monday)", easter(-48)},
    {"Carnaval(Mardi Gras)", easter(-47)},
    {"Carnival(Ash Wednesday)", easter(-46)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Easter", easter()},
    {"Labor Day", fixed(1, May)},
    {"Presidential Inauguration Day", fixed(1, Jul, 4)},
    {"Panama La Vieja Day", fixed(15, Aug, 2)},
    {"Independence Day(Colombia)", fixed(3, Nov)},
    {"Flag Day", fixed(4, Nov)},
    {"Colon Day", fixed(5, Nov, 2)},
    // The Los Santos uprising is remembered on 10 November.
    {"Los Santos Uprising Day", fixed(10, Nov, 2)},
    {"Independence Day(Espana)", fixed(28, Nov)},
    {"Mothers' Day", fixed(8, Dec)},
    {"Christmas Eve", fixed(24, Dec, 2)},
    {"Christmas", fixed(25, Dec)},
    {"New Year's Eve", fixed(31, Dec)},
};

} // namespace panama

std::span<const HolidayRow> PanamaHolidays() {
    return panama::kRows;
}

} // namespace vantro::holidays
