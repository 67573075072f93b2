// The blinking arrows around the text of the field being edited on the calculating tools: the pictures
// "icon_left_arrow.png" (pointing right, at the text) just before it and "icon_right_arrow.png" just after
// it, 13 x 14 points each, on the text's middle line, `gap` points from the text. Glyphs in the highlight
// colour stand in for missing pictures.
//
//     if (indicatorVisible) drawFieldArrows(painter, textBox);
#pragma once

#include <QPainter>
#include <QRectF>

namespace vantro::ui {

void drawFieldArrows(QPainter& painter, const QRectF& text, double gap = 2);

} // namespace vantro::ui
