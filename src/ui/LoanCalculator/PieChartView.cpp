/*
 * Keeps the two pie amounts and hands them to PieChartDrawing on each paint; setPie copies them
 * and repaints.
 */
#include "PieChartView.hpp"

#include "LoanCalculator/LoanCalculatorPage.hpp"
#include "LoanCalculator/PieChartDrawing.hpp"

#include <QPainter>

namespace vantro::ui {

PieChartView::PieChartView(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the widgets beneath the chart.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PieChartView::setPie(const LoanPie& pie) {
    m_principal = pie.principal;
    m_interest = pie.interest;
    update();
}

void PieChartView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PieChartDrawing::draw(painter, QRectF(rect()), LoanPie{m_principal, m_interest});
}

} // namespace vantro::ui
