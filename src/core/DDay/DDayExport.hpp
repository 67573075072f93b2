// The Days Until list as text: tab-separated lines, JSON, or an iCalendar (RFC 5545) file.
//
//     ddayTsv(entries, today);   // "D -4\t2010-02-14\tValentine's Day\n"
//     ddayIcs(entries, "20100210T000000Z", "1.2.6");
#pragma once

#include "DDay/DDayData.hpp"

#include <span>
#include <string>
#include <string_view>

namespace vantro {

// LABEL<TAB>YYYY-MM-DD<TAB>TITLE per entry in list order; the label as the list shows it ("D -3").
std::string ddayTsv(std::span<const DDayEntry> entries, Instant today);
// [{"label": "D -3", "count": -3, "date": "2010-02-14", "title": "...", "image": "ddayimage..."}, ...];
// "image" is null for an entry without a picture.
std::string ddayJson(std::span<const DDayEntry> entries, Instant today);
// VCALENDAR with one all-day VEVENT per entry; `stamp` is the DTSTAMP value (YYYYMMDDTHHMMSSZ),
// `version` goes into PRODID. The UID of an entry depends on its day and title (and on how many equal
// entries come before it), not on its place in the list.
std::string ddayIcs(std::span<const DDayEntry> entries, std::string_view stamp, std::string_view version);

} // namespace vantro
