// Sweden (catalogue index 74, code "SE").
#include "HolidayCalendar/countries/Countries.hpp"
#include "HolidayCalendar/countries/SharedRules.hpp"

#include <optional>

namespace vantro::holidays {
namespace sweden {

// clang-format off
constexpr HolidayRow kRows[] = {
    {"New Year's day", fixed(1, Jan)},
    {"Epiphany", fixed(6, Jan)},
    {"Good Friday", easter(-2)},
    {"Easter Sunday", easter()},
    {"Easter Monday", easter(+1)},
    {"International Workers' Day", fixed(1, May)},
    {"Ascension Day", easter(+39)},
    {"Whit Sunday", easter(+49)},
    {"National Day of Sweden", fixed(6, Jun)},
    {"Midsummer's Day", custom(&nordicMidsummersDay)},
    {"All Saints' Day", custom(&nordicAllSaintsDay)},
    {"Christmas Day", fixed(25, Dec)},
    {"Boxing Day", fixed(26, Dec)},
};
// clang-format on

} // namespace sweden

// Returns a view of the static table, so the span outlives any caller. Midsummer's Day and All
// Saints' Day are the only computed rows. They come from saturdayOnOrAfter, which picks the
// Saturday from 20 June and from 31 October. Ascension and Whit Sunday fall 39 and 49 days after
// Easter.
std::span<const HolidayRow> SwedenHolidays() {
    return sweden::kRows;
}

} // namespace vantro::holidays
