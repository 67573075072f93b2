/*
 * Paints the amortization background drawing, antialiased, on each repaint, and lets touches pass
 * through to the widget beneath.
 */
#include "LCAmortizationView.hpp"

#include "LoanCalculator/LCAmortizationDrawing.hpp"

#include <QPainter>

namespace vantro::ui {

LCAmortizationView::LCAmortizationView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LCAmortizationView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    LCAmortizationDrawing::draw(painter);
}

} // namespace vantro::ui
