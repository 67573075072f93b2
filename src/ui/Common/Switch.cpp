/*
 * A toggle drawn as a rounded track whose colours blend from off to on as a knob slides across.
 * `m_position` (0 off, 1 on) drives both the blend and the knob. `setOn` either jumps there or
 * animates there, and a release inside the widget flips the state and reports it.
 */
#include "Switch.hpp"

#include "NavigationController.hpp"
#include "Theme.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vantro::ui {

Switch::Switch(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    m_animation.setDuration(180);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_position = v.toDouble();
        update();
    });
}

void Switch::setOn(bool on, bool animated) {
    m_on = on;
    // Stopping first and starting from the current `m_position` lets a flip in mid-slide reverse
    // from where the knob stands.
    m_animation.stop();
    const double target = on ? 1.0 : 0.0;
    if (animated && NavigationController::animationsEnabled() && isVisible()) {
        m_animation.setStartValue(m_position);
        m_animation.setEndValue(target);
        m_animation.start();
    } else {
        m_position = target;
        update();
    }
}

void Switch::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) {
        setOn(!m_on, true);
        // Emitted after `setOn`, so listeners read the new state.
        emit valueChanged(m_on);
    }
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        p.setOpacity(0.5);
    }
    // Inset by half a pixel so the 1-pixel outline falls on whole pixels.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(track, radius, radius);
    const QColor onColor = theme::selection();
    const QColor offColor(226, 229, 235);
    const double t = m_position;
    // Linear blend: at t = 0.5 each channel is the average of the two colours.
    auto mix = [t](const QColor& a, const QColor& b) {
        return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                                static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                                static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
    };
    p.fillPath(shape, mix(offColor, onColor));
    p.setPen(QPen(mix(QColor(196, 200, 208), onColor.darker(115)), 1));
    p.drawPath(shape);

    const double knob = track.height() - 4;
    // The knob travels from left + 2 to right − knob − 2; a 30-high, 80-wide track gives a 26 knob
    // and 50 points of travel.
    const double knobX = track.left() + 2 + (track.width() - knob - 4) * t;
    p.setFont(theme::font(13, true));
    p.setClipPath(shape);
    p.setPen(QColor(255, 255, 255));
    // This box ends 2 points left of the knob, so "ON" slides in from the left edge as the knob
    // moves right; the clip hides whatever lies outside the track.
    p.drawText(
        QRectF(knobX - track.width() + knob + 2, track.top(), track.width() - knob - 4, track.height()),
        Qt::AlignCenter, QStringLiteral("ON"));
    p.setPen(QColor(118, 124, 136));
    // "OFF" starts at the knob's right edge and is pushed out of the track as the switch turns on.
    p.drawText(QRectF(knobX + knob, track.top(), track.width() - knob - 4, track.height()), Qt::AlignCenter,
               QStringLiteral("OFF"));
    p.setClipping(false);
    const QRectF knobRect(knobX, track.top() + 2, knob, knob);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(knobRect);
}

} // namespace vantro::ui
