// The ring that marks the control the keyboard works on. It is drawn only once the keyboard has been
// used on that control, never for a touch or a click, so screens look the same without a keyboard.
//
//     if (m_keyboardFocused) drawKeyboardFocusRing(p, icon.adjusted(-3, -3, 3, 3), 15);
#pragma once

#include "Common/Theme.hpp"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace vantro::ui {

inline QColor keyboardFocusRingColour() {
    return theme::selection();
}

inline void drawKeyboardFocusRing(QPainter& painter, const QRectF& rect, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(keyboardFocusRingColour(), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

} // namespace vantro::ui
