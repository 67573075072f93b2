/*
 * Lays out a left picture, a date label and a cycle label 90 points wide at the right edge. The
 * date label takes the width between them and shrinks from 18 toward 8 points to fit. Under a blue
 * selection highlight both labels turn white; otherwise they keep their own colours.
 */
#include "CustomCell.hpp"

#include "Common/Theme.hpp"
#include "DisplayCell.hpp"

namespace vantro::ui {

CustomCell::CustomCell(QWidget* parent)
    : TableViewCell(parent), m_imageView(new QLabel(this)), m_dateString(new QLabel(this)),
      m_cycle(new QLabel(this)) {
    m_imageView->setScaledContents(true);
    m_dateString->setFont(theme::font(18, true));
    setLabelColor(m_dateString, theme::primaryText());
    m_cycle->setFont(theme::font(12, true));
    m_cycle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLabelColor(m_cycle, QColor::fromRgbF(0.188F, 0.302F, 0.506F));
}

void CustomCell::setHighlighted(bool highlighted) {
    TableViewCell::setHighlighted(highlighted);
    const bool white = highlighted && selectionStyle() == SelectionStyle::Blue;
    setLabelColor(m_dateString, white ? Qt::white : theme::primaryText());
    // The cycle label returns to its blue-grey when the highlight ends.
    setLabelColor(m_cycle, white ? QColor(Qt::white) : QColor::fromRgbF(0.188F, 0.302F, 0.506F));
}

void CustomCell::paintContent(QPainter&, const QRectF&) {}

void CustomCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRect content = contentRect().toRect();
    // The 19-point picture is centred vertically in the row.
    m_imageView->setGeometry(content.left(), (height() - 19) / 2, 19, 19);
    const int cycleWidth = 90;
    m_cycle->setGeometry(content.right() - cycleWidth, 0, cycleWidth, height());
    // The date width is the content width less 26 for the picture, 90 for the cycle label and a
    // 4-point gap: content 300 leaves 180.
    m_dateString->setGeometry(content.left() + 26, 0, content.width() - 26 - cycleWidth - 4, height());
    fitLabelFont(m_dateString, 18, 8, true);
}

} // namespace vantro::ui
