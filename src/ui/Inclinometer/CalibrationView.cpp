/*
 * Paints an inclinometer calibration page in landscape on a portrait widget, and maps releases
 * back into landscape coordinates to hit its three buttons. The page state from setPageState
 * decides which calibrate buttons are drawn enabled and which respond; Back is always live.
 * Painting and hit-testing use the same static frames, and both are rotated using the widget's
 * height, so they stay aligned.
 */
#include "CalibrationView.hpp"

#include "Common/DeclaredFonts.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Services/AppServices.hpp"
#include "LandscapePainter.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace vantro::ui {

namespace {

// A disabled button is drawn at 35% opacity. If the image cannot be loaded, a grey rounded
// rectangle is drawn instead. The title shrinks from 14 to 8 points to fit the frame's width minus
// 8. save/restore keeps the opacity, pen and font from leaking into the next button.
void drawButton(QPainter& p, const QRectF& frame, const QString& image, const QString& title, bool enabled) {
    p.save();
    p.setOpacity(enabled ? 1.0 : 0.35);
    const QPixmap face = imageNamed(image);
    if (!face.isNull()) {
        p.drawPixmap(frame, face, QRectF(face.rect()));
    } else {
        p.setBrush(QColor(70, 76, 88));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(frame, 8, 8);
    }
    p.setPen(Qt::white);
    const FittedLine line = fitLine(title, frame.width() - 8, 14, 8, true, fonts::helvetica());
    p.setFont(line.font);
    p.drawText(frame, Qt::AlignCenter, line.text);
    p.restore();
}

} // namespace

CalibrationView::CalibrationView(InclinometerFace viewMode, QWidget* parent)
    : QWidget(parent), m_mode(viewMode) {}

void CalibrationView::setPageState(const CalibrationPageState& state) {
    m_state = state;
    update();
}

// The background is painted in portrait coordinates first. The painter is then turned, so every
// button frame and message box below is in the 480 x 320 landscape frame. The turn is not undone
// because nothing after it is drawn in portrait.
void CalibrationView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool bubblePage = m_mode == InclinometerFace::Bubble;
    const QPixmap background = imageNamed(bubblePage ? QStringLiteral("bg_Inclinometer_bubble_cal.png")
                                                     : QStringLiteral("bg_Inclinometer_surface_cal.png"));
    if (!background.isNull()) {
        p.drawPixmap(rect(), background);
    } else {
        p.fillRect(rect(), QColor(28, 30, 36));
    }
    turnToLandscape(p, height());
    drawButton(p, backButtonFrame(), QStringLiteral("bt_back.png"), localized("Back", kInclinometerTable),
               true);
    drawButton(p, calibrate1Frame(), QStringLiteral("bt_input.png"),
               localized("Calibrate1Button", kInclinometerTable), m_state.button1Enabled);
    drawButton(p, calibrate2Frame(), QStringLiteral("bt_input.png"),
               localized("Calibrate2Button", kInclinometerTable), m_state.button2Enabled);

    p.setPen(QColor(236, 238, 242));
    const QString first =
        localized(bubblePage ? "Calibrate1Msg" : "CalibrateSurface1Msg", kInclinometerTable);
    const QString second =
        localized(bubblePage ? "Calibrate2Msg" : "CalibrateSurface2Msg", kInclinometerTable);
    // Each message shrinks (down to 9 points) until it fits its box, so long translations are not cut.
    for (const auto& [box, text] :
         {std::pair{QRectF(16, 56, 292, 116), first}, {QRectF(16, 186, 292, 96), second}}) {
        p.setFont(fittingWrappedFont(text, box.size(), 13, 9, false, fonts::helvetica()));
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    }
}

// The release point is turned into landscape coordinates before testing, matching how paintEvent
// placed the buttons. Back is tested first, and the calibrate buttons fire only while enabled. A
// release anywhere else, or on a disabled button, does nothing.
void CalibrationView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = toLandscape(event->position(), height());
    if (backButtonFrame().contains(at)) {
        if (onBack) {
            onBack();
        }
    } else if (calibrate1Frame().contains(at) && m_state.button1Enabled) {
        if (onCalibrate1) {
            onCalibrate1();
        }
    } else if (calibrate2Frame().contains(at) && m_state.button2Enabled) {
        if (onCalibrate2) {
            onCalibrate2();
        }
    }
}

} // namespace vantro::ui
