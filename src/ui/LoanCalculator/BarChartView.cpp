#include "BarChartView.hpp"

#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QPainter>

namespace vantro::ui {

BarChartView::BarChartView(const LoanCalculatorPage* vc, QWidget* parent) : QWidget(parent), m_vc(vc) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BarChartView::drawBarChartAtRow(QPainter& painter, const std::optional<Rect>& value1,
                                     const std::optional<Rect>& value2) {
    const auto bar = [&](const std::optional<Rect>& r, const QColor& colour) {
        if (r) {
            painter.setBrush(colour);
            painter.drawRect(QRectF(r->x, r->y, r->width, r->height));
        }
    };
    painter.setPen(QPen(Qt::white, 1));
    bar(value1, QColor::fromRgbF(0.588f, 0.847f, 0.949f));
    bar(value2, QColor::fromRgbF(0.98f, 0.565f, 0.749f));
}

void BarChartView::draw(QPainter& painter, const LoanBarChart& chart) {
    painter.save();
    for (std::size_t row = 0; row < chart.barsA.size(); ++row) {
        drawBarChartAtRow(painter, chart.barsA[row], chart.barsB[row]);
    }
    painter.restore();
}

void BarChartView::paintEvent(QPaintEvent* /*event*/) {
    if (m_vc == nullptr) {
        return;
    }
    QPainter painter(this);
    draw(painter, m_vc->barChart());
}

} // namespace vantro::ui
