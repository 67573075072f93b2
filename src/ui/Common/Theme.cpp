#include "Theme.hpp"

#include "DeclaredFonts.hpp"

#include <QWidget>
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

void whiteBackground(QWidget* view) {
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    view->setPalette(pal);
}

} // namespace vantro::ui::theme
