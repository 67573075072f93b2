// Text on the dark tool screens: the largest font from `size` down to `minimum` points (in whole-point
// steps) in which a text fits a width (or, wrapped, a box), the family the theme's unless one is given
// ("Helvetica"); the one size for captions side by side (the largest at which every caption fits its own
// width); and text with a one-point shadow below right.
//
//     painter.setFont(fittingFont(title, 280, 13, 8, false));
//     const double size = sharedFittingSize({{"Area", 53}, {"Temperature", 53}}, 11, 9, false);
//     drawShadowedText(painter, box, Qt::AlignRight, number, amber);
#pragma once

#include "Theme.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace vantro::ui {

inline QFont fittingFont(const QString& text, double width, double size, double minimum, bool bold,
                         const QString& family = {}) {
    QFont font = theme::font(size, bold);
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    while (size > minimum && QFontMetricsF(font).horizontalAdvance(text) > width) {
        size -= 1;
        font.setPixelSize(static_cast<int>(size + 0.5));
    }
    return font;
}

// The largest font from `size` down to `minimum` points in which `text`, wrapped at word boundaries, fits
// the box.
inline QFont fittingWrappedFont(const QString& text, const QSizeF& box, double size, double minimum,
                                bool bold, const QString& family = {}) {
    QFont font = theme::font(size, bold);
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    const auto fits = [&] {
        const QRectF needed = QFontMetricsF(font).boundingRect(
            QRectF(QPointF(0, 0), QSizeF(box.width(), 1e6)), Qt::TextWordWrap, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    while (size > minimum && !fits()) {
        size -= 1;
        font.setPixelSize(static_cast<int>(size + 0.5));
    }
    return font;
}

// Shrinks in half-point steps; at `minimum` some caption may still be too wide. With `inkHeight`, every
// caption's drawn ink must also be at most that tall.
inline double sharedFittingSize(const std::vector<std::pair<QString, double>>& captions, double size,
                                double minimum, bool bold, double inkHeight = 0) {
    const auto allFit = [&captions, bold, inkHeight](double pointSize) {
        const QFontMetricsF metrics(theme::font(pointSize, bold));
        return std::all_of(captions.begin(), captions.end(), [&metrics, inkHeight](const auto& caption) {
            return metrics.horizontalAdvance(caption.first) <= caption.second &&
                   (inkHeight <= 0 || metrics.tightBoundingRect(caption.first).height() <= inkHeight);
        });
    };
    while (size > minimum && !allFit(size)) {
        size -= 0.5;
    }
    return size;
}

inline void drawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                             const QColor& colour, const QColor& shadow = Qt::black,
                             const QPointF& shadowOffset = QPointF(1, 1)) {
    painter.setPen(shadow);
    painter.drawText(box.translated(shadowOffset), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

} // namespace vantro::ui
