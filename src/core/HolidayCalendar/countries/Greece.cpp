// Greece (catalogue index 24, code "GR").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace greece {

// clang-format off
Day toTheSeventhOfMay(Day day) {
    return addDays(day, 6);
}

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
    {"Labor Day", fixed(1, May), yearsUntil(2023)},
    // Decision of the Minister of Labour (2024): 1 May 2024, in Holy Week, was kept on 7 May.
    {"Labor Day", keptOn(fixed(1, May), &toTheSeventhOfMay), onlyIn({2024})},
    {"Labor Day", fixed(1, May), yearsFrom(2025)},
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
