/*
 * Flattens the engine's per-nation holiday lists into rows, then renders the rows as TSV, JSON or
 * iCalendar text. exportRows pairs the engine's list n with nations[n], so both must come in the
 * same order; the three writers only read the rows they are given.
 */
#include "HolidayCalendar/HolidayExport.hpp"

#include "Common/Text/ExportText.hpp"

#include <cstdint>
#include <set>

namespace vantro {
namespace {

std::string jsonDate(const std::optional<Day>& day) {
    // Present dates become quoted ISO strings, absent ones JSON null.
    return day ? '"' + isoDate(*day) + '"' : "null";
}

} // namespace

std::vector<HolidayExportRow> exportRows(const NationalHolidays& engine, const std::vector<int>& nations,
                                         const NationNamesForHoliday& names) {
    std::vector<HolidayExportRow> rows;
    const auto& lists = engine.nationalHolidays();
    // Stops at the shorter of the two, so extra lists or extra nation indexes are ignored.
    for (std::size_t n = 0; n < lists.size() && n < nations.size(); ++n) {
        const std::string nation = names.objectAtIndex(nations[n]);
        for (const HolidayEntry& entry : lists[n]) {
            rows.push_back({nations[n], nation, entry});
        }
    }
    return rows;
}

std::string holidaysTsv(std::span<const HolidayExportRow> rows) {
    std::string out;
    for (const HolidayExportRow& row : rows) {
        out += std::to_string(row.index) + '\t' + tsvField(row.nation) + '\t' + tsvField(row.entry.title) +
               '\t' + (row.entry.date ? isoDate(*row.entry.date) : "-") + '\t' +
               (row.entry.actual ? isoDate(*row.entry.actual) : "") + '\n';
    }
    return out;
}

std::string holidaysJson(std::span<const HolidayExportRow> rows) {
    std::string out = "[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HolidayExportRow& row = rows[i];
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"index\": " + std::to_string(row.index) + ", \"nation\": " + jsonString(row.nation) +
               ", \"title\": " + jsonString(row.entry.title) + ", \"date\": " + jsonDate(row.entry.date) +
               ", \"actual\": " + jsonDate(row.entry.actual) + '}';
    }
    // No rows give "[]" with a newline; otherwise each object sits on its own indented line.
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}

std::string icsUid(int index, std::string_view title, Day date) {
    const std::string day = icsDate(date);
    // Each fnv1a64 call takes the previous result as its second argument, chaining "index|", the
    // title and "|date", so the UID depends only on index, title and day.
    const std::uint64_t hash = fnv1a64('|' + day, fnv1a64(title, fnv1a64(std::to_string(index) + '|')));
    return day + '-' + std::to_string(index) + '-' + hex64(hash) + "@vantro-lite";
}

std::variant<std::string, IcsProblem> holidaysIcs(std::span<const HolidayExportRow> rows,
                                                  std::string_view stamp, std::string_view version) {
    // Both the holiday and its actual day must fall in years 1 to 9999.
    constexpr int kLastYear = 9999;
    const auto writable = [](Day day) {
        const int year = fieldsOf(day).year;
        return year >= 1 && year <= kLastYear;
    };
    std::string out;
    out += icsLine("BEGIN:VCALENDAR");
    out += icsLine("VERSION:2.0");
    out += icsLine("PRODID:-//Vantro Lite//vantro-cli holidays " + std::string(version) + "//EN");
    out += icsLine("CALSCALE:GREGORIAN");
    out += icsLine("METHOD:PUBLISH");
    std::set<std::string> uids;
    for (const HolidayExportRow& row : rows) {
        // Undated entries are left out of the calendar rather than failing it.
        if (!row.entry.date) {
            continue;
        }
        // One date out of range fails the whole export instead of dropping that event.
        if (!writable(*row.entry.date) || (row.entry.actual && !writable(*row.entry.actual))) {
            return IcsProblem::DateOutOfRange;
        }
        const std::string uid = icsUid(row.index, row.entry.title, *row.entry.date);
        if (!uids.insert(uid).second) {
            continue; // the same country asked for twice
        }
        out += icsLine("BEGIN:VEVENT");
        out += icsLine("UID:" + uid);
        out += icsLine("DTSTAMP:" + std::string(stamp));
        out += icsLine("DTSTART;VALUE=DATE:" + icsDate(*row.entry.date));
        // DTEND is the next day, one all-day event; it is omitted when that day leaves the range,
        // as after 9999-12-31.
        if (const Day end = addDays(*row.entry.date, 1); writable(end)) {
            out += icsLine("DTEND;VALUE=DATE:" + icsDate(end));
        }
        out += icsLine("SUMMARY:" + icsText(row.entry.title));
        out += icsLine("CATEGORIES:" + icsText(row.nation));
        if (row.entry.actual) {
            out += icsLine("DESCRIPTION:" +
                           icsText("Observed; the holiday itself falls on " + isoDate(*row.entry.actual)));
        }
        out += icsLine("TRANSP:TRANSPARENT");
        out += icsLine("END:VEVENT");
    }
    // Rows with no dated entry at all write no event and give NoDatedHoliday.
    if (uids.empty()) {
        return IcsProblem::NoDatedHoliday;
    }
    out += icsLine("END:VCALENDAR");
    return out;
}

} // namespace vantro
