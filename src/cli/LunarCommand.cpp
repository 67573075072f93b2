// vantro-cli lunar: solar (Gregorian) and Korean/Chinese lunar dates, one way or the other.
#include "Command.hpp"
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Calendar/LunarCalendar.hpp"
#include "Common/Text/NumberText.hpp"

#include <iostream>

namespace vantro::cli {
namespace {

constexpr std::string_view kSynopsis = "lunar to-lunar DATE|-\n"
                                       "lunar to-solar [--leap] DATE|-";

constexpr std::string_view kHelp =
    R"(usage: vantro-cli lunar to-lunar DATE|-
       vantro-cli lunar to-solar [--leap] DATE|-

Converts between solar (Gregorian) dates and dates of the Korean/Chinese lunar
calendar, for the lunar years 1900 to 2043.

  to-lunar DATE  DATE is a solar date YYYY-MM-DD (month 01-12, day 01-31).
                 Prints its lunar year, month and day as YYYY-MM-DD; the result
                 carries no leap-month mark.
  to-solar DATE  DATE is a lunar date YYYY-MM-DD (month 01-12, day 01-30).
                 Prints the solar date as YYYY-MM-DD.
  --leap         DATE lies in the leap month of that number (every DATE, with -).
  -              Reads one DATE per line from standard input until its end;
                 blank lines are skipped.

Each result is printed on its own line, or the word "none" where the conversion
gives no result: a solar day that does not exist (2010-02-30) or lies outside
1900-01-01..2043-12-31; a lunar date that does not exist (day 30 of a 29-day
month, --leap for a month without a leap month) or lies outside the lunar years
1900..2043.

A DATE not of the form above is reported on standard error, naming the argument
or the line, and prints nothing; the other lines of standard input are still
converted.

Exit status: 0 when every DATE was well formed, 2 otherwise (also for a wrong
option or a missing DATE).

Examples:
  vantro-cli lunar to-lunar 2010-02-14           prints 2010-01-01
  vantro-cli lunar to-solar --leap 2020-04-01    prints 2020-05-23
  printf '2010-02-14\n2010-09-22\n' | vantro-cli lunar to-lunar -
)";

// These fields are plain numbers from the text. Month and day are checked against their ranges,
// but the year is not checked here.
struct DateText {
    int year;
    int month;
    int day;
};

// YYYY-MM-DD with the month 01..12 and the day 01..maxDay.
std::optional<DateText> parseDateText(std::string_view text, int maxDay) {
    // The width is fixed, so "2010-2-14" or a date with a sign is rejected before any digit is
    // read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // Only digits are accepted, and at most four of them, so the value stays at or below 9999 and
    // cannot overflow.
    const auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    // maxDay is the only limit on the day. Whether the day really exists is left to the converter:
    // 2010-02-30 passes here and then prints "none".
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > maxDay) {
        return std::nullopt;
    }
    return DateText{*year, *month, *day};
}

std::string formatDate(int year, int month, int day) {
    return zeroPadded(year, 4) + '-' + zeroPadded(month, 2) + '-' + zeroPadded(day, 2);
}

// No result means the text is malformed, and convertEach reports that; "none" means the text was
// well formed but the date has no conversion.
std::optional<std::string> toLunar(std::string_view text) {
    const auto date = parseDateText(text, 31);
    if (!date) {
        return std::nullopt;
    }
    const auto lunar = solarToLunar(date->year, date->month, date->day);
    return lunar ? formatDate(lunar->year, lunar->month, lunar->day) : "none";
}

// Lunar months have at most 30 days, so 30 is the day limit here. The leap flag goes unchanged to
// lunarToSolar, which returns nothing for a month that has no leap month.
std::optional<std::string> toSolar(std::string_view text, bool leapMonth) {
    const auto date = parseDateText(text, 30);
    if (!date) {
        return std::nullopt;
    }
    const auto solar = lunarToSolar(date->year, date->month, date->day, leapMonth);
    return solar ? isoDate(*solar) : "none";
}

int run(const Arguments& arguments) {
    if (arguments.empty()) {
        return usageError("lunar", "missing direction; run 'vantro-cli lunar --help'");
    }
    const std::string_view direction = arguments.front();
    if (direction != "to-lunar" && direction != "to-solar") {
        return usageError("lunar", "unknown direction " + quoted(direction) + " (to-lunar or to-solar)");
    }
    // Error messages name the direction, for example "lunar to-solar".
    const std::string context = "lunar " + std::string(direction);
    bool leapMonth = false;
    std::optional<std::string_view> input;
    for (auto it = arguments.begin() + 1; it != arguments.end(); ++it) {
        const std::string_view argument = *it;
        // --leap is accepted only for to-solar; with to-lunar it falls to the next branch and is
        // reported as an unknown option.
        if (argument == "--leap" && direction == "to-solar") {
            leapMonth = true;
        } else if (argument.starts_with("--")) {
            return usageError(context, "unknown option " + quoted(argument));
        } else if (input) {
            return usageError(context, "one DATE or - expected, also got " + quoted(argument));
        } else {
            input = argument;
        }
    }
    if (!input) {
        return usageError(context, "missing DATE (YYYY-MM-DD, or - for standard input)");
    }
    if (direction == "to-lunar") {
        // convertEach decides between the single argument and standard input; the two strings name
        // the input and describe the form expected of it.
        return convertEach(context, *input, "date", "YYYY-MM-DD, month 01-12, day 01-31", toLunar);
    }
    // The lambda captures the flag by value, so every line read from standard input uses the same
    // --leap setting.
    return convertEach(context, *input, "date", "YYYY-MM-DD, month 01-12, day 01-30",
                       [leapMonth](std::string_view text) { return toSolar(text, leapMonth); });
}

[[maybe_unused]] const bool registered = registerCommand({"lunar", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
