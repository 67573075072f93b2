// A shared table cell: a name with a control at the right (settings rows, the tips options).
#pragma once

#include "TableView.hpp"

#include <QLabel>

namespace vantro::ui {

// A bold 16-point name at the left and one accessory view (`view`, typically a switch) at the right,
// both vertically centred. Setting `view` replaces the previous one. Never highlighted on selection.
// The name may use the room up to a switch's visible track; a name too long for it (some translations)
// shrinks, down to 12 points, rather than being cut. Rows of one table share one size with
// `shareNameSize`.
class DisplayCell : public TableViewCell {
    Q_OBJECT

public:
    explicit DisplayCell(QWidget* parent = nullptr);
    QLabel* nameLabel() const { return m_nameLabel; }
    QWidget* view() const { return accessoryView(); }
    // The name label names the view for screen readers.
    void setView(QWidget* view) {
        setAccessoryView(view);
        m_nameLabel->setBuddy(view);
    }
    void setHighlighted(bool highlighted) override;
    // The size the name starts from before shrinking to fit (16 unless shared with other rows).
    void setNameSize(double size);

protected:
    void paintContent(QPainter& painter, const QRectF& content) override;
    void layoutSubviews() override;

private:
    QLabel* m_nameLabel;
    double m_nameSize = 16;
};

// Gives every DisplayCell row of the table the size of the smallest fitted name among them, so the names
// of one screen read alike. Call after the table is loaded.
void shareNameSize(const TableView& table);

// A label whose font shrinks, down to `minimum` points, until its text fits its width.
void fitLabelFont(QLabel* label, double size, double minimum, bool bold);
// The colour of a cell's label's text.
void setLabelColor(QLabel* label, const QColor& color);

} // namespace vantro::ui
