// Indonesia (catalogue index 31, code "ID").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace indonesia {

// The 2024-2026 days: the joint decrees of the ministers of religious affairs, manpower and
// administrative reform on the national holidays of each year.
constexpr YearDate kWaisak[] = {{2008, May, 19}, {2009, May, 9},  {2010, May, 27},
                                {2024, May, 23}, {2025, May, 12}, {2026, May, 31}};
constexpr YearDate kNyepi[] = {{2009, Mar, 26}, {2024, Mar, 11}, {2025, Mar, 29}, {2026, Mar, 19}};
constexpr YearDate kIsraMiraj[] = {{2009, Jul, 20}, {2024, Feb, 8}, {2025, Jan, 27}, {2026, Jan, 16}};

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Shared Holiday by Goverment Decree", fixed(1, Jan)},
    {"Chinese New Year (Imlek)", chineseLunar(1, 1)},
    {"The Prophet's Birthday (Maulidur Rasul)", mawlid()},
    // Nyepi follows the Balinese Saka calendar and moves every year: the years listed.
    {"Hari Raya Nyepi Tahun Baru (Hindu New Year)", byYear(kNyepi)},
    {"Good Friday (Hari Raya Paskah)", easter(-2)},
    {"Easter", easter()},
    {"Waisak (Buddha Day)", byYear(kWaisak)},
    // Presidential Decree 24 of 2013: Labour Day (1 May) is a national holiday from 2014.
    {"Labour Day", fixed(1, May), yearsFrom(2014)},
    {"Ascension Day", easter(+39)},
    // Presidential Decree 24 of 2016: Pancasila Day (1 June) is a national holiday from 2017.
    {"Pancasila Day", fixed(1, Jun), yearsFrom(2017)},
    {"Public Holiday(Legislative Elections)", fixed(9, Apr, 3), onlyIn({2009})},
    // The 2009 presidential election was held on Wednesday 8 July.
    {"Public Holiday(Presidential Election)", fixed(8, Jul, 3), onlyIn({2009})},
    // Isra' Mi'raj is 27 Rajab of the Hijri calendar and moves every year: the years listed (2009: 20 July).
    {"Prophet's Ascension(Isra' Miraj Nabi)", byYear(kIsraMiraj)},
    {"Independence Day", fixed(17, Aug, 3), yearsUntil(2012)},
    // Indonesia moves no holiday off a Sunday: Independence Day is 17 August itself; followed from 2013.
    {"Independence Day", fixed(17, Aug), yearsFrom(2013)},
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
