#include "HolidayCalendar/HolidayExport.hpp"

#include "Common/NumberText.hpp"

#include <cstdint>
#include <set>

namespace vantro {
namespace {

std::string tsvField(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return out;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u" + hexPadded(static_cast<unsigned char>(c), 4);
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string jsonDate(const std::optional<Day>& day) {
    return day ? '"' + isoDate(*day) + '"' : "null";
}

std::string icsDate(Day day) {
    const DayFields f = fieldsOf(day);
    return zeroPadded(f.year, 4) + zeroPadded(f.month, 2) + zeroPadded(f.day, 2);
}

} // namespace

std::vector<HolidayExportRow> exportRows(const NationalHolidays& engine, const std::vector<int>& nations,
                                         const NationNamesForHoliday& names) {
    std::vector<HolidayExportRow> rows;
    const auto& lists = engine.nationalHolidays();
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
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}

std::string icsText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            continue;
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string icsLine(std::string_view line) {
    std::string out;
    std::size_t limit = 75;
    while (line.size() > limit) {
        std::size_t cut = limit;
        while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut; // back to the first byte of the sequence
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        limit = 74; // the continuation's leading space is one of its 75 octets
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string icsUid(int index, std::string_view title, Day date) {
    // FNV-1a, 64 bits, over "index|title|date".
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto mix = [&hash](std::string_view text) {
        for (char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ULL;
        }
    };
    const std::string day = icsDate(date);
    mix(std::to_string(index) + '|');
    mix(title);
    mix('|' + day);
    return day + '-' + zeroPadded(index) + '-' + hexPadded(hash, 16) + "@vantro-lite";
}

std::string holidaysIcs(std::span<const HolidayExportRow> rows, std::string_view stamp,
                        std::string_view version) {
    std::string out;
    out += icsLine("BEGIN:VCALENDAR");
    out += icsLine("VERSION:2.0");
    out += icsLine("PRODID:-//Vantro Lite//vantro-cli holidays " + std::string(version) + "//EN");
    out += icsLine("CALSCALE:GREGORIAN");
    out += icsLine("METHOD:PUBLISH");
    std::set<std::string> uids;
    for (const HolidayExportRow& row : rows) {
        if (!row.entry.date) {
            continue;
        }
        const std::string uid = icsUid(row.index, row.entry.title, *row.entry.date);
        if (!uids.insert(uid).second) {
            continue; // the same country asked for twice
        }
        out += icsLine("BEGIN:VEVENT");
        out += icsLine("UID:" + uid);
        out += icsLine("DTSTAMP:" + std::string(stamp));
        out += icsLine("DTSTART;VALUE=DATE:" + icsDate(*row.entry.date));
        out += icsLine("DTEND;VALUE=DATE:" + icsDate(addDays(*row.entry.date, 1)));
        out += icsLine("SUMMARY:" + icsText(row.entry.title));
        out += icsLine("CATEGORIES:" + icsText(row.nation));
        if (row.entry.actual) {
            out += icsLine("DESCRIPTION:" +
                           icsText("Observed; the holiday itself falls on " + isoDate(*row.entry.actual)));
        }
        out += icsLine("TRANSP:TRANSPARENT");
        out += icsLine("END:VEVENT");
    }
    out += icsLine("END:VCALENDAR");
    return out;
}

} // namespace vantro
