/*
 * Draws the comparison chart's bars row by row. Each row fills Loan A's rect and then Loan B's,
 * each with a one-point white outline, and skips a rect that is absent. The painter's pen and
 * brush are saved before the chart and restored after it.
 */
#include "BarChartDrawing.hpp"

#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QPainter>

namespace vantro::ui {

void BarChartDrawing::drawBarChartAtRow(QPainter& painter, const std::optional<Rect>& value1,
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

void BarChartDrawing::draw(QPainter& painter, const LoanBarChart& chart) {
    painter.save();
    // Rows are counted from barsA, so barsB must have at least as many entries.
    for (std::size_t row = 0; row < chart.barsA.size(); ++row) {
        drawBarChartAtRow(painter, chart.barsA[row], chart.barsB[row]);
    }
    painter.restore();
}

} // namespace vantro::ui
