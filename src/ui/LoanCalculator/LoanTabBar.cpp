/*
 * Paints a row of equal-width tabs and turns a released touch into a tab choice. tabRect splits
 * the width evenly among the titles. paintEvent draws each tab's image, or an outlined box when
 * the image is missing, with its title in the accent colour when that tab is selected. A release
 * over a different tab selects it and calls onSelect.
 */
#include "LoanTabBar.hpp"

#include "AccessibleLoanControls.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace vantro::ui {

LoanTabBar::LoanTabBar(QStringList titles, QStringList images, QWidget* parent)
    : QWidget(parent), m_titles(std::move(titles)), m_images(std::move(images)) {
    installAccessibleLoanControls();
}

QRectF LoanTabBar::tabRect(int index) const {
    // There is at least one division, so an empty bar does not divide by zero. For example, 320
    // points and two titles give tabs 160 wide.
    const double width =
        static_cast<double>(this->width()) / static_cast<double>(std::max<qsizetype>(1, m_titles.size()));
    return {width * index, 0, width, static_cast<double>(height())};
}

void LoanTabBar::setSelectedIndex(int index) {
    // An out-of-range index is clamped: 5 with two tabs selects tab 1.
    m_selected = std::clamp(index, 0, static_cast<int>(m_titles.size()) - 1);
    update();
}

void LoanTabBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(16, 17, 20));
    for (int i = 0; i < m_titles.size(); ++i) {
        const QRectF tab = tabRect(i);
        const bool selected = i == m_selected;
        if (selected) {
            painter.fillRect(tab.adjusted(3, 2, -3, -2), QColor(255, 255, 255, 28));
        }
        const QColor colour = selected ? theme::accent() : QColor(150, 154, 162);
        const QPixmap picture = imageNamed(m_images.value(i));
        const QRectF icon(tab.center().x() - 15, 4, 30, 28);
        // When the picture is missing, a rounded outline in the tab's colour stands in.
        if (!picture.isNull()) {
            painter.drawPixmap(icon, picture, QRectF(picture.rect()));
        } else {
            painter.setPen(QPen(colour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(icon.adjusted(5, 4, -5, -4), 3, 3);
        }
        painter.setPen(colour);
        painter.setFont(theme::font(10, true));
        painter.drawText(QRectF(tab.x(), 32, tab.width(), 15), Qt::AlignCenter, m_titles.value(i));
    }
}

void LoanTabBar::mouseReleaseEvent(QMouseEvent* event) {
    // With no tabs there is nothing to hit, and the division below is never reached.
    if (m_titles.isEmpty()) {
        return;
    }
    // The index is x divided by the tab width: at 320 wide with two tabs, x 200 gives 200 / 160,
    // which is tab 1.
    const int index =
        static_cast<int>(event->position().x() / (static_cast<double>(width()) / m_titles.size()));
    // A release on the selected tab or outside the bar does nothing, so onSelect hears only a real
    // change.
    if (index >= 0 && index < m_titles.size() && index != m_selected) {
        setSelectedIndex(index);
        if (onSelect) {
            onSelect(index);
        }
    }
}

} // namespace vantro::ui
