// Republic of Korea (catalogue index 64, code "KR").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> KoreanHolidays() {
    return {};
}

} // namespace vantro::holidays
