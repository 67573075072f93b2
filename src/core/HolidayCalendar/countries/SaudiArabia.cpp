// Saudi Arabia (catalogue index 68, code "SA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace saudi_arabia {

constexpr HolidayRow kRows[] = {
    // Ashura fell twice in 2009.
    {"Ashura", fixed(8, Jan), onlyIn({2009})},
    {"Ashura", fixed(27, Dec), onlyIn({2009})},
    {"Mawlid al-Navi (Prophet's Birthday)", mawlid()},
    {"Eid al Fitr(End of Ramadan)", eidAlFitr()},
    {"Eid al Fitr Holiday", eidAlFitr().plus(1)},
    {"Eid al Fitr Holiday", eidAlFitr().plus(2)},
    {"Eid al Fitr Holiday", eidAlFitr().plus(3)},
    {"Eid al Fitr Holiday", eidAlFitr().plus(-1)},
    {"Eid al Fitr Holiday", eidAlFitr().plus(-2)},
    {"Eid al Fitr Holiday", eidAlFitr().plus(-3)},
    {"Eid al Fitr Holiday", eidAlFitr().plus(-4)},
    {"Eid al Fitr Holiday", eidAlFitr().plus(-5)},
    // Royal Order of 2022: Founding Day, 22 February, from 2022.
    {"Founding Day", fixed(22, Feb), yearsFrom(2022)},
    {"National Day", fixed(23, Sep)},
    {"Eid al Adha (Feast of Sacrifice)", eidAlAdha()},
    {"Eid al Adha Holiday", eidAlAdha().plus(1)},
    {"Eid al Adha Holiday", eidAlAdha().plus(2)},
    {"Eid al Adha Holiday", eidAlAdha().plus(3)},
    {"Eid al Adha Holiday", eidAlAdha().plus(4)},
    {"Eid al Adha Holiday (Arafat Day)", eidAlAdha().plus(-1)},
    {"Eid al Adha Holiday", eidAlAdha().plus(-2)},
    {"Eid al Adha Holiday", eidAlAdha().plus(-3)},
    {"Eid al Adha Holiday", eidAlAdha().plus(-4)},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Eid al Adha (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(1), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(2), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(3), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(4), onlyIn({2006})},
    {"Eid al Adha Holiday (Arafat Day)", fixed(10, Jan).plus(-1), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(-2), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(-3), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(-4), onlyIn({2006})},
    {"Islamic New Year", islamicNewYear(), always, TitleSuffix::Hijri},
    // 2008 holds two Islamic new years; the table holds the December one.
    {"Islamic New Year(1429)", fixed(10, Jan), onlyIn({2008})},
};

} // namespace saudi_arabia

std::span<const HolidayRow> SaudiArabiaHolidays() {
    return saudi_arabia::kRows;
}

} // namespace vantro::holidays
