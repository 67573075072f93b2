// A tab bar at the bottom of a screen, 49 points high: one item per page, each a picture over its title,
// the selected one lit. A touch on another item selects it and is signalled; `setSelectedIndex` from
// code is not.
//
//     auto* bar = new TabBar({{tr("Between"), "tabbar_between.png"}, ...}, this);
//     connect(bar, &TabBar::didSelectItem, this, [this](int index) { showPage(index); });
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace vantro::ui {

class TabBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 49;

    struct Item {
        QString title;
        QString image; // a picture of the resources, drawn as a template in the item's colour
    };

    explicit TabBar(std::vector<Item> items, QWidget* parent = nullptr);

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    int count() const { return static_cast<int>(m_items.size()); }
    QString itemTitle(int index) const {
        return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)].title : QString();
    }
    QRectF itemRect(int index) const;

signals:
    void didSelectItem(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<Item> m_items;
    int m_selected = 0;
};

} // namespace vantro::ui
