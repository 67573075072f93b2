#include "Theme.hpp"

#include "DeclaredFonts.hpp"

#include <algorithm>

namespace vantro::ui::theme {

QFont font(double pointSize, bool bold, const QString& family) {
    QFont f;
    f.setFamilies(fonts::familiesFor(family));
    f.setStyleHint(QFont::SansSerif);
    // Screen points: sizes are given in the phone's points, which map 1:1 to device-independent pixels.
    f.setPixelSize(std::max(1, static_cast<int>(pointSize + 0.5)));
    f.setBold(bold);
    return f;
}

} // namespace vantro::ui::theme
