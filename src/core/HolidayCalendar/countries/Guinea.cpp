// Guinea (catalogue index 26, code "GN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> GuineaHolidays() {
    return {};
}

} // namespace vantro::holidays
