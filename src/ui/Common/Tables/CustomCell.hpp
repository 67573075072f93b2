// A shared table cell: a period-history row (picture, date, cycle length).
#pragma once

#include "TableView.hpp"

#include <QLabel>

namespace vantro::ui {

// A 19 x 19 picture, a bold 18-point date label (shrinking to 8) and a right-aligned bold 12-point
// cycle label in blue-grey.
class CustomCell : public TableViewCell {
    Q_OBJECT

public:
    explicit CustomCell(QWidget* parent = nullptr);
    QLabel* imageView() const { return m_imageView; }
    QLabel* dateString() const { return m_dateString; }
    QLabel* cycle() const { return m_cycle; }
    void setHighlighted(bool highlighted) override;

protected:
    void paintContent(QPainter& painter, const QRectF& content) override;
    void layoutSubviews() override;

private:
    QLabel* m_imageView;
    QLabel* m_dateString;
    QLabel* m_cycle;
};

} // namespace vantro::ui
