// United Kingdom (catalogue index 79, code "GB").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {

std::span<const HolidayRow> UnitedKingdomHolidays() {
    return {};
}

} // namespace vantro::holidays
