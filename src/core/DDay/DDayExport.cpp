/*
 * Turns list entries into export text in three formats. Each entry's day count against `today`
 * comes from ddayCount, and ddayLabel turns it into the label. TSV and JSON both write the label,
 * the calendar day and the title. The iCalendar output writes one all-day event per entry, with a
 * UID built from the day and the title.
 */
#include "DDay/DDayExport.hpp"

#include "Common/Text/ExportText.hpp"
#include "DDay/DDayCount.hpp"

#include <map>
#include <utility>

namespace vantro {

std::string ddayTsv(std::span<const DDayEntry> entries, Instant today) {
    std::string out;
    for (const DDayEntry& entry : entries) {
        // An empty list gives an empty string.
        out += ddayLabel(ddayCount(entry.date, today)) + '\t' + isoDate(dayOf(entry.date)) + '\t' +
               tsvField(entry.title) + '\n';
    }
    return out;
}

std::string ddayJson(std::span<const DDayEntry> entries, Instant today) {
    std::string out = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DDayEntry& entry = entries[i];
        const long long count = ddayCount(entry.date, today);
        // The separator depends on the position, so no comma is left trailing. An empty list
        // prints "[]" followed by a newline.
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"label\": " + jsonString(ddayLabel(count)) + ", \"count\": " + std::to_string(count) +
               ", \"date\": \"" + isoDate(dayOf(entry.date)) + "\", \"title\": " + jsonString(entry.title) +
               ", \"image\": " + (entry.imageFilename.empty() ? "null" : jsonString(entry.imageFilename)) +
               '}';
    }
    out += entries.empty() ? "]\n" : "\n]\n";
    return out;
}

std::string ddayIcs(std::span<const DDayEntry> entries, std::string_view stamp, std::string_view version) {
    std::string out;
    out += icsLine("BEGIN:VCALENDAR");
    out += icsLine("VERSION:2.0");
    out += icsLine("PRODID:-//Vantro Lite//vantro-cli dday " + std::string(version) + "//EN");
    out += icsLine("CALSCALE:GREGORIAN");
    out += icsLine("METHOD:PUBLISH");
    std::map<std::pair<std::string, std::string>, int> seen;
    for (const DDayEntry& entry : entries) {
        const Day day = dayOf(entry.date);
        const std::string date = icsDate(day);
        // Counts the earlier entries with the same day and title. The first one gets 0, so only
        // repeats add a suffix: a third identical entry ends its UID with "-3".
        const int occurrence = seen[{date, entry.title}]++;
        // The '|' marks where the date ends and the title begins. The title's hash continues from
        // the date's hash, so the UID does not depend on the entry's place in the list.
        std::uint64_t hash = fnv1a64(date + '|');
        hash = fnv1a64(entry.title, hash);
        std::string uid = date + '-' + hex64(hash);
        if (occurrence > 0) {
            uid += '-' + std::to_string(occurrence + 1);
        }
        out += icsLine("BEGIN:VEVENT");
        out += icsLine("UID:" + uid + "@dday.vantro-lite");
        out += icsLine("DTSTAMP:" + std::string(stamp));
        out += icsLine("DTSTART;VALUE=DATE:" + date);
        // An all-day event's end date is exclusive in iCalendar, so it is the following day.
        out += icsLine("DTEND;VALUE=DATE:" + icsDate(addDays(day, 1)));
        out += icsLine("SUMMARY:" + icsText(entry.title));
        // Marks the event as not taking up busy time.
        out += icsLine("TRANSP:TRANSPARENT");
        out += icsLine("END:VEVENT");
    }
    out += icsLine("END:VCALENDAR");
    return out;
}

} // namespace vantro
