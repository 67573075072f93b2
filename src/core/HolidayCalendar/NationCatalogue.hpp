// The catalogue of the 84 countries and calendars: one table, in catalogue order.
//
// The position in this table, the catalogue index (0-83), is a country's identity in the holiday
// calendar: the user's chosen list stores it, `NationalHolidays` dispatches it to the country's rows and
// `NationNamesForHoliday` shows its name and code.
//
//     const NationEntry& usa = nationCatalogue()[81];   // {81, "USA", "US", &AmericanHolidays, nullptr}
#pragma once

#include "HolidayCalendar/HolidayRule.hpp"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vantro::holidays {

// Key -> text in the "holidays" string table; a missing entry gives the key itself.
// An empty function leaves every key unchanged.
using TextLookup = std::function<std::string(std::string_view key)>;

// The lookup in the "holidays" string table in the device's language.
TextLookup holidayTableLookup();

// `lookup` for the titles of one country: a title that the country names apart from the others that share
// its English title has an entry with the country's code as gettext context (msgctxt "KR", msgid
// "Liberation Day": Korea's 광복절, where the Netherlands' is a day of liberation); any other title is
// looked up as it is. An empty `lookup` stays empty.
TextLookup lookupInCountry(TextLookup lookup, std::string_view code);

struct NationEntry {
    int index;
    const char* name; // key of the display name
    const char* code; // key of the two-letter code ("AN" for the Netherlands, "IL" for the Jewish calendar)
    std::span<const HolidayRow> (*rows)();
    // The years the rows cover; outside them the list is a single notice. Null: every year.
    bool (*covers)(int year);
};

inline constexpr int kNationCount = 84;

std::span<const NationEntry, kNationCount> nationCatalogue();

} // namespace vantro::holidays
