// Text on the dark tool screens: the largest font from `size` down to `minimum` points (in whole-point
// steps) in which a text fits a width, the family the theme's unless one is given ("Helvetica"); the same
// for texts side by side that share one size (the size at which the tightest fits); and text with a
// shadow, one point below right unless another offset is given.
//
//     painter.setFont(fittingFont(title, 280, 13, 8, false));
//     const QFont captions = sharedFittingFont({{"Amount", 120}, {"Tip Percent", 90}}, 16, 9, true);
//     drawShadowedText(painter, box, Qt::AlignRight, number, amber);
//     drawShadowedText(painter, box, Qt::AlignRight, number, Qt::white, Qt::black, QPointF(2, 0));
#pragma once

#include "Theme.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace vantro::ui {

inline QFont sharedFittingFont(const std::vector<std::pair<QString, double>>& textsAndWidths, double size,
                               double minimum, bool bold, const QString& family = {}) {
    QFont font = theme::font(size, bold);
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    const auto allFit = [&textsAndWidths](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        return std::all_of(textsAndWidths.begin(), textsAndWidths.end(), [&metrics](const auto& entry) {
            return metrics.horizontalAdvance(entry.first) <= entry.second;
        });
    };
    while (size > minimum && !allFit(font)) {
        size -= 1;
        font.setPixelSize(static_cast<int>(size + 0.5));
    }
    return font;
}

inline QFont fittingFont(const QString& text, double width, double size, double minimum, bool bold,
                         const QString& family = {}) {
    return sharedFittingFont({{text, width}}, size, minimum, bold, family);
}

inline void drawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                             const QColor& colour, const QColor& shadow = Qt::black,
                             const QPointF& offset = QPointF(1, 1)) {
    painter.setPen(shadow);
    painter.drawText(box.translated(offset), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

} // namespace vantro::ui
