// Macau (catalogue index 44, code "MO").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SolarTerms.hpp"

namespace vantro::holidays {
namespace macau {

// Cheng Ming is the day of the Qingming solar term in Macau time: 4 or 5 April.
std::optional<Day> chengMing(int year) {
    return qingming(year);
}

// Dongzhi, the winter solstice in Macau time, for the years it is listed.
constexpr YearDate kDongzhi[] = {
    {2007, Dec, 22}, {2008, Dec, 21}, {2009, Dec, 22}, {2010, Dec, 22},
    {2011, Dec, 22}, {2012, Dec, 21}, {2013, Dec, 22}, {2014, Dec, 22},
};

constexpr HolidayRow kRows[] = {
    {"New Year's day(Fraternidade Universal)", fixed(1, Jan)},
    {"Lunar New Year(Novo Ano Lunar)", chineseLunar(1, 1)},
    {"Lunar New Year Holiday", chineseLunar(1, 1).plus(1)},
    {"Lunar New Year Holiday", chineseLunar(1, 1).plus(2)},
    {"Cheng Ming Festival(Tomb Sweeping Day)", custom(&chengMing)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"The Buddha's Birthday (Dia do Buda)", chineseLunar(4, 8)},
    {"Tung Ng (Dragon Boat Festival)", chineseLunar(5, 5)},
    {"July Bank Holiday", fixed(1, Jul)},
    {"PRC National Day", fixed(1, Oct)},
    {"PRC National Day Holiday", fixed(2, Oct)},
    {"Chong Chao (Mid-Autumn Festival)", chineseLunar(8, 16)},
    {"Chong Chao Bank Holiday", chineseLunar(8, 16).plus(1)},
    {"Chong Yeong (Ancestors' Day)", chineseLunar(9, 9)},
    {"All Souls Day(Dia de Finados)", fixed(2, Nov)},
    // The Immaculate Conception is 8 December.
    {"Immaculate Conception", fixed(8, Dec)},
    {"Macau SARE Day", fixed(20, Dec)},
    {"Macau SARE Bank Holiday", fixed(21, Dec)},
    {"Dongzhi (Winter Solstice)", byYear(kDongzhi)},
    // Christmas Eve is 24 December.
    {"Christmas Eve", fixed(24, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"Chiristmas Bank Holiday", fixed(26, Dec)},
};

} // namespace macau

std::span<const HolidayRow> MacauHolidays() {
    return macau::kRows;
}

} // namespace vantro::holidays
