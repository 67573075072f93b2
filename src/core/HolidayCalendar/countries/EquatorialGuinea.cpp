// Equatorial Guinea (catalogue index 19, code "GQ").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace equatorial_guinea {

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Labor Day", fixed(1, May)},
    {"President's Day", fixed(5, Jun)},
    {"Corpus Christi Day", easter(+60)},
    {"Freedom Day (Golpe de la Libertad)", fixed(3, Aug)},
    {"Constitution Day (Carta de Akonibe)", fixed(15, Aug)},
    {"Independence Day", fixed(12, Oct)},
    {"Immaculate Conception Day", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace equatorial_guinea

std::span<const HolidayRow> EquatorialGuineaHolidays() {
    return equatorial_guinea::kRows;
}

} // namespace vantro::holidays
