/*
 * Paints one inclinometer face in portrait coordinates: the background, then the vial or grid,
 * then the bubble. It then turns the painter to landscape for the readouts and an optional
 * no-sensor notice. Every position comes from faceCentre and from the bubble offset in the last
 * state given to updateToInclination. The view computes no inclination itself; it only places what
 * that state says.
 */
#include "InclinometerView.hpp"

#include "Common/FittingFont.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "LandscapePainter.hpp"

#include <QPainter>

namespace vantro::ui {

namespace {

// Room at the right edge for the turned buttons.
constexpr double kButtonColumn = 44;

} // namespace

InclinometerView::InclinometerView(InclinometerFace inclinometerMode, QWidget* parent)
    : QWidget(parent), m_mode(inclinometerMode) {}

void InclinometerView::updateToInclination(const InclinometerFaceState& state) {
    m_state = state;
    update();
}

// The centre is placed in the width left of the button column, nudged 4 points right. Example: a
// 320 x 480 view gives ((320 − 44) / 2 + 4, 240) = (142, 240).
QPointF InclinometerView::faceCentre() const {
    return {(width() - kButtonColumn) / 2.0 + 4, height() / 2.0};
}

// The Bubble face is a one-axis vial. Its bubble ignores the x offset and stays 22 points left of
// centre, on the same vertical line as the vial drawn in paintEvent. The Surface face moves the
// bubble on both axes.
QPointF InclinometerView::bubbleCentre() const {
    const QPointF centre = faceCentre();
    if (m_mode == InclinometerFace::Bubble) {
        return {centre.x() - 22, centre.y() + m_state.bubble.y};
    }
    return {centre.x() + m_state.bubble.x, centre.y() + m_state.bubble.y};
}

QString InclinometerView::noSensorNotice() {
    return localized("No motion sensor: tilt with Ctrl+Shift+arrow keys");
}

void InclinometerView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool bubbleFace = m_mode == InclinometerFace::Bubble;
    const QPixmap background = imageNamed(bubbleFace ? QStringLiteral("bg_Inclinometer_bubble.png")
                                                     : QStringLiteral("bg_Inclinometer_surface.png"));
    if (!background.isNull()) {
        p.drawPixmap(rect(), background);
    } else {
        p.fillRect(rect(), Qt::black);
    }

    const QPointF centre = faceCentre();
    const QPixmap vial =
        imageNamed(bubbleFace ? QStringLiteral("bubble_bar.png") : QStringLiteral("surface_grid.png"));
    const QPixmap bubble =
        imageNamed(bubbleFace ? QStringLiteral("bubble_circle.png") : QStringLiteral("surface_circle.png"));
    // Pictures are drawn at twice the density: half their pixel size in points.
    const auto pointSize = [](const QPixmap& pixmap) { return QSizeF(pixmap.size()) / 2.0; };
    // These fixed offsets set where each vial sits relative to the face centre. The Bubble vial's
    // x matches bubbleCentre's x so the bubble travels along it.
    const QPointF vialCentre =
        bubbleFace ? QPointF(centre.x() - 22, centre.y() + 60) : QPointF(centre.x() + 6, centre.y() + 63);
    if (!vial.isNull()) {
        const QSizeF size = pointSize(vial);
        p.drawPixmap(QRectF(vialCentre - QPointF(size.width() / 2, size.height() / 2), size), vial,
                     QRectF(vial.rect()));
    }
    if (!bubble.isNull()) {
        const QSizeF size = pointSize(bubble);
        p.drawPixmap(QRectF(bubbleCentre() - QPointF(size.width() / 2, size.height() / 2), size), bubble,
                     QRectF(bubble.rect()));
    }

    // The readouts, turned for landscape reading, above the vial (towards the portrait top).
    p.save();
    turnToLandscape(p, height());
    p.setPen(QColor(255, 214, 10));
    p.setFont(theme::font(bubbleFace ? 40 : 30, true));
    // After the turn, the horizontal axis runs along the widget's height, so the right edge of the
    // readouts is the height minus a 16-point margin.
    const double right = height() - 16;
    if (bubbleFace) {
        // The Bubble face shows a single readout, shrunk from 40 to 14 points so it fits a
        // 200-point-wide box.
        const FittedLine line = fitNumber(QString::fromStdString(m_state.readoutX), 200, 40, 14, true);
        p.setFont(line.font);
        p.drawText(QRectF(right - 200, 40, 200, 60), Qt::AlignRight | Qt::AlignVCenter, line.text);
    } else {
        // Values at the top edge, their axis names just below them, clear of the circle.
        const auto value = [&p, right](const std::string& text, double y) {
            const QString shown = QString::fromStdString(text);
            const FittedLine line = fitNumber(shown, 140, 30, 14, true);
            p.setFont(line.font);
            p.drawText(QRectF(right - 140, y, 140, 50), Qt::AlignRight | Qt::AlignVCenter, line.text);
        };
        value(m_state.readoutX, 40);
        value(m_state.readoutY, 110);
        p.setPen(QColor(200, 204, 212));
        p.setFont(theme::font(14, true));
        // Each label box runs from right − 175 to right − 145, leaving 5 points before the value
        // box that starts at right − 140.
        p.drawText(QRectF(right - 175, 40, 30, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("X"));
        p.drawText(QRectF(right - 175, 110, 30, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Y"));
    }
    // The notice appears only while the accelerometer reports it is simulating. It is fitted to
    // one line between 12 and 8 points.
    if (Accelerometer::shared().isSimulating()) {
        const QRectF notice(16, 6, right - 16, 22);
        const FittedLine line = fitLine(noSensorNotice(), notice.width(), 12, 8, false);
        p.setFont(line.font);
        p.setPen(QColor(200, 204, 212));
        p.drawText(notice, Qt::AlignLeft | Qt::AlignVCenter, line.text);
    }
    // Undoes the turn, the pen and the font, so the painter is back in portrait state.
    p.restore();
}

} // namespace vantro::ui
