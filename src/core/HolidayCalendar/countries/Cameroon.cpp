// Cameroon (catalogue index 6, code "CM").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace cameroon {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Independence Day", fixed(1, Jan)},
    {"Youth Day", fixed(11, Feb)},
    {"Prophet's Birthday", mawlid()},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Labor Day", fixed(1, May)},
    {"National Day", fixed(20, May)},
    {"Ascension Day", easter(+39)},
    {"Assumption Day", fixed(15, Aug)},
    {"Unification Day", fixed(1, Oct)},
    {"Eid ul-Fitr", eidAlFitr()},
    {"Eid ul-adha", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Eid ul-adha", fixed(10, Jan), onlyIn({2006})},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace cameroon

std::span<const HolidayRow> CameroonHolidays() {
    return cameroon::kRows;
}

} // namespace vantro::holidays
