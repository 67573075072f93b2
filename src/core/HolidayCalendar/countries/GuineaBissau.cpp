// Guinea-Bissau (catalogue index 27, code "GW").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace guinea_bissau {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Heroes' Day(Death of Amilcar Cabral)", fixed(20, Jan)},
    // International Women's Day is 8 March.
    {"International Women's Day", fixed(8, Mar)},
    {"Labour Day", fixed(1, May)},
    {"Pidjiguiti Day", fixed(3, Aug)},
    {"Korité (End of Ramadan)", eidAlFitr()},
    {"Tabaski (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Tabaski (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"National Day", fixed(24, Sep)},
    {"Readjustment Movement Day", fixed(14, Nov)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace guinea_bissau

std::span<const HolidayRow> GuineaBissauHolidays() {
    return guinea_bissau::kRows;
}

} // namespace vantro::holidays
