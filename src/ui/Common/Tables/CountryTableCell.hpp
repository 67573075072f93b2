// A shared table cell: a flag and a country or currency name (country and currency lists).
#pragma once

#include "TableView.hpp"

#include <QLabel>

namespace vantro::ui {

// A 14 x 14 picture (`imageView`, a flag) at the left and a bold 19-point label shrinking to 8 points.
class CountryTableCell : public TableViewCell {
    Q_OBJECT

public:
    explicit CountryTableCell(QWidget* parent = nullptr);
    QLabel* imageView() const { return m_imageView; }
    QLabel* label() const { return m_label; }
    void setHighlighted(bool highlighted) override;
    // A row of a selection list: the check mark when `checked`, the name in the theme's colour when it was
    // already chosen before the list was opened.
    void showSelectionRow(const QString& name, bool checked, bool chosenBefore);

protected:
    void paintContent(QPainter& painter, const QRectF& content) override;
    void layoutSubviews() override;

private:
    QLabel* m_imageView;
    QLabel* m_label;
};

} // namespace vantro::ui
