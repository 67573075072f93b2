/*
 * Paints the comparison page's bar chart from the page's current values on every repaint, and lets
 * touches pass through to the widget beneath.
 */
#include "BarChartView.hpp"

#include "LoanCalculator/BarChartDrawing.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QPainter>

namespace vantro::ui {

BarChartView::BarChartView(const LoanCalculatorPage* vc, QWidget* parent) : QWidget(parent), m_vc(vc) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BarChartView::paintEvent(QPaintEvent* /*event*/) {
    if (m_vc == nullptr) {
        return;
    }
    QPainter painter(this);
    BarChartDrawing::draw(painter, m_vc->barChart());
}

} // namespace vantro::ui
