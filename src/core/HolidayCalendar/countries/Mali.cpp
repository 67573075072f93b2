// Mali (catalogue index 46, code "ML").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> MaliHolidays() {
    return {};
}

} // namespace vantro::holidays
