// United Arab Emirates (catalogue index 78, code "AE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace united_arab_emirates {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Mourning for the ruler of Umm al-Quwain, who died on 2 January 2009.
    {"Public Sector Holiday (Death of Umm al-Quwain ruler)", fixed(2, Jan), onlyIn({2009})},
    {"Public Sector Holiday (Death of Umm al-Quwain ruler)", fixed(3, Jan), onlyIn({2009})},
    {"Public Sector Holiday (Death of Umm al-Quwain ruler)", fixed(4, Jan), onlyIn({2009})},
    {"Private Sector Holiday(The Prophet's Birthday)", mawlid()},
    {"Private Sector Holiday(The Prophet's Birthday)", mawlid().plus(-1)},
    // The Prophet's Ascension is 27 Rajab; it fell on 20 July in 2009, the only year we hold.
    {"Leilat al-Meiraj (The Prophet's Ascension)", fixed(20, Jul), onlyIn({2009})},
    {"Sheikh Zayed's Accession", fixed(6, Aug)},
    {"Eid al Fitr(End of Ramadan)", eidAlFitr()},
    {"Eid al Fitr Holiday", eidAlFitr().plus(1)},
    {"Eid al Fitr Holiday", eidAlFitr().plus(2)},
    {"Eid al Fitr Holiday (Last Day of Ramadan)", eidAlFitr().plus(-1)},
    {"National Day", fixed(2, Dec)},
    {"National Day Holiday", fixed(3, Dec)},
    {"Eid al Adha (Feast of Sacrifice)", eidAlAdha()},
    {"Eid al Adha Holiday", eidAlAdha().plus(1)},
    {"Eid al Adha Holiday", eidAlAdha().plus(2)},
    {"Eid al Adha Holiday", eidAlAdha().plus(3)},
    {"Eid al Adha Holiday", eidAlAdha().plus(-1)},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Eid al Adha (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(1), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(2), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(3), onlyIn({2006})},
    {"Eid al Adha Holiday", fixed(10, Jan).plus(-1), onlyIn({2006})},
    {"Islamic New Year", islamicNewYear(), always, TitleSuffix::Hijri},
    // 2008 holds two Islamic new years; the table holds the December one.
    {"Islamic New Year(1429)", fixed(10, Jan), onlyIn({2008})},
};

} // namespace united_arab_emirates

std::span<const HolidayRow> UAEHolidays() {
    return united_arab_emirates::kRows;
}

} // namespace vantro::holidays
