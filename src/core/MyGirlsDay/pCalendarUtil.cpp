/*
 * Reads, writes and rebuilds the period calendar's dictionary, where each entry is a four-element
 * plist array. Every reader goes through `periodEntry`, so an item that does not parse is skipped
 * by `historyEntries`, treated as level by `dateSort` and dropped by `buildPCalendarData`.
 * `buildPCalendarData` keeps only recorded entries, sorts them oldest first, chains the
 * predictions off the latest one, and then derives the three day lists from the whole history,
 * predictions included. `cycleValue` is the lenient reader of a cycle text, and `isValidCycleText`
 * is the strict check.
 */
#include "MyGirlsDay/pCalendarUtil.hpp"

#include "Common/Text/CommonUI.hpp"

#include <algorithm>

namespace vantro {

namespace {

// Null when there is no "history" key or its value is not an array.
PlistArray* historyArray(PlistDictionary& d) {
    PlistValue* history = d.get(pcalendar::kHistory);
    return history != nullptr ? history->asArray() : nullptr;
}

} // namespace

// The kind is always "input", so a composed item counts as a recorded period.
PlistValue composeNewItem(Instant start, Instant end, const std::string& cycle) {
    return toPlist({std::string(pcalendar::kInput), start, end, cycle});
}

PlistValue toPlist(const PeriodEntry& entry) {
    return PlistArray{entry.kind, entry.start, entry.end, entry.cycle};
}

// The element order checked here (kind, start, end, cycle) is the order `toPlist` writes, so an
// entry survives a round trip unchanged.
std::optional<PeriodEntry> periodEntry(const PlistValue& value) {
    const PlistArray* array = value.asArray();
    if (array == nullptr || array->size() != 4) {
        return std::nullopt;
    }
    auto kind = (*array)[0].asString();
    const auto start = (*array)[1].asDate();
    const auto end = (*array)[2].asDate();
    auto cycle = (*array)[3].asString();
    // A single element of the wrong type rejects the whole entry.
    if (!kind || !start || !end || !cycle) {
        return std::nullopt;
    }
    return PeriodEntry{std::move(*kind), *start, *end, std::move(*cycle)};
}

std::vector<PeriodEntry> historyEntries(const PlistDictionary& d) {
    std::vector<PeriodEntry> entries;
    const PlistValue* history = d.get(pcalendar::kHistory);
    const PlistArray* array = history != nullptr ? history->asArray() : nullptr;
    if (array != nullptr) {
        for (const PlistValue& item : *array) {
            if (auto entry = periodEntry(item)) {
                entries.push_back(std::move(*entry));
            }
        }
    }
    return entries;
}

// Only whether `context` is null matters; its pointee is never read. Example: if a starts before
// b, the result is -1 with a context and +1 without one, so a null context sorts newest first.
int dateSort(const PlistValue& a, const PlistValue& b, const void* context) {
    const auto first = periodEntry(a);
    const auto second = periodEntry(b);
    if (!first || !second || first->start == second->start) {
        return 0;
    }
    const int ascending = first->start < second->start ? -1 : 1;
    return context != nullptr ? ascending : -ascending;
}

// Example: " 28x" skips the blank, reads 2 and 8, stops at "x" and gives 28; "abc" or an all-blank
// text gives 0. Clamping at each digit keeps the value from overflowing: "999" goes 9, 99, then
// 365.
int cycleValue(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t\n\r\f\v");
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min<long long>(value * 10 + (text[i] - '0'), pcalendar::kMaxCycle);
    }
    return static_cast<int>(value);
}

// The three-character cap bounds the value at 999 before the range check. "000" is valid (value
// 0), while "", " 28" and "366" are rejected.
bool isValidCycleText(std::string_view text) {
    if (text.empty() || text.size() > 3) {
        return false;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return value <= pcalendar::kMaxCycle;
}

// Subtracts days rather than instants, so the time of day does not count; the result is negative
// when `to` falls before `from`.
long long daysBetween(Instant from, Instant to) {
    return (dayOf(to) - dayOf(from)).count();
}

Instant dayOffset(Instant date, long long offset) {
    return CommonUI::dateFrom(date, offset);
}

// Old predictions and unreadable items are both discarded here; only recorded periods are carried
// over.
void buildPCalendarData(PlistDictionary& d) {
    PlistArray history;
    if (const PlistArray* old = historyArray(d)) {
        for (const PlistValue& item : *old) {
            const auto entry = periodEntry(item);
            if (entry && entry->isRecorded()) {
                history.push_back(item);
            }
        }
    }
    // With no recorded period left, the whole dictionary is replaced, so the day lists go too.
    if (history.empty()) {
        d = PlistDictionary();
        return;
    }
    // Any non-null context sorts ascending. `stable_sort` keeps entries with equal starts in their
    // stored order, because `dateSort` returns 0 for them.
    static const int kAscending = 1;
    std::stable_sort(history.begin(), history.end(), [](const PlistValue& a, const PlistValue& b) {
        return dateSort(a, b, &kAscending) < 0;
    });

    // `history` is non-empty and every item in it parsed, so this dereference holds. The period
    // length and cycle are taken from the latest recorded entry.
    const PeriodEntry latest = *periodEntry(history.back());
    const long long length = daysBetween(latest.start, latest.end);
    const int cycle = cycleValue(latest.cycle);
    for (int k = 0; k < pcalendar::kPredictionCount; ++k) {
        // `history.back()` is the previous prediction after the first pass, so the predictions
        // chain. Example: a period from day 0 to day 4 with cycle "28" gives days 28–32, 56–60 and
        // 84–88.
        const PeriodEntry last = *periodEntry(history.back());
        history.push_back(toPlist({std::string(pcalendar::kPredict), dayOffset(last.start, cycle),
                                   dayOffset(last.start, cycle + length), last.cycle}));
    }

    PlistArray probablePregnancy;
    PlistArray ovulation;
    PlistArray bleeding;
    // Every entry contributes to the day lists, predictions as well as recorded periods.
    for (const PlistValue& item : history) {
        const PeriodEntry entry = *periodEntry(item);
        // Nine days in all; 14 days before the start is skipped because that day goes into
        // ovulation.
        for (const int offset : {-18, -17, -16, -15, -13, -12, -11, -10, -9}) {
            probablePregnancy.emplace_back(dayOffset(entry.start, offset));
        }
        ovulation.emplace_back(dayOffset(entry.start, -14));
        const long long days = daysBetween(entry.start, entry.end);
        // The end day is included, so a length of 4 adds 5 days; an end before the start adds
        // none.
        for (long long offset = 0; offset <= days; ++offset) {
            bleeding.emplace_back(dayOffset(entry.start, offset));
        }
    }
    d.set(std::string(pcalendar::kHistory), std::move(history));
    d.set(std::string(pcalendar::kBleeding), std::move(bleeding));
    d.set(std::string(pcalendar::kOvulation), std::move(ovulation));
    d.set(std::string(pcalendar::kProbablePregnancy), std::move(probablePregnancy));
}

} // namespace vantro
