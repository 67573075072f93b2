// Greece (catalogue index 24, code "GR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace greece {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Theophany", fixed(6, Jan)},
    {"The Three Holy Hierarchs(School only)", fixed(30, Jan)},
    {"Clean Monday", orthodoxEaster(-48)},
    {"25th of March", fixed(25, Mar)},
    {"Great and Holy Friday", orthodoxEaster(-2)},
    {"Pascha", orthodoxEaster()},
    {"Bright Monday", orthodoxEaster(+1)},
    {"Holy Sprit Monday", orthodoxEaster(+50)},
    {"Labor Day", fixed(1, May)},
    {"The Dormition of the Holy Virgin", fixed(15, Aug)},
    {"The \"Ochi day\"", fixed(28, Oct)},
    {"Polytechneio(School only)", fixed(17, Nov)},
    {"Christmas Day", fixed(25, Dec)},
    {"Synaxis of the Mother of God", fixed(26, Dec)},
};
// clang-format on

} // namespace greece

std::span<const HolidayRow> GreeceHolidays() {
    return greece::kRows;
}

} // namespace vantro::holidays
