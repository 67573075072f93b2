// Mexico (catalogue index 49, code "MX").
#include "HolidayCalendar/countries/Countries.hpp"

namespace vantro::holidays {
namespace mexico {

std::optional<Day> changeOfGovernment(int year) {
    if ((year - 2024) % 6 != 0) {
        return std::nullopt;
    }
    return makeDay(year, Oct, 1);
}

constexpr HolidayRow kRows[] = {
    // Federal Labour Law, Article 74: these days are kept on their date whatever the weekday; from 2013.
    {"New Year's day", fixed(1, Jan, 2), yearsUntil(2012)},
    {"New Year's day", fixed(1, Jan), yearsFrom(2013)},
    {"Epiphany", fixed(6, Jan)},
    // Federal Labour Law, Article 74, as amended in 2005: the first Monday of February, the third Monday
    // of March and the third Monday of November; followed from 2013, earlier years keep the stored table.
    {"Consitution Day", fixed(5, Feb, 2), yearsUntil(2012)},
    {"Consitution Day", nth(1, Mon, Feb), yearsFrom(2013)},
    {"Valentine's Day", fixed(14, Feb)},
    {"Benito Juárez's Birthday", fixed(21, Mar, 2), yearsUntil(2012)},
    {"Benito Juárez's Birthday", nth(3, Mon, Mar), yearsFrom(2013)},
    {"Children's Day", fixed(30, Apr)},
    {"Labor Day", fixed(1, May, 2), yearsUntil(2012)},
    {"Labor Day", fixed(1, May), yearsFrom(2013)},
    {"Mother's Day", fixed(10, May)},
    {"Teacher's Day", fixed(15, May)},
    {"Student's Day", fixed(23, May)},
    {"Father's Day", nth(3, Sun, Jun)},
    {"Independence Day", fixed(16, Sep, 2), yearsUntil(2012)},
    {"Independence Day", fixed(16, Sep), yearsFrom(2013)},
    {"All Saints' Day", fixed(1, Nov)},
    {"All Souls' Day", fixed(2, Nov)},
    {"Revolution Day", fixed(20, Nov, 2), yearsUntil(2012)},
    {"Revolution Day", nth(3, Mon, Nov), yearsFrom(2013)},
    // The change of federal government is a holiday only in the years a president takes office: 1
    // December every six years, 1 October from 2024 (constitutional reform of 2014).
    {"Change of Federal Government", fixed(1, Dec, 2), yearsUntil(2012)},
    {"Change of Federal Government", fixed(1, Dec), onlyIn({2018})},
    {"Change of Federal Government", custom(&changeOfGovernment), yearsFrom(2024)},
    {"Day of the Virgin of Guadalupe", fixed(12, Dec)},
    {"Christmas Day", fixed(25, Dec, 2), yearsUntil(2012)},
    {"Christmas Day", fixed(25, Dec), yearsFrom(2013)},
    {"Day of the Innocents", fixed(28, Dec)},
};

} // namespace mexico

std::span<const HolidayRow> MexicoHolidays() {
    return mexico::kRows;
}

} // namespace vantro::holidays
