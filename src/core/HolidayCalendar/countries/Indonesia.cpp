// Indonesia (catalogue index 31, code "ID").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace indonesia {

constexpr YearDate kWaisak[] = {{2008, May, 19}, {2009, May, 9}, {2010, May, 27}};

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Shared Holiday by Goverment Decree", fixed(1, Jan)},
    {"Chinese New Year (Imlek)", lunar(1, 1)},
    {"The Prophet's Birthday (Maulidur Rasul)", mawlid()},
    // Nyepi follows the Balinese Saka calendar and moves every year; 26 March is its 2009 date.
    {"Hari Raya Nyepi Tahun Baru (Hindu New Year)", fixed(26, Mar), onlyIn({2009})},
    {"Good Friday (Hari Raya Paskah)", easter(-2)},
    {"Easter", easter()},
    {"Waisak (Buddha Day)", byYear(kWaisak)},
    {"Ascension Day", easter(+39)},
    {"Public Holiday(Legislative Elections)", fixed(9, Apr, 3), onlyIn({2009})},
    // The 2009 presidential election was held on Wednesday 8 July.
    {"Public Holiday(Presidential Election)", fixed(8, Jul, 3), onlyIn({2009})},
    // Isra' Mi'raj is 27 Rajab of the Hijri calendar and moves every year; 20 July is its 2009 date.
    {"Prophet's Ascension(Isra' Miraj Nabi)", fixed(20, Jul, 3), onlyIn({2009})},
    {"Independence Day", fixed(17, Aug, 3)},
    {"Hari Raya Idul Fitri (End of Ramadan)", eidAlFitr()},
    {"Idul Fitri Holiday", eidAlFitr().plus(1)},
    {"Shared Holiday by Government Decree", eidAlFitr().plus(2)},
    {"Idul Adha (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006.
    {"Idul Adha (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"Islamic New Year", islamicNewYear(), always, TitleSuffix::Hijri},
    // 2008 holds two Islamic new years; the earlier one carries its year in the key.
    {"Islamic New Year(1429)", fixed(10, Jan), onlyIn({2008})},
    {"Shared Holiday by Government Decree", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"New Year's Eve Bank Holiday", fixed(31, Dec)},
};

} // namespace indonesia

std::span<const HolidayRow> IndonesiaHolidays() {
    return indonesia::kRows;
}

} // namespace vantro::holidays
