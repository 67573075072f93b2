// Holiday lists as text: tab-separated lines, JSON, or an iCalendar (RFC 5545) file.
//
//     const auto rows = exportRows(engine, {81, 37}, names);
//     holidaysTsv(rows);   // "81\tUSA\tNew Year's Day\t2010-01-01\t\n..."
//     std::get<std::string>(holidaysIcs(rows, "20100101T000000Z", "1.2.6"));
#pragma once

#include "Common/Text/ExportText.hpp"
#include "HolidayCalendar/NationNamesForHoliday.hpp"
#include "HolidayCalendar/NationalHolidays.hpp"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantro {

struct HolidayExportRow {
    int index;          // catalogue index
    std::string nation; // display name
    HolidayEntry entry;
};

// The entries of an engine built from `nations` (every value in 0-83), in engine order.
std::vector<HolidayExportRow> exportRows(const NationalHolidays& engine, const std::vector<int>& nations,
                                         const NationNamesForHoliday& names);

// INDEX<TAB>NATION<TAB>TITLE<TAB>YYYY-MM-DD<TAB>ACTUAL per line; "-" for an undated entry; tabs and
// line breaks inside a text become spaces.
std::string holidaysTsv(std::span<const HolidayExportRow> rows);
// [{"index": 81, "nation": "USA", "title": "...", "date": "2010-01-01", "actual": null}, ...]
std::string holidaysJson(std::span<const HolidayExportRow> rows);
// Why no iCalendar file can be written.
enum class IcsProblem {
    NoDatedHoliday, // a calendar needs at least one event
    DateOutOfRange, // a date outside the years 1-9999, which a DATE value cannot hold
};

// VCALENDAR with one all-day VEVENT per dated entry (undated ones and repeated UIDs are left out);
// `stamp` is the DTSTAMP value (YYYYMMDDTHHMMSSZ), `version` goes into PRODID. An event lasts its one
// day: DTEND is the next day, left out on 31 December 9999 (a DATE start alone means one day).
std::variant<std::string, IcsProblem> holidaysIcs(std::span<const HolidayExportRow> rows,
                                                  std::string_view stamp, std::string_view version);

// The UID of a holiday: the same index, title and date always give the same UID.
std::string icsUid(int index, std::string_view title, Day date);

} // namespace vantro
