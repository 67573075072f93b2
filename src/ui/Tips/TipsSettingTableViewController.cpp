#include "TipsSettingTableViewController.hpp"

#include "Common/NavigationController.hpp"
#include "Common/Theme.hpp"
#include "Tips/TipsCalculator.hpp"
#include "Tips/TipsSettings.hpp"
#include "TipsViewController.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vantro::ui {

TipsSettingTableViewController::TipsSettingTableViewController(TipsViewController* viewController,
                                                               QWidget* parent)
    : ViewController(parent), m_settings(std::make_unique<TipsSettings>(viewController->calculator())) {
    setTitle(QString::fromStdString(m_settings->title()));
    setHidesBackButton(true);
    setLeftBarButton(BarButton{tr("Cancel"), BarButton::Style::Bordered, [this] {
                                   m_settings->cancel();
                                   if (navigationController() != nullptr) {
                                       navigationController()->popViewControllerAnimated(true);
                                   }
                               }});
    setRightBarButton(BarButton{tr("Save"), BarButton::Style::Done, [this] {
                                    m_settings->save();
                                    if (navigationController() != nullptr) {
                                        navigationController()->popViewControllerAnimated(true);
                                    }
                                }});
}

TipsSettingTableViewController::~TipsSettingTableViewController() = default;

QRectF TipsSettingTableViewController::rowRect(int row) {
    return {10, 44.0 + row * TipsSettings::kRowHeight, 300, TipsSettings::kRowHeight};
}

void TipsSettingTableViewController::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), theme::groupedBackground());
    painter.setPen(theme::secondaryText());
    painter.setFont(theme::font(15, true));
    painter.drawText(QRectF(20, 14, 280, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(m_settings->sectionHeader()));
    QPainterPath group;
    group.addRoundedRect(QRectF(10, 44, 300, 2 * TipsSettings::kRowHeight), 10, 10);
    painter.fillPath(group, theme::cellBackground());
    for (int row = 0; row < TipsSettings::numberOfRows(); ++row) {
        const QRectF r = rowRect(row);
        painter.setPen(theme::primaryText());
        painter.setFont(theme::font(17, true));
        painter.drawText(r.adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(m_settings->rowTitle(row)));
        const bool on = row == 0 ? m_settings->useTaxSwitch() : m_settings->useSplitSwitch();
        const QRectF track(r.right() - 64, r.center().y() - 14, 52, 28);
        QPainterPath path;
        path.addRoundedRect(track, 14, 14);
        painter.fillPath(path, on ? QColor(76, 217, 100) : theme::separator());
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(on ? track.right() - 26 : track.left() + 2, track.top() + 2, 24, 24));
        if (row == 0) {
            painter.setPen(theme::separator());
            painter.drawLine(QPointF(r.left() + 12, r.bottom()), QPointF(r.right(), r.bottom()));
        }
    }
}

void TipsSettingTableViewController::mouseReleaseEvent(QMouseEvent* event) {
    if (rowRect(0).contains(event->position())) {
        m_settings->setUseTaxSwitch(!m_settings->useTaxSwitch());
    } else if (rowRect(1).contains(event->position())) {
        m_settings->setUseSplitSwitch(!m_settings->useSplitSwitch());
    }
    update();
}

} // namespace vantro::ui
