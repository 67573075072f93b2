// The comparison page's paired bars: Loan A (light blue) against Loan B (pink) for each input and output.
#pragma once

#include <QWidget>
#include <optional>

class QPainter;

namespace vantro {
class LoanCalculatorPage;
struct LoanBarChart;
struct Rect;
} // namespace vantro

namespace vantro::ui {

class BarChartView : public QWidget {
    Q_OBJECT

public:
    // `vc` is the page whose fields the chart reads when drawn (not owned).
    explicit BarChartView(const LoanCalculatorPage* vc, QWidget* parent = nullptr);

    static void draw(QPainter& painter, const LoanBarChart& chart);
    // One row's pair of bars.
    static void drawBarChartAtRow(QPainter& painter, const std::optional<Rect>& value1,
                                  const std::optional<Rect>& value2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LoanCalculatorPage* m_vc;
};

} // namespace vantro::ui
