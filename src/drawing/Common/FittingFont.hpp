// Text on the dark tool screens: the largest font from `size` down to `minimum` points (in whole-point
// steps, never below one point) in which a text fits a width (or, wrapped, a box), the family the
// theme's unless one is given ("Helvetica"); a line that does not fit even at `minimum`, cut with "…"
// (a number shows "-" instead, since part of a number is a wrong number); the one size for captions side
// by side (the largest at which every caption fits its own width); and text with a one-point shadow below
// right.
//
//     const FittedLine title = fitLine(text, 280, 13, 8, false);
//     painter.setFont(title.font);
//     painter.drawText(box, Qt::AlignLeft, title.text);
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

inline constexpr double kSmallestFontSize = 1;

inline QFont fittingFont(const QString& text, double width, double size, double minimum, bool bold,
                         const QString& family = {}) {
    QFont font = theme::font(size, bold, family);
    minimum = std::max(minimum, kSmallestFontSize);
    while (size - 1 >= minimum && QFontMetricsF(font).horizontalAdvance(text) > width) {
        size -= 1;
        font.setPixelSize(static_cast<int>(size + 0.5));
    }
    return font;
}

// One line as drawn: what is shown (perhaps cut) and in which font.
struct FittedLine {
    QString text;
    QFont font;
};

// `text` in the font of fittingFont, cut at `cut` with "…" when even `minimum` is too wide.
inline FittedLine fitLine(const QString& text, double width, double size, double minimum, bool bold,
                          const QString& family = {}, Qt::TextElideMode cut = Qt::ElideRight) {
    FittedLine line{text, fittingFont(text, width, size, minimum, bold, family)};
    const QFontMetricsF metrics(line.font);
    if (metrics.horizontalAdvance(text) > width) {
        line.text = metrics.elidedText(text, cut, std::max(0.0, width));
    }
    return line;
}

// A number in the font of fittingFont, or "-" when even `minimum` is too wide for it.
inline FittedLine fitNumber(const QString& number, double width, double size, double minimum, bool bold,
                            const QString& family = {}) {
    FittedLine line{number, fittingFont(number, width, size, minimum, bold, family)};
    if (QFontMetricsF(line.font).horizontalAdvance(number) > width) {
        line.text = QStringLiteral("-");
    }
    return line;
}

// The largest font from `size` down to `minimum` points in which `text`, wrapped at word boundaries, fits
// the box.
inline QFont fittingWrappedFont(const QString& text, const QSizeF& box, double size, double minimum,
                                bool bold, const QString& family = {}) {
    QFont font = theme::font(size, bold, family);
    minimum = std::max(minimum, kSmallestFontSize);
    const auto fits = [&] {
        const QRectF needed = QFontMetricsF(font).boundingRect(
            QRectF(QPointF(0, 0), QSizeF(box.width(), 1e6)), Qt::TextWordWrap, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    while (size - 1 >= minimum && !fits()) {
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
    minimum = std::max(minimum, kSmallestFontSize);
    while (size - 0.5 >= minimum && !allFit(size)) {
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
