/*
 * Draws the calculator page above the picker from a DateCalculator it only reads: the background,
 * heading, captions, input fields, blinking indicator, the Lunar direction strip and the result
 * plate, each text fitted to its frame. Two animations smooth the indicator's vertical move
 * between inputs and the Lunar knob's horizontal move. glide drives both, paintEvent reads their
 * current values, and valueChanged only triggers a repaint. Mouse events go to the calculator as
 * touches and are announced through touched, so the owning page can refresh.
 */
#include "DateCustomView.hpp"

#include "Common/Controls/StretchedPixmap.hpp"
#include "Common/CoreGeometry.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Keypad/FieldArrows.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "DateCalculator/DateCalculator.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vantro::ui {
namespace {

// Text with the screen's soft shadow one point below.
void drawShadowed(QPainter& p, const QRectF& box, int flags, const QString& text, const QColor& colour) {
    drawShadowedText(p, box, flags, text, colour, QColor(0, 0, 0, 200), QPointF(0, 1));
}

} // namespace

DateCustomView::DateCustomView(DateCalculator& calculator, QWidget* parent)
    : QWidget(parent), m_calculator(calculator) {
    // The calculator gives durations in seconds; they are converted to milliseconds here.
    m_knob.setDuration(static_cast<int>(DateCalculator::kKnobDuration * 1000));
    m_knob.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_knob, &QVariantAnimation::valueChanged, this, [this] { update(); });
    m_indicator.setDuration(static_cast<int>(DateCalculator::kSlideDuration * 1000));
    m_indicator.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_indicator, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

// Returns the value to draw in this frame. With immediate set, with animations off, or with a
// negative shownTarget (treated as nothing shown yet), it jumps straight to target. A new target
// restarts the animation from wherever it stands: if the indicator is gliding from 40 toward 90
// and is at 60 when the target changes to 20, it restarts from 60 to 20 and returns 60. An
// unchanged target returns the running value, or the target itself once the animation has
// finished.
double DateCustomView::glide(QVariantAnimation& animation, double& shownTarget, double target,
                             bool immediate) {
    if (immediate || shownTarget < 0 || !NavigationController::animationsEnabled()) {
        animation.stop();
        shownTarget = target;
        return target;
    }
    const bool running = animation.state() == QAbstractAnimation::Running;
    if (target != shownTarget) {
        const double from = running ? animation.currentValue().toDouble() : shownTarget;
        shownTarget = target;
        animation.stop();
        animation.setStartValue(from);
        animation.setEndValue(target);
        animation.start();
        return from;
    }
    return running ? animation.currentValue().toDouble() : target;
}

void DateCustomView::paintEvent(QPaintEvent* /*event*/) {
    DateCalculator& calc = m_calculator;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Background and heading strip.
    drawPicture(p, rect(), QStringLiteral("bg_dateCalculator.png"), QColor(34, 38, 48));
    const QRectF heading = toQRect(DateCalculator::kHeadingFrame);
    drawStretchedPixmap(p, heading.adjusted(2, 2, -2, -2), imageNamed(QStringLiteral("bg_title.png")), 8, 8);
    const QString headingText = QString::fromStdString(calc.heading());
    const FittedLine headingLine = fitLine(headingText, heading.width() - 16, 15, 9, true);
    p.setFont(headingLine.font);
    p.setPen(QColor(40, 28, 10));
    p.drawText(heading.adjusted(8, 0, -8, 0), Qt::AlignCenter, headingLine.text);

    // Captions, each behind its input mark.
    for (const DateCalculator::Caption& caption : calc.captions()) {
        const QRectF row = toQRect(caption.frame);
        drawPicture(p, QRectF(row.left() - 11, row.center().y() - 5, 10, 10),
                    QStringLiteral("icon_input.png"));
        const QString text = QString::fromStdString(caption.text);
        const FittedLine line = fitLine(text, row.width() - 4, 14, 9, true);
        p.setFont(line.font);
        drawShadowed(p, row, Qt::AlignVCenter | Qt::AlignLeft, line.text, Qt::white);
    }

    // Input labels, right-aligned; the current one orange.
    p.setFont(theme::font(17, true));
    for (int input = 0; input < calc.inputCount(); ++input) {
        const QRectF frame = toQRect(calc.inputFrame(input));
        QPainterPath well;
        well.addRoundedRect(frame.adjusted(-4, 3, 18, -3), 6, 6);
        p.fillPath(well, QColor(0, 0, 0, 70));
        const QString text = QString::fromStdString(calc.inputText(input));
        // The text is fitted to 18 points less than the frame; ElideLeft cuts the start of a long
        // entry so that its end stays visible.
        const FittedLine line = fitLine(text, frame.width() - 18, 17, 9, true, {}, Qt::ElideLeft);
        p.setFont(line.font);
        drawShadowed(p, frame, Qt::AlignVCenter | Qt::AlignRight, line.text,
                     input == calc.currentInput() ? theme::fieldHighlight() : Qt::white);
    }

    // The current-input indicator: arrows left and right of the current text, blinking.
    const QRectF current = toQRect(calc.inputFrame(calc.currentInput()));
    // Glided on every paint, even while the indicator is hidden, so its target stays current and
    // it reappears in the right place.
    const double indicatorTop = glide(m_indicator, m_indicatorTarget, current.top(), false);
    if (calc.indicatorVisible()) {
        const QString text = QString::fromStdString(calc.inputText(calc.currentInput()));
        // Measures the text in a font fitted with the same sizes as the label, so the arrows sit
        // around the drawn text; the width is capped at the fitted width for elided text.
        const double textWidth = std::min(
            QFontMetricsF(fittingFont(text, current.width() - 18, 17, 9, true)).horizontalAdvance(text),
            current.width() - 18);
        drawFieldArrows(p, QRectF(current.right() - textWidth, indicatorTop, textWidth, current.height()));
    }

    // Direction slider of the Lunar page.
    if (calc.viewMode() == DateCalculator::kLunar) {
        const QRectF strip = toQRect(DateCalculator::kStripFrame);
        drawStretchedPixmap(p, strip, imageNamed(QStringLiteral("bg_seg.png")), 10, 10);
        // While sliding, the knob jumps straight to knobX and so follows the finger; otherwise it
        // glides there, for example after release.
        const QRectF knob(strip.left() + glide(m_knob, m_knobTarget, calc.knobX(), calc.isSliding()),
                          strip.top() + 3, DateCalculator::kKnobWidth, strip.height() - 6);
        const QPixmap knobPicture = imageNamed(QStringLiteral("bg_seg_on.png"));
        // Without the knob picture, a rounded rectangle in the accent colour is drawn instead.
        if (knobPicture.isNull()) {
            QPainterPath knobPath;
            knobPath.addRoundedRect(knob, 7, 7);
            p.fillPath(knobPath, theme::accent());
        } else {
            drawStretchedPixmap(p, knob, knobPicture, 15, 14);
        }
        const QPixmap labels = imageNamed(QStringLiteral("icon_S_M.png"));
        if (!labels.isNull()) {
            p.drawPixmap(strip, labels, QRectF(labels.rect()));
        }
    }

    // Result plate.
    const DateCalculator::Caption resultCaption = calc.resultCaption();
    const QRectF result = toQRect(DateCalculator::kResultFrame);
    // The plate spans the view's width less six points on each side, not just the result frame.
    drawStretchedPixmap(p, QRectF(6, result.top(), width() - 12, result.height()),
                        imageNamed(QStringLiteral("bg_dateCalculator_down.png")), 10, 10);
    const QRectF captionRow = toQRect(resultCaption.frame);
    drawPicture(p, QRectF(captionRow.left() - 4, captionRow.center().y() - 5, 10, 10),
                QStringLiteral("icon_output.png"));
    const QString captionText = QString::fromStdString(resultCaption.text);
    const FittedLine caption = fitLine(captionText, captionRow.width() - 8, 14, 9, true);
    p.setFont(caption.font);
    drawShadowed(p, captionRow.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, caption.text,
                 theme::resultText());
    const QString resultText = QString::fromStdString(calc.resultText());
    // The result is fitted to 8 points more than its frame's width and drawn in a box extended 12
    // points to the right.
    const FittedLine resultLine = fitLine(resultText, result.width() + 8, 21, 10, true);
    p.setFont(resultLine.font);
    drawShadowed(p, result.adjusted(0, 0, 12, 0), Qt::AlignVCenter | Qt::AlignRight, resultLine.text,
                 theme::resultText());
}

void DateCustomView::mousePressEvent(QMouseEvent* event) {
    // Every press reaches the calculator, which may start a slide; moves and releases are passed
    // on only while it reports sliding.
    m_calculator.touchesBegan(toPoint(event->position()));
    emit touched();
}

void DateCustomView::mouseMoveEvent(QMouseEvent* event) {
    if (m_calculator.isSliding()) {
        m_calculator.touchesMoved(toPoint(event->position()));
        emit touched();
    }
}

void DateCustomView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_calculator.isSliding()) {
        m_calculator.touchesEnded(toPoint(event->position()));
        emit touched();
    }
}

} // namespace vantro::ui
