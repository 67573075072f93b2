// Pieces of the text formats the command line writes: tab-separated fields, JSON strings and
// iCalendar (RFC 5545) content lines.
//
//     tsvField("a\tb");                  // "a b"
//     jsonString("say \"hi\"");          // "\"say \\\"hi\\\"\""
//     icsLine("SUMMARY:" + icsText(t));  // folded at 75 octets, ended by CRLF
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace vantro {

// Tabs and line breaks become spaces.
std::string tsvField(std::string_view text);
// A JSON string literal with its quotes; control characters escaped.
std::string jsonString(std::string_view text);

// iCalendar TEXT escaping (backslash, ";", ",", line breaks).
std::string icsText(std::string_view text);
// One content line folded at 75 octets (never inside a UTF-8 sequence) and ended by CRLF.
std::string icsLine(std::string_view line);
// "YYYYMMDD".
std::string icsDate(Day day);

// FNV-1a, 64 bits: a stable hash for identifiers that must not change between runs.
std::uint64_t fnv1a64(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325ULL);
// 16 lower-case hexadecimal digits.
std::string hex64(std::uint64_t value);

} // namespace vantro
