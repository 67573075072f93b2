// Central African Republic (catalogue index 8, code "CF").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace central_african_republic {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Boganda Day marks Barthélemy Boganda's death on 29 March.
    {"Boganda Day", fixed(29, Mar)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    // Pentecost follows western Easter.
    {"Whit Sunday(Pentecost)", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Prayer Day", easter(+26)},
    {"Independence Day", fixed(13, Aug)},
    {"Assumption Day", fixed(15, Aug)},
    {"Korité (End of Ramadan)", eidAlFitr()},
    {"Tabaski (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Tabaski (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"All Saints' Day", fixed(1, Nov)},
    {"Proclamation of the Republic", fixed(1, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace central_african_republic

std::span<const HolidayRow> CentralAfricanRepublicHolidays() {
    return central_african_republic::kRows;
}

} // namespace vantro::holidays
