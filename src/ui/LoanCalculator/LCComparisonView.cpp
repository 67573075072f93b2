/*
 * Paints the comparison background drawing, antialiased, on each repaint, and lets touches pass
 * through to the widget beneath.
 */
#include "LCComparisonView.hpp"

#include "LoanCalculator/LCComparisonDrawing.hpp"

#include <QPainter>

namespace vantro::ui {

LCComparisonView::LCComparisonView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LCComparisonView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    LCComparisonDrawing::draw(painter);
}

} // namespace vantro::ui
