/*
 * Lays out and paints the display panel, title strip and picker frame that the converters share.
 * layoutDisplay works out the boxes, fonts and fitted texts once, and drawDisplay only paints what
 * that layout holds, so the layout must be rebuilt whenever the panel or its texts change.
 * displayFields takes the same layout's boxes for screen readers but pairs them with the texts as
 * given before fitting. titleStripLine gives the title fitted exactly as drawTitleStrip draws it.
 */
#include "ConverterDisplay.hpp"

#include "Common/DeclaredFonts.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Theme.hpp"

#include <algorithm>

namespace vantro::ui {
namespace {

constexpr double kMargin = 10;        // between the panel's edges and the texts
constexpr double kGap = 6;            // between a number and its unit
constexpr double kWidestUnit = 120;   // the unit column grows up to this width, then the unit shrinks
constexpr double kNumberShare = 0.43; // of the panel's height, the rest is the result's

} // namespace

DisplayLayout layoutDisplay(const QRectF& panel, const DisplayTexts& texts) {
    DisplayLayout layout;
    layout.texts = texts;
    // Units are measured at bold 14, their largest size. The wider of the two decides the shared
    // column's width, so both units line up; on a tie the number's unit is taken.
    const QFontMetricsF unitMetrics(theme::font(14, true));
    const QString& widerUnit =
        unitMetrics.horizontalAdvance(texts.numberUnit) >= unitMetrics.horizontalAdvance(texts.resultUnit)
            ? texts.numberUnit
            : texts.resultUnit;
    // The column is capped at kWidestUnit. A unit 150 wide at bold 14 gets a 120 column, and its
    // font shrinks toward 9 to fit it.
    const double unitWidth = std::min(kWidestUnit, unitMetrics.horizontalAdvance(widerUnit));
    layout.unitFont = fittingFont(widerUnit, unitWidth, 14, 9, true);
    // Both units are elided with the one chosen font, so only a unit still too wide after
    // shrinking is cut.
    for (QString* unit : {&layout.texts.numberUnit, &layout.texts.resultUnit}) {
        *unit = QFontMetricsF(layout.unitFont).elidedText(*unit, Qt::ElideRight, unitWidth);
    }

    const QRectF inner = panel.adjusted(kMargin, 3, -kMargin, -3);
    // The number takes 43% of the inner height on top and the result takes the rest. A 100-point
    // panel gives an inner height of 94, a number row of 40.42 and a result row of 53.58.
    const double numberHeight = inner.height() * kNumberShare;
    // Number and result share one column that leaves room for the unit column plus the 6-point
    // gap.
    const double columnWidth = inner.width() - unitWidth - kGap;
    layout.numberBox = QRectF(inner.left(), inner.top(), columnWidth, numberHeight);
    layout.resultBox =
        QRectF(inner.left(), inner.top() + numberHeight, columnWidth, inner.height() - numberHeight);
    // Units sit flush with the inner right edge, each as tall as the row it labels.
    const double unitLeft = inner.right() - unitWidth;
    layout.numberUnitBox = QRectF(unitLeft, layout.numberBox.top(), unitWidth, layout.numberBox.height());
    layout.resultUnitBox = QRectF(unitLeft, layout.resultBox.top(), unitWidth, layout.resultBox.height());

    const QString helvetica = fonts::helvetica();
    // The number fits from 22 down to 10 and the result from 30 down to 12, both in Helvetica. The
    // fitted texts then replace the given ones in layout.texts.
    const FittedLine number = fitNumber(texts.number, columnWidth, 22, 10, false, helvetica);
    const FittedLine result = fitNumber(texts.result, columnWidth, 30, 12, false, helvetica);
    layout.texts.number = number.text;
    layout.numberFont = number.font;
    layout.texts.result = result.text;
    layout.resultFont = result.font;
    return layout;
}

void drawDisplay(QPainter& painter, const DisplayLayout& layout) {
    // Numbers are right-aligned against the unit column and units left-aligned from it. The
    // painter keeps the unit font afterwards.
    const int right = Qt::AlignVCenter | Qt::AlignRight;
    const int left = Qt::AlignVCenter | Qt::AlignLeft;
    painter.setFont(layout.numberFont);
    drawShadowedText(painter, layout.numberBox, right, layout.texts.number, theme::fieldHighlight());
    painter.setFont(layout.resultFont);
    drawShadowedText(painter, layout.resultBox, right, layout.texts.result, theme::resultText());
    painter.setFont(layout.unitFont);
    drawShadowedText(painter, layout.numberUnitBox, left, layout.texts.numberUnit, Qt::white);
    drawShadowedText(painter, layout.resultUnitBox, left, layout.texts.resultUnit, Qt::white);
}

FittedLine titleStripLine(const QRectF& strip, const QString& title) {
    // The 12 points taken off the width match the 6-point insets of the box drawTitleStrip draws
    // into, so measuring and drawing agree.
    return fitLine(title, strip.width() - 12, 12, 8, false);
}

void drawTitleStrip(QPainter& painter, const QRectF& strip, const QString& title) {
    drawPicture(painter, strip, QStringLiteral("bg_title.png"));
    const QRectF box = strip.adjusted(6, 0, -6, 0);
    const FittedLine line = titleStripLine(strip, title);
    painter.setFont(line.font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, line.text);
}

void drawPickerFrame(QPainter& painter, const QRectF& picker) {
    // Both frame pieces lie outside the picker's rectangle, one kPickerFrameHeight above its top
    // and one below its bottom.
    drawPicture(painter,
                QRectF(picker.left(), picker.top() - kPickerFrameHeight, picker.width(), kPickerFrameHeight),
                QStringLiteral("picker_top.png"));
    drawPicture(painter, QRectF(picker.left(), picker.bottom(), picker.width(), kPickerFrameHeight),
                QStringLiteral("picker_bottom.png"));
}

std::vector<KeypadFieldView> displayFields(const DisplayLayout& layout, const DisplayTexts& texts) {
    // Each field covers its value's box united with its unit's box. Only the number's entry sets
    // the fourth member (0); the result's entry leaves it at its default.
    return {{texts.numberUnit, texts.number, layout.numberBox.united(layout.numberUnitBox), std::size_t{0}},
            {texts.resultUnit, texts.result, layout.resultBox.united(layout.resultUnitBox)}};
}

} // namespace vantro::ui
