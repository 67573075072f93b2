/*
 * Backs the period calendar screen. It holds the loaded period dictionary, keeps day sets for the
 * bleeding, probable-pregnancy and ovulation marks, and turns the history into rows and a summary.
 * loadView reads the file and refreshes the marks; until then the data and marks are empty. Add,
 * replace and delete each copy the dictionary, change the history, and pass the copy to save(). If
 * the write fails, save() puts the copy back so memory matches the file, and it refreshes the
 * marks either way. A disclaimer alert appears once, guarded by a preference flag registered as
 * "NO".
 */
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"

#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Text/TextReplace.hpp"

#include <iostream>

namespace vantro {

namespace {

// A missing key, a value that is not an array, and items that are not dates are skipped. Times
// drop to their day, and repeated days collapse in the set.
std::set<Day> daysOf(const PlistDictionary& d, std::string_view key) {
    std::set<Day> days;
    const PlistValue* list = d.get(key);
    const PlistArray* array = list != nullptr ? list->asArray() : nullptr;
    if (array != nullptr) {
        for (const PlistValue& item : *array) {
            if (const auto date = item.asDate()) {
                days.insert(dayOf(*date));
            }
        }
    }
    return days;
}

} // namespace

MyGirlsDayCalendar::MyGirlsDayCalendar(std::optional<std::filesystem::path> dataPath,
                                       PreferenceStore* preferences, ScreenEffects effects)
    : m_file(std::move(dataPath)), m_preferences(preferences), m_effects(effects) {
    // With the default "NO", the disclaimer shows until viewDidAppear stores "YES".
    if (m_preferences != nullptr) {
        m_preferences->registerDefault(kDefaultPCalendarWarningMessageSigned, "NO");
    }
}

std::string MyGirlsDayCalendar::title() {
    return StringTable::lookup("pCalendar");
}

std::string MyGirlsDayCalendar::durationText(const std::string& cycle) {
    return replaceAll(StringTable::lookup("Dur %s days"), "%s", cycle);
}

void MyGirlsDayCalendar::loadView() {
    // Marks are refreshed right after loading, so the day sets match the new data.
    m_data = m_file.loadView();
    refreshMarks();
    if (m_file.wasDamaged()) {
        // Only the file's name: its contents are nobody's business but the user's.
        std::cerr << "vantro: " << MyGirlsDayData::kFileName << " could not be read in full\n";
        // The message names only the kept-aside file's filename; with no kept-aside path, it says
        // nothing will be saved.
        const std::string message =
            m_file.keptAsidePath()
                ? replaceAll(StringTable::lookup("Some saved periods could not be read. The old file "
                                                 "has been kept as %s."),
                             "%s", m_file.keptAsidePath()->filename().string())
                : StringTable::lookup(
                      "Some saved periods could not be read. The old file is left as it is and "
                      "nothing will be saved.");
        if (m_effects.alerts != nullptr) {
            m_effects.alerts->showAlert({title(), message, StringTable::lookup("OK"), {}});
        }
    }
}

void MyGirlsDayCalendar::viewDidAppear() {
    // With no preferences the disclaimer never shows. The flag is stored and synchronized before
    // the alert, so it is set even when there is no alert sink.
    if (m_preferences == nullptr || m_preferences->boolForKey(kDefaultPCalendarWarningMessageSigned)) {
        return;
    }
    m_preferences->setString(kDefaultPCalendarWarningMessageSigned, "YES");
    m_preferences->synchronize();
    if (m_effects.alerts != nullptr) {
        m_effects.alerts->showAlert(
            {StringTable::lookup("Disclaimer", "other"),
             StringTable::lookup(
                 "The following predictions are based on the calendar method. They are not 100% "
                 "accurate. There is no guarantee of success and should not be used solely as "
                 "a tool for natural family planning."),
             StringTable::lookup("I Agree"),
             {}});
    }
}

std::vector<PeriodEntry> MyGirlsDayCalendar::getMyGirlsDayArray() const {
    return historyEntries(m_data);
}

// The new entry goes to the front, as row 0. A missing or non-array history starts a one-entry
// list.
bool MyGirlsDayCalendar::addEntry(const PlistValue& entry) {
    PlistArray history;
    if (const PlistValue* old = m_data.get(pcalendar::kHistory);
        old != nullptr && old->asArray() != nullptr) {
        history = *old->asArray();
    }
    history.insert(history.begin(), entry);
    // The copy is taken before the change, so save() can restore it on failure.
    PlistDictionary before = m_data;
    m_data.set(std::string(pcalendar::kHistory), std::move(history));
    return save(std::move(before));
}

bool MyGirlsDayCalendar::replaceEntry(std::size_t row, const PlistValue& entry) {
    PlistValue* history = m_data.get(pcalendar::kHistory);
    PlistArray* array = history != nullptr ? history->asArray() : nullptr;
    // A missing history or an out-of-range row returns false with no save and no alert.
    if (array == nullptr || row >= array->size()) {
        return false;
    }
    PlistDictionary before = m_data;
    (*m_data.get(pcalendar::kHistory)->asArray())[row] = entry;
    return save(std::move(before));
}

bool MyGirlsDayCalendar::deleteEntry(std::size_t row) {
    PlistValue* history = m_data.get(pcalendar::kHistory);
    PlistArray* array = history != nullptr ? history->asArray() : nullptr;
    if (array == nullptr || row >= array->size()) {
        return false;
    }
    PlistDictionary before = m_data;
    PlistArray& changed = *m_data.get(pcalendar::kHistory)->asArray();
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(row));
    return save(std::move(before));
}

// Returns whether the write succeeded; on failure it restores `before` and shows an alert when
// there is an alert sink.
bool MyGirlsDayCalendar::save(PlistDictionary before) {
    const bool written = m_file.savePCalendarData(m_data);
    if (!written) {
        m_data = std::move(before); // the list stays as it is on disk
    }
    refreshMarks();
    if (!written && m_effects.alerts != nullptr) {
        m_effects.alerts->showAlert(
            {title(), StringTable::lookup("The periods could not be saved."), StringTable::lookup("OK"), {}});
    }
    return written;
}

void MyGirlsDayCalendar::refreshMarks() {
    m_bleeding = daysOf(m_data, pcalendar::kBleeding);
    m_probablePregnancy = daysOf(m_data, pcalendar::kProbablePregnancy);
    m_ovulation = daysOf(m_data, pcalendar::kOvulation);
    // m_latestEnd is the day of latestRecordedEnd(), or none when no entry qualifies.
    const auto end = latestRecordedEnd();
    m_latestEnd = end ? std::optional<Day>(dayOf(*end)) : std::nullopt;
}

// Walks the history in order and stops at the first unrecorded entry. For [recorded A, recorded B,
// unrecorded C, recorded D], the result is B's end.
std::optional<Instant> MyGirlsDayCalendar::latestRecordedEnd() const {
    std::optional<Instant> end;
    for (const PeriodEntry& entry : getMyGirlsDayArray()) {
        if (!entry.isRecorded()) {
            break;
        }
        end = entry.end;
    }
    return end;
}

DayMark MyGirlsDayCalendar::dayMark(Day day) const {
    DayMark mark;
    // A day in several sets takes the first match, in the order bleeding, probable pregnancy,
    // ovulation. A day in none gets the default mark.
    if (m_bleeding.contains(day)) {
        mark.kind = DayKind::Bleeding;
    } else if (m_probablePregnancy.contains(day)) {
        mark.kind = DayKind::ProbablePregnancy;
    } else if (m_ovulation.contains(day)) {
        mark.kind = DayKind::Ovulation;
    } else {
        return mark;
    }
    // A marked day counts as recorded when it falls on or before the latest recorded end day.
    mark.recorded = m_latestEnd && day <= *m_latestEnd;
    return mark;
}

std::vector<PeriodRow> MyGirlsDayCalendar::rows() const {
    const DateFormatter full = DateFormatter::withStyle(DateFormatter::Style::Full);
    std::vector<PeriodRow> rows;
    for (const PeriodEntry& entry : getMyGirlsDayArray()) {
        // One row per history entry, in history order, with the full-style start date.
        rows.push_back({entry.isRecorded(), full.format(entry.start), durationText(entry.cycle)});
    }
    return rows;
}

MyGirlsDayCalendar::Summary MyGirlsDayCalendar::summary() const {
    Summary summary{StringTable::lookup("Add day"), {}, StringTable::lookup("Estimate"), {}};
    const DateFormatter longStyle = DateFormatter::withStyle(DateFormatter::Style::Long);
    const std::vector<PeriodEntry> entries = getMyGirlsDayArray();
    const PeriodEntry* last = nullptr;
    const PeriodEntry* next = nullptr;
    // `last` is the final recorded entry anywhere in the list, unlike latestRecordedEnd, which
    // stops at the first unrecorded entry; `next` is the first unrecorded entry.
    for (const PeriodEntry& entry : entries) {
        if (entry.isRecorded()) {
            last = &entry;
        } else if (next == nullptr) {
            next = &entry;
        }
    }
    if (last != nullptr) {
        summary.lastPeriodDate = longStyle.format(last->start);
        summary.lastPeriodDuration = durationText(last->cycle);
    }
    if (next != nullptr) {
        summary.nextPeriodDate = longStyle.format(next->start);
        // The estimate's duration gets the looked-up "+/- 2days" text appended after a space.
        summary.nextPeriodDuration = durationText(next->cycle) + " " + StringTable::lookup("+/- 2days");
    }
    return summary;
}

} // namespace vantro
