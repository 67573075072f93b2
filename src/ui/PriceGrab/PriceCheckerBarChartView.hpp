// Price Grab's chart over the whole screen area: captions, three rows of paired bars and two discs, drawn
// from `PriceCheckerBarChart`. It takes no touches.
#pragma once

#include <QWidget>
#include <memory>

namespace vantro {
struct PriceCheckerBarChart;
}

namespace vantro::ui {

class PriceCheckerBarChartView : public QWidget {
    Q_OBJECT

public:
    explicit PriceCheckerBarChartView(QWidget* parent);
    ~PriceCheckerBarChartView() override;
    void setChart(const PriceCheckerBarChart& chart);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<PriceCheckerBarChart> m_chart;
};

} // namespace vantro::ui
