// Shared table cells: a name with a control at the right (`DisplayCell`), a flag with a country or
// currency name (`CountryTableCell`), and a period-history row (`CustomCell`).
#pragma once

#include "TableView.hpp"

#include <QLabel>

namespace vantro::ui {

// A bold 16-point name at the left and one accessory view (`view`, typically a switch) at the right,
// both vertically centred. Setting `view` replaces the previous one. Never highlighted on selection.
class DisplayCell : public TableViewCell {
    Q_OBJECT

public:
    explicit DisplayCell(QWidget* parent = nullptr);
    QLabel* nameLabel() const { return m_nameLabel; }
    QWidget* view() const { return accessoryView(); }
    void setView(QWidget* view) { setAccessoryView(view); }
    void setHighlighted(bool highlighted) override;

protected:
    void paintContent(QPainter& painter, const QRectF& content) override;
    void layoutSubviews() override;

private:
    QLabel* m_nameLabel;
};

// A 14 x 14 picture (`imageView`, a flag) at the left and a bold 19-point label shrinking to 8 points.
class CountryTableCell : public TableViewCell {
    Q_OBJECT

public:
    explicit CountryTableCell(QWidget* parent = nullptr);
    QLabel* imageView() const { return m_imageView; }
    QLabel* label() const { return m_label; }
    void setHighlighted(bool highlighted) override;

protected:
    void paintContent(QPainter& painter, const QRectF& content) override;
    void layoutSubviews() override;

private:
    QLabel* m_imageView;
    QLabel* m_label;
};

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

// A label whose font shrinks, down to `minimum` points, until its text fits its width.
void fitLabelFont(QLabel* label, double size, double minimum, bool bold);

} // namespace vantro::ui
