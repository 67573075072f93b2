// Price Grab's screen: owns a `PriceComparison`, paints its fields over the chart view, keeps the keypad
// on screen and forwards touches, keypad presses, shakes and timer firings to it.
#pragma once

#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Keypad/ShakeDetector.hpp"
#include "Common/Navigation/ViewController.hpp"

#include <memory>
#include <vector>

namespace vantro {
class PriceComparison;
}

namespace vantro::ui {

struct KeypadFieldView;
class MyNumPadView;
class PriceCheckerBarChartView;

class PriceCompareViewController : public ViewController {
    Q_OBJECT

public:
    // `shakeClock` times the shakes (the system clock when empty).
    explicit PriceCompareViewController(QWidget* parent = nullptr, ShakeDetector::Clock shakeClock = {});
    ~PriceCompareViewController() override;

    PriceComparison& comparison() { return *m_comparison; }
    ToolScreenEffects& screenEffects() { return m_keypad->screenEffects(); }
    // Null until the view is built.
    MyNumPadView* numPadView() const { return m_numPad; }
    ShakeToClear& shakeToClear() { return m_keypad->shakeToClear(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Draws the comparison's state again: the fields, the unit prices, the verdict and the chart.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The inputs, the unit prices and the verdict as screen readers learn of them.
    std::vector<KeypadFieldView> accessibleFields() const;

    KeypadToolScreen* m_keypad;
    std::unique_ptr<PriceComparison> m_comparison;
    PriceCheckerBarChartView* m_chart = nullptr;
    MyNumPadView* m_numPad = nullptr;
};

} // namespace vantro::ui
