// Chile (catalogue index 9, code "CL").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

namespace vantro::holidays {
namespace chile {

constexpr YearDate kIndigenousPeoples[] = {
    {2021, Jun, 21}, {2022, Jun, 21}, {2023, Jun, 21}, {2024, Jun, 20},
    {2025, Jun, 20}, {2026, Jun, 21}, {2027, Jun, 21},
};

constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Good Friday", easter(-2)},
    {"Holy Saturday", easter(-1)},
    {"Labor Day", fixed(1, May)},
    {"Navy Day", fixed(21, May)},
    // Law 21.357 (2021): the National Day of Indigenous Peoples on the winter
    // solstice, the day each year's decree names.
    {"National Day of Indigenous Peoples", byYear(kIndigenousPeoples)},
    {"Saint Peter and Saint Paul", fixed(29, Jun), yearsUntil(2012)},
    // Law 19.668 (2000): Saint Peter and Saint Paul and Columbus Day under the Monday rule; followed from
    // 2013.
    {"Saint Peter and Saint Paul", custom(&movedToMondayRule<29, Jun>), yearsFrom(2013)},
    {"Our Lady of Mount Carmel", fixed(16, Jul)},
    {"Assumption of Mary", fixed(15, Aug)},
    {"National Holiday", fixed(18, Sep)},
    {"Army Day", fixed(19, Sep)},
    {"Columbus Day", fixed(12, Oct), yearsUntil(2012)},
    {"Columbus Day", custom(&movedToMondayRule<12, Oct>), yearsFrom(2013)},
    {"Reformation Day", fixed(31, Oct)},
    {"All Saints Day", fixed(1, Nov)},
    {"Immaculate Conception", fixed(8, Dec)},
    {"Christmas Day", fixed(25, Dec)},
};

} // namespace chile

std::span<const HolidayRow> ChileHolidays() {
    return chile::kRows;
}

} // namespace vantro::holidays
