// Mali (catalogue index 46, code "ML").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace mali {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Armed Forces' Day", fixed(20, Jan)},
    {"The Prophet's Birthday (Mawloud)", mawlid()},
    {"Easter Monday", easter(+1)},
    {"Day of Democracy", fixed(26, Mar)},
    {"Labour Day", fixed(1, May)},
    {"Africa Day", fixed(25, May)},
    {"Independence Day", fixed(22, Sep)},
    {"Korité (End of Ramadan)", eidAlFitr()},
    {"Tabaski (Feast of Sacrifice)", eidAlAdha()},
    // The feast of sacrifice fell twice in 2006; the table holds the December one.
    {"Tabaski (Feast of Sacrifice)", fixed(10, Jan), onlyIn({2006})},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace mali

std::span<const HolidayRow> MaliHolidays() {
    return mali::kRows;
}

} // namespace vantro::holidays
