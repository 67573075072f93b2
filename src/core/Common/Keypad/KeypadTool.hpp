// What every keypad tool does besides its own computation: the keypad and its presses, the blinking
// indicator of the current field, the idle help alert and shake to clear with the erase sound.
//
// A tool's core class inherits it, hands in its keypad options and its idle help (when it has one), and
// writes only what is its own: the keypad delegate's keyPressed (and willCareInput, dataChanged ...) and
// what a shake clears. The screens call the names below on the tool, as they did on each tool before.
// A tool with several fields names them for the keyboard (focusFields ...), its main result for the
// clipboard (mainResult) and what it stores (writePreferences, asked for by preferencesChanged).
//
//     class PriceComparison final : public KeypadTool {
//     public:
//         PriceComparison(PreferenceStore* store, ScreenEffects effects, ShakeDetector::Clock clock)
//             : KeypadTool(effects, {.useAllClear = true, .autoDeleteDot = true},
//                          IdleHelp(effects, {"Price Grab Help", "..."}, wanted, setWanted), clock) {}
//         void keyPressed(NumPadModel& numPad) override;   // the tool's own
//         void clearByShake() override { commitAllClear(); }
//     };
//
//     tool.pressKey("5");            // as a touch on the keypad's "5"
//     tool.showHelpMessage();        // the help timer fired
//     tool.animateIndicator();       // the blink timer fired
//     tool.accelerometerDidAccelerate(sample);
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "IdleHelp.hpp"
#include "NumPadModel.hpp"
#include "OneShotScheduler.hpp"
#include "ScreenEffects.hpp"
#include "ShakeDetector.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

class KeypadTool : public MyNumPadViewDelegate {
public:
    static constexpr double kHelpDelay = IdleHelp::kDelay;
    static constexpr double kBlinkInterval = 0.6; // the current-field indicator's blinking
    static constexpr double kSlideDuration = 0.3; // keypad and indicator slides
    static constexpr double kWritePause = 0.5; // typing pauses this long before the preferences are written

    // The keypad is built now, with the device's decimal separator for its "." key picture.
    KeypadTool(ScreenEffects effects, NumPadOptions options, std::optional<IdleHelp> help,
               ShakeDetector::Clock clock);
    KeypadTool(const KeypadTool&) = delete;
    KeypadTool& operator=(const KeypadTool&) = delete;
    ~KeypadTool() override;

    // --- keypad ---
    NumPadModel& numPad() { return m_numPad; }
    // Presses the key with this text ("7", ".", "B", "C", "P", "Done"); disabled or unknown keys do nothing.
    void pressKey(std::string_view key);
    // Whether the keypad is up for the focused field (a tool that hides it overrides this).
    virtual bool keypadShown() const { return true; }

    // --- idle help (nothing without one) ---
    void startHelpTimer();
    void stopHelpTimer();
    void showHelpMessage();                        // the help timer fired
    void alertViewClickedButtonAtIndex(int index); // a button of the idle help's alert
    // A button of the alert on screen: the idle help's by default; a tool with alerts of its own
    // overrides it.
    virtual void alertButtonPressed(int index) { alertViewClickedButtonAtIndex(index); }

    // A screen timer fired: the help and blink timers by default; a tool with timers of its own
    // overrides it and hands the others on.
    virtual void timerFired(ScreenTimer timer);

    // --- the current field's blinking indicator ---
    void startTimer();
    void stopTimer();
    void animateIndicator(); // the blink timer fired
    bool indicatorVisible() const { return m_indicatorVisible; }

    // --- the keyboard's way to the fields ---
    // The fields that take the focus, in Tab order, by the tool's own numbers; none: the tool edits one
    // field only, always focused.
    virtual std::vector<std::size_t> focusFields() const { return {}; }
    // The field with the arrows (one of focusFields); none before the first focus.
    virtual std::optional<std::size_t> focusedField() const { return std::nullopt; }
    // What a touch on the field does.
    virtual void touchFocusField(std::size_t /*field*/) {}
    // Whether the keypad types into the field (a date field takes its picker instead).
    virtual bool fieldTakesKeys(std::size_t /*field*/) const { return true; }
    // Tab and Shift+Tab (`step` +1 or -1): the next or previous field, as a touch on it; nothing with
    // fewer than two fields.
    void moveFocus(int step);
    // Before a typed key: true when the focused field takes keys; its keypad is brought up first, as a
    // touch on the field does, when it is down.
    bool readyForTyping();

    // --- the clipboard ---
    // The main result as shown (the locale's format), which Ctrl+C copies; empty when the tool has none.
    virtual std::string mainResult() const { return {}; }
    // Ctrl+V: `text` read as a number (the locale's digits and separators, or any script's digits) is typed
    // into the focused field as its keys would type it. False, and nothing changes, when it is no number or
    // not one the field takes (a fraction where the "." key is off, a minus without the sign key).
    bool pasteNumber(const std::string& text);
    // Ctrl+V into a field that takes a date instead of keys: `text` read as a day (ISO "2026-12-25", or
    // the locale's short, medium or long style) goes to `pasteDay`. False, and nothing changes, when it
    // is no day or the tool takes none there.
    bool pasteDate(const std::string& text);
    // Ctrl+V into the focused field, as a date where the field takes one, otherwise as a number.
    bool paste(const std::string& text);
    // Whether the focused field takes a date rather than keys.
    bool focusTakesDate() const;
    // A pasted day for the date field `field`, as the field's picker settling on it would set it.
    virtual bool pasteDay(std::size_t /*field*/, Day /*day*/) { return false; }

    // --- preferences, written when typing pauses ---
    // The main loop's one-shot timers (not owned); without them every change is written at once.
    void setWriteScheduler(OneShotScheduler* scheduler) { m_writeScheduler = scheduler; }
    // The tool's preferences changed: written `kWritePause` after the last change.
    void preferencesChanged();
    // Writes a waiting change now (the screen disappears, the application quits); nothing when none waits.
    void flushPreferences();

    // --- shake to clear ---
    // One accelerometer sample; true when it was a shake: the erase sound played and clearByShake ran.
    bool accelerometerDidAccelerate(const Acceleration& sample);
    const ShakeDetector& shakeDetector() const { return m_shake; }
    // What a shake clears (the tool's all-clear, or its number back to 0).
    virtual void clearByShake() = 0;

protected:
    const ScreenEffects& effects() const { return m_effects; }
    ShakeDetector& shake() { return m_shake; }
    void setIndicatorVisible(bool visible) { m_indicatorVisible = visible; }
    // Whether a field has the indicator; without one the blink timer stops itself when it fires.
    virtual bool hasIndicator() const { return true; }
    // The blink timer's interval.
    virtual double blinkInterval() const { return kBlinkInterval; }
    // Writes what the tool keeps (its preferences, saving the store, or its own data file), as
    // `preferencesChanged` asks.
    virtual void writePreferences() {}

private:
    ScreenEffects m_effects;
    std::optional<IdleHelp> m_help;
    ShakeDetector m_shake;
    NumPadModel m_numPad;
    bool m_indicatorVisible = false;
    OneShotScheduler* m_writeScheduler = nullptr;
    OneShotScheduler::TimerId m_pendingWrite = 0;
};

} // namespace vantro
