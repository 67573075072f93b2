// One tab page of the loan calculator (`viewMode` 1 amortization, 2 comparison): paints the core page's
// fields over its background view and charts, keeps the keypad, and forwards touches and keys to it.
#pragma once

#include "Common/FittingFont.hpp"
#include "Common/Navigation/ViewController.hpp"

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace vantro {
class LoanCalculatorPage;
}

namespace vantro::ui {

class BarChartView;
class KeypadToolScreen;
struct KeypadFieldView;
class MyNumPadView;
class PieChartView;

// A field or a result of the amortization page as drawn: a typed field keeps its latest digits in sight,
// a result too long for its frame shows "-".
struct LoanFieldText {
    QRectF box;
    FittedLine line;
    bool input = false;
    bool current = false;   // the field being typed into
    bool indicated = false; // the blinking arrows are around it now
};

class LoanCalculatorSubViewController : public ViewController {
    Q_OBJECT

public:
    // `page` is the core page (owned by the container's model), `keypad` the keypad piece attached to it.
    LoanCalculatorSubViewController(LoanCalculatorPage& page, KeypadToolScreen& keypad,
                                    QWidget* parent = nullptr);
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
    static std::vector<LoanFieldText> amortizationTexts(const LoanCalculatorPage& page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The page's inputs and outputs as screen readers learn of them.
    std::vector<KeypadFieldView> accessibleFields() const;
    void paintAmortizationFields(QPainter& painter);
    void paintComparisonFields(QPainter& painter);

    LoanCalculatorPage& m_page;
    KeypadToolScreen& m_keypad;
    PieChartView* m_pie1 = nullptr;
    PieChartView* m_pie2 = nullptr;
    BarChartView* m_bars = nullptr;
    MyNumPadView* m_numPad = nullptr;
};

} // namespace vantro::ui
