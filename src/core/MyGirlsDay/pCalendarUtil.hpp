// The period calendar's model: one dictionary, as `myGirlsDayData.db` holds it.
//
//     "history"            entries: every recorded period ("input"), oldest first, then three "predict"
//     "bleeding"           every day of every entry, start through end
//     "ovulation"          for every entry, the day 14 days before its start
//     "probablePregnancy"  for every entry, the days 18 to 15 and 13 to 9 before its start
//
// An entry is an array of four: "input" or "predict", the start and the end (instants at local midnight)
// and the cycle length as decimal text ("28"). The three day lists are derived from "history" and rebuilt
// on every save; when no recorded period is left the whole dictionary is emptied.
//
//     PlistDictionary d;
//     d.set("history", PlistArray{composeNewItem(start, end, "28")});
//     buildPCalendarData(d);      // three predictions, the day lists
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Files/PropertyList.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

namespace pcalendar {

inline constexpr std::string_view kHistory = "history";
inline constexpr std::string_view kBleeding = "bleeding";
inline constexpr std::string_view kOvulation = "ovulation";
inline constexpr std::string_view kProbablePregnancy = "probablePregnancy";
inline constexpr std::string_view kInput = "input";
inline constexpr std::string_view kPredict = "predict";

inline constexpr int kPredictionCount = 3;

// Bounds of what is recorded: a period is at most kMaxPeriodDays days long (start and end included), a
// cycle at most kMaxCycle days, and the dates lie in the years kFirstYear to kLastYear.
inline constexpr int kMaxPeriodDays = 31;
inline constexpr int kMaxCycle = 365;
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

} // namespace pcalendar

// One entry of "history", read.
struct PeriodEntry {
    std::string kind; // "input" or "predict"
    Instant start;
    Instant end;
    std::string cycle;

    bool isRecorded() const { return kind == pcalendar::kInput; }
    friend bool operator==(const PeriodEntry&, const PeriodEntry&) = default;
};

// The entry array "input", start, end, cycle (`composeNewItem`).
PlistValue composeNewItem(Instant start, Instant end, const std::string& cycle);
PlistValue toPlist(const PeriodEntry& entry);
// None unless the value is an array of a string, two dates and a string.
std::optional<PeriodEntry> periodEntry(const PlistValue& value);

// The entries of d["history"] that read as entries, in order (none when there is no such array).
std::vector<PeriodEntry> historyEntries(const PlistDictionary& d);

// Orders two entries by start: with a context ascending, without one descending. -1, 0 or 1 as the
// first goes before, level with or after the second; entries that do not read as entries are level.
int dateSort(const PlistValue& a, const PlistValue& b, const void* context);

// The cycle text's value: leading blanks, digits up to the first other character; 0 when there are none,
// at most kMaxCycle.
int cycleValue(std::string_view text);
// A cycle text as the keypad types it and the file keeps it: digits only, value 0 to kMaxCycle.
bool isValidCycleText(std::string_view text);

// Whole calendar days from the day of `from` to the day of `to` (device time zone).
long long daysBetween(Instant from, Instant to);
// The midnight `offset` days after the day of `date`.
Instant dayOffset(Instant date, long long offset);

// Removes the predictions, sorts the recorded periods by start, appends three predictions from the latest
// one and rebuilds the three day lists; empties `d` when no recorded period is left.
void buildPCalendarData(PlistDictionary& d);

} // namespace vantro
