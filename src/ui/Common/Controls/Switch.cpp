/*
 * Implements an animated on/off switch. setOn is the only place the state changes: it tells
 * accessibility about a real change, then moves the knob position either at once or through an
 * animation that writes m_position and repaints. A release inside the widget flips the state
 * through setOn and only then emits valueChanged. paintEvent draws from m_position alone, so the
 * track colour and the knob follow the animation.
 */
#include "Switch.hpp"

#include "Common/Navigation/NavigationController.hpp"
#include "Common/Theme.hpp"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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
    // Screen readers hear of the checked state only when it actually flips. Setting the same state
    // again sends nothing.
    if (m_on != on) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    m_on = on;
    // Stopping a running animation first lets the next one start from the knob's current position,
    // so a quick second tap reverses the knob smoothly.
    m_animation.stop();
    const double target = on ? 1.0 : 0.0;
    // The knob animates only when asked, when animations are enabled and when the switch is
    // visible; otherwise it jumps to its end.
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
    // Only a release still inside the widget counts, so dragging off cancels the touch.
    if (rect().contains(event->position().toPoint())) {
        setOn(!m_on, true);
        emit valueChanged(m_on);
    }
}

QRectF Switch::trackRect() {
    // The track is one point shorter than the widget and inset half a point for its stroke. Its
    // width keeps the 51:31 proportion: 26 high gives round(42.77) = 43, placed flush right at x
    // 50.5.
    const double height = kHeight - 1.0;
    const double width = std::round(height * 51.0 / 31.0);
    return {kWidth - 0.5 - width, 0.5, width, height};
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        p.setOpacity(0.5);
    }
    // A phone's switch: a rounded track and a round white knob that slides across it; the track fills
    // with green as the switch turns on.
    const QRectF track = trackRect();
    const double radius = track.height() / 2;
    const QColor onColor(52, 199, 89);
    const QColor offColor(233, 233, 235);
    const double t = m_position;
    // Mixes two colours linearly by the knob position. At t 0.5 the track lies halfway between
    // grey and green.
    auto mix = [t](const QColor& a, const QColor& b) {
        return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                                static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                                static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
    };
    p.setPen(QPen(mix(QColor(214, 214, 218), onColor), 1));
    p.setBrush(mix(offColor, onColor));
    p.drawRoundedRect(track, radius, radius);

    // The knob sits 2 points inside the track and slides from left + 2 at t 0 to right − 2 − knob
    // at t 1.
    const double knob = track.height() - 4;
    const double knobX = track.left() + 2 + (track.width() - knob - 4) * t;
    const QRectF knobRect(knobX, track.top() + 2, knob, knob);
    p.setPen(Qt::NoPen);
    // A faint shadow is drawn one point lower first, then the white knob with a thin outline over
    // it.
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(knobRect.translated(0, 1));
    p.setPen(QPen(QColor(0, 0, 0, 25), 0.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(knobRect);
}

} // namespace vantro::ui
