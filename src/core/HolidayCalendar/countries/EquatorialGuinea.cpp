// Equatorial Guinea (catalogue index 19, code "GQ").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> EquatorialGuineaHolidays() {
    return {};
}

} // namespace vantro::holidays
