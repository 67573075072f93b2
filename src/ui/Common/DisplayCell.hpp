// A shared table cell: a name with a control at the right (settings rows, the tips options).
#pragma once

#include "TableView.hpp"

#include <QLabel>

namespace vantro::ui {

// A bold 16-point name at the left and one accessory view (`view`, typically a switch) at the right,
// both vertically centred. Setting `view` replaces the previous one. Never highlighted on selection.
// A name too long for the room beside the control (some translations) shrinks, down to 12 points,
// rather than being cut.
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

// A label whose font shrinks, down to `minimum` points, until its text fits its width.
void fitLabelFont(QLabel* label, double size, double minimum, bool bold);

} // namespace vantro::ui
