// The loan calculator's tab bar: 320 x 49 points at the bottom of the container, one tab per page with
// its image and title.
#pragma once

#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace vantro::ui {

class LoanTabBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 49;

    // Titles and image names, one per tab.
    LoanTabBar(QStringList titles, QStringList images, QWidget* parent = nullptr);

    const QStringList& titles() const { return m_titles; }
    QRectF tabRect(int index) const;
    int selectedIndex() const { return m_selected; }
    // Selects without telling `onSelect`.
    void setSelectedIndex(int index);

    // A touch chose another tab.
    std::function<void(int)> onSelect;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStringList m_titles;
    QStringList m_images;
    int m_selected = 0;
};

} // namespace vantro::ui
