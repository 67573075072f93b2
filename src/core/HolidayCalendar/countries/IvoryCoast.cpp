// Ivory Coast (catalogue index 34, code "CI").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace ivory_coast {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Armed Forces' Day", fixed(20, Jan)},
    {"The Prophet's Birthday (Mawloud)", mawlid()},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"Labor Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    // Pentecost follows western Easter.
    {"Whit Sunday(Pentecost)", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Independence Day(National Day)", fixed(7, Aug)},
    {"Assumption Day", fixed(15, Aug)},
    {"Lailatou-Kadr (Quran Revalation)", laylatAlQadr()},
    {"Korité (End of Ramadan)", eidAlFitr()},
    {"Tabaski (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Tabaski (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"All Saints' Day", fixed(1, Nov)},
    {"Peace Day", fixed(15, Nov)},
    {"Islamic New Year", islamicNewYear(), always, TitleSuffix::Hijri},
    // 2008 holds two Islamic new years; the table holds the December one.
    {"Islamic New Year(1429)", fixed(10, Jan), onlyIn({2008})},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace ivory_coast

std::span<const HolidayRow> IvoryCoastHolidays() {
    return ivory_coast::kRows;
}

} // namespace vantro::holidays
