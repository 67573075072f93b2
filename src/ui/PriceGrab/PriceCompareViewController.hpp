// Price Grab's screen: owns a `PriceComparison`, paints its fields over the chart view and the keypad,
// and forwards touches, keys and timer firings to it.
#pragma once

#include "Common/ViewController.hpp"

#include <memory>

namespace vantro {
class PriceComparison;
}

namespace vantro::ui {

class PriceCheckerBarChartView;
class ToolScreenEffects;

class PriceCompareViewController : public ViewController {
    Q_OBJECT

public:
    explicit PriceCompareViewController(QWidget* parent = nullptr);
    ~PriceCompareViewController() override;

    PriceComparison& comparison() { return *m_comparison; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool handleKey(int key, const QString& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    ToolScreenEffects* m_effects;
    std::unique_ptr<PriceComparison> m_comparison;
    PriceCheckerBarChartView* m_chart = nullptr;
};

} // namespace vantro::ui
