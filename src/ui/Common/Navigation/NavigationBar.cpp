/*
 * Draws the bar and handles touches on it. `showItem` copies a controller's title and buttons into
 * the bar. `buttonRect` derives each touch area from its pill width. `hitAt` uses those areas for
 * tool tips and for presses. A press is recorded in `m_pressed`, and the button's action runs only
 * when the release lands on that same button. `paintEvent` draws the buttons first. It then uses
 * their edges as the limits that `layoutTitle` works within.
 */
#include "NavigationBar.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSizeF>
#include <QToolTip>

namespace vantro::ui {

namespace {

// Every bar button looks the same: a grey pill 30 points high around its text or picture (a chevron
// before the back button's), touchable over the bar's full height and at least 44 points wide.
constexpr double kPillHeight = 30;
// Touch areas are widened to this width even when the pill is narrower.
constexpr double kMinimumHitWidth = 44;
constexpr double kMargin = 6;
constexpr double kChevron = 10; // room for the back button's chevron
constexpr double kTitleSize = 19;
constexpr double kSmallestTitleSize = 13;
constexpr double kTitleGap = 6;        // between the title and a button
// A picture is drawn at this size whatever its own size, centred in the pill.
constexpr QSizeF kPictureSize(22, 16); // a button's picture

QFont buttonFont(const QString& text) {
    // "+" alone is a symbol and is drawn larger than a word.
    return text == QStringLiteral("+") ? theme::font(22, true) : theme::font(12, true);
}

// A bar button's picture, when it has one that exists.
QPixmap buttonPicture(const QString& image) {
    return image.isEmpty() ? QPixmap() : imageNamed(image);
}

// Returns the pill's visible width. A picture always gives 22 + 18 = 40. Text gives its advance
// plus 18, plus 10 more for the back chevron, capped at 110. For example, a back title 50 wide
// gives 78, and a 120-wide title gives 110, with the text cut short when drawn.
double pillWidth(const QString& text, const QString& image, bool back) {
    if (!buttonPicture(image).isNull()) {
        return kPictureSize.width() + 18;
    }
    const QFontMetricsF metrics(buttonFont(text));
    return std::min(110.0, metrics.horizontalAdvance(text) + 18 + (back ? kChevron : 0));
}

} // namespace

NavigationBar::TitleLayout NavigationBar::layoutTitle(const QString& title, double barWidth, double left,
                                                      double right) {
    // Steps down one point at a time from 19 and stops at 13. It returns 13 even when the title is
    // still too wide, which is why `fits` checks again afterwards.
    auto largestFitting = [&title](double room) {
        double size = kTitleSize;
        while (size > kSmallestTitleSize &&
               QFontMetricsF(theme::font(size, true)).horizontalAdvance(title) > room) {
            size -= 1;
        }
        return size;
    };
    auto fits = [&title](double size, double room) {
        return QFontMetricsF(theme::font(size, true)).horizontalAdvance(title) <= room;
    };
    // Centred on the bar; the font shrinks only while the centred title would reach a button.
    const double side = std::max(left, barWidth - right) + kTitleGap;
    const double room = std::max(0.0, barWidth - 2 * side);
    const double size = largestFitting(room);
    if (fits(size, room)) {
        return {QRectF(side, 0, room, theme::kNavigationBarHeight), size};
    }
    // Too long to be centred even at the smallest size: the whole room between the buttons.
    const QRectF between(left + kTitleGap, 0, std::max(0.0, right - left - 2 * kTitleGap),
                         theme::kNavigationBarHeight);
    return {between, largestFitting(between.width())};
}

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(theme::kNavigationBarHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NavigationBar::showItem(const ViewController* item, const QString& backTitle) {
    m_title = item ? item->title() : QString();
    m_left = item ? item->leftBarButton() : std::nullopt;
    m_right = item ? item->rightBarButton() : std::nullopt;
    // The back and left buttons both sit at `kMargin` on the left. So the back title is dropped
    // whenever a left button exists, as well as when the controller hides it.
    m_backTitle = (item && item->hidesBackButton()) || m_left ? QString() : backTitle;
    update();
}

QRectF NavigationBar::buttonRect(Hit which) const {
    // The touch area; the pill is drawn centred in it.
    auto area = [&](double x, const QString& text, const QString& image, bool back) {
        // The touch area spans the bar's full height.
        const double w = std::max(kMinimumHitWidth, pillWidth(text, image, back));
        return QRectF(x, 0, w, height());
    };
    switch (which) {
    case Hit::Back:
        return m_backTitle.isEmpty() ? QRectF() : area(kMargin, m_backTitle, {}, true);
    case Hit::Left:
        return m_left ? area(kMargin, m_left->text, m_left->image, false) : QRectF();
    case Hit::Right:
        if (!m_right) {
            return {};
        }
        {
            // The area is measured at x = 0 and then moved so its right edge is `kMargin` from the
            // bar's edge. For example, on a bar 320 wide, an area 50 wide starts at 264.
            const QRectF r = area(0, m_right->text, m_right->image, false);
            return r.translated(width() - kMargin - r.width(), 0);
        }
    case Hit::None:
        break;
    }
    return {};
}

NavigationBar::Hit NavigationBar::hitAt(QPointF point) const {
    // Back and Left never both have an area, because `showItem` keeps at most one of them, so the
    // order only matters for Right.
    for (Hit h : {Hit::Back, Hit::Left, Hit::Right}) {
        if (buttonRect(h).contains(point)) {
            return h;
        }
    }
    return Hit::None;
}

bool NavigationBar::pressBack() {
    if (m_backTitle.isEmpty()) {
        return false;
    }
    // The back press goes out as a signal, which the owning stack connects to a pop. Left and
    // right buttons instead call their own actions.
    emit backPressed();
    return true;
}

bool NavigationBar::pressLeft() {
    if (!m_left || !m_left->action) {
        return false;
    }
    // The action is copied before the call. Running it may lead to `showItem` reassigning
    // `m_left`, which would destroy the function object while it runs.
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

bool NavigationBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const Hit hit = hitAt(help->pos());
        // For Back or None this picks `m_right`, but the next condition rejects those hits.
        const std::optional<BarButton>& button = hit == Hit::Left ? m_left : m_right;
        if ((hit == Hit::Left || hit == Hit::Right) && button && !button->toolTip.isEmpty()) {
            // Passing the button's rect makes the tip go away when the pointer leaves that button.
            QToolTip::showText(help->globalPos(), button->toolTip, this, buttonRect(hit).toAlignedRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void NavigationBar::mousePressEvent(QMouseEvent* event) {
    // Records the pressed button so it is drawn darker until release.
    m_pressed = hitAt(event->position());
    update();
}

void NavigationBar::mouseReleaseEvent(QMouseEvent* event) {
    const Hit pressed = m_pressed;
    // The pressed state is cleared and repainted before the action runs, so an action that changes
    // the bar starts from an unpressed bar.
    m_pressed = Hit::None;
    update();
    // Releasing anywhere but on the pressed button cancels it, so dragging off a button does
    // nothing.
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
    // The line sits half a unit up so that a 1-wide pen fills the bottom row exactly.
    p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));

    // The pill is centred in the touch area. It is centred vertically too: on a bar 44 high, its
    // top is (44 - 30) / 2 = 7.
    auto drawButton = [&](Hit which, const QString& text, const QString& image, bool back) {
        const QRectF area = buttonRect(which);
        if (area.isEmpty()) {
            return;
        }
        const double w = pillWidth(text, image, back);
        const QRectF pill(area.center().x() - w / 2, (height() - kPillHeight) / 2, w, kPillHeight);
        QColor fill(70, 75, 86);
        if (m_pressed == which) {
            fill = fill.darker(140);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(pill, 8, 8);
        QRectF textRect = pill.adjusted(4, 0, -4, 0);
        p.setPen(QPen(theme::barText(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (back) {
            // The chevron is 5 wide and 12 high, starting 9 in from the pill's left. The text rect
            // then moves right by `kChevron` to leave it room.
            const double x = pill.left() + 9;
            const double y = pill.center().y();
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({QPointF(x + 5, y - 6), QPointF(x, y), QPointF(x + 5, y + 6)}));
            textRect.adjust(kChevron, 0, 0, 0);
        }
        // A picture that exists replaces the text entirely; the early return skips drawing the
        // text.
        if (const QPixmap picture = buttonPicture(image); !picture.isNull()) {
            QRectF box(QPointF(0, 0), kPictureSize);
            box.moveCenter(pill.center());
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(box, picture, QRectF(picture.rect()));
            return;
        }
        p.setFont(buttonFont(text));
        p.drawText(textRect, Qt::AlignCenter,
                   QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, textRect.width()));
    };
    // Back is always passed in. When there is no back title its area is empty, and `drawButton`
    // returns early.
    drawButton(Hit::Back, m_backTitle, {}, true);
    if (m_left) {
        drawButton(Hit::Left, m_left->text, m_left->image, false);
    }
    if (m_right) {
        drawButton(Hit::Right, m_right->text, m_right->image, false);
    }

    // Without buttons the title may use the whole bar from 0 to its width. Otherwise it is bounded
    // by the right edge of the back or left button and the left edge of the right button.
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
    const TitleLayout title = layoutTitle(m_title, width(), left, right);
    const QFont font = theme::font(title.pointSize, true);
    p.setPen(theme::barText());
    p.setFont(font);
    p.drawText(title.rect, Qt::AlignCenter,
               QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, title.rect.width()));
}

} // namespace vantro::ui
