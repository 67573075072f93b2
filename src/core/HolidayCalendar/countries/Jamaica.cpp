// Jamaica (catalogue index 35, code "JM").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> JamaicaHolidays() {
    return {};
}

} // namespace vantro::holidays
