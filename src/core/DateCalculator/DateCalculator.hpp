// The date calculator: the state and operations behind one of its four pages (`DateCalcViewControllers`).
//
//     viewMode 0 Between   days from the first date to the second ("From", "To" → "Days")
//     viewMode 1 Adding    a date plus a number of days, typed on the keypad ("Date", "Days" → "Date")
//     viewMode 2 Day       the weekday of a date ("Date" → "Day")
//     viewMode 3 Lunar     solar ↔ lunar conversion, 1900 to 2043 ("Date", direction, leap month → "Date")
//
// Each page keeps its inputs in the preference store (DateCalcPreferences) so the calculator reopens as
// it was left; the store's file is written once the typing (or the picker) pauses. A page is laid out in its
// own coordinates (320 × 367 points, above the tab bar): the heading, the input rows, the result plate and,
// below them, the date picker. The screen paints the state, sets its picker to `pickerDay()` after every
// call, and forwards picker changes, touches, keypad presses, the leap switch and blink timer firings;
// alerts, the erase sound and the timer go out through `ScreenEffects`.
//
//     DateCalculator adding(DateCalculator::kAdding, &store, effects);
//     adding.loadView();
//     adding.dateChanged(makeDay(2010, 1, 1));
//     adding.touchInput(1);                                   // the days label: "0", keypad up
//     adding.pressKey("1"); adding.pressKey("0"); adding.pressKey("0"); adding.pressKey("0");
//     adding.resultText();                                    // "Sep 27, 2012"
#pragma once

#include "Common/Keypad/KeypadTool.hpp"
#include "Common/Text/CommonUI.hpp"
#include "DateCalcPreferences.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantro {

// The message of the leap-month alert (looked up).
extern const char* const kDateCalcLeapMonthMessage;
// The message of the range alert (looked up).
inline constexpr const char* kDateCalcRangeMessage = "This lunar calculator supports year from 1900 to 2043.";

class DateCalculator final : public KeypadTool {
public:
    static constexpr int kBetween = 0;
    static constexpr int kAdding = 1;
    static constexpr int kDay = 2;
    static constexpr int kLunar = 3;
    static constexpr int kPageCount = 4;

    static constexpr double kBlinkInterval = 0.3;      // the current-input indicator
    static constexpr double kKnobDuration = 0.5;       // the direction knob settling
    static constexpr float kNumPadHeight = 159;        // the keypad's height as it slides
    static constexpr float kNumPadTopFromBottom = 203; // its top above the application frame's bottom

    // The page, in its own coordinates.
    static constexpr float kPageWidth = 320;
    static constexpr float kPageHeight = 367;
    static constexpr Rect kHeadingFrame{0, 0, 320, 30};
    static constexpr Rect kPickerFrame{0, 187, 320, 180};
    static constexpr Rect kResultFrame{120, 142, 170, 40};
    // The direction slider: a strip with a knob whose left edge rests at 10 (solar to lunar) or 95.
    static constexpr Rect kStripFrame{126, 68, 178, 44};
    static constexpr float kKnobWidth = 73;
    static constexpr float kKnobSolarToLunarX = 10;
    static constexpr float kKnobLunarToSolarX = 95;
    static constexpr Rect kLeapSwitchFrame{210, 115, 94, 27};

    struct Caption {
        std::string text; // looked up
        Rect frame;       // the caption's row
    };

    using Clock = std::function<Instant()>;

    // Registers the calculator's defaults with the current moment and reads the page's stored inputs.
    // `store` may be null; `now` gives the current moment (the system clock when empty).
    DateCalculator(int viewMode, PreferenceStore* store, ScreenEffects effects = {}, Clock now = {},
                   ShakeDetector::Clock shakeClock = {});
    DateCalculator(const DateCalculator&) = delete;
    DateCalculator& operator=(const DateCalculator&) = delete;

    // --- the page's texts ("Between", "tabbar_between.png", "Days Between Dates" ...) ---
    static std::string tabTitleKey(int viewMode);
    static std::string tabImage(int viewMode);
    static std::string title(); // "Date Calc", looked up
    std::string tabTitle() const;
    std::string heading() const;
    // The input captions and the result caption, looked up, with the rows they label.
    std::vector<Caption> captions() const;
    Caption resultCaption() const;

    // --- lifecycle ---
    // Builds the page: labels, leap switch and slider, indicator on the first input, the keypad's number,
    // and the first computation. Starts the blinking.
    void loadView();
    // Stops the blinking (the page goes away).
    void viewDidUnload();
    // Shake listening while the page is the visible one (reads kDefaultUseShakeToAllClear now).
    void startShakeListening();
    void stopShakeListening();

    // --- computations ---
    void updateResultBetweenDates();
    void updateAddingDays();
    void updateWeekday();
    void doSolarLunarConversion();
    static std::string stringFromDate(Instant date);
    static std::string weekdayFromDate(Instant date);

    // --- picker, touches, slider, leap switch ---
    // The picker settled on a day.
    void dateChanged(Day pickerDay);
    // Between: the picker's day into the current input.
    void updateDaysBetweenDates(Day pickerDay);
    // A touch on an input label (0 the first, 1 the second).
    void touchInput(int input);
    // Touches in page coordinates: input labels, the direction strip, anything else hides the keypad.
    void touchesBegan(Point point);
    void touchesMoved(Point point);
    // None: the touch was cancelled.
    void touchesEnded(std::optional<Point> point);
    void setToSolarLunar();
    void setToLunarSolar();
    // The leap switch was turned by a touch.
    void leapMonthSwitchChanged(bool on);

    // --- indicator and keypad ---
    void moveIndicatorToControl(int input);
    void showNumpad();
    void hideNumpad();
    bool keypadShown() const override { return m_numPadShown; }
    // Presses the key with this text; disabled keys and keys while the keypad is hidden do nothing.
    void pressKey(std::string_view key);
    // The keyboard: the page's inputs; only the Adding page's days take keys.
    std::vector<std::size_t> focusFields() const override;
    std::optional<std::size_t> focusedField() const override {
        return static_cast<std::size_t>(m_currentInput);
    }
    void touchFocusField(std::size_t field) override { touchInput(static_cast<int>(field)); }
    bool fieldTakesKeys(std::size_t field) const override { return m_viewMode == kAdding && field == 1; }
    bool pasteDay(std::size_t field, Day day) override;
    std::string mainResult() const override { return m_resultText; }
    void willCareInput(NumPadModel& numPad) override;
    void keyPressed(NumPadModel& numPad) override;
    void dataChanged(NumPadModel& numPad) override;

    // --- shake ---
    // The visible page's clear: back to today.
    void resetToToday();
    void clearByShake() override { resetToToday(); }

    // --- state ---
    int viewMode() const { return m_viewMode; }
    Instant baseDate() const { return m_baseDate; }
    Instant secondDate() const { return m_secondDate; }
    int currentInput() const { return m_currentInput; }
    bool isSolarToLunar() const { return m_isSolarToLunar; }
    const std::string& numberBackup() const { return m_numberBackup; }
    // The day the date picker shows.
    Day pickerDay() const { return m_pickerDay; }
    const std::string& firstDateText() const { return m_firstDateText; }
    const std::string& secondDateText() const { return m_secondDateText; }
    std::string daysText() const { return m_daysLabel.text(); }
    const std::string& resultText() const { return m_resultText; }
    // The input labels on this page and their frames.
    int inputCount() const;
    Rect inputFrame(int input) const;
    std::string inputText(int input) const;
    bool leapSwitchOn() const { return m_leapOn; }
    bool leapSwitchEnabled() const { return m_leapEnabled; }
    // The knob's left edge in strip coordinates.
    float knobX() const { return m_knobX; }
    bool isSliding() const { return m_sliding; }
    bool numPadShown() const { return m_numPadShown; }

protected:
    double blinkInterval() const override { return kBlinkInterval; }
    void writePreferences() override { m_preferences.synchronize(); }

private:
    void setBaseDate(Instant date);
    void storeBetweenDates();
    void followTouch(float stripX);
    void showAlert(const std::string& message);

    int m_viewMode;
    DateCalcPreferences m_preferences;
    Clock m_now;
    NumPadText m_daysLabel;
    Instant m_baseDate;
    Instant m_secondDate;
    Day m_pickerDay{};
    int m_currentInput = 0;
    bool m_isSolarToLunar = true;
    std::string m_numberBackup = "0";
    std::string m_firstDateText;
    std::string m_secondDateText;
    std::string m_resultText;
    bool m_leapOn = false;
    bool m_leapEnabled = false;
    float m_knobX = kKnobSolarToLunarX;
    bool m_sliding = false;
    bool m_numPadShown = false;
};

} // namespace vantro
