// One page of the date calculator (Between, Adding, Day or Lunar by `viewMode`): owns the page's
// `DateCalculator`, shows it through `DateCustomView` and a wheel date picker, and forwards picker changes,
// touches and the leap switch to it; its `KeypadToolScreen` hands it keypad presses, timers and shakes. The
// keypad belongs to the enclosing screen, which lends it to the Adding page.
#pragma once

#include "Common/Keypad/AccessibleKeypadFields.hpp"
#include "Common/Keypad/KeypadToolScreen.hpp"

#include <QWidget>
#include <memory>
#include <vector>

class QGraphicsOpacityEffect;

namespace vantro {
class DateCalculator;
}

namespace vantro::ui {

class DateCustomView;
class DatePickerView;
class MyNumPadView;
class Switch;

class DateCalcViewControllers : public QWidget {
    Q_OBJECT

public:
    // `shakeClock` times the shakes (the system clock when empty).
    DateCalcViewControllers(int viewMode, QWidget* parent, ShakeDetector::Clock shakeClock = {});
    ~DateCalcViewControllers() override;

    DateCalculator& calculator() { return *m_calculator; }
    int viewMode() const;
    DatePickerView* datePicker() const { return m_picker; }
    Switch* leapSwitch() const { return m_leapSwitch; }
    DateCustomView* customView() const { return m_view; }
    ToolScreenEffects& screenEffects() { return m_keypad->screenEffects(); }
    KeypadToolScreen& keypad() { return *m_keypad; }

    // The Adding page's keypad, built in `host`, which is shown while the keypad is up.
    MyNumPadView* createNumPad(QWidget* host);

    // Brings the picker, the leap switch and the keypad to the calculator's state and redraws.
    void refresh();

protected:
    // The picker's frame pieces above and below it.
    void paintEvent(QPaintEvent* event) override;

private:
    // The page's inputs, the direction strip and the result, as screen readers learn of them.
    std::vector<KeypadFieldView> accessibleFields() const;

    KeypadToolScreen* m_keypad;
    std::unique_ptr<DateCalculator> m_calculator;
    DatePickerView* m_picker = nullptr;
    DateCustomView* m_view = nullptr;
    Switch* m_leapSwitch = nullptr;
    QGraphicsOpacityEffect* m_leapOpacity = nullptr;
    MyNumPadView* m_numPad = nullptr;
    QWidget* m_numPadHost = nullptr;
};

} // namespace vantro::ui
