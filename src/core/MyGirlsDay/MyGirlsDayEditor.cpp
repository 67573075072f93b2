/*
 * Drives the screen that adds or edits one period: it holds the start and end days and the cycle
 * text the keypad fills, and checks them before handing an entry to the calendar. init(row) loads
 * a stored row or the defaults; touchInput and dateChanged route date picks to the active field;
 * save stores, rejects with an alert, or returns Asking, whose answer reaches
 * alertViewClickedButtonAtIndex.
 */
#include "MyGirlsDay/MyGirlsDayEditor.hpp"

#include "Common/Text/Formatters.hpp"
#include "Common/Text/StringTable.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"

namespace vantro {

namespace {

// A new period ends four days after its start.
constexpr long long kNewPeriodDays = 4;

bool isDayInRange(Day day) {
    const int year = fieldsOf(day).year;
    return year >= pcalendar::kFirstYear && year <= pcalendar::kLastYear;
}

} // namespace

MyGirlsDayEditor::MyGirlsDayEditor(MyGirlsDayCalendar& calendar, ScreenEffects effects, Day today)
    : KeypadTool(effects, {.notUseFraction = true, .useDone = true}, std::nullopt, {}), m_calendar(calendar),
      m_today(today), m_start(today), m_end(addDays(today, kNewPeriodDays)) {
    numPad().setReceiver(&m_cycle);
    setIndicatorVisible(true);
}

void MyGirlsDayEditor::init(std::optional<std::size_t> row) {
    m_showDeleteButton = false;
    m_currentRow = 0;
    m_start = m_today;
    m_end = addDays(m_today, kNewPeriodDays);
    m_cycle.setText("28");
    m_recordedRow = false;
    const std::vector<PeriodEntry> entries = m_calendar.getMyGirlsDayArray();
    // A row out of range leaves the defaults, so the screen edits a new period.
    if (row && *row < entries.size()) {
        const PeriodEntry& entry = entries[*row];
        m_showDeleteButton = true;
        m_currentRow = *row;
        m_start = dayOf(entry.start);
        m_end = dayOf(entry.end);
        m_cycle.setText(entry.cycle);
        m_recordedRow = entry.isRecorded();
    }
    m_currentInput = kStartDate;
    m_numPadShown = false;
    m_askingOverlap = false;
}

std::string MyGirlsDayEditor::startDateText() const {
    return DateFormatter::medium().format(m_start);
}

std::string MyGirlsDayEditor::endDateText() const {
    return DateFormatter::medium().format(m_end);
}

std::string MyGirlsDayEditor::nextPeriodText() const {
    if (!isValidCycleText(m_cycle.text())) {
        return {};
    }
    // Start plus the cycle: 1 March with "28" gives 29 March.
    return DateFormatter::medium().format(addDays(m_start, cycleValue(m_cycle.text())));
}

void MyGirlsDayEditor::touchInput(int input) {
    if (input < kStartDate || input > kCycleLength) {
        return;
    }
    if (m_currentInput == kCycleLength && input != kCycleLength) {
        hideNumpad();
    }
    m_currentInput = input;
    if (input == kCycleLength) {
        m_cycle.setText("0");
        m_numPadShown = true;
    }
}

void MyGirlsDayEditor::touchOutside() {
    hideNumpad();
}

void MyGirlsDayEditor::hideNumpad() {
    m_numPadShown = false;
}

bool MyGirlsDayEditor::pasteDay(std::size_t field, Day day) {
    // Only the active date field takes a pasted day; fields that take keys refuse.
    if (fieldTakesKeys(field) || static_cast<int>(field) != m_currentInput) {
        return false;
    }
    dateChanged(day);
    return true;
}

void MyGirlsDayEditor::dateChanged(Day picked) {
    // A day picked while the cycle field is active goes to the start.
    if (m_currentInput == kCycleLength) {
        hideNumpad();
        m_currentInput = kStartDate;
    }
    if (m_currentInput == kStartDate) {
        const auto length = m_end - m_start;
        m_start = picked;
        // Moving the start keeps the length: 1 to 5 March with the start moved to 10 March ends on
        // 14 March.
        m_end = picked + length;
    } else {
        // The end alone moves; save rejects an end not after the start.
        m_end = picked;
    }
}

void MyGirlsDayEditor::keyPressed(NumPadModel& /*numPad*/) {
    m_currentInput = kCycleLength;
}

void MyGirlsDayEditor::dataChanged(NumPadModel& /*numPad*/) {
    hideNumpad();
}

void MyGirlsDayEditor::startBlinking() {
    setIndicatorVisible(true);
    startTimer();
}

void MyGirlsDayEditor::stopBlinking() {
    stopTimer();
}

void MyGirlsDayEditor::reject(const std::string& messageKey) {
    if (effects().alerts != nullptr) {
        effects().alerts->showAlert(
            {MyGirlsDayCalendar::title(), StringTable::lookup(messageKey), StringTable::lookup("OK"), {}});
    }
}

bool MyGirlsDayEditor::overlapsAnother(Day start, int cycle) const {
    // Each period reaches to two days before its next start: start 1 March with cycle 28 reaches
    // 27 March.
    const Day reach = addDays(start, cycle - 2);
    const std::vector<PeriodEntry> entries = m_calendar.getMyGirlsDayArray();
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const PeriodEntry& other = entries[row];
        // The row being edited and predicted entries are not compared.
        if ((m_showDeleteButton && row == m_currentRow) || !other.isRecorded()) {
            continue;
        }
        const Day otherStart = dayOf(other.start);
        const Day otherReach = addDays(otherStart, cycleValue(other.cycle) - 2);
        // Overlap when the new span covers the other's start, or begins before the other's reach
        // and ends on or after it: 1 to 27 March overlaps a period starting 20 March.
        if ((start <= otherStart && reach > otherStart) || (start < otherReach && reach >= otherReach)) {
            return true;
        }
    }
    return false;
}

MyGirlsDayEditor::SaveResult MyGirlsDayEditor::save() {
    if (!(m_start < m_end)) {
        reject("Start date shoud be earlier than end date.");
        return SaveResult::Rejected;
    }
    if ((m_end - m_start).count() >= pcalendar::kMaxPeriodDays) {
        reject("A period can last at most 31 days.");
        return SaveResult::Rejected;
    }
    if (!isValidCycleText(m_cycle.text())) {
        reject("The cycle length should be from 0 to 365 days.");
        return SaveResult::Rejected;
    }
    if (!isDayInRange(m_start) || !isDayInRange(m_end)) {
        reject("Dates should lie between the years 1900 and 2100.");
        return SaveResult::Rejected;
    }
    // Nothing is stored yet; the answer to this alert decides through
    // alertViewClickedButtonAtIndex.
    if (overlapsAnother(m_start, cycleValue(m_cycle.text()))) {
        m_askingOverlap = true;
        if (effects().alerts != nullptr) {
            effects().alerts->showAlert({MyGirlsDayCalendar::title(),
                                         StringTable::lookup("New date overlaps with the previous date."),
                                         StringTable::lookup("Cancel"),
                                         {StringTable::lookup("Continue")}});
        }
        return SaveResult::Asking;
    }
    return store() ? SaveResult::Saved : SaveResult::Rejected;
}

bool MyGirlsDayEditor::alertViewClickedButtonAtIndex(int index) {
    if (!m_askingOverlap) {
        return false;
    }
    m_askingOverlap = false;
    // Only index 1 stores; any answer ends the question.
    return index == 1 && store();
}

bool MyGirlsDayEditor::store() {
    const PlistValue entry = composeNewItem(startOfDay(m_start), startOfDay(m_end), m_cycle.text());
    // An edited row is replaced at its position, a new one added.
    return m_showDeleteButton ? m_calendar.replaceEntry(m_currentRow, entry) : m_calendar.addEntry(entry);
}

bool MyGirlsDayEditor::btnDelete() {
    // Only a stored, recorded row can be deleted here; predictions cannot.
    return m_showDeleteButton && m_recordedRow && m_calendar.deleteEntry(m_currentRow);
}

} // namespace vantro
