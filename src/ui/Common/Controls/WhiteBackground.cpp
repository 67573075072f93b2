/*
 * Makes a view paint itself white by turning on background auto-fill and setting its Window and
 * Base palette colours to white.
 */
#include "WhiteBackground.hpp"

#include <QWidget>

namespace vantro::ui::theme {

void whiteBackground(QWidget* view) {
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    view->setPalette(pal);
}

} // namespace vantro::ui::theme
