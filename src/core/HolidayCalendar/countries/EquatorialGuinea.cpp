// Equatorial Guinea (catalogue index 19, code "GQ").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace equatorial_guinea {

constexpr HolidayRow kRows[] = {
    // A holiday on a Sunday is kept on the Monday after (Equatorial Guinea's practice; the decree could
    // not be named here); followed from 2013 for the fixed-date holidays.
    {"New Year's day", fixed(1, Jan), yearsUntil(2012)},
    {"New Year's day", keptOn(fixed(1, Jan), &sundayToNextMonday), yearsFrom(2013)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Labor Day", fixed(1, May), yearsUntil(2012)},
    {"Labor Day", keptOn(fixed(1, May), &sundayToNextMonday), yearsFrom(2013)},
    {"President's Day", fixed(5, Jun), yearsUntil(2012)},
    {"President's Day", keptOn(fixed(5, Jun), &sundayToNextMonday), yearsFrom(2013)},
    {"Corpus Christi Day", easter(+60)},
    {"Freedom Day (Golpe de la Libertad)", fixed(3, Aug), yearsUntil(2012)},
    {"Freedom Day (Golpe de la Libertad)", keptOn(fixed(3, Aug), &sundayToNextMonday), yearsFrom(2013)},
    {"Constitution Day (Carta de Akonibe)", fixed(15, Aug), yearsUntil(2012)},
    {"Constitution Day (Carta de Akonibe)", keptOn(fixed(15, Aug), &sundayToNextMonday), yearsFrom(2013)},
    {"Independence Day", fixed(12, Oct), yearsUntil(2012)},
    {"Independence Day", keptOn(fixed(12, Oct), &sundayToNextMonday), yearsFrom(2013)},
    {"Immaculate Conception Day", fixed(8, Dec), yearsUntil(2012)},
    {"Immaculate Conception Day", keptOn(fixed(8, Dec), &sundayToNextMonday), yearsFrom(2013)},
    {"Christmas Day", fixed(25, Dec), yearsUntil(2012)},
    {"Christmas Day", keptOn(fixed(25, Dec), &sundayToNextMonday), yearsFrom(2013)},
};

} // namespace equatorial_guinea

std::span<const HolidayRow> EquatorialGuineaHolidays() {
    return equatorial_guinea::kRows;
}

} // namespace vantro::holidays
