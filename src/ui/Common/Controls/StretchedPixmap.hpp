// A picture drawn stretched with fixed caps (nine-slice): the corners keep their size, the edges stretch
// along one side and the middle both ways. Caps are in points and the same on both sides (right = left,
// bottom = top), leaving at least one pixel between them; pictures carry two pixels per point. A cap of 0
// stretches that direction whole; a target smaller than its two caps shrinks them to half of it each.
//
//     drawStretchedPixmap(painter, QRectF(20, 300, 280, 44), imageNamed("bg_seg.png"), 10, 10);
#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QString>

namespace vantro::ui {

void drawStretchedPixmap(QPainter& painter, const QRectF& target, const QPixmap& pixmap, double capLeft,
                         double capTop);

// A picture of the application's, by name, stretched whole over a box (smoothly); when it is missing the
// box is filled with `fallback` (nothing by default).
void drawPicture(QPainter& painter, const QRectF& box, const QString& name,
                 const QColor& fallback = Qt::transparent);

} // namespace vantro::ui
