/*
 * A touch-style list view built on a scroll area: one content widget paints the section headers
 * and footers, and the row cells sit on it as child widgets. reloadData asks the data source for
 * sections, rows, titles and row heights, then layoutRows works out every row's top, and
 * updateVisibleCells builds cells only near the viewport and drops far-away ones unless they are
 * busy. An event filter on the content and on each cell turns vertical drags into scrolling with a
 * fling. Cells handle taps, swipe-to-delete, edit controls and reordering, and call back into the
 * table; each edit goes to the data source, then reloadData runs and the old scroll offset is
 * restored.
 */
#include "TableView.hpp"

#include "Common/FittingFont.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "TableAccessible.hpp"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace vantro::ui {

namespace {
// Layout sizes in pixels, shared by the cells' paint and hit tests and by the table's layout.
constexpr int kGroupInset = 10;
constexpr int kGroupRadius = 9;
constexpr int kGroupedTop = 10;
constexpr int kGroupedSectionGap = 10;
constexpr int kGroupedHeaderHeight = 36;
constexpr int kPlainHeaderHeight = 23;
constexpr int kFooterHeight = 32;
constexpr int kEditControlWidth = 36;
constexpr int kGripWidth = 34;
constexpr int kIndexStripWidth = 20;
constexpr int kDeleteButtonWidth = 64;

// Builds a cell's outline in a grouped section. Only the first cell rounds its top corners and
// only the last rounds its bottom ones, so consecutive cells join into one rounded card; a one-row
// section gets all four corners rounded.
QPainterPath groupShape(const QRectF& r, bool first, bool last) {
    QPainterPath path;
    const double radius = kGroupRadius;
    // When first, the path starts below the top-left corner, exactly where the first arc begins,
    // so arcTo adds no stray connecting line.
    path.moveTo(r.left(), r.top() + (first ? radius : 0));
    if (first) {
        path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
        path.lineTo(r.right() - radius, r.top());
        path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    } else {
        path.lineTo(r.left(), r.top());
        path.lineTo(r.right(), r.top());
    }
    if (last) {
        path.lineTo(r.right(), r.bottom() - radius);
        path.arcTo(QRectF(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
        path.lineTo(r.left() + radius, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, -90);
    } else {
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
    }
    path.closeSubpath();
    return path;
}
} // namespace

// A plain table's section header: a grey-blue bar with the title in white.
void paintPlainHeader(QPainter& p, const QRectF& bar, const QString& title) {
    p.fillRect(bar, QColor(150, 160, 176));
    p.setPen(QColor(255, 255, 255));
    p.setFont(theme::font(16, true));
    p.drawText(bar.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
}

// The scrolled area: background, section headers and footers; the cells are its children.
class TableContent : public QWidget {
public:
    explicit TableContent(TableView* table) : QWidget(table), m_table(table) {}

protected:
    // Header and footer positions come from headerTop and footerTop, which layoutRows sets; a
    // section with an empty title has height 0 and paints nothing there.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool grouped = m_table->style() == TableView::Style::Grouped;
        p.fillRect(rect(), grouped ? theme::groupedBackground() : theme::cellBackground());
        for (const auto& section : m_table->m_sections) {
            if (!section.header.isEmpty()) {
                if (grouped) {
                    p.setPen(QColor(76, 86, 108));
                    p.setFont(theme::font(16, true));
                    // The grouped title is bottom-aligned in the header height minus 6, so it sits
                    // just above the section's first row.
                    p.drawText(QRectF(20, section.headerTop, width() - 40, section.headerHeight - 6),
                               Qt::AlignLeft | Qt::AlignBottom, section.header);
                } else {
                    paintPlainHeader(p, QRectF(0, section.headerTop, width(), section.headerHeight),
                                     section.header);
                }
            }
            if (!section.footer.isEmpty()) {
                p.setPen(QColor(76, 86, 108));
                p.setFont(theme::font(14));
                p.drawText(QRectF(20, section.footerTop, width() - 40, section.footerHeight),
                           Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, section.footer);
            }
        }
    }

private:
    TableView* m_table;
};

// The header of the section being read, held at the top of a plain table while its rows scroll under it.
class TablePinnedHeader : public QWidget {
public:
    // Mouse events pass through to the cells underneath; the header stays hidden until
    // updatePinnedHeader finds a section to pin.
    explicit TablePinnedHeader(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void setTitle(const QString& title) {
        m_title = title;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintPlainHeader(p, QRectF(rect()), m_title);
    }

private:
    QString m_title;
};

// The index letters down the right edge of a plain table.
class TableIndexStrip : public QWidget {
public:
    explicit TableIndexStrip(TableView* table) : QWidget(table), m_table(table) {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    // Titles are drawn 6 px from the top in equal steps from rowStep, the same step pick uses, so
    // a press lands on the title drawn there.
    void paintEvent(QPaintEvent*) override {
        const QStringList& titles = m_table->m_indexTitles;
        if (titles.isEmpty()) {
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_pressed) {
            p.setBrush(QColor(0, 0, 0, 40));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 9, 9);
        }
        p.setPen(QColor(90, 100, 120));
        p.setFont(theme::font(11, true));
        const double step = rowStep();
        for (int i = 0; i < titles.size(); ++i) {
            p.drawText(QRectF(0, 6 + step * i, width(), step), Qt::AlignCenter, titles[i]);
        }
    }
    // A press shades the strip and jumps at once; later moves keep jumping to the title under the
    // pointer.
    void mousePressEvent(QMouseEvent* event) override {
        m_pressed = true;
        pick(event->position().y());
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override { pick(event->position().y()); }
    void mouseReleaseEvent(QMouseEvent*) override {
        m_pressed = false;
        update();
    }

private:
    // Each title gets at most 16 px and shrinks to share the height less the 6 px margins at top
    // and bottom. Example: 26 titles in a 300 px strip give (300 - 12) / 26 ≈ 11.1 px each; in a
    // 600 px strip the step stays 16. The count is held at least 1 so the division never divides
    // by zero.
    double rowStep() const {
        const auto count = std::max<qsizetype>(1, m_table->m_indexTitles.size());
        return std::min(16.0, (height() - 12.0) / static_cast<double>(count));
    }
    void pick(double y) {
        // This inverts the drawing position 6 + step * i; a y just above the 6 px margin truncates
        // toward zero and still picks index 0. Indexes outside the title list are ignored.
        const int index = static_cast<int>((y - 6) / rowStep());
        if (index >= 0 && index < m_table->m_indexTitles.size()) {
            m_table->selectSectionIndex(index);
        }
    }
    TableView* m_table;
    bool m_pressed = false;
};

// The default height is the table's fixed row height; reloadData asks for it once per row.
double TableViewDelegate::heightForRowAtIndexPath(TableView& table, IndexPath) {
    return table.rowHeight();
}

// ---- cell -------------------------------------------------------------------------------------------

TableViewCell::TableViewCell(QWidget* parent) : QWidget(parent), m_font(theme::font(17, true)) {
    // Grouped cells fill only their rounded shape, so the corners must show the parent's
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Each setter stores its value and calls update so the next paint uses it.
void TableViewCell::setText(const QString& text) {
    m_text = text;
    update();
}

void TableViewCell::setDetailText(const QString& text) {
    m_detailText = text;
    update();
}

void TableViewCell::setTextAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void TableViewCell::setTextColor(const QColor& color) {
    m_textColor = color;
    update();
}

void TableViewCell::setTextFont(const QFont& font) {
    m_font = font;
    update();
}

void TableViewCell::setMinimumFontSize(double pointSize) {
    m_minimumFontSize = pointSize;
    update();
}

void TableViewCell::setImage(const QPixmap& image) {
    m_image = image;
    update();
}

void TableViewCell::setAccessoryType(AccessoryType type) {
    m_accessoryType = type;
    update();
}

void TableViewCell::setAccessoryView(QWidget* view) {
    // Setting the same view again returns here, before the delete below would destroy the view
    // being installed.
    if (m_accessoryView == view) {
        return;
    }
    // The cell owns its accessory view: the one it held before is deleted and the new one is
    // reparented to the cell.
    delete m_accessoryView.data();
    m_accessoryView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    layoutSubviews();
    update();
}

void TableViewCell::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    update();
}

// The spoken text is the cell's own text, or, when that is empty, the text of its direct child
// labels other than the accessory view, followed by the detail text, joined with commas. Example:
// text "Name" and detail "Off" give "Name, Off".
QString TableViewCell::accessibleText() const {
    QStringList parts;
    if (!m_text.isEmpty()) {
        parts << m_text;
    } else {
        for (const QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!label->text().isEmpty() && label != m_accessoryView) {
                parts << label->text();
            }
        }
    }
    if (!m_detailText.isEmpty()) {
        parts << m_detailText;
    }
    return parts.join(QStringLiteral(", "));
}

// Margins of 10 px, less room for the edit control on the left and for the grip, accessory view or
// accessory mark on the right. Example: a 300 px cell with a disclosure indicator gives left 10
// and right 280; while confirming delete, right is cut to 300 - 64 - 14 = 222, keeping text clear
// of the Delete button.
QRectF TableViewCell::contentRect() const {
    double left = 10;
    double right = width() - 10;
    if (m_editing && (m_deletable || m_disabledDeleteControl)) {
        left += kEditControlWidth - 4;
    }
    if (m_editing && m_movable) {
        right -= kGripWidth;
    } else if (m_accessoryView) {
        right -= m_accessoryView->width() + 6;
    } else if (m_accessoryType != AccessoryType::None) {
        right -= 20;
    }
    if (m_confirmingDelete) {
        right = std::min(right, static_cast<double>(width() - kDeleteButtonWidth - 14));
    }
    return QRectF(left, 0, std::max(0.0, right - left), height());
}

// The accessory view sits 10 px from the right edge, centred vertically; it is hidden while the
// grip or the Delete button takes that edge.
void TableViewCell::layoutSubviews() {
    if (m_accessoryView) {
        const QSize size = m_accessoryView->size();
        m_accessoryView->move(width() - 10 - size.width(), (height() - size.height()) / 2);
        m_accessoryView->setVisible(!(m_editing && m_movable) && !m_confirmingDelete);
    }
}

// The accessory view is placed from the cell's width and height, so it must move whenever the cell
// is resized.
void TableViewCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// Lays out left to right: the image, centred vertically, with the text starting 8 px after it;
// then the detail text on the right, at most half the remaining width and elided; the main text
// gets what is left.
void TableViewCell::paintContent(QPainter& p, const QRectF& content) {
    QRectF textRect = content;
    if (!m_image.isNull()) {
        const QSizeF size = m_image.deviceIndependentSize();
        p.drawPixmap(QPointF(content.left(), (height() - size.height()) / 2), m_image);
        textRect.setLeft(content.left() + size.width() + 8);
    }
    if (!m_detailText.isEmpty()) {
        const QFont detailFont = theme::font(16);
        const double detailWidth =
            std::min(QFontMetricsF(detailFont).horizontalAdvance(m_detailText), textRect.width() / 2);
        p.setFont(detailFont);
        p.setPen(m_highlighted ? QColor(255, 255, 255) : theme::secondaryText());
        p.drawText(QRectF(textRect.right() - detailWidth, textRect.top(), detailWidth, textRect.height()),
                   Qt::AlignRight | Qt::AlignVCenter,
                   QFontMetricsF(detailFont).elidedText(m_detailText, Qt::ElideRight, detailWidth));
        textRect.setRight(textRect.right() - detailWidth - 8);
    }
    QFont font = m_font; // sized in pixels, the screen's points
    const double minimum = std::max(m_minimumFontSize, kSmallestFontSize); // Qt ignores a pixel size of 0
    // The main text shrinks one pixel at a time while it is too wide and the next size stays at or
    // above the minimum, then is elided. Example: size 17, minimum 14, text too wide at every
    // size: 17, 16, 15, 14, stop, elide. QFont::pixelSize() is -1 for a point-sized font, which
    // ends the loop at once.
    while (font.pixelSize() - 1 >= minimum &&
           QFontMetricsF(font).horizontalAdvance(m_text) > textRect.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    p.setFont(font);
    // A disabled cell (a row whose destination is not configured) is drawn greyed; a cell may also
    // carry its own text colour.
    p.setPen(m_highlighted           ? QColor(255, 255, 255)
             : !isEnabled()          ? QColor(150, 150, 150)
             : m_textColor.isValid() ? m_textColor
                                     : theme::primaryText());
    // Elision uses the shrunk font, so text that still doesn't fit at the minimum size ends in an
    // ellipsis.
    p.drawText(textRect, static_cast<int>(m_alignment),
               QFontMetrics(font).elidedText(m_text, Qt::ElideRight, static_cast<int>(textRect.width())));
}

// Paints in layers: shape, fill, outline, separator, drag outline, content, edit control, then at
// most one of the Delete button, the grip or the accessory mark, which the early returns keep
// apart.
void TableViewCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    QPainterPath shape;
    if (m_grouped) {
        // The half-pixel inset puts the 1 px stroke on pixel centres; cells that are not last keep
        // their full bottom so stacked cells meet with no gap.
        shape = groupShape(r.adjusted(0.5, 0.5, -0.5, m_lastInSection ? -0.5 : 0), m_firstInSection,
                           m_lastInSection);
    } else {
        shape.addRect(r);
    }
    // Only the Blue selection style fills with the selection colour; with the other styles the
    // background stays plain, while the text colours still follow m_highlighted.
    const bool blue = m_highlighted && m_selectionStyle == SelectionStyle::Blue;
    p.fillPath(shape, blue ? theme::selection() : theme::cellBackground());
    if (m_grouped) {
        p.setPen(QPen(theme::separator(), 1));
        p.drawPath(shape);
    }
    // Separator under each row: plain rows start it 10 px in, grouped rows span the full width;
    // the last grouped row has none because its outline closes the card.
    if (!m_lastInSection || !m_grouped) {
        p.setPen(QPen(theme::separator(), 1));
        const double y = r.bottom() - 0.5;
        p.drawLine(QPointF(m_grouped ? 0 : 10, y), QPointF(r.right(), y));
    }
    // A row being reordered gets a 2 px outline in the selection colour over its normal one.
    if (m_dragging) {
        p.setPen(QPen(theme::selection(), 2));
        p.drawPath(shape);
    }

    const QRectF content = contentRect();
    paintContent(p, content);

    const double midY = height() / 2.0;
    // The edit control is red when the row can be deleted and grey when only a disabled control is
    // shown; it shows a minus sign, and while a delete waits for confirmation it shows a vertical
    // bar.
    if (m_editing && (m_deletable || m_disabledDeleteControl)) {
        const QRectF circle(10, midY - 10, 20, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(m_deletable ? QColor(230, 56, 56) : QColor(200, 204, 212));
        p.drawEllipse(circle);
        p.setPen(QPen(QColor(255, 255, 255), 2.4, Qt::SolidLine, Qt::RoundCap));
        if (m_confirmingDelete) {
            p.drawLine(QPointF(circle.center().x(), circle.top() + 5),
                       QPointF(circle.center().x(), circle.bottom() - 5));
        } else {
            p.drawLine(QPointF(circle.left() + 5, midY), QPointF(circle.right() - 5, midY));
        }
    }
    if (m_confirmingDelete) {
        // The button's left edge, width - 10 - 64, is the same x that mouseReleaseEvent tests for
        // a press on Delete.
        const QRectF button(width() - 10 - kDeleteButtonWidth, midY - 15, kDeleteButtonWidth, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 56, 56));
        p.drawRoundedRect(button, 6, 6);
        p.setPen(QColor(255, 255, 255));
        p.setFont(theme::font(14, true));
        p.drawText(button, Qt::AlignCenter, localized("Delete"));
        return;
    }
    if (m_editing && m_movable) {
        p.setPen(QPen(QColor(160, 166, 178), 2, Qt::SolidLine, Qt::RoundCap));
        const double x = width() - 12 - 18;
        for (int i = -1; i <= 1; ++i) {
            p.drawLine(QPointF(x, midY + i * 5), QPointF(x + 18, midY + i * 5));
        }
        return;
    }
    // An accessory view paints itself as a child widget, so no accessory mark is drawn under it.
    if (m_accessoryView) {
        return;
    }
    const QColor mark = m_highlighted ? QColor(255, 255, 255) : QColor(150, 156, 168);
    if (m_accessoryType == AccessoryType::DisclosureIndicator) {
        p.setPen(QPen(mark, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double x = width() - 18;
        p.drawPolyline(QPolygonF({QPointF(x - 4, midY - 6), QPointF(x + 2, midY), QPointF(x - 4, midY + 6)}));
    } else if (m_accessoryType == AccessoryType::Checkmark) {
        p.setPen(QPen(m_highlighted ? QColor(255, 255, 255) : QColor(50, 79, 133), 2.8, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        const double x = width() - 26;
        p.drawPolyline(QPolygonF({QPointF(x, midY), QPointF(x + 5, midY + 6), QPointF(x + 14, midY - 7)}));
    }
}

// A press in the rightmost 40 px (grip plus 6) of a movable row while editing starts reordering:
// the press offset in the cell is kept so the row doesn't jump under the pointer, and raise()
// draws it above its neighbours.
void TableViewCell::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    m_pressed = true;
    m_pressX = pos.x();
    if (m_editing && m_movable && !m_confirmingDelete && pos.x() >= width() - kGripWidth - 6) {
        m_dragging = true;
        m_dragOffset = static_cast<int>(pos.y());
        raise();
        update();
        return;
    }
    // Otherwise the row highlights unless editing shows edit controls; with selection allowed
    // during editing, a press right of the edit control still highlights.
    if (!m_editing || (!m_deletable && !m_movable) ||
        (m_table && m_table->allowsSelectionDuringEditing() && pos.x() >= kEditControlWidth)) {
        setHighlighted(true);
    }
}

void TableViewCell::mouseMoveEvent(QMouseEvent* event) {
    constexpr double kSwipeDistance = 30;
    // Outside editing, a horizontal move of more than 30 px from the press on a deletable row is a
    // swipe. Example: a press at x 100 swipes once the pointer reaches x 131. Clearing m_pressed
    // keeps the release from counting as a tap.
    if (m_pressed && !m_editing && m_deletable && !m_confirmingDelete && m_table &&
        std::abs(event->position().x() - m_pressX) > kSwipeDistance) {
        m_pressed = false;
        setHighlighted(false);
        m_table->swipeRowAtIndexPath(m_indexPath);
        return;
    }
    if (m_dragging && m_table) {
        // The y is in content coordinates minus the press offset, so it is the row's new top;
        // cellDragged clamps it to the section.
        m_table->cellDragged(this, static_cast<int>(mapToParent(event->position()).y()) - m_dragOffset);
    } else if (m_highlighted && !rect().contains(event->position().toPoint())) {
        setHighlighted(false);
    }
}

// The order matters: a reorder ends first, then a release that no longer counts as a press, then
// delete confirmation, then the edit controls, and only what remains is a tap.
void TableViewCell::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const bool inside = rect().contains(pos.toPoint());
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        if (m_table) {
            m_table->cellDropped(this);
        }
        return;
    }
    // m_pressed is cleared by a swipe and by the table when the press turns into a scroll, so
    // neither ends in a tap.
    if (!m_table || !wasPressed || !inside) {
        setHighlighted(false);
        return;
    }
    if (!m_editing && m_confirmingDelete) {
        if (pos.x() >= width() - 10 - kDeleteButtonWidth) {
            // Deleting reloads the table, which discards this cell, so nothing after this touches
            // the table.
            m_table->deleteRowAtIndexPath(m_indexPath);
        } else {
            m_confirmingDelete = false;
            setHighlighted(false);
            layoutSubviews();
            update();
        }
        return;
    }
    if (m_editing && m_deletable) {
        if (m_confirmingDelete && pos.x() >= width() - 10 - kDeleteButtonWidth) {
            m_table->deleteRowAtIndexPath(m_indexPath);
            return;
        }
        // While editing, a press on the edit control toggles confirmation; a press anywhere else
        // on a confirming row cancels it.
        if (pos.x() < kEditControlWidth || m_confirmingDelete) {
            m_confirmingDelete = !m_confirmingDelete;
            setHighlighted(false);
            layoutSubviews();
            update();
            return;
        }
    }
    if (m_editing && !m_table->allowsSelectionDuringEditing()) {
        setHighlighted(false);
        return;
    }
    m_table->cellTapped(this);
}

// ---- search field -----------------------------------------------------------------------------------

SearchField::SearchField(QWidget* parent) : QLineEdit(parent) {
    // The 34 px left text margin leaves room for the magnifier drawn at field.left() + 16, that is
    // 24 px in, with a 5 px circle and a handle reaching about 31.5 px. The transparent style
    // sheet background lets the drawing from paintEvent show under the text.
    setFixedHeight(kHeight);
    setFrame(false);
    setClearButtonEnabled(true);
    setPlaceholderText(localized("Search"));
    setFont(theme::font(15));
    setTextMargins(34, 0, 14, 0);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: rgb(20,22,26); }"));
}

void SearchField::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF field;
        // With a tint, the strip is a gradient from a lighter tint down to the tint, with a darker
        // border; without one it is a flat grey. The white field is a pill whose corner radius is
        // half its height.
        if (m_tint.isValid()) {
            QLinearGradient strip(0, 0, 0, height());
            strip.setColorAt(0, m_tint.lighter(118));
            strip.setColorAt(1, m_tint);
            p.fillRect(rect(), strip);
            field = QRectF(rect()).adjusted(8, 6, -8, -6);
            p.setPen(QPen(m_tint.darker(140), 1));
        } else {
            p.fillRect(rect(), QColor(201, 206, 214));
            field = QRectF(rect()).adjusted(8, 7, -8, -7);
            p.setPen(QPen(QColor(170, 176, 186), 1));
        }
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(field, field.height() / 2, field.height() / 2);
        p.setPen(QPen(QColor(140, 146, 156), 1.8));
        p.setBrush(Qt::NoBrush);
        const QPointF c(field.left() + 16, field.center().y() - 1.5);
        p.drawEllipse(c, 5, 5);
        p.drawLine(c + QPointF(3.6, 3.6), c + QPointF(7.5, 7.5));
    }
    QLineEdit::paintEvent(event);
}

// ---- table ------------------------------------------------------------------------------------------

TableView::TableView(Style style, QWidget* parent)
    : QScrollArea(parent), m_style(style), m_content(new TableContent(this)),
      m_pinnedHeader(new TablePinnedHeader(this)), m_indexStrip(new TableIndexStrip(this)),
      m_parkedViews(new QWidget(m_content)) {
    // Every table calls this when it is made; the function itself installs the factory only once.
    installTableAccessibility();
    // A hidden holder under the content; discarded cells' accessory views are moved here so they
    // outlive the cell's deferred deletion.
    m_parkedViews->hide();
    setFrameShape(QFrame::NoFrame);
    // Scroll bars are hidden; scrolling is done by the event filter and the fling, both writing
    // the vertical scroll bar's value, whose range still follows the content height.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(m_content);
    // layoutRows sizes the content itself from the rows it lays out.
    setWidgetResizable(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window,
                 style == Style::Grouped ? theme::groupedBackground() : theme::cellBackground());
    setPalette(pal);
    viewport()->setAutoFillBackground(true);
    viewport()->setPalette(pal);
    // Drags, flings and setContentOffset all change the scroll bar value, so the single connection
    // below refreshes the pinned header and the built cells for every kind of scroll.
    m_fling = new QVariantAnimation(this);
    m_fling->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fling, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { verticalScrollBar()->setValue(value.toInt()); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        updatePinnedHeader();
        updateVisibleCells();
    });
    // Watching the content lets a drag that starts on the background scroll; cells and the header
    // view are watched as they are added.
    watch(m_content);
    m_indexStrip->hide();
}

TableView::~TableView() = default;

// When disabled, eventFilter passes every event straight through, so drags neither scroll nor
// cancel presses.
void TableView::setScrollEnabled(bool enabled) {
    m_scrollEnabled = enabled;
    verticalScrollBar()->setEnabled(enabled);
}

// The filter goes on the widget and on each descendant it has now; children added later are not
// watched unless this is called again.
void TableView::watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

// A press records where it started; a move of more than 8 px becomes a scroll that follows the
// pointer and tracks its speed; releasing a scroll starts a fling. Scroll moves and that release
// are consumed, so the widget under the pointer never sees them as a tap.
bool TableView::eventFilter(QObject* watched, QEvent* event) {
    if (!m_scrollEnabled || !watched->isWidgetType()) {
        return QScrollArea::eventFilter(watched, event);
    }
    constexpr double kSlop = 8;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_fling->stop();
            m_drag = {};
            m_drag.pressed = true;
            // Global coordinates stay steady while the content, and the widget under the pointer,
            // move during the scroll.
            m_drag.startY = m_drag.lastY = mouse->globalPosition().y();
            m_drag.startOffset = contentOffset();
            m_drag.lastTime = mouse->timestamp();
            m_drag.pressedWidget = static_cast<QWidget*>(watched);
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_drag.pressed) {
            break;
        }
        const double y = mouse->globalPosition().y();
        if (!m_drag.scrolling && std::abs(y - m_drag.startY) > kSlop) {
            // A drag, not a touch: whatever was pressed lets go.
            auto* cell = qobject_cast<TableViewCell*>(static_cast<QWidget*>(watched));
            for (QWidget* w = static_cast<QWidget*>(watched); w && !cell; w = w->parentWidget()) {
                cell = qobject_cast<TableViewCell*>(w);
            }
            if (cell && cell->m_dragging) {
                break; // a row being reordered keeps the drag
            }
            if (cell) {
                cell->m_pressed = false;
                cell->setHighlighted(false);
            }
            m_drag.scrolling = true;
        }
        if (m_drag.scrolling) {
            // The interval is held at least 1 ms so two moves with the same timestamp don't divide
            // by zero; velocity is in pixels per millisecond, positive when scrolling down.
            const qint64 dt = std::max<qint64>(1, static_cast<qint64>(mouse->timestamp()) - m_drag.lastTime);
            m_drag.velocity = (m_drag.lastY - y) / static_cast<double>(dt);
            m_drag.lastY = y;
            m_drag.lastTime = mouse->timestamp();
            // The offset follows the total distance from the press, not the sum of steps. Example:
            // a start offset of 200 and a pointer 50 px above its start give 250.
            verticalScrollBar()->setValue(m_drag.startOffset + static_cast<int>(m_drag.startY - y));
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const bool scrolled = m_drag.scrolling;
        m_drag.pressed = false;
        m_drag.pressedWidget = nullptr;
        m_drag.scrolling = false;
        if (scrolled) {
            // Keep gliding for a moment at the speed the finger left with.
            const double distance = std::clamp(m_drag.velocity * 300.0, -1500.0, 1500.0);
            if (std::abs(distance) > 4) {
                const int target = std::clamp(contentOffset() + static_cast<int>(distance),
                                              verticalScrollBar()->minimum(), verticalScrollBar()->maximum());
                m_fling->setStartValue(contentOffset());
                m_fling->setEndValue(target);
                m_fling->setDuration(650);
                m_fling->start();
            }
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

// The previous header view is deleted; the new one sits at the top of the content at full viewport
// width and keeps its own height, and the rows below move down by that height.
void TableView::setTableHeaderView(QWidget* view) {
    delete m_headerView;
    m_headerView = view;
    if (view) {
        view->setParent(m_content);
        view->show();
        watch(view);
    }
    layoutRows();
}

int TableView::rowLeft() const {
    return m_style == Style::Grouped ? kGroupInset : 0;
}

// Example: a plain 320 px viewport with index titles gives 300 px rows; a grouped one loses 10 px
// on each side. reloadData sets index titles only for plain tables.
int TableView::rowWidth() const {
    const int strip = m_indexTitles.isEmpty() ? 0 : kIndexStripWidth;
    return viewport()->width() - strip - (m_style == Style::Grouped ? 2 * kGroupInset : 0);
}

// Every cell is discarded and the screen reader told before the rebuild; with no data source the
// table just lays out empty. Counts below zero are treated as zero. Heights are fetched for every
// row up front, but cells are only built later, as they come near the viewport.
void TableView::reloadData() {
    for (auto& section : m_sections) {
        for (TableViewCell* cell : section.cells) {
            if (cell != nullptr) {
                discardCell(cell);
            }
        }
    }
    m_sections.clear();
    m_indexTitles.clear();
    tableAccessibilityReset(*this);
    if (m_dataSource == nullptr) {
        layoutRows();
        return;
    }
    const int sections = std::max(0, m_dataSource->numberOfSections(*this));
    m_sections.resize(static_cast<std::size_t>(sections));
    for (int s = 0; s < sections; ++s) {
        Section& section = m_sections[static_cast<std::size_t>(s)];
        section.header = m_dataSource->titleForHeaderInSection(*this, s);
        section.footer = m_dataSource->titleForFooterInSection(*this, s);
        const int rows = std::max(0, m_dataSource->numberOfRowsInSection(*this, s));
        section.cells.assign(static_cast<std::size_t>(rows), nullptr);
        section.heights.reserve(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            section.heights.push_back(static_cast<int>(
                m_delegate ? m_delegate->heightForRowAtIndexPath(*this, {s, r}) : m_rowHeight));
        }
    }
    if (m_style == Style::Plain) {
        m_indexTitles = m_dataSource->sectionIndexTitles(*this);
    }
    m_indexStrip->setVisible(!m_indexTitles.isEmpty());
    layoutRows();
}

// The data source may return a cell or null, and null gets a blank default cell; the table then
// sets the cell's path, position flags, edit abilities and editing state. section.tops must
// already hold this row, so layoutRows must have run since the last reload.
TableViewCell* TableView::buildCell(IndexPath path) {
    Section& section = m_sections[static_cast<std::size_t>(path.section)];
    const auto row = static_cast<std::size_t>(path.row);
    TableViewCell* cell = m_dataSource ? m_dataSource->cellForRowAtIndexPath(*this, path) : nullptr;
    if (cell == nullptr) {
        cell = new TableViewCell();
    }
    cell->setParent(m_content);
    cell->m_table = this;
    cell->m_indexPath = path;
    cell->m_grouped = m_style == Style::Grouped;
    cell->m_firstInSection = path.row == 0;
    cell->m_lastInSection = row + 1 == section.cells.size();
    cell->m_deletable = m_dataSource && m_dataSource->canEditRowAtIndexPath(*this, path);
    // The disabled control is shown only for rows that cannot be deleted.
    cell->m_disabledDeleteControl = m_dataSource && !cell->m_deletable &&
                                    m_dataSource->showsDisabledDeleteControlAtIndexPath(*this, path);
    cell->m_movable = m_dataSource && m_dataSource->canMoveRowAtIndexPath(*this, path);
    cell->m_editing = m_editing;
    cell->setGeometry(rowLeft(), section.tops[row], rowWidth(), section.heights[row]);
    cell->show();
    // Watching the cell lets a drag that starts on it scroll the table and cancel its press.
    watch(cell);
    section.cells[row] = cell;
    return cell;
}

// Later, not now: the cell may be the one whose own touch handling led here.
void TableView::discardCell(TableViewCell* cell) {
    // Moved out first so the deferred delete of the cell does not take the accessory view with it.
    if (QWidget* view = cell->m_accessoryView) {
        view->hide();
        view->setParent(m_parkedViews);
    }
    cell->hide();
    // With no table, the cell's later event handlers make no calls back into the table.
    cell->m_table = nullptr;
    cell->deleteLater();
}

void TableView::updateVisibleCells() {
    // Cells are built a screenful ahead either way and dropped two screenfuls away, so that a slow scroll
    // neither builds nor drops on every step.
    const int offset = contentOffset();
    // Example: a 600 px viewport at offset 1000 builds rows overlapping 400 to 2200 and keeps
    // built rows down to -200 and up to 2800; a row between those bands stays as it is.
    const int screen = std::max(1, viewport()->height());
    const int buildTop = offset - screen;
    const int buildBottom = offset + 2 * screen;
    const int keepTop = offset - 2 * screen;
    const int keepBottom = offset + 3 * screen;
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        Section& section = m_sections[s];
        // A section wholly outside the keep band drops all its idle cells without checking rows
        // one by one; a section with no tops has not been laid out yet.
        if (section.tops.empty() || section.tops.front() > keepBottom ||
            section.tops.back() + section.heights.back() < keepTop) {
            for (TableViewCell*& cell : section.cells) {
                if (cell != nullptr && !cellIsBusy(cell)) {
                    discardCell(cell);
                    cell = nullptr;
                }
            }
            continue;
        }
        for (std::size_t r = 0; r < section.cells.size(); ++r) {
            const int top = section.tops[r];
            const int bottom = top + section.heights[r];
            TableViewCell*& cell = section.cells[r];
            if (cell == nullptr && bottom > buildTop && top < buildBottom) {
                buildCell({static_cast<int>(s), static_cast<int>(r)});
            } else if (cell != nullptr && (bottom < keepTop || top > keepBottom) && !cellIsBusy(cell)) {
                discardCell(cell);
                cell = nullptr;
            }
        }
    }
}

// A cell that is pressed, dragged, highlighted, confirming a delete, or holds the widget the
// table's drag began on is in the middle of handling input, so it is kept.
bool TableView::cellIsBusy(const TableViewCell* cell) const {
    const QWidget* pressed = m_drag.pressedWidget;
    return cell->m_pressed || cell->m_dragging || cell->m_confirmingDelete || cell->m_highlighted ||
           (pressed != nullptr && (pressed == cell || cell->isAncestorOf(pressed)));
}

int TableView::builtCellCount() const {
    int count = 0;
    for (const auto& section : m_sections) {
        count += static_cast<int>(std::count_if(section.cells.begin(), section.cells.end(),
                                                [](const TableViewCell* cell) { return cell != nullptr; }));
    }
    return count;
}

// One pass from top to bottom: header view, the grouped top margin, then for each section its
// header, rows, footer and, when grouped, a gap. Example, grouped, no header view, one titled
// section with two 44 px rows and no footer: headerTop 10, rows at 46 and 90, footerTop 134, total
// 144.
void TableView::layoutRows() {
    const bool grouped = m_style == Style::Grouped;
    int y = 0;
    if (m_headerView) {
        m_headerView->setGeometry(0, 0, viewport()->width(), m_headerView->height());
        y += m_headerView->height();
    }
    if (grouped) {
        y += kGroupedTop;
    }
    for (auto& section : m_sections) {
        section.headerTop = y;
        // A positive m_sectionHeaderHeight overrides the style's default header height.
        const int headerHeight = m_sectionHeaderHeight > 0 ? m_sectionHeaderHeight
                                 : grouped                 ? kGroupedHeaderHeight
                                                           : kPlainHeaderHeight;
        section.headerHeight = section.header.isEmpty() ? 0 : headerHeight;
        y += section.headerHeight;
        section.tops.resize(section.heights.size());
        for (std::size_t r = 0; r < section.heights.size(); ++r) {
            section.tops[r] = y;
            if (TableViewCell* cell = section.cells[r]) {
                cell->setGeometry(rowLeft(), y, rowWidth(), section.heights[r]);
            }
            y += section.heights[r];
        }
        section.footerTop = y;
        section.footerHeight = section.footer.isEmpty() ? 0 : kFooterHeight;
        y += section.footerHeight;
        if (grouped) {
            y += kGroupedSectionGap;
        }
    }
    // The content is never shorter than the viewport, so its background fills the view.
    m_content->resize(viewport()->width(), std::max(y, viewport()->height()));
    // The strip belongs to the table view, not the content, so it stays put while the rows scroll.
    m_indexStrip->setGeometry(width() - kIndexStripWidth, 0, kIndexStripWidth, height());
    m_indexStrip->raise();
    // Cells are built after the tops are set, and the delegate hears of the layout last.
    updatePinnedHeader();
    updateVisibleCells();
    m_content->update();
    if (m_delegate != nullptr) {
        m_delegate->didLayoutRows(*this);
    }
}

// Only plain tables pin: the last section whose header top is above the offset is pinned.
void TableView::updatePinnedHeader() {
    const int offset = contentOffset();
    m_pinnedSection = -1;
    if (m_style == Style::Plain) {
        for (int s = 0; s < numberOfSections(); ++s) {
            const Section& section = m_sections[static_cast<std::size_t>(s)];
            if (section.headerHeight > 0 && section.headerTop < offset) {
                m_pinnedSection = s;
            }
        }
    }
    if (m_pinnedSection < 0) {
        m_pinnedHeader->hide();
        return;
    }
    const Section& pinned = m_sections[static_cast<std::size_t>(m_pinnedSection)];
    // The next section's header pushes it up and out as it arrives.
    int top = 0;
    for (std::size_t s = static_cast<std::size_t>(m_pinnedSection) + 1; s < m_sections.size(); ++s) {
        if (m_sections[s].headerHeight > 0) {
            // Example: a 23 px pinned header, the next header at 523 and offset 510 give 523 - 510
            // - 23 = -10, so the pinned header sits 10 px above the viewport's top.
            top = std::min(0, m_sections[s].headerTop - offset - pinned.headerHeight);
            break;
        }
    }
    auto* header = static_cast<TablePinnedHeader*>(m_pinnedHeader);
    header->setTitle(pinned.header);
    header->setGeometry(viewport()->x(), viewport()->y() + top, viewport()->width(), pinned.headerHeight);
    header->show();
    header->raise();
    // The strip is raised again so the pinned header never covers it.
    m_indexStrip->raise();
}

// Row width follows the viewport, so a resize lays everything out again.
void TableView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    layoutRows();
}

// Out-of-range paths give null; a row with no cell is built on the spot, and if it is far from the
// viewport and idle the next updateVisibleCells drops it again.
TableViewCell* TableView::cellForRowAtIndexPath(IndexPath indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= numberOfSections()) {
        return nullptr;
    }
    const auto& cells = m_sections[static_cast<std::size_t>(indexPath.section)].cells;
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(cells.size())) {
        return nullptr;
    }
    if (TableViewCell* cell = cells[static_cast<std::size_t>(indexPath.row)]) {
        return cell;
    }
    // Building a cell changes what the table holds, not what it shows.
    return const_cast<TableView*>(this)->buildCell(indexPath);
}

int TableView::numberOfRowsInSection(int section) const {
    if (section < 0 || section >= numberOfSections()) {
        return 0;
    }
    return static_cast<int>(m_sections[static_cast<std::size_t>(section)].cells.size());
}

QString TableView::headerTitleInSection(int section) const {
    return section < 0 || section >= numberOfSections()
               ? QString()
               : m_sections[static_cast<std::size_t>(section)].header;
}

// In content coordinates; a row being dragged reports where it is now rather than its laid-out
// slot.
QRect TableView::rectForRowAtIndexPath(IndexPath indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= numberOfSections() || indexPath.row < 0 ||
        indexPath.row >= numberOfRowsInSection(indexPath.section)) {
        return {};
    }
    const Section& section = m_sections[static_cast<std::size_t>(indexPath.section)];
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (const TableViewCell* cell = section.cells[row]; cell != nullptr && cell->m_dragging) {
        return cell->geometry();
    }
    return {rowLeft(), section.tops[row], rowWidth(), section.heights[row]};
}

// Goes through the same path as a tap, building the cell if needed.
void TableView::selectRowAtIndexPath(IndexPath indexPath) {
    if (TableViewCell* cell = cellForRowAtIndexPath(indexPath)) {
        cellTapped(cell);
    }
}

void TableView::cellTapped(TableViewCell* cell) {
    const IndexPath path = cell->m_indexPath;
    // The delegate may refuse, and with no delegate nothing is selected; either way the highlight
    // is cleared before didSelectRowAtIndexPath runs.
    if (m_delegate == nullptr || !m_delegate->willSelectRowAtIndexPath(*this, path)) {
        cell->setHighlighted(false);
        return;
    }
    cell->setHighlighted(false);
    m_delegate->didSelectRowAtIndexPath(*this, path);
}

void TableView::scrollToSection(int section) {
    if (section < 0 || section >= numberOfSections()) {
        return;
    }
    const Section& s = m_sections[static_cast<std::size_t>(section)];
    // QScrollBar::setValue clamps to its range, so sections near the end may stop short of the
    // top.
    setContentOffset(s.headerTop);
}

int TableView::contentOffset() const {
    return verticalScrollBar()->value();
}

void TableView::setContentOffset(int y) {
    verticalScrollBar()->setValue(y);
}

void TableView::selectSectionIndex(int index) {
    if (m_dataSource == nullptr || index < 0 || index >= m_indexTitles.size()) {
        return;
    }
    // The data source maps the title and its position to a section number.
    scrollToSection(m_dataSource->sectionForSectionIndexTitle(*this, m_indexTitles[index], index));
}

// Built cells are updated here; cells built later take m_editing in buildCell. Any pending delete
// confirmation is cancelled.
void TableView::setEditing(bool editing) {
    m_editing = editing;
    for (auto& section : m_sections) {
        for (TableViewCell* cell : section.cells) {
            if (cell == nullptr) {
                continue;
            }
            cell->m_editing = editing;
            cell->m_confirmingDelete = false;
            cell->layoutSubviews();
            cell->update();
        }
    }
}

bool TableView::deleteRowAtIndexPath(IndexPath indexPath) {
    TableViewCell* cell = cellForRowAtIndexPath(indexPath);
    // Deleting needs editing mode or a row already confirming after a swipe, and a row that can be
    // deleted.
    if (cell == nullptr || !(m_editing || cell->m_confirmingDelete) || !cell->m_deletable ||
        m_dataSource == nullptr) {
        return false;
    }
    // reloadData lays the rows out again, so the offset is saved and put back to keep the view
    // where it was.
    const int offset = contentOffset();
    m_dataSource->commitDeleteForRowAtIndexPath(*this, indexPath);
    reloadData();
    setContentOffset(offset);
    return true;
}

bool TableView::swipeRowAtIndexPath(IndexPath indexPath) {
    TableViewCell* cell = cellForRowAtIndexPath(indexPath);
    // Swipe-to-delete works only outside editing; confirming one row cancels confirmation on any
    // other built row.
    if (m_editing || cell == nullptr || !cell->m_deletable) {
        return false;
    }
    for (auto& section : m_sections) {
        for (TableViewCell* other : section.cells) {
            if (other != nullptr && other != cell && other->m_confirmingDelete) {
                other->m_confirmingDelete = false;
                other->layoutSubviews();
                other->update();
            }
        }
    }
    cell->m_confirmingDelete = true;
    cell->layoutSubviews();
    cell->update();
    return true;
}

bool TableView::moveRow(IndexPath from, IndexPath to) {
    TableViewCell* cell = cellForRowAtIndexPath(from);
    // Rows move only within their own section; a drop on the same row returns true without asking
    // the data source.
    if (!m_editing || cell == nullptr || !cell->m_movable || m_dataSource == nullptr ||
        to.section != from.section || to.row < 0 || to.row >= numberOfRowsInSection(from.section)) {
        return false;
    }
    if (to.row != from.row) {
        const int offset = contentOffset();
        m_dataSource->moveRowAtIndexPath(*this, from, to);
        reloadData();
        setContentOffset(offset);
    }
    return true;
}

// The row's top is clamped between the section's first row top and the top at which its bottom
// meets the last row's bottom. Example: three 44 px rows from 100 give a range of 100 to 188;
// std::max keeps the range valid when the cell is taller than the section.
void TableView::cellDragged(TableViewCell* cell, int contentY) {
    const Section& section = m_sections[static_cast<std::size_t>(cell->m_indexPath.section)];
    const int top = section.tops.empty() ? 0 : section.tops.front();
    const int bottom =
        section.tops.empty() ? 0 : section.tops.back() + section.heights.back() - cell->height();
    cell->move(cell->x(), std::clamp(contentY, top, std::max(top, bottom)));
}

// The target is the last row whose top is at or above the dragged cell's centre. Example: rows at
// 100, 144 and 188, a 44 px cell at y 150 has centre 172, so the target is row 1.
void TableView::cellDropped(TableViewCell* cell) {
    const IndexPath from = cell->m_indexPath;
    const Section& section = m_sections[static_cast<std::size_t>(from.section)];
    const int centre = cell->y() + cell->height() / 2;
    int target = 0;
    for (std::size_t r = 0; r < section.tops.size(); ++r) {
        if (centre >= section.tops[r]) {
            target = static_cast<int>(r);
        }
    }
    if (target == from.row || !moveRow(from, {from.section, target})) {
        // After a successful move, reloadData discards this cell while its own release handler is
        // still running, which is why discardCell deletes later.
        layoutRows(); // back in its place
    }
}

} // namespace vantro::ui
