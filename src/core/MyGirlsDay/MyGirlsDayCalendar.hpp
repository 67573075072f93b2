// The period calendar: the state and operations behind `MyGirlsDayCalendarViewController` and the two
// screens reached from it (the history list and the editor), which all work on its dictionary.
//
// It owns the model dictionary (`myGirlsData`) and the data file; every change of "history" goes through
// `addEntry`, `replaceEntry` or `deleteEntry`, which rebuild the predictions and write the file. It
// classifies days for the month plates and gives the texts of the summary and of the list rows.
//
//     MyGirlsDayCalendar calendar(MyGirlsDayData::getDataPath(), &prefs, effects);
//     calendar.loadView();
//     calendar.viewDidAppear();              // the disclaimer, once
//     calendar.addEntry(composeNewItem(start, end, "28"));
//     calendar.dayMark(day);                 // {Bleeding, recorded}
#pragma once

#include "Common/Keypad/ScreenEffects.hpp"
#include "MyGirlsDay/MyGirlsDayData.hpp"
#include "MyGirlsDay/pCalendarUtil.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vantro {

class PreferenceStore;

enum class DayKind { Unmarked, Bleeding, ProbablePregnancy, Ovulation };

struct DayMark {
    DayKind kind = DayKind::Unmarked;
    bool recorded = false; // not later than the end of the latest recorded period
    friend bool operator==(const DayMark&, const DayMark&) = default;
};

// One row of the history list.
struct PeriodRow {
    bool recorded;
    std::string date;     // the start, full date style
    std::string duration; // "Dur 28 days"
};

class MyGirlsDayCalendar {
public:
    // `dataPath` none: nothing is read or written. `preferences` may be null.
    MyGirlsDayCalendar(std::optional<std::filesystem::path> dataPath, PreferenceStore* preferences,
                       ScreenEffects effects);

    // The localized "pCalendar".
    static std::string title();
    // "Dur %s days" with the cycle text, localized.
    static std::string durationText(const std::string& cycle);

    // Reads the file (migrating string dates); a damaged file is kept aside and the user told.
    void loadView();
    // The disclaimer, while it has not been shown.
    void viewDidAppear();

    PlistDictionary& myGirlsData() { return m_data; }
    const PlistDictionary& myGirlsData() const { return m_data; }
    // The entries of "history", in stored order.
    std::vector<PeriodEntry> getMyGirlsDayArray() const;

    // Each rebuilds the predictions and writes the file; false (and an alert) when the write failed.
    // A row out of range changes nothing.
    bool addEntry(const PlistValue& entry);
    bool replaceEntry(std::size_t row, const PlistValue& entry);
    bool deleteEntry(std::size_t row);

    // The end of the latest recorded period (the last leading "input" entry).
    std::optional<Instant> latestRecordedEnd() const;
    DayMark dayMark(Day day) const;

    std::vector<PeriodRow> rows() const;

    // The summary view's texts.
    struct Summary {
        std::string lastPeriodDate;     // long date style, or "Add day"
        std::string lastPeriodDuration; // empty without data
        std::string nextPeriodDate;     // or "Estimate"
        std::string nextPeriodDuration; // "Dur 28 days +/- 2days", empty without data
    };
    Summary summary() const;

private:
    void refreshMarks();
    // Writes the changed dictionary; when that fails, `before` (what is on disk) comes back and the user
    // is told.
    bool save(PlistDictionary before);

    MyGirlsDayData m_file;
    PreferenceStore* m_preferences;
    ScreenEffects m_effects;
    PlistDictionary m_data;
    std::set<Day> m_bleeding;
    std::set<Day> m_probablePregnancy;
    std::set<Day> m_ovulation;
    std::optional<Day> m_latestEnd;
};

} // namespace vantro
