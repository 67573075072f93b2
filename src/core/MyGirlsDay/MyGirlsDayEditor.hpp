// The period editor: the state and operations behind `MyGirlsDayEditViewController`.
//
// Three inputs, in this order: 0 start date, 1 end date, 2 cycle length. The date picker edits the focused
// date (the end moves with the start, keeping the period's length); the keypad edits the cycle. Save
// checks the entry and adds it at the top of "history" or replaces the edited row (a prediction saved
// so becomes a recorded period); an overlap with another recorded period asks first.
//
//     MyGirlsDayEditor editor(calendar, effects, today);
//     editor.init(std::nullopt);               // a new entry: today, 4 days later, "28"
//     editor.touchInput(MyGirlsDayEditor::kCycleLength);
//     editor.numPad().pressKey("3"); ...
//     if (editor.save() == MyGirlsDayEditor::SaveResult::Saved) { close }
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Keypad/KeypadTool.hpp"

#include <optional>
#include <string>

namespace vantro {

class MyGirlsDayCalendar;

class MyGirlsDayEditor final : public KeypadTool {
public:
    static constexpr int kStartDate = 0;
    static constexpr int kEndDate = 1;
    static constexpr int kCycleLength = 2;

    enum class SaveResult {
        Saved,    // the entry is stored; the editor closes
        Rejected, // an alert told why; nothing stored
        Asking,   // the overlap alert is up; its answer decides
    };

    MyGirlsDayEditor(MyGirlsDayCalendar& calendar, ScreenEffects effects, Day today);

    // A new entry (none) or the row of "history" to edit.
    void init(std::optional<std::size_t> row);

    // Editing an existing row.
    bool showDeleteButton() const { return m_showDeleteButton; }
    // The Delete button: only for a recorded period.
    bool isDeleteButtonVisible() const { return m_showDeleteButton && m_recordedRow; }
    std::size_t currentRow() const { return m_currentRow; }
    Day dateStartDate() const { return m_start; }
    Day dateEndDate() const { return m_end; }
    std::string cycleText() const { return m_cycle.text(); }
    int currentInput() const { return m_currentInput; }
    bool isNumPadShown() const { return m_numPadShown; }
    // The day the picker shows.
    Day pickerDate() const { return m_currentInput == kEndDate ? m_end : m_start; }

    // Medium date style; the cycle as typed.
    std::string startDateText() const;
    std::string endDateText() const;
    // `calcAndShow`: start + cycle days, medium date style; empty while the cycle is not a valid length.
    std::string nextPeriodText() const;

    void touchInput(int input);
    // A touch outside the inputs.
    void touchOutside();
    // The picker settled on a day.
    void dateChanged(Day picked);

    void keyPressed(NumPadModel& numPad) override;
    void dataChanged(NumPadModel& numPad) override;

    // The focus arrows blink while the editor is shown.
    void startBlinking();
    void stopBlinking();
    bool isIndicatorVisible() const { return indicatorVisible(); }
    // The editor does not listen for shakes.
    void clearByShake() override {}

    // The keyboard: start, end and cycle; the keypad types the cycle only.
    std::vector<std::size_t> focusFields() const override { return {kStartDate, kEndDate, kCycleLength}; }
    std::optional<std::size_t> focusedField() const override {
        return static_cast<std::size_t>(m_currentInput);
    }
    void touchFocusField(std::size_t field) override { touchInput(static_cast<int>(field)); }
    bool fieldTakesKeys(std::size_t field) const override { return field == kCycleLength; }
    bool pasteDay(std::size_t field, Day day) override;
    bool keypadShown() const override { return m_numPadShown; }

    SaveResult save();
    // The overlap alert's answer: 1 ("Continue") saves; true when the entry was saved.
    bool alertViewClickedButtonAtIndex(int index);
    // `btnDelete`: removes the edited entry; true when it was removed.
    bool btnDelete();

private:
    void hideNumpad();
    void reject(const std::string& messageKey);
    bool store();
    bool overlapsAnother(Day start, int cycle) const;

    MyGirlsDayCalendar& m_calendar;
    Day m_today;
    NumPadText m_cycle{"28"};
    bool m_showDeleteButton = false;
    bool m_recordedRow = false;
    std::size_t m_currentRow = 0;
    Day m_start;
    Day m_end;
    int m_currentInput = kStartDate;
    bool m_numPadShown = false;
    bool m_askingOverlap = false;
};

} // namespace vantro
