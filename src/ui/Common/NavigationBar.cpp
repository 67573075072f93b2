/*
 * Draws the navigation bar for one view controller: a back button or a left button, an optional
 * right button, and the title fitted between them. It also turns taps on those buttons into
 * actions. showItem copies the controller's title and buttons, so later changes to the controller
 * show only after showItem is called again. buttonRect computes each button's frame on demand from
 * the copied texts, and both painting and hit testing use it, so what is drawn and what reacts to
 * taps agree. A press records the button hit, and the release fires it only when it lands on the
 * same button.
 */
#include "NavigationBar.hpp"

#include "Theme.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vantro::ui {

namespace {

constexpr double kButtonHeight = 30;
constexpr double kMargin = 6;

double buttonWidth(const QString& text, bool back) {
    // The width is the advance of the bold 12-point text plus padding, 22 for the back arrow and
    // 18 otherwise, capped at 110: a 60-point label gives 78, or 82 as a back button.
    const QFontMetricsF metrics(theme::font(12, true));
    return std::min(110.0, metrics.horizontalAdvance(text) + (back ? 22 : 18));
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(theme::kNavigationBarHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NavigationBar::showItem(const ViewController* item, const QString& backTitle) {
    m_title = item ? item->title() : QString();
    m_left = item ? item->leftBarButton() : std::nullopt;
    m_right = item ? item->rightBarButton() : std::nullopt;
    // The back button is dropped when the controller hides it or has its own left button, since
    // both would sit at the left margin. An empty back title means there is no back button
    // everywhere else in this class.
    m_backTitle = (item && item->hidesBackButton()) || m_left ? QString() : backTitle;
    update();
}

QRectF NavigationBar::buttonRect(Hit which) const {
    // Buttons are 30 high and centred vertically. An empty rect means the button is absent, which
    // both hitAt and paintEvent rely on.
    const double top = (height() - kButtonHeight) / 2;
    switch (which) {
    case Hit::Back:
        return m_backTitle.isEmpty() ? QRectF()
                                     : QRectF(kMargin, top, buttonWidth(m_backTitle, true), kButtonHeight);
    case Hit::Left:
        return m_left ? QRectF(kMargin, top, buttonWidth(m_left->text, false), kButtonHeight) : QRectF();
    case Hit::Right:
        if (!m_right) {
            return {};
        }
        {
            const double w = buttonWidth(m_right->text, false);
            return QRectF(width() - kMargin - w, top, w, kButtonHeight);
        }
    case Hit::None:
        break;
    }
    return {};
}

NavigationBar::Hit NavigationBar::hitAt(QPointF point) const {
    for (Hit h : {Hit::Back, Hit::Left, Hit::Right}) {
        // Each frame is grown by 4 points sideways and 7 points up and down to make taps easier to
        // land. The first button that contains the point wins.
        if (buttonRect(h).adjusted(-4, -7, 4, 7).contains(point)) {
            return h;
        }
    }
    return Hit::None;
}

bool NavigationBar::pressBack() {
    if (m_backTitle.isEmpty()) {
        return false;
    }
    emit backPressed();
    return true;
}

bool NavigationBar::pressLeft() {
    if (!m_left || !m_left->action) {
        return false;
    }
    // The action is copied before it runs, so it stays alive even if running it replaces this
    // bar's buttons through showItem.
    auto action = m_left->action;
    action();
    return true;
}

bool NavigationBar::pressRight() {
    if (!m_right || !m_right->action) {
        return false;
    }
    auto action = m_right->action;
    action();
    return true;
}

void NavigationBar::mousePressEvent(QMouseEvent* event) {
    // Only records the button under the press so it is drawn darkened; nothing fires until the
    // release.
    m_pressed = hitAt(event->position());
    update();
}

void NavigationBar::mouseReleaseEvent(QMouseEvent* event) {
    const Hit pressed = m_pressed;
    m_pressed = Hit::None;
    update();
    // A release that has moved off the pressed button, or a press that hit nothing, fires no
    // action.
    if (pressed == Hit::None || hitAt(event->position()) != pressed) {
        return;
    }
    switch (pressed) {
    case Hit::Back:
        pressBack();
        break;
    case Hit::Left:
        pressLeft();
        break;
    case Hit::Right:
        pressRight();
        break;
    case Hit::None:
        break;
    }
}

void NavigationBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bar(0, 0, 0, height());
    bar.setColorAt(0, theme::barTint());
    bar.setColorAt(1, theme::barBackground());
    p.fillRect(rect(), bar);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));

    // The back button is an arrow: a point at the middle left, then straight edges to corners of
    // radius 5 on the right. The other buttons are rounded rectangles. Done buttons take the
    // selection colour, and the pressed button is darkened by 140%.
    auto drawButton = [&](Hit which, const QString& text, bool back, bool done) {
        const QRectF r = buttonRect(which);
        if (r.isEmpty()) {
            return;
        }
        QPainterPath path;
        if (back) {
            const double arrow = 10;
            path.moveTo(r.left(), r.center().y());
            path.lineTo(r.left() + arrow, r.top());
            path.arcTo(QRectF(r.right() - 10, r.top(), 10, 10), 90, -90);
            path.lineTo(r.right(), r.bottom() - 5);
            path.arcTo(QRectF(r.right() - 10, r.bottom() - 10, 10, 10), 0, -90);
            path.lineTo(r.left() + arrow, r.bottom());
            path.closeSubpath();
        } else {
            path.addRoundedRect(r, 5, 5);
        }
        QColor fill = done ? theme::selection() : QColor(70, 75, 86);
        if (m_pressed == which) {
            fill = fill.darker(140);
        }
        p.setPen(QPen(QColor(10, 10, 12), 1));
        p.setBrush(fill);
        p.drawPath(path);
        p.setPen(theme::barText());
        p.setFont(theme::font(12, true));
        QRectF textRect = r;
        if (back) {
            // The text is shifted 8 points right to clear the arrow's point and elided with 8
            // points to spare.
            textRect.adjust(8, 0, 0, 0);
        }
        p.drawText(textRect, Qt::AlignCenter,
                   QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, textRect.width() - 8));
    };
    drawButton(Hit::Back, m_backTitle, true, false);
    if (m_left) {
        drawButton(Hit::Left, m_left->text, false, m_left->style == BarButton::Style::Done);
    }
    if (m_right) {
        drawButton(Hit::Right, m_right->text, false, m_right->style == BarButton::Style::Done);
    }

    // left and right become the inner edges of the buttons; they stay at 0 and the full width when
    // there are no buttons.
    double left = 0;
    double right = width();
    for (Hit h : {Hit::Back, Hit::Left, Hit::Right}) {
        const QRectF r = buttonRect(h);
        if (!r.isEmpty()) {
            if (h == Hit::Right) {
                right = std::min(right, r.left());
            } else {
                left = std::max(left, r.right());
            }
        }
    }
    // Centred on the bar when it fits there; else in the room between the buttons, shrinking a little
    // before it is cut short.
    const double side = std::max(left, width() - right);
    // With a 320-wide bar and a 78-wide back button ending at 84, side is 84 and the centred rect
    // runs from 88 to 232 (144 wide). With no right button, between runs from 90 to 314.
    const QRectF centred(side + 4, 0, width() - 2 * (side + 4), height());
    const QRectF between(left + 6, 0, right - left - 12, height());
    double size = 19;
    QFont font = theme::font(size, true);
    // The font shrinks from 19 points, but never below 14, and only while the title is wider than
    // the room between the buttons. The centred rect is then used if the title fits there, else
    // the between rect, with elision as the last resort.
    while (size > 14 && QFontMetricsF(font).horizontalAdvance(m_title) > between.width()) {
        size -= 1;
        font = theme::font(size, true);
    }
    const QRectF titleRect =
        QFontMetricsF(font).horizontalAdvance(m_title) <= centred.width() ? centred : between;
    p.setPen(theme::barText());
    p.setFont(font);
    p.drawText(titleRect, Qt::AlignCenter,
               QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, titleRect.width()));
}

} // namespace vantro::ui
