// Kenya (catalogue index 39, code "KE").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace kenya {

// Public Holidays Act, section 2: a holiday on a Sunday is kept on the Monday after; followed from 2013,
// earlier years keep the stored table.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    {"New Year's day", observedPair(1, Jan, 3), yearsFrom(2013)},
    {"Good Friday", easter(-2)},
    {"Easter Monday", easter(+1)},
    {"Labour Day", fixed(1, May), yearsUntil(2012)},
    {"Labour Day", observedPair(1, May, 3), yearsFrom(2013)},
    {"Madaraka Day", fixed(1, Jun), yearsUntil(2012)},
    {"Madaraka Day", observedPair(1, Jun, 3), yearsFrom(2013)},
    {"Moi Day", fixed(10, Oct), yearsUntil(2012)},
    {"Moi Day", observedPair(10, Oct, 3), yearsFrom(2013)},
    {"Eid al-Fitr (End of Ramadan)", eidAlFitr(3)},
    {"Kenyatta Day", fixed(20, Oct), yearsUntil(2012)},
    {"Kenyatta Day", observedPair(20, Oct, 3), yearsFrom(2013)},
    {"Feast of the Sacrifice", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Feast of the Sacrifice", fixed(10, Jan), onlyIn({2006})},
    {"Independence Day", fixed(12, Dec), yearsUntil(2012)},
    {"Independence Day", observedPair(12, Dec, 3), yearsFrom(2013)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    {"Christmas Day", observedPair(25, Dec, 3), yearsFrom(2013)},
    {"Boxing Day", fixed(26, Dec), yearsUntil(2012)},
    {"Boxing Day", observedPair(26, Dec, 3), yearsFrom(2013)},
};

} // namespace kenya

std::span<const HolidayRow> KenyaHolidays() {
    return kenya::kRows;
}

} // namespace vantro::holidays
