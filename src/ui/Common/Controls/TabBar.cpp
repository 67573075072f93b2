/*
 * Paints a bottom tab bar of equal-width items and handles touches on it. The items are fixed at
 * construction. itemRect divides the current width evenly, and both painting and hit testing go
 * through it. A touch selects through setSelectedIndex, which repaints and notifies accessibility,
 * and then emits didSelectItem; a call from code does the first but not the second.
 */
#include "TabBar.hpp"

#include "Common/FittingFont.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"

#include <QAccessible>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vantro::ui {
namespace {

constexpr double kPicture = 30; // the pictures' square

// A picture drawn in one colour through its alpha, as tab items are.
QPixmap tinted(const QPixmap& picture, const QColor& colour) {
    // The copy keeps the source's device pixel ratio so the picture keeps its size in points.
    // SourceIn then keeps the colour only where the picture has alpha, giving a one-colour
    // template.
    QPixmap result(picture.size());
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.drawPixmap(0, 0, picture);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(result.rect(), colour);
    return result;
}

} // namespace

TabBar::TabBar(std::vector<Item> items, QWidget* parent) : QWidget(parent), m_items(std::move(items)) {}

void TabBar::setSelectedIndex(int index) {
    // Out-of-range indices are ignored: the selection stays as it was and no event is sent.
    if (index >= 0 && index < count()) {
        m_selected = index;
        update();
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(index);
        QAccessible::updateAccessibility(&selected);
    }
}

QRectF TabBar::itemRect(int index) const {
    // An empty bar gets zero-width items instead of a division by zero. A bar 320 wide with 4
    // items gives each item 80, with item 2 at x 160.
    const double width = count() > 0 ? static_cast<double>(this->width()) / count() : 0;
    return {width * index, 0, width, static_cast<double>(height())};
}

void TabBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A dark vertical gradient, with a lighter hairline along the top edge.
    QLinearGradient bar(0, 0, 0, height());
    bar.setColorAt(0, QColor(52, 54, 60));
    bar.setColorAt(0.5, QColor(26, 27, 31));
    bar.setColorAt(1, QColor(10, 10, 12));
    p.fillRect(rect(), bar);
    p.setPen(QColor(90, 92, 100));
    p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    for (int i = 0; i < count(); ++i) {
        const QRectF r = itemRect(i);
        const bool selected = i == m_selected;
        // The selected item gets a faint rounded glow inset 3 by 2 points.
        if (selected) {
            QPainterPath glow;
            glow.addRoundedRect(r.adjusted(3, 2, -3, -2), 4, 4);
            p.fillPath(glow, QColor(255, 255, 255, 28));
        }
        const QColor colour = selected ? theme::accent() : QColor(150, 152, 160);
        const QPixmap picture = imageNamed(m_items[static_cast<std::size_t>(i)].image);
        // The picture is a 30-point square centred across the item, 3 points below its top. A
        // missing picture just leaves that space empty.
        const QRectF pictureRect(r.center().x() - kPicture / 2, r.top() + 3, kPicture, kPicture);
        if (!picture.isNull()) {
            p.drawPixmap(pictureRect, tinted(picture, colour), QRectF(picture.rect()));
        }
        const QString& title = m_items[static_cast<std::size_t>(i)].title;
        // The title is bold 10 shrinking to 7, in a 14-point line just above the bottom, in the
        // same colour as its picture.
        const FittedLine line = fitLine(title, r.width() - 4, 10, 7, true);
        p.setFont(line.font);
        p.setPen(colour);
        p.drawText(QRectF(r.left() + 2, r.bottom() - 15, r.width() - 4, 14), Qt::AlignCenter, line.text);
    }
}

void TabBar::mouseReleaseEvent(QMouseEvent* event) {
    for (int i = 0; i < count(); ++i) {
        // A touch on the item already selected does nothing. The first item that matches is taken,
        // and the return stops the search.
        if (itemRect(i).contains(event->position()) && i != m_selected) {
            setSelectedIndex(i);
            emit didSelectItem(i);
            return;
        }
    }
}

} // namespace vantro::ui
