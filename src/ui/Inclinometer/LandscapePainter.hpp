// The inclinometer is read in landscape on a portrait screen: its texts and buttons are turned a quarter
// turn counter-clockwise. These helpers map between the portrait widget and the landscape drawing.
//
//     QPainter p(this);
//     turnToLandscape(p, height());           // draw in a height() x width() landscape frame from here
//     toLandscape(event->position(), height()); // a touch in the landscape frame
#pragma once

#include <QPainter>
#include <QPointF>

namespace vantro::ui {

// After this, (0, 0) is the landscape frame's top left (the portrait bottom left), x runs up the
// portrait screen and y to its right.
inline void turnToLandscape(QPainter& painter, double portraitHeight) {
    painter.translate(0, portraitHeight);
    painter.rotate(-90);
}

inline QPointF toLandscape(const QPointF& portrait, double portraitHeight) {
    return {portraitHeight - portrait.y(), portrait.x()};
}

} // namespace vantro::ui
