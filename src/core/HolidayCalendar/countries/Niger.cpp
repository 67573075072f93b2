// Niger (catalogue index 54, code "NE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace niger {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Concord Day", fixed(24, Apr)},
    {"Worker's Day", fixed(1, May)},
    {"Independence Day", fixed(3, Aug)},
    {"Settler's Day", fixed(5, Sep)},
    {"Republic Day", fixed(18, Dec)},
    {"The Prophet's Birthday (Mawlid)", mawlid()},
    {"Easter Monday", easter(+1)},
    {"Muharram(Islamic New Year)", islamicNewYear(), always, TitleSuffix::Hijri},
    // 2008 holds two Islamic new years; the table holds the December one.
    {"Muharram(Islamic New Year)(1429)", fixed(10, Jan), onlyIn({2008})},
    {"Laylat al-Qadr", laylatAlQadr()},
    {"Eid al Fitr", eidAlFitr()},
    {"Tabaski (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Tabaski (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace niger

std::span<const HolidayRow> NigerHolidays() {
    return niger::kRows;
}

} // namespace vantro::holidays
