// The loan pie: interest against principal, with the share of each in percent.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace vantro {
struct LoanPie;
}

namespace vantro::ui {

struct PieChartDrawing {
    // Draws the pie in `rect`; nothing unless the pie is drawn (LoanPie::drawn).
    static void draw(QPainter& painter, const QRectF& rect, const LoanPie& pie);
    static QColor interestColor();
    static QColor principalColor();
};

} // namespace vantro::ui
