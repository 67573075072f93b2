#include "DDayText.hpp"

#include "Common/FittingFont.hpp"
#include "Common/Theme.hpp"

#include <QGraphicsDropShadowEffect>

namespace vantro::ui {

void addBlackTextShadow(QWidget* widget) {
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setColor(Qt::black);
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(0);
    widget->setGraphicsEffect(shadow);
}

void setFittedText(QLabel* label, const QString& text, double size, double minimum) {
    label->setFont(fittingFont(text, label->width(), size, minimum, false));
    label->setText(text);
}

} // namespace vantro::ui
