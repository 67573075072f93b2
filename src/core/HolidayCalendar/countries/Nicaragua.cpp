// Nicaragua (catalogue index 53, code "NI").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace nicaragua {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Air Force Day", fixed(1, Feb)},
    {"Holy Thursday", easter(-3)},
    // Labour Code, Article 66: Holy Thursday and Good Friday; Good Friday listed from 2013.
    {"Good Friday", easter(-2), yearsFrom(2013)},
    {"Labor Day", fixed(1, May)},
    {"Army Day", fixed(27, May)},
    {"Liberation Day/FSLN Revolution Day", fixed(19, Jul)},
    {"Fiesta de Santiago", fixed(25, Jul)},
    {"Fiesta de Santo Domingo", fixed(1, Aug)},
    {"Battle of San Jacinto", fixed(14, Sep)},
    {"Independence Day", fixed(15, Sep)},
    {"Indigenous Resistance Day", fixed(12, Oct)},
    {"La Griteria Immaculate", fixed(7, Dec)},
    // The Immaculate Conception is 8 December.
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
    // New Year's Eve is 31 December.
    {"New Year's Eve", fixed(31, Dec)},
};

} // namespace nicaragua

std::span<const HolidayRow> NicaraguaHolidays() {
    return nicaragua::kRows;
}

} // namespace vantro::holidays
