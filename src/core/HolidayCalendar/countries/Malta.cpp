// Malta (catalogue index 47, code "MT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> MaltaHolidays() {
    return {};
}

} // namespace vantro::holidays
