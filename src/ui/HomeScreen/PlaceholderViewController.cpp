/*
 * Shows a tool's name as the screen title and again as a grey, centered, bold label over the whole
 * content area, on the grouped background.
 */
#include "PlaceholderViewController.hpp"

#include "Common/Theme.hpp"

#include <QLabel>

namespace vantro::ui {

PlaceholderViewController::PlaceholderViewController(const QString& toolName) {
    setTitle(toolName);
}

void PlaceholderViewController::viewDidLoad() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::groupedBackground());
    setPalette(pal);
    auto* label = new QLabel(title(), this);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(theme::font(17, true));
    label->setStyleSheet(QStringLiteral("color: rgb(120,126,138)"));
    label->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
}

} // namespace vantro::ui
