/*
 * Paints the amortization page's fixed parts in page coordinates: the background, the input and
 * output captions with their icons and shadows, the two term-unit words and the pie legend. A
 * missing picture is replaced by plain shapes, so the page still draws without its resources.
 * Captions are looked up through localized on every call. fieldCaption and textRight let other
 * screens reuse the same texts and measure where they end. The functions that set pen, brush or
 * font save and restore the painter around their work.
 */
#include "LCAmortizationDrawing.hpp"

#include "Common/NamedResources.hpp"
#include "Common/Theme.hpp"
#include "PieChartDrawing.hpp"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace vantro::ui {
namespace {

// The icon before a caption and the room it takes; the caption's black copy one point to the right.
constexpr double kIconAdvance = 20;
constexpr double kShadowOffset = 1;

// The term's unit caption: its first words go after the years field, its last after the months field.
QStringList termUnits() {
    // Splits at runs of two or more spaces, so "Years or                Months" gives "Years or"
    // and "Months". A looked-up text with no such run gives one element.
    return localized("Years or                Months").split(QRegularExpression(QStringLiteral("\\s{2,}")));
}

} // namespace

void LCAmortizationDrawing::drawBackground(QPainter& painter, const QString& image, const QRectF& rect) {
    const QPixmap picture = imageNamed(image);
    if (picture.isNull()) {
        QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
        fill.setColorAt(0, QColor(44, 48, 60));
        fill.setColorAt(1, QColor(22, 24, 32));
        painter.fillRect(rect, fill);
        return;
    }
    // The whole picture is scaled into rect, whatever its own size.
    painter.drawPixmap(rect, picture, QRectF(picture.rect()));
}

double LCAmortizationDrawing::textRight(const QString& text, QPointF point, const QFont& font,
                                        bool withImage) {
    // Follows drawText's layout. For example, at x 8 with an icon and a 100-point text, the
    // caption ends at 8 + 20 + 100 + 1 = 129.
    return point.x() + (withImage ? kIconAdvance : 0) + QFontMetricsF(font).horizontalAdvance(text) +
           kShadowOffset;
}

void LCAmortizationDrawing::drawText(QPainter& painter, const QString& text, QPointF point, const QFont& font,
                                     const QString& image, bool whiteColor) {
    painter.save();
    QPointF at = point;
    if (!image.isEmpty()) {
        const QPixmap icon = imageNamed(image);
        if (!icon.isNull()) {
            // The icon is drawn 16 by 16, one point below the caption's top, inside the 20-point
            // advance.
            painter.drawPixmap(QRectF(point.x(), point.y() + 1, 16, 16), icon, QRectF(icon.rect()));
        } else {
            painter.setPen(Qt::NoPen);
            // Any image name other than icon_input.png gets the green dot.
            painter.setBrush(image == QStringLiteral("icon_input.png") ? QColor(253, 188, 90)
                                                                       : QColor(192, 255, 122));
            painter.drawEllipse(QRectF(point.x() + 3, point.y() + 5, 9, 9));
        }
        at.rx() += kIconAdvance;
    }
    painter.setFont(font);
    // point is the caption's top left, and the baseline lies one ascent below it.
    const double baseline = at.y() + QFontMetricsF(font).ascent();
    painter.setPen(Qt::black);
    // The black copy is drawn first, so the white or grey text lands on top of it.
    painter.drawText(QPointF(at.x() + kShadowOffset, baseline), text);
    painter.setPen(whiteColor ? QColor(Qt::white) : QColor::fromRgbF(0.816f, 0.816f, 0.816f));
    painter.drawText(QPointF(at.x(), baseline), text);
    painter.restore();
}

void LCAmortizationDrawing::drawPieLegend(QPainter& painter, QPointF origin) {
    painter.save();
    painter.setFont(theme::font(11.5));
    const QColor colours[] = {PieChartDrawing::interestColor(), PieChartDrawing::principalColor()};
    const char* words[] = {"Interest", "Principal"};
    // Each legend row is 16 points below the one before it: the swatch sits 3 points down, and the
    // word sits 13 points right with its baseline 12 points down.
    for (int i = 0; i < 2; ++i) {
        const QPointF at = origin + QPointF(0, 16.0 * i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours[i]);
        painter.drawRect(QRectF(at.x(), at.y() + 3, 9, 9));
        painter.setPen(Qt::white);
        painter.drawText(QPointF(at.x() + 13, at.y() + 12), localized(words[i]));
    }
    painter.restore();
}

QString LCAmortizationDrawing::fieldCaption(LoanField field) {
    switch (field) {
    case LoanField::TermYear:
    case LoanField::TermMonth: {
        const QStringList units = termUnits();
        // The years field takes the first unit and the months field the last, so a unit caption
        // with one part gives both fields the same unit.
        const QString unit = field == LoanField::TermYear ? units.value(0) : units.back();
        return localized("Term") + QStringLiteral(", ") + unit;
    }
    case LoanField::AnnualInterestRate:
    case LoanField::AnnualInterestRate2:
        return localized("Annual Interest Rate(%)");
    case LoanField::StartDate:
        return localized("Start Date");
    // Every other field, including any not listed, is captioned as an amount.
    default:
        return localized("Amount");
    }
}

QString LCAmortizationDrawing::outputCaption(int output) {
    static constexpr const char* kOutputs[] = {"Monthly Payment", "Monthly Avg. Interest", "Total Interest",
                                               "Total Amount"};
    // Indices out of range are clamped, so -1 gives "Monthly Payment" and 7 gives "Total Amount".
    return localized(kOutputs[std::clamp(output, 0, 3)]);
}

void LCAmortizationDrawing::draw(QPainter& painter) {
    painter.save();
    drawBackground(painter, QStringLiteral("bg_loanCalculator_amor.png"), QRectF(0, 0, 320, 367));
    const QFont bold = theme::font(14, true);
    const QString input = QStringLiteral("icon_input.png");
    const QString output = QStringLiteral("icon_output.png");
    drawText(painter, fieldCaption(LoanField::Amount), {8, 12}, bold, input, true);
    drawText(painter, localized("Term"), {8, 44}, bold, input, true);
    const QStringList units = termUnits();
    drawText(painter, units.value(0), {121, 69}, bold, {}, false);
    // With a single unit, the months position stays empty instead of repeating it.
    drawText(painter, units.size() > 1 ? units.back() : QString(), {254, 69}, bold, {}, false);
    drawText(painter, fieldCaption(LoanField::AnnualInterestRate), {8, 106}, bold, input, true);
    drawText(painter, fieldCaption(LoanField::StartDate), {8, 142}, bold, input, true);
    // Output captions start at 181 and step by 30: 181, 211, 241, 271.
    for (int i = 0; i < 4; ++i) {
        drawText(painter, outputCaption(i), {8, 181.0 + 30 * i}, bold, output, true);
    }
    painter.setPen(QColor(255, 255, 255, 60));
    // A faint line at y 172 separates the inputs above from the outputs below.
    painter.drawLine(QPointF(8, 172), QPointF(312, 172));
    drawPieLegend(painter, {196, 316});
    painter.restore();
}

} // namespace vantro::ui
