// Jordan (catalogue index 38, code "JO").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace jordan {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Mawlid al-Navi (Prophet's Birthday)", mawlid()},
    {"Labor Day", fixed(1, May)},
    {"Independence Day", fixed(25, May)},
    {"Islamic New Year", islamicNewYear(), always, TitleSuffix::Hijri},
    // 2008 holds two Islamic new years; the table holds the December one.
    {"Islamic New Year(1429)", fixed(10, Jan), onlyIn({2008})},
    {"Eid al Fitr(End of Ramadan)", eidAlFitr()},
    {"Eid al Fitr", eidAlFitr().plus(1)},
    {"Eid al Fitr", eidAlFitr().plus(2)},
    {"Eid al Fitr Bank Holiday", eidAlFitr().plus(3)},
    {"Eid al Adha (Feast of Sacrifice)", eidAlAdha()},
    {"Eid al Adha Holiday", eidAlAdha().plus(1)},
    {"Eid al Adha Holiday", eidAlAdha().plus(2)},
    {"Eid al Adha Holiday", eidAlAdha().plus(3)},
    {"Eid al Adha Holiday", eidAlAdha().plus(4)},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Eid al Adha (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(1), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(2), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(3), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(4), onlyIn({2006})},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace jordan

std::span<const HolidayRow> JordanHolidays() {
    return jordan::kRows;
}

} // namespace vantro::holidays
