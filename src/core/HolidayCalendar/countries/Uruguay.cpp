// Uruguay (catalogue index 80, code "UY").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan, 2)},
    {"Epiphany", fixed(6, Jan)},
    {"Carnaval(Monday & Tuesday)", easter(-48)},
    {"Maundy Thursday(Semana Santa)", easter(-3)},
    {"Good Friday(Semana Santa)", easter(-2)},
    {"Easter", easter()},
    {"Landing of the 33 Patriots Day", fixed(19, Apr, 4)},
    {"Labor Day", fixed(1, May, 2)},
    {"Battle of Las Piedras Day", fixed(18, May)},
    {"Birthday of José Gervasio Artigas", fixed(19, Jun)},
    {"Constitution Day", fixed(18, Jul)},
    {"Independence Day(Declaratoria de la Florida", fixed(25, Aug)},
    {"Día de la Raza/Sarandí Battle Day", fixed(12, Oct, 2)},
    {"All Souls' Day", fixed(2, Nov)},
    {"Christmas", fixed(25, Dec, 2)},
};

} // namespace

std::span<const HolidayRow> UruguayHolidays() {
    return kRows;
}

} // namespace vantro::holidays
