/*
 * Draws a loan's interest-against-principal pie into a rectangle. The geometry (centre, radius,
 * slice angles and label origins) comes from DrawPieChart on the core rectangle. This code turns
 * those clockwise-from-12-o'clock angles into Qt arcs and fills the interest slice and then the
 * principal slice, each with a white outline. In rectangles at least 40 wide it also writes both
 * labels. The painter's state is saved before drawing and restored afterwards.
 */
#include "PieChartDrawing.hpp"

#include "Common/CoreGeometry.hpp"
#include "Common/Theme.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace vantro::ui {

QColor PieChartDrawing::interestColor() {
    return QColor::fromRgbF(0.98f, 0.565f, 0.25f);
}

QColor PieChartDrawing::principalColor() {
    return QColor::fromRgbF(0.29f, 0.6f, 0.93f);
}

void PieChartDrawing::draw(QPainter& painter, const QRectF& rect, const LoanPie& pie) {
    if (!pie.drawn()) {
        return;
    }
    const Rect frame = toCoreRect(rect);
    const auto layout = DrawPieChart(frame, pie.interest, pie.principal);
    // When DrawPieChart gives no layout, nothing is drawn.
    if (!layout) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(layout->centre.x, layout->centre.y);
    const QRectF box(centre.x() - layout->radius, centre.y() - layout->radius, 2 * layout->radius,
                     2 * layout->radius);
    const auto slice = [&](const PieSlice& s, const QColor& colour) {
        // Degrees clockwise from 12 o'clock → Qt's counter-clockwise degrees from 3 o'clock.
        QPainterPath path(centre);
        // Worked example: a slice from 0 to 90 degrees starts at Qt's 90 degrees (12 o'clock) and
        // sweeps -90, which goes clockwise to 3 o'clock.
        path.arcTo(box, 90 - s.startDegrees, -(s.endDegrees - s.startDegrees));
        path.closeSubpath();
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(colour);
        painter.drawPath(path);
    };
    slice(layout->first, interestColor());
    slice(layout->second, principalColor());
    // Rectangles narrower than 40 get no labels. From 70 wide the labels take 10 points, otherwise
    // 8.
    if (rect.width() >= 40) {
        painter.setFont(theme::font(rect.width() >= 70 ? 10 : 8, true));
        painter.setPen(Qt::white);
        const QFontMetricsF metrics(painter.font());
        for (const auto& [label, middle] : {std::pair{layout->firstLabel, layout->firstMiddleDegrees},
                                            std::pair{layout->secondLabel, layout->secondMiddleDegrees}}) {
            const QString text = QString::fromStdString(label);
            const double width = metrics.horizontalAdvance(text);
            const Point origin = layout->labelOrigin(middle, width, frame);
            // labelOrigin gives the top of the text; adding the ascent turns it into the baseline
            // that drawText expects.
            painter.drawText(QPointF(origin.x, origin.y + metrics.ascent()), text);
        }
    }
    painter.restore();
}

} // namespace vantro::ui
