// Guinea (catalogue index 26, code "GN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace guinea {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Public Holiday (Sacrifice du 40e jour)", fixed(6, Jan)},
    {"The Prophet's Birthday", mawlid()},
    {"Second Republic Day", fixed(3, Apr)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Africa Day", fixed(25, May)},
    {"Assumption Day", fixed(15, Aug)},
    {"Independence Day", fixed(2, Oct)},
    {"Lailatoul Qadr", laylatAlQadr()},
    {"Korité (End of Ramadan)", eidAlFitr()},
    {"Tabaski (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Tabaski (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"All Saints", fixed(1, Nov)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace guinea

std::span<const HolidayRow> GuineaHolidays() {
    return guinea::kRows;
}

} // namespace vantro::holidays
