// The comparison page's paired bars on a screen (drawn by BarChartDrawing), read from the page.
#pragma once

#include <QWidget>

namespace vantro {
class LoanCalculatorPage;
}

namespace vantro::ui {

class BarChartView : public QWidget {
    Q_OBJECT

public:
    // `vc` is the page whose fields the chart reads when drawn (not owned).
    explicit BarChartView(const LoanCalculatorPage* vc, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LoanCalculatorPage* m_vc;
};

} // namespace vantro::ui
