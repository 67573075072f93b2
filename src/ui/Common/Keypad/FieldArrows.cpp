/*
 * Draws two 13 by 14 arrows on a text box's middle line, one `gap` points before the text and one
 * `gap` points after it. When a picture cannot be loaded, a glyph in the highlight colour is drawn
 * instead.
 */
#include "FieldArrows.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"

namespace vantro::ui {
namespace {

constexpr double kWidth = 13;
constexpr double kHeight = 14;

void drawArrow(QPainter& painter, const QRectF& box, bool left) {
    const QPixmap picture =
        imageNamed(left ? QStringLiteral("icon_left_arrow.png") : QStringLiteral("icon_right_arrow.png"));
    if (picture.isNull()) {
        painter.setPen(theme::fieldHighlight());
        painter.setFont(theme::font(11));
        painter.drawText(box, Qt::AlignCenter, left ? QStringLiteral("▶") : QStringLiteral("◀"));
        return;
    }
    painter.drawPixmap(box, picture, QRectF(picture.rect()));
}

} // namespace

void drawFieldArrows(QPainter& painter, const QRectF& text, double gap) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double top = text.center().y() - kHeight / 2;
    // The left box ends `gap` before the text: text starting at x 100 with gap 2 puts this arrow
    // at 85 to 98.
    drawArrow(painter, QRectF(text.left() - gap - kWidth, top, kWidth, kHeight), true);
    drawArrow(painter, QRectF(text.right() + gap, top, kWidth, kHeight), false);
    painter.restore();
}

} // namespace vantro::ui
