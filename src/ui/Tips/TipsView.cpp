/*
 * Paints the tip screen from the controller's calculator and sends touches back to it. paintEvent
 * draws the background and a band grouping the outputs. It then draws the rows from tipsRows with
 * their icons, captions, values and focus arrows. Last come the tip-percent and round-mode strips,
 * with their markers at the calculator's current positions. An image that does not load is
 * replaced by a plain drawing. Each mouse press, move or release becomes the calculator's matching
 * touch event, followed by the controller's refresh.
 */
#include "TipsView.hpp"

#include "AccessibleTipsView.hpp"
#include "Common/Controls/StretchedPixmap.hpp"
#include "Common/CoreGeometry.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Keypad/FieldArrows.hpp"
#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "Tips/TipsCalculator.hpp"
#include "TipsRows.hpp"
#include "TipsViewController.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vantro::ui {
namespace {

// Translucent colours (alpha 40 and 56 of 255), so the background shows through the line and the
// band.
const QColor kGroupLine(255, 255, 255, 40);
const QColor kOutputBand(0, 0, 0, 56);

// A strip over "bg_seg.png" with its marker "bg_seg_on.png" centred at `markerX` (strip coordinates) and
// its labels centred at `labelCentres`, in one size that fits them all.
void drawStrip(QPainter& painter, const Rect& frame, const QStringList& labels,
               const std::vector<double>& labelCentres, double labelWidth, float markerX, float markerWidth) {
    const QRectF strip = toQRect(frame);
    const QPixmap background = imageNamed(QStringLiteral("bg_seg.png"));
    // Without the image, the track is a dark rounded rectangle with 8-point corners.
    if (background.isNull()) {
        QPainterPath track;
        track.addRoundedRect(strip, 8, 8);
        painter.fillPath(track, QColor(40, 44, 56));
    } else {
        drawStretchedPixmap(painter, strip, background, 10, 10);
    }
    // The marker is markerWidth wide, centred at markerX from the strip's left and as tall as the
    // strip. With markerX 50 and width 40 it covers strip x 30 to 70.
    const QRectF marker(strip.x() + markerX - markerWidth / 2, strip.y(), markerWidth, strip.height());
    const QPixmap on = imageNamed(QStringLiteral("bg_seg_on.png"));
    if (on.isNull()) {
        QPainterPath knob;
        // The fallback knob is inset 6 points top and bottom, so the track shows above and below
        // it.
        knob.addRoundedRect(marker.adjusted(0, 6, 0, -6), 7, 7);
        painter.fillPath(knob, theme::accent());
    } else {
        drawStretchedPixmap(painter, marker, on, 15, 14);
    }
    std::vector<std::pair<QString, double>> fits;
    for (const QString& label : labels) {
        // Each label must fit its segment less 6 points. One shared size between 14 and 9 points
        // is then used for every label of the strip.
        fits.emplace_back(label, labelWidth - 6);
    }
    painter.setFont(theme::font(sharedFittingSize(fits, 14, 9, true), true));
    for (int i = 0; i < labels.size(); ++i) {
        // A label box is segment-wide and centred on its label's centre. A centre of 30 with width
        // 60 gives strip x 0 to 60.
        const QRectF box(strip.x() + labelCentres[static_cast<std::size_t>(i)] - labelWidth / 2, strip.y(),
                         labelWidth, strip.height());
        drawShadowedText(painter, box, Qt::AlignCenter, labels[i], Qt::white, QColor(0, 0, 0, 150));
    }
}

// The outputs read as one group: a line above them and a darker band down to the round-mode strip.
void drawOutputGroup(QPainter& painter, const TipsLayout& layout, double width) {
    // The band starts midway between the first output and the element above the outputs. That
    // element is the split input's bottom when that input is visible, otherwise the tip-percent
    // strip's bottom.
    const double previousBottom =
        layout.inputVisible[TipsCalculator::kSplit]
            ? layout.inputs[TipsCalculator::kSplit].y + layout.inputs[TipsCalculator::kSplit].height
            : layout.tipPercentStrip.y + layout.tipPercentStrip.height;
    const double top = (previousBottom + layout.outputs[0].y) / 2;
    // The band stops 4 points above the round-mode strip, so it never runs under that strip.
    const double bottom = layout.roundModeStrip.y - 4;
    painter.fillRect(QRectF(0, top, width, bottom - top), kOutputBand);
    // The line sits at the band's top, one point tall and inset 8 points on each side.
    painter.fillRect(QRectF(8, top, width - 16, 1), kGroupLine);
}

} // namespace

TipsView::TipsView(TipsViewController* viewController)
    : QWidget(viewController), m_viewController(viewController) {
    setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    // The accessible fields are described once, when the view is built.
    describeTipsView(this, viewController);
}

void TipsView::paintEvent(QPaintEvent* /*event*/) {
    TipsCalculator& tips = m_viewController->calculator();
    const TipsLayout& layout = tips.layout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white underlay shows wherever the background image is transparent.
    painter.fillRect(rect(), Qt::white);
    if (const QPixmap background = imageNamed(QStringLiteral("bg_tips.png")); !background.isNull()) {
        painter.drawPixmap(QRectF(0, 0, theme::kScreenWidth, theme::kContentHeight), background,
                           QRectF(background.rect()));
    } else {
        painter.fillRect(rect(), QColor(28, 30, 36));
    }
    // The band goes down before the rows, so their text is painted over it.
    drawOutputGroup(painter, layout, width());

    // Rows are recomputed on every paint, so fonts and boxes follow the current texts and layout.
    const TipsRows rows = tipsRows(tips);
    const QPixmap inputIcon = imageNamed(QStringLiteral("icon_input.png"));
    const QPixmap outputIcon = imageNamed(QStringLiteral("icon_output.png"));
    for (const TipsRow& row : rows.rows) {
        const QPixmap& icon = row.input ? inputIcon : outputIcon;
        if (!icon.isNull()) {
            painter.drawPixmap(row.iconBox, icon, QRectF(icon.rect()));
        }
        painter.setFont(rows.captionFont);
        drawShadowedText(painter, row.captionBox, Qt::AlignVCenter | Qt::AlignLeft, row.caption, Qt::white,
                         Qt::black, QPointF(1, 0));
        painter.setFont(row.valueFont);
        if (row.input) {
            // The focused input's value takes the field highlight colour; every other input is
            // white.
            drawShadowedText(painter, row.valueBox, Qt::AlignVCenter | Qt::AlignRight, row.value,
                             tips.currentInput() == row.input ? theme::fieldHighlight() : Qt::white,
                             Qt::black, QPointF(2, 0));
        } else {
            painter.setPen(theme::resultText());
            painter.drawText(row.valueBox, Qt::AlignVCenter | Qt::AlignRight, row.value);
        }
        // The arrows span only the value's text, from valueLeft to the frame's right edge. They
        // are drawn only for the focused input, and only while the indicator is visible.
        if (row.input && tips.currentInput() == row.input && tips.indicatorVisible()) {
            drawFieldArrows(painter, QRectF(row.valueLeft, row.valueBox.y(),
                                            row.valueBox.right() - row.valueLeft, row.valueBox.height()));
        }
    }

    // Tip labels are centred on the four marker stops, each as wide as the gap between the first
    // two stops. The marker is drawn at tipMarkerCentreX.
    drawStrip(painter, layout.tipPercentStrip, tipPercentLabels(),
              {TipsCalculator::tipMarkerStop(0), TipsCalculator::tipMarkerStop(1),
               TipsCalculator::tipMarkerStop(2), TipsCalculator::tipMarkerStop(3)},
              TipsCalculator::tipMarkerStop(1) - TipsCalculator::tipMarkerStop(0), tips.tipMarkerCentreX(),
              TipsCalculator::kTipMarkerWidth);
    const double third = TipsCalculator::kRoundMarkerWidth;
    // Round-mode labels are centred at one half, one and a half and two and a half marker widths,
    // the same centres the accessible radio buttons use.
    drawStrip(painter, layout.roundModeStrip, roundModeLabels(), {third / 2, third * 1.5, third * 2.5}, third,
              tips.roundMarkerCentreX(), TipsCalculator::kRoundMarkerWidth);
}

void TipsView::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // The position is converted to the calculator's Point type. The refresh afterwards repaints
    // and slides the keypad to match what the calculator now reports.
    m_viewController->calculator().touchesBegan(toPoint(p));
    m_viewController->refresh();
}

void TipsView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    m_viewController->calculator().touchesMoved(toPoint(p));
    m_viewController->refresh();
}

void TipsView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    m_viewController->calculator().touchesEnded(toPoint(p));
    m_viewController->refresh();
}

} // namespace vantro::ui
