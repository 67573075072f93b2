/*
 * Lays out a cell whose name label fills the content rect and shrinks its font until the name
 * fits, black unless the cell is highlighted under the blue selection style.
 */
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

// Each half-point step rebuilds the font and measures again; from 16 down to 12 at most eight
// steps run, and the last one is used even if the text is still too wide.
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
    // Only the Blue style turns the name white; the constructor sets None, so the name stays black
    // until a caller picks Blue.
    setLabelColor(m_nameLabel,
                  highlighted && selectionStyle() == SelectionStyle::Blue ? Qt::white : Qt::black);
}

void DisplayCell::paintContent(QPainter&, const QRectF&) {}

void DisplayCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const QRectF content = contentRect();
    m_nameLabel->setGeometry(content.toRect());
    // Runs after setGeometry because the fit measures against the label's current width.
    fitLabelFont(m_nameLabel, 16, 12, true);
}

} // namespace vantro::ui
