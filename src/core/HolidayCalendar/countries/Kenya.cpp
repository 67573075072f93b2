// Kenya (catalogue index 39, code "KE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Madaraka Day", fixed(1, Jun)},
    {"Moi Day", fixed(10, Oct)},
    {"Eid al-Fitr (End of Ramadan)", eidAlFitr(3)},
    {"Kenyatta Day", fixed(20, Oct)},
    {"Feast of the Sacrifice", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Feast of the Sacrifice", fixed(10, Jan), onlyIn({2006})},
    {"Independence Day", fixed(12, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"Boxing Day", fixed(26, Dec)},
};

} // namespace

std::span<const HolidayRow> KenyaHolidays() {
    return kRows;
}

} // namespace vantro::holidays
