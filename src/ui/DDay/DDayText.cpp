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
    // A label not laid out yet has no width to cut the text to.
    const FittedLine line = fitLine(text, label->width(), size, minimum, false);
    label->setFont(line.font);
    label->setText(label->width() > 0 ? line.text : text);
}

} // namespace vantro::ui
