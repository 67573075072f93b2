// Malta (catalogue index 47, code "MT").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace malta {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Bank Holiday", fixed(2, Jan)},
    {"Feast of St. Paul's Shipwreck", fixed(10, Feb)},
    {"Feast of St. Joseph", fixed(19, Mar)},
    // Freedom Day marks the departure of the British forces on 31 March 1979.
    {"Freedom Day (Jum il-Helsien)", fixed(31, Mar)},
    {"Good Friday", easter(-2)},
    {"Easter", easter()},
    {"Workers' Day (Jum il-Haddiem)", fixed(1, May)},
    {"Sette Giugno", fixed(7, Jun)},
    {"Feast of St. Peter and St. Paul (L-Imnarja)", fixed(29, Jun)},
    {"Feast of Assumption", fixed(15, Aug)},
    {"Feast of Our Lady of Victories (Jum il-Vittorja)", fixed(8, Sep)},
    {"Independence Day (Jum I-Indipendenza)", fixed(21, Sep)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Republic Day (Jum ir-Repubblika)", fixed(13, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};
// clang-format on

} // namespace malta

std::span<const HolidayRow> MaltaHolidays() {
    return malta::kRows;
}

} // namespace vantro::holidays
