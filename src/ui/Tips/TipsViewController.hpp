// The tip calculator's screen: owns a `TipsCalculator`, paints it through `TipsView`, slides the keypad
// in and out as the calculator asks and forwards touches, keypad presses, shakes and timer firings to it.
#pragma once

#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Keypad/ShakeDetector.hpp"
#include "Common/Navigation/ViewController.hpp"

#include <memory>

namespace vantro {
class TipsCalculator;
}

namespace vantro::ui {

class MyNumPadView;
class TipsView;

class TipsViewController : public ViewController {
    Q_OBJECT

public:
    // `shakeClock` times the shakes (the system clock when empty).
    explicit TipsViewController(QWidget* parent = nullptr, ShakeDetector::Clock shakeClock = {});
    ~TipsViewController() override;

    TipsCalculator& calculator() { return *m_calculator; }
    ToolScreenEffects& screenEffects() { return m_keypad->screenEffects(); }
    // Null until the view is built.
    MyNumPadView* numPadView() const { return m_numPad; }
    ShakeToClear& shakeToClear() { return m_keypad->shakeToClear(); }
    bool useTax() const;
    bool useSplit() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Pushes the options screen.
    void settingAction();
    // Redraws and brings the keypad to where the calculator wants it.
    void refresh();

private:
    KeypadToolScreen* m_keypad;
    std::unique_ptr<TipsCalculator> m_calculator;
    TipsView* m_view = nullptr;
    MyNumPadView* m_numPad = nullptr;
};

} // namespace vantro::ui
