// Japan (catalogue index 36, code "JP").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> JapaneseHolidays() {
    return {};
}

} // namespace vantro::holidays
