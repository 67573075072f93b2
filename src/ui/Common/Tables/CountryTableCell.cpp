/*
 * Lays out a small left picture and a bold name label that fills the rest of the content width.
 * Its font shrinks from 19 toward 8 points to fit. `showSelectionRow` turns the picture into a
 * check mark and tints names chosen before. The label turns white only under a blue selection
 * highlight.
 */
#include "CountryTableCell.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "DisplayCell.hpp"

namespace vantro::ui {

CountryTableCell::CountryTableCell(QWidget* parent)
    : TableViewCell(parent), m_imageView(new QLabel(this)), m_label(new QLabel(this)) {
    m_imageView->setScaledContents(true);
    m_label->setFont(theme::font(19, true));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelColor(m_label, theme::primaryText());
}

void CountryTableCell::setHighlighted(bool highlighted) {
    TableViewCell::setHighlighted(highlighted);
    // Other selection styles keep the primary text colour while highlighted.
    setLabelColor(m_label,
                  highlighted && selectionStyle() == SelectionStyle::Blue ? Qt::white : theme::primaryText());
}

// Nothing is painted here; the two labels draw the content.
void CountryTableCell::paintContent(QPainter&, const QRectF&) {}

void CountryTableCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF content = contentRect();
    // The 14-point picture is centred vertically: in a 44-high row it sits 15 points from the top.
    m_imageView->setGeometry(static_cast<int>(content.left()), (height() - 14) / 2, 14, 14);
    // The label starts 22 points in, leaving 8 points after the picture.
    m_label->setGeometry(static_cast<int>(content.left()) + 22, 0, static_cast<int>(content.width()) - 22,
                         height());
    fitLabelFont(m_label, 19, 8, true);
}

void CountryTableCell::showSelectionRow(const QString& name, bool checked, bool chosenBefore) {
    // The check picture is set on every call; `checked` decides only whether it shows.
    m_imageView->setPixmap(imageNamed(QStringLiteral("icon_check.png")));
    m_imageView->setScaledContents(true);
    m_imageView->setVisible(checked);
    m_label->setText(name);
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, chosenBefore ? theme::selection() : theme::primaryText());
    m_label->setPalette(pal);
}

} // namespace vantro::ui
