// One row of the holiday list: `HolidayTableViewCell`, whose only content is a `HolidayCellView`.
//
// The view draws, on white: the title at the top left; the signed day count at the bottom left (orange
// while the holiday is ahead, grey otherwise); the date in the full style at the bottom right; and, when
// the lunar date is on, the lunar date with the moon icon at the top right. The notice row of the Jewish
// calendar (no date) shows its title only.
#pragma once

#include "Common/Tables/TableView.hpp"
#include "HolidayCalendar/HolidayListModel.hpp"

#include <QWidget>

namespace vantro::ui {

class HolidayCellView : public QWidget {
    Q_OBJECT

public:
    explicit HolidayCellView(QWidget* parent = nullptr);

    const HolidayRowContent& content() const { return m_content; }
    void setContent(HolidayRowContent content);
    QString title() const { return QString::fromStdString(m_content.title); }

    bool isHighlighted() const { return m_highlighted; }
    // Redraws only when the value changes.
    void setHighlighted(bool highlighted);
    // When set, the lunar date is never drawn.
    bool forceNotDrawingLunar() const { return m_forceNotDrawingLunar; }
    void setForceNotDrawingLunar(bool force);
    bool drawsLunarDate() const { return m_content.lunarOn && !m_forceNotDrawingLunar; }

    static QColor dayCountColor(bool ahead);
    static QColor dateColor() { return QColor(50, 79, 133); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HolidayRowContent m_content;
    bool m_highlighted = false;
    bool m_forceNotDrawingLunar = false;
};

class HolidayTableViewCell : public TableViewCell {
    Q_OBJECT

public:
    explicit HolidayTableViewCell(QWidget* parent = nullptr);
    HolidayCellView* view() const { return m_view; }
    void setHighlighted(bool highlighted) override;
    // The title, the day count, the date and, when drawn, the lunar date.
    QString accessibleText() const override;

protected:
    void paintContent(QPainter& painter, const QRectF& content) override;
    void layoutSubviews() override;

private:
    HolidayCellView* m_view;
};

} // namespace vantro::ui
