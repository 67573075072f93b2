/*
 * Paints the comparison page's fixed parts. It draws the background and a title strip with "Loan
 * A" and "Loan B" centred over the left and right halves. Each row caption from
 * LoanComparisonLayout is drawn in its computed font and at its baseline, over a black copy one
 * point down and right. The pie legend goes near the bottom. A missing strip picture is replaced
 * by a flat fill.
 */
#include "LCComparisonDrawing.hpp"

#include "Common/NamedResources.hpp"
#include "Common/Theme.hpp"
#include "LCAmortizationDrawing.hpp"
#include "LoanComparisonLayout.hpp"

#include <QPainter>

namespace vantro::ui {
namespace {

const QColor kCaption(214, 220, 232);

} // namespace

void LCComparisonDrawing::draw(QPainter& painter) {
    painter.save();
    LCAmortizationDrawing::drawBackground(painter, QStringLiteral("bg_loanCalculator_comp.png"),
                                          QRectF(0, 0, 320, 367));
    const QPixmap strip = imageNamed(QStringLiteral("bg_title_comparison_00.png"));
    const QRectF stripRect(0, 0, 320, LoanComparisonLayout::kTitleStripHeight);
    if (strip.isNull()) {
        painter.fillRect(stripRect, QColor(70, 76, 92));
    } else {
        painter.drawPixmap(stripRect, strip, QRectF(strip.rect()));
    }
    painter.setFont(theme::font(12, true));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 160, stripRect.height()), Qt::AlignCenter, localized("Loan A"));
    painter.drawText(QRectF(160, 0, 160, stripRect.height()), Qt::AlignCenter, localized("Loan B"));

    // The captions' texts, font and positions are worked out again on every draw.
    for (const LoanComparisonLayout::Caption& caption : LoanComparisonLayout::captions()) {
        painter.setFont(caption.font);
        painter.setPen(Qt::black);
        painter.drawText(caption.baseline + QPointF(1, 1), caption.text);
        painter.setPen(kCaption);
        painter.drawText(caption.baseline, caption.text);
    }
    LCAmortizationDrawing::drawPieLegend(painter, {10, 330});
    painter.restore();
}

} // namespace vantro::ui
