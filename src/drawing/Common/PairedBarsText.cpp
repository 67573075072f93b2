/*
 * Fits a field's text into its column beside the bars and picks one shared font for captions.
 * field shrinks the font through fittingFont down to kFieldMinimum and elides what still
 * overflows. It then places a one-line box by alignment within the room left after the arrows, and
 * finds where the ink falls from a real text layout's baseline. captionFont gives every caption
 * the same width and leaves the choice of size to sharedFittingSize.
 */
#include "PairedBarsText.hpp"

#include "FittingFont.hpp"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace vantro::ui {

FittedText PairedBarsText::field(const QString& text, const QRectF& column, Qt::Alignment alignment,
                                 double size, bool arrows, Qt::TextElideMode cut, bool bold,
                                 const QString& family) {
    const double arrowRoom = arrows ? kArrowRoom : 0;
    // For example, a 100-point column with arrows leaves 70 points of room, 15 taken off each
    // side.
    const QRectF room = column.adjusted(arrowRoom, 0, -arrowRoom, 0);
    FittedText fit{text, fittingFont(text, room.width(), size, kFieldMinimum, bold, family), {}, {}};
    const QFontMetricsF metrics(fit.font);
    if (metrics.horizontalAdvance(fit.text) > room.width()) {
        fit.text = metrics.elidedText(fit.text, cut, room.width());
    }
    // Elided text can still measure wider than the room, so the box is capped at the room's width.
    // The box is centred by default, and alignment moves it to either edge.
    const double width = std::min(metrics.horizontalAdvance(fit.text), room.width());
    double left = room.center().x() - width / 2;
    if (alignment & Qt::AlignLeft) {
        left = room.left();
    } else if (alignment & Qt::AlignRight) {
        left = room.right() - width;
    }
    fit.box = QRectF(left, room.center().y() - metrics.height() / 2, width, metrics.height());
    // Drawn centred in the box, the line (its height that of every font it needs) is centred on the box's
    // middle.
    QTextLayout layout(fit.text, fit.font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The baseline comes from the laid-out line rather than from fit.font's metrics, because
    // fallback fonts can give the line a different ascent and descent.
    const double baseline = fit.box.center().y() - (line.ascent() + line.descent()) / 2 + line.ascent();
    const QRectF tight = metrics.tightBoundingRect(fit.text);
    fit.ink = QRectF(fit.box.left() + tight.left(), baseline + tight.top(), tight.width(), tight.height());
    return fit;
}

QFont PairedBarsText::captionFont(const std::vector<QString>& captions, double width, double size,
                                  double minimum, bool bold, double height) {
    std::vector<std::pair<QString, double>> rooms;
    for (const QString& caption : captions) {
        rooms.emplace_back(caption, width);
    }
    // sharedFittingSize steps in half points, so the size may be fractional until theme::font
    // rounds it to whole pixels.
    return theme::font(sharedFittingSize(rooms, size, minimum, bold, height), bold);
}

} // namespace vantro::ui
