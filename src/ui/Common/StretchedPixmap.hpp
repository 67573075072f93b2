// A picture drawn stretched with fixed caps (nine-slice): the corners keep their size, the edges stretch
// along one side and the middle both ways. Caps are in points and the same on both sides (right = left,
// bottom = top), leaving at least one pixel between them; pictures carry two pixels per point. A cap of 0
// stretches that direction whole; a target smaller than its two caps shrinks them to half of it each.
//
//     drawStretchedPixmap(painter, QRectF(20, 300, 280, 44), imageNamed("bg_seg.png"), 10, 10);
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRectF>

namespace vantro::ui {

void drawStretchedPixmap(QPainter& painter, const QRectF& target, const QPixmap& pixmap, double capLeft,
                         double capTop);

} // namespace vantro::ui
