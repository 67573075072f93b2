// One page of the date calculator (Between, Adding, Day or Lunar by `viewMode`): owns the page's
// `DateCalculator`, shows it through `DateCustomView` and a wheel date picker, and forwards picker changes,
// touches, the leap switch, keypad presses and the blink timer to it. The keypad belongs to the enclosing
// screen, which lends it to the Adding page.
#pragma once

#include "Common/Keypad/ShakeDetector.hpp"

#include <QWidget>
#include <memory>

class QGraphicsOpacityEffect;

namespace vantro {
class DateCalculator;
}

namespace vantro::ui {

class DateCustomView;
class DatePickerView;
class MyNumPadView;
class NumPadRelay;
class Switch;
class ToolScreenEffects;

class DateCalcViewControllers : public QWidget {
    Q_OBJECT

public:
    DateCalcViewControllers(int viewMode, QWidget* parent);
    ~DateCalcViewControllers() override;

    DateCalculator& calculator() { return *m_calculator; }
    int viewMode() const;
    DatePickerView* datePicker() const { return m_picker; }
    Switch* leapSwitch() const { return m_leapSwitch; }
    DateCustomView* customView() const { return m_view; }
    ToolScreenEffects& screenEffects() { return *m_effects; }

    // The Adding page edits its days with this keypad (not owned), whose host is shown while it is up.
    void setNumPad(MyNumPadView* numPad, QWidget* host);

    // Brings the picker, the leap switch and the keypad to the calculator's state and redraws.
    void refresh();
    // The visible page's clear (shake): back to today.
    void resetToToday();

protected:
    // The picker's frame pieces above and below it.
    void paintEvent(QPaintEvent* event) override;

private:
    ToolScreenEffects* m_effects;
    std::unique_ptr<DateCalculator> m_calculator;
    std::unique_ptr<NumPadRelay> m_relay;
    DatePickerView* m_picker = nullptr;
    DateCustomView* m_view = nullptr;
    Switch* m_leapSwitch = nullptr;
    QGraphicsOpacityEffect* m_leapOpacity = nullptr;
    MyNumPadView* m_numPad = nullptr;
    QWidget* m_numPadHost = nullptr;
};

} // namespace vantro::ui
