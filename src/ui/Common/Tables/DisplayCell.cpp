/*
 * Fills the cell's content area with its name label, stopping short of a visible `Switch`'s track,
 * and shrinks the label font to fit, from its starting size down to 12. `shareNameSize` makes the
 * rows of one table agree in two passes. First each row is fitted from 16 and the smallest
 * resulting pixel size is taken. Then every row is given that size as its starting size. The label
 * text turns white only when the cell is highlighted with the Blue selection style.
 */
#include "DisplayCell.hpp"

#include "Common/Controls/Switch.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Theme.hpp"

#include <algorithm>
#include <vector>

namespace vantro::ui {

void setLabelColor(QLabel* label, const QColor& color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

void fitLabelFont(QLabel* label, double size, double minimum, bool bold) {
    label->setFont(fittingFont(label->text(), label->width(), size, minimum, bold));
}

DisplayCell::DisplayCell(QWidget* parent) : TableViewCell(parent), m_nameLabel(new QLabel(this)) {
    m_nameLabel->setFont(theme::font(16, true));
    setLabelColor(m_nameLabel, Qt::black);
    setSelectionStyle(SelectionStyle::None);
}

void DisplayCell::setHighlighted(bool highlighted) {
    TableViewCell::setHighlighted(highlighted);
    // The constructor sets the None style, so the name stays black unless a caller changes the
    // style to Blue.
    setLabelColor(m_nameLabel,
                  highlighted && selectionStyle() == SelectionStyle::Blue ? Qt::white : Qt::black);
}

void DisplayCell::paintContent(QPainter&, const QRectF&) {}

void DisplayCell::setNameSize(double size) {
    m_nameSize = size;
    layoutSubviews();
}

void DisplayCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    QRectF room = contentRect();
    if (const auto* control = qobject_cast<const Switch*>(view());
        control != nullptr && !control->isHidden()) {
        // The label ends 8 points left of the switch's track rather than at the switch's frame.
        room.setRight(control->x() + Switch::trackRect().left() - 8);
    }
    m_nameLabel->setGeometry(room.toRect());
    // The font is fitted after the geometry is set, because `fittingFont` measures against
    // `label->width()`.
    fitLabelFont(m_nameLabel, m_nameSize, 12, true);
}

void shareNameSize(const TableView& table) {
    std::vector<DisplayCell*> rows;
    for (int section = 0; section < table.numberOfSections(); ++section) {
        for (int row = 0; row < table.numberOfRowsInSection(section); ++row) {
            if (auto* cell = qobject_cast<DisplayCell*>(table.cellForRowAtIndexPath({section, row}))) {
                rows.push_back(cell);
            }
        }
    }
    // Every row is reset to 16 first, so a smaller size shared earlier does not hold the result
    // down. Example: rows that fit at 16, 14 and 13 all start from 13 afterwards.
    double smallest = 16;
    for (DisplayCell* row : rows) {
        row->setNameSize(16);
        smallest = std::min(smallest, static_cast<double>(row->nameLabel()->font().pixelSize()));
    }
    for (DisplayCell* row : rows) {
        row->setNameSize(smallest);
    }
}

} // namespace vantro::ui
