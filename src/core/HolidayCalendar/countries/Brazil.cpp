// Brazil (catalogue index 5, code "BR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace brazil {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Carnival", easter(-47)},
    {"Ash Wednesday", easter(-46)},
    {"Good Friday", easter(-2)},
    {"Tiradentes", fixed(21, Apr)},
    {"Labor Day/May Day", fixed(1, May)},
    {"Corpus Christi", easter(+60)},
    {"Independence Day", fixed(7, Sep)},
    {"Our Lady of Aparecida", fixed(12, Oct)},
    {"All Souls Day", fixed(2, Nov)},
    {"Republic Day", fixed(15, Nov)},
    // Law 14.759/2023: Black Awareness Day, a national holiday from 2024.
    {"Black Awareness Day", fixed(20, Nov), yearsFrom(2024)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace brazil

std::span<const HolidayRow> BrazilHolidays() {
    return brazil::kRows;
}

} // namespace vantro::holidays
