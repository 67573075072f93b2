#include "DDayText.hpp"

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
    QFont font = theme::font(size);
    while (size > minimum && QFontMetricsF(font).horizontalAdvance(text) > label->width()) {
        size -= 0.5;
        font.setPixelSize(static_cast<int>(size + 0.5));
    }
    label->setFont(font);
    label->setText(text);
}

} // namespace vantro::ui
