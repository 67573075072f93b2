// The Qt side of a `KeypadTool`: what every keypad tool's screen does besides its own drawing and
// touches. It owns the screen's effects (alerts, the erase sound, the help and blink timers) and hands the
// timers' firings and the alert's buttons to the tool under the tool's names (showHelpMessage,
// animateIndicator, alertViewClickedButtonAtIndex); it listens for shakes while the screen is on top and
// lets the tool clear (clearByShake); and it builds the keypad view with the tool's options and relays its
// presses to the tool. After each of these the screen's `refresh` runs. The tool's preferences are written
// once the typing pauses, and at once when the screen disappears or the application quits.
//
// The physical keyboard goes where the arrows point: digits (of any script), "." and the locale's decimal
// separator, Backspace, Delete and Enter press the keypad view's keys, as a touch on them does; a field
// whose keypad is down is touched first. Tab and Shift+Tab move the focus as a touch on the next or
// previous field does. Ctrl+C copies the tool's main result, Ctrl+V pastes a number into the focused field.
//
//     MyScreen::MyScreen(QWidget* parent, ShakeDetector::Clock clock)
//         : ViewController(parent), m_keypad(new KeypadToolScreen(this, std::move(clock))),
//           m_tool(std::make_unique<MyTool>(&AppServices::preferences(), m_keypad->effects())) {
//         m_keypad->attach(*m_tool, [this] { refresh(); });
//     }
//     void MyScreen::viewDidLoad() { m_numPad = m_keypad->createNumPad(this); ... }
//     void MyScreen::viewWillAppear(bool) { m_tool->viewWillAppear(); m_keypad->startListening(); }
//     void MyScreen::viewWillDisappear(bool) { m_tool->viewWillDisappear(); m_keypad->stopListening(); }
#pragma once

#include "Common/Keypad/KeypadTool.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vantro::ui {

class MyNumPadView;
class NumPadRelay;
class QtOneShotScheduler;
class ShakeToClear;
class ToolScreenEffects;

class KeypadToolScreen final : public QObject {
    Q_OBJECT

public:
    // A child of `screen`; `shakeClock` times the shakes (the system clock when empty).
    explicit KeypadToolScreen(QWidget* screen, ShakeDetector::Clock shakeClock = {});
    ~KeypadToolScreen() override;

    // The effects to build the tool with.
    ScreenEffects effects();
    // From now on timers, alert buttons, shakes and keypad presses reach `tool`, then `refresh` runs.
    void attach(KeypadTool& tool, std::function<void()> refresh);
    // The keypad view with the tool's options, as a child of `parent`, its presses relayed to the tool.
    MyNumPadView* createNumPad(QWidget* parent);

    // Where the screen becomes the shake listener (the shake setting is read now) and where it stops,
    // as it disappears: the tool's preferences waiting for a pause in the typing are written then.
    void startListening();
    void stopListening();

    // A key of the physical keyboard (Qt key code and its text); true when it was taken.
    bool handleKey(int key, const QString& text);
    // Ctrl+C: the tool's main result as plain text; false when it has none.
    bool copyToClipboard();
    // Ctrl+V: the clipboard's number into the focused field; what cannot be read is refused with a short
    // message and the field stays as it was.
    bool pasteFromClipboard();

    ToolScreenEffects& screenEffects() { return *m_effects; }
    ShakeToClear& shakeToClear() { return *m_shake; }

private:
    void refresh() const;

    QString m_decimalSeparator; // the locale's, which the keyboard types as "." too
    ToolScreenEffects* m_effects;
    ShakeToClear* m_shake;
    KeypadTool* m_tool = nullptr;
    std::function<void()> m_refresh;
    std::unique_ptr<NumPadRelay> m_relay;
    std::unique_ptr<QtOneShotScheduler> m_writeTimers;
    QPointer<MyNumPadView> m_pad;
};

} // namespace vantro::ui
