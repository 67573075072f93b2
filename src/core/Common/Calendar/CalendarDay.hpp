// Calendar days and instants.
//
// A calendar day is a `Day` (std::chrono::sys_days): holidays, lunar dates, day counts and schedules are
// pure day arithmetic on it. An `Instant` is what files and preferences store: seconds since
// 2001-01-01 00:00 UTC (a property-list <date>). The two meet only at local midnight, through the
// device's time zone (`startOfDay`, `dayOf`).
//
//     Day d = makeDay(2010, 2, 30);            // lenient: 2010-03-02
//     weekdayOf(d);                            // 3 (1 = Sunday ... 7 = Saturday)
//     lastWeekday(2, 5, 2010);                 // Monday 2010-05-31
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace vantro {

using Day = std::chrono::sys_days;

struct Instant {
    double seconds = 0; // since 2001-01-01 00:00:00 UTC
    auto operator<=>(const Instant&) const = default;
};

// Seconds between 1970-01-01 and 2001-01-01.
inline constexpr double kReferenceDateOffset = 978307200.0;

// Gregorian composition as a lenient calendar does it: months outside 1..12 carry into the year,
// days outside the month carry into the neighbouring months (day 0 is the last day of the month before).
Day makeDay(long long year, long long month, long long day);

struct DayFields {
    int year;
    int month; // 1..12
    int day;   // 1..31
};
DayFields fieldsOf(Day day);

bool isValidDate(int year, int month, int day);
int daysInMonth(int year, int month);
bool isLeapYear(int year);

// 1 = Sunday ... 7 = Saturday.
int weekdayOf(Day day);

// The ordinal-th given weekday of a month, composed leniently: ordinal 5 may spill into the next month,
// ordinal 0 gives the last such weekday of the previous month, as a lenient calendar composes it.
Day nthWeekday(int weekday, int ordinal, int month, int year);
// The number of weekday ordinals a month has: 5 for months of 29 to 31 days, 4 for a 28-day February.
int weekdayOrdinalCount(int month, int year);
// The last given weekday of the month (via the ordinal count, falling back one week on a spill).
Day lastWeekday(int weekday, int month, int year);

Day addDays(Day day, long long days);
// Adds calendar months; a day past the new month's end is clamped to its last day (31 Jan + 1 month =
// 28/29 Feb), as calendar arithmetic does.
Day addMonths(Day day, long long months);

// Local midnight of a day in a time zone (the device's when empty). Where midnight does not exist
// (a daylight-saving gap at 00:00) it is the first instant of that day.
Instant startOfDay(Day day, const std::string& zone = {});
// The calendar day an instant falls on in a time zone (the device's when empty).
Day dayOf(Instant instant, const std::string& zone = {});

// The wall-clock date and time of an instant in a time zone (the device's when empty).
struct LocalTime {
    int year;
    int month; // 1..12
    int day;
    int hour; // 0..23
    int minute;
    int second;
};
LocalTime localTimeOf(Instant instant, const std::string& zone = {});

Instant instantFromUnix(double unixSeconds);
double unixFromInstant(Instant instant);
Instant now();

// The UTC day of an instant and the whole seconds since that day's midnight (0 to 86399), in the
// proleptic Gregorian calendar.
struct UtcMoment {
    Day day;
    std::int64_t secondOfDay;
};
UtcMoment utcMomentOf(Instant instant);
// "YYYY-MM-DDThh:mm:ssZ" of an instant, whole seconds.
std::string isoUtcText(Instant instant);

// "YYYY-MM-DD" and back; parse fails on anything that is not a real date in that exact form.
std::string isoDate(Day day);
std::optional<Day> parseIsoDate(const std::string& text);

} // namespace vantro
