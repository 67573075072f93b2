// Austria (catalogue index 2, code "AT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace austria {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Saint Joseph", fixed(19, Mar)},
    // Good Friday off work ended with the Working Hours Act amendment of 2019.
    {"Good Friday", easter(-2), yearsUntil(2018)},
    {"Easter Monday", easter(+1)},
    {"National Holiday Labour Day", fixed(1, May)},
    {"Saint Florian", fixed(4, May)},
    {"Ascension Day", easter(+39)},
    {"Whit Monday", easter(+50)},
    {"Corpus Christi", easter(+60)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"Rupert of Salzburg", fixed(24, Sep)},
    {"Carinthian Plebiscite", fixed(10, Oct)},
    {"National Day (Declaration of Neutrality)", fixed(26, Oct)},
    {"All Saints", fixed(1, Nov)},
    {"Martin of Tours", fixed(11, Nov)},
    {"Leopold III, Margrave of Austria", fixed(15, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas", fixed(25, Dec)},
    {"St. Stephen's Day", fixed(26, Dec)},
    {"New Year's Eve", fixed(31, Dec)},
};
// clang-format on

} // namespace austria

std::span<const HolidayRow> AustriaHolidays() {
    return austria::kRows;
}

} // namespace vantro::holidays
