#include "LCComparisonView.hpp"

#include "Common/AppServices.hpp"
#include "Common/Theme.hpp"
#include "LCAmortizationView.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QPainter>

namespace vantro::ui {

LCComparisonView::LCComparisonView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LCComparisonView::draw(QPainter& painter) {
    painter.save();
    LCAmortizationView::drawBackground(painter, QStringLiteral("bg_loanCalculator_comp.png"),
                                       QRectF(0, 0, 320, 367));
    const QPixmap strip = imageNamed(QStringLiteral("bg_title_comparison_00.png"));
    const QRectF stripRect(0, 0, 320, 22);
    if (strip.isNull()) {
        painter.fillRect(stripRect, QColor(70, 76, 92));
    } else {
        painter.drawPixmap(stripRect, strip, QRectF(strip.rect()));
    }
    painter.setFont(theme::font(12, true));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 160, 22), Qt::AlignCenter, localized("Loan A"));
    painter.drawText(QRectF(160, 0, 160, 22), Qt::AlignCenter, localized("Loan B"));

    painter.setFont(theme::font(14, true));
    const char* captions[] = {
        "Amount",          "Term(months)",          "Annual Interest Rate(%)", "",
        "Monthly Payment", "Monthly Avg. Interest", "Total Interest",          "Total Amount"};
    for (int row = 0; row < 8; ++row) {
        if (row == 3) {
            continue;
        }
        const float top = LoanBarChart::bottom(row) - LoanBarChart::fullHeight(row) - 16;
        const QRectF band(0, top, 320, 16);
        painter.setPen(Qt::black);
        painter.drawText(band.translated(1, 0), Qt::AlignCenter, localized(captions[row]));
        painter.setPen(Qt::white);
        painter.drawText(band, Qt::AlignCenter, localized(captions[row]));
    }
    LCAmortizationView::drawPieLegend(painter, {10, 330});
    painter.restore();
}

void LCComparisonView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
}

} // namespace vantro::ui
