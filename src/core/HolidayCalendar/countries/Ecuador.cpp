// Ecuador (catalogue index 16, code "EC").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace ecuador {

// Rows without a year limit are listed for every year. Carnival is worked from Easter: -48 is the
// Monday and -47 the Tuesday before Ash Wednesday (-46). Those two rows appear only from 2013.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    // Labour Code, Article 65: Carnival Monday and Tuesday; listed from 2013.
    {"Carnival", easter(-48), yearsFrom(2013)},
    {"Carnival (2nd day)", easter(-47), yearsFrom(2013)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"International Workers' Day", fixed(1, May)},
    {"The Battle of Pichincha (1822)", fixed(24, May)},
    {"The Birthday of Simón Bolivar (1783)", fixed(24, Jul)},
    {"Declaration of Independence of Quito (1809)", fixed(10, Aug)},
    {"Independence of Guayaquil (1820)", fixed(9, Oct)},
    {"All Souls' Day", fixed(2, Nov)},
    {"Independence of Cuenca (1820)", fixed(3, Nov)},
    {"Foundation of Quito (1534)", fixed(6, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    {"New Year's Eve", fixed(31, Dec)},
};

} // namespace ecuador

// Returns the fixed table for catalogue index 16 as a span.
std::span<const HolidayRow> EcuadorHolidays() {
    // The span views the static array directly, with its size taken from the array's declared
    // length.
    return ecuador::kRows;
}

} // namespace vantro::holidays
