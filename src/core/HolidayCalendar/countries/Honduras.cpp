// Honduras (catalogue index 28, code "HN").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace honduras {

// Holy Week takes Easter offsets -3 to 0, Thursday to Sunday. Every other row is a fixed calendar
// date, and no row is limited to certain years.
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Maundy Thursday", easter(-3)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Easter", easter()},
    {"Americas' Day", fixed(14, Apr)},
    {"Labor Day", fixed(1, May)},
    {"Independence Day", fixed(15, Sep)},
    {"General Francisco Morazán's Birthday", fixed(3, Oct)},
    {"Día de la Raza(Columbus Day)", fixed(12, Oct)},
    {"Army Day", fixed(21, Oct)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace honduras

// Returns the rows for catalogue index 28.
std::span<const HolidayRow> HondurasHolidays() {
    // Converts the static array to a span.
    return honduras::kRows;
}

} // namespace vantro::holidays
