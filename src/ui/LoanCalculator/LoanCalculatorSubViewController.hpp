// One tab page of the loan calculator (`viewMode` 1 amortization, 2 comparison): paints the core page's
// fields over its background view and charts, keeps the keypad, and forwards touches and keys to it.
#pragma once

#include "Common/ViewController.hpp"

#include <functional>
#include <memory>

class QPainter;

namespace vantro {
class LoanCalculatorPage;
}

namespace vantro::ui {

class BarChartView;
class MyNumPadView;
class NumPadRelay;
class PieChartView;

class LoanCalculatorSubViewController : public ViewController {
    Q_OBJECT

public:
    // `page` is the core page (owned by the container's model).
    explicit LoanCalculatorSubViewController(LoanCalculatorPage& page, QWidget* parent = nullptr);
    ~LoanCalculatorSubViewController() override;

    LoanCalculatorPage& page() { return m_page; }
    int viewMode() const;
    MyNumPadView* numPad() const { return m_numPad; }

    // Told after every change of the page (the container shows or hides the date picker then).
    std::function<void()> onChanged;
    // `scheduleButton:` (amortization page).
    std::function<void()> onSchedule;

    void viewDidLoad() override;
    // Shows the page's state: keypad in or out, charts, texts.
    void refresh();
    // `clearBtn:` as a shake calls it.
    void clearBtn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintAmortizationFields(QPainter& painter);
    void paintComparisonFields(QPainter& painter);

    LoanCalculatorPage& m_page;
    std::unique_ptr<NumPadRelay> m_relay;
    PieChartView* m_pie1 = nullptr;
    PieChartView* m_pie2 = nullptr;
    BarChartView* m_bars = nullptr;
    MyNumPadView* m_numPad = nullptr;
};

} // namespace vantro::ui
