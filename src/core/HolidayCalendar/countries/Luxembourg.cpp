// Luxembourg (catalogue index 43, code "LU").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace luxembourg {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Carnival (jour férié d'usqge)", easter(-48)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"May Day", fixed(1, May)},
    // Law of 2019 on Europe Day: 9 May is a public holiday from 2019.
    {"Europe Day", fixed(9, May), yearsFrom(2019)},
    {"Ascension Day", easter(+39)},
    {"Whit Sunday (Pentecost)", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Grand Duke's Birthday (National Day)", fixed(23, Jun)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"Luxembourg City Kermesse (jour férié d'usqge)", fixed(23, Jul)},
    {"All Saints Day", fixed(1, Nov)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"Saint-Ètienne", fixed(26, Dec)},
};
// clang-format on

} // namespace luxembourg

std::span<const HolidayRow> LuxembourgHolidays() {
    return luxembourg::kRows;
}

} // namespace vantro::holidays
