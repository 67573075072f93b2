// Senegal (catalogue index 69, code "SN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace senegal {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Tamkharit fell twice in 2009.
    {"Tamkharit (Ashura)", fixed(8, Jan), onlyIn({2009})},
    {"Tamkharit (Ashura)", fixed(27, Dec), onlyIn({2009})},
    {"Magal de Touba Eve", fixed(13, Feb), onlyIn({2009})},
    {"Magal de Touba", fixed(14, Feb), onlyIn({2009})},
    {"Magal de Touba", fixed(15, Feb), onlyIn({2009})},
    // Tamkharit (10 Muharram) is a public holiday of Senegal's law on holidays; listed from 2013.
    {"Tamkharit (Ashura)", islamicNewYear().plus(9), yearsFrom(2013)},
    {"The Prophet's Birthday (Maouloud)", mawlid()},
    {"Independence Day", fixed(4, Apr)},
    {"Easter", easter()},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Whit Sunday(Pentecost)", easter(+49)},
    {"Whit Monday", easter(+50)},
    {"Assumption Day", fixed(15, Aug)},
    {"All Saints Day", fixed(1, Nov)},
    {"Christmas Day", fixed(25, Dec)},
    {"Korité (End of Ramadan)", eidAlFitr(3)},
    {"Tabaski (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Tabaski (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
};

} // namespace senegal

std::span<const HolidayRow> SenegalHolidays() {
    return senegal::kRows;
}

} // namespace vantro::holidays
