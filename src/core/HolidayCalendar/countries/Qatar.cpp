// Qatar (catalogue index 63, code "QA").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace qatar {

// plus(n) shifts a rule's date by n days: Eid al Fitr covers its day D from D-2 to D+3 in six
// rows, Eid al Adha D-1 to D+3 in five; rows sharing a title stay distinct by date.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Eid al Fitr(End of Ramadan)", eidAlFitr()},
    {"Eid al Fitr", eidAlFitr().plus(1)},
    {"Eid al Fitr", eidAlFitr().plus(2)},
    {"Eid al Fitr", eidAlFitr().plus(3)},
    {"Eid al Fitr", eidAlFitr().plus(-1)},
    {"Eid al Fitr", eidAlFitr().plus(-2)},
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
    {"National Day", fixed(18, Dec)},
};

} // namespace qatar

// The five 2006 rows apply the same pattern to fixed(10, Jan), plus(-1) to plus(3) giving 9 to 13
// January; the span returns all 18 rows.
std::span<const HolidayRow> QatarHolidays() {
    return qatar::kRows;
}

} // namespace vantro::holidays
