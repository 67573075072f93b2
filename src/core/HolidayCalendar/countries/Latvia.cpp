// Latvia (catalogue index 40, code "LV").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> LatviaHolidays() {
    return {};
}

} // namespace vantro::holidays
