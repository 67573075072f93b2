#include "DisplayCell.hpp"

#include "Theme.hpp"

namespace vantro::ui {

namespace {
void setLabelColor(QLabel* label, const QColor& color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}
} // namespace

void fitLabelFont(QLabel* label, double size, double minimum, bool bold) {
    double points = size;
    QFont font = theme::font(points, bold);
    while (points > minimum && QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
        points -= 0.5;
        font = theme::font(points, bold);
    }
    label->setFont(font);
}

DisplayCell::DisplayCell(QWidget* parent) : TableViewCell(parent), m_nameLabel(new QLabel(this)) {
    m_nameLabel->setFont(theme::font(16, true));
    setLabelColor(m_nameLabel, Qt::black);
    setSelectionStyle(SelectionStyle::None);
}

void DisplayCell::setHighlighted(bool highlighted) {
    TableViewCell::setHighlighted(highlighted);
    setLabelColor(m_nameLabel,
                  highlighted && selectionStyle() == SelectionStyle::Blue ? Qt::white : Qt::black);
}

void DisplayCell::paintContent(QPainter&, const QRectF&) {}

void DisplayCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF content = contentRect();
    m_nameLabel->setGeometry(content.toRect());
    fitLabelFont(m_nameLabel, 16, 12, true);
}

CountryTableCell::CountryTableCell(QWidget* parent)
    : TableViewCell(parent), m_imageView(new QLabel(this)), m_label(new QLabel(this)) {
    m_imageView->setScaledContents(true);
    m_label->setFont(theme::font(19, true));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelColor(m_label, theme::primaryText());
}

void CountryTableCell::setHighlighted(bool highlighted) {
    TableViewCell::setHighlighted(highlighted);
    setLabelColor(m_label,
                  highlighted && selectionStyle() == SelectionStyle::Blue ? Qt::white : theme::primaryText());
}

void CountryTableCell::paintContent(QPainter&, const QRectF&) {}

void CountryTableCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF content = contentRect();
    m_imageView->setGeometry(static_cast<int>(content.left()), (height() - 14) / 2, 14, 14);
    m_label->setGeometry(static_cast<int>(content.left()) + 22, 0, static_cast<int>(content.width()) - 22,
                         height());
    fitLabelFont(m_label, 19, 8, true);
}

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
    setLabelColor(m_cycle, white ? QColor(Qt::white) : QColor::fromRgbF(0.188F, 0.302F, 0.506F));
}

void CustomCell::paintContent(QPainter&, const QRectF&) {}

void CustomCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRect content = contentRect().toRect();
    m_imageView->setGeometry(content.left(), (height() - 19) / 2, 19, 19);
    const int cycleWidth = 90;
    m_cycle->setGeometry(content.right() - cycleWidth, 0, cycleWidth, height());
    m_dateString->setGeometry(content.left() + 26, 0, content.width() - 26 - cycleWidth - 4, height());
    fitLabelFont(m_dateString, 18, 8, true);
}

} // namespace vantro::ui
