// The core's plain rectangles and points (in screen points) to and from Qt's.
//
//     painter.drawText(toQRect(layout.inputs[i]), ...);
//     calculator.touchesBegan(toPoint(event->position()));
//     const Rect frame = toCoreRect(widget->geometry());
#pragma once

#include "Common/Text/CommonUI.hpp"

#include <QPointF>
#include <QRectF>

namespace vantro::ui {

inline QRectF toQRect(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

inline Rect toCoreRect(const QRectF& r) {
    return {static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
            static_cast<float>(r.height())};
}

inline Point toPoint(const QPointF& p) {
    return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

} // namespace vantro::ui
