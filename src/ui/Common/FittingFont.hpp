// The largest font from `size` down to `minimum` points (in whole-point steps) in which a text fits a
// width; the family is the theme's unless one is given ("Helvetica").
//
//     painter.setFont(fittingFont(title, 280, 13, 8, false));
#pragma once

#include "Theme.hpp"

#include <QFontMetricsF>
#include <QString>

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

} // namespace vantro::ui
