/*
 * Shows a modal alert panel over a host widget, sizes the panel from its title, message and
 * buttons, and turns a click or key on a button into one call of the delegate. The panel height is
 * capped to the host, and a message too tall for its place scrolls by wheel, drag or keys within a
 * clipped area. g_current follows the most recent alert and becomes null once that alert is
 * deleted.
 */
#include "AlertView.hpp"

#include "Common/Controls/AccessibleControls.hpp"
#include "Common/Theme.hpp"
#include "PhoneScreen.hpp"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>

namespace vantro::ui {

namespace {
// A QPointer, so current() returns null once that alert has been deleted.
QPointer<AlertView> g_current;
constexpr double kPanelWidth = 276;
constexpr double kButtonHeight = 40;
// The panel keeps clear of the status bar and of the screen's bottom edge.
constexpr double kPanelMargin = 8;
// Distance from the panel's top to the message, below the title.
constexpr double kMessageTop = 50;
// One line of scrolling in pixels; the arrow keys move one line, the wheel moves three per notch.
constexpr double kLineStep = 20;
} // namespace

AlertView* AlertView::show(const QString& title, const QString& message, const QStringList& buttons,
                           Delegate delegate, QWidget* host) {
    QWidget* parent = host ? host : PhoneScreen::instance();
    // An empty button list becomes a single "OK" button, so an alert always has at least one
    // button.
    auto* alert =
        new AlertView(title, message, buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : buttons,
                      std::move(delegate), parent);
    g_current = alert;
    announceAlert(alert);
    return alert;
}

AlertView* AlertView::current() {
    return g_current.data();
}

// The alert deletes itself on close, covers the whole host so clicks outside the panel reach it,
// and takes focus so Return, Escape and the scroll keys work at once.
AlertView::AlertView(const QString& title, const QString& message, const QStringList& buttons,
                     Delegate delegate, QWidget* host)
    : QWidget(host), m_title(title), m_message(message), m_buttons(buttons), m_delegate(std::move(delegate)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    if (host) {
        setGeometry(host->rect());
    } else {
        resize(theme::kScreenWidth, theme::kScreenHeight);
    }
    QWidget::show();
    raise();
    setFocus();
}

double AlertView::messageHeight() const {
    const QFontMetricsF metrics(theme::font(15));
    return metrics.boundingRect(QRectF(0, 0, kPanelWidth - 32, 1000), Qt::TextWordWrap, m_message).height();
}

QRectF AlertView::panelRect() const {
    const bool sideBySide = m_buttons.size() == 2;
    // Two buttons share one row; any other count stacks one row of 48 each.
    const double buttons = sideBySide ? kButtonHeight + 8 : m_buttons.size() * (kButtonHeight + 8);
    const double top = theme::kStatusBarHeight + kPanelMargin;
    // For example, no message and one button gives 20 + 24 + 8 + 48 + 12 = 112; three buttons give
    // 208. The height is capped at the space between the status-bar margin and the bottom margin.
    const double h = std::min(20 + 24 + 8 + (m_message.isEmpty() ? 0 : messageHeight() + 10) + buttons + 12,
                              height() - top - kPanelMargin);
    // The panel is centred vertically but never placed above the status-bar margin.
    return QRectF((width() - kPanelWidth) / 2, std::max(top, (height() - h) / 2), kPanelWidth, h);
}

QRectF AlertView::messageRect() const {
    const QRectF panel = panelRect();
    const double top = panel.top() + kMessageTop;
    const double buttonsTop = buttonRect(0).top(); // side by side, or the first of a column
    // The message's place ends 10 above the buttons, so a capped panel shows only part of a long
    // message; a height that would go negative becomes 0.
    return QRectF(panel.left() + 16, top, kPanelWidth - 32,
                  std::max(0.0, std::min(messageHeight(), buttonsTop - 10 - top)));
}

double AlertView::messageScrollRange() const {
    return m_message.isEmpty() ? 0 : std::max(0.0, messageHeight() - messageRect().height());
}

void AlertView::scrollMessageBy(double pixels) {
    // The scroll stays within 0 and the hidden height, and a repaint happens only when it actually
    // moves.
    const double scroll = std::clamp(m_messageScroll + pixels, 0.0, messageScrollRange());
    if (scroll != m_messageScroll) {
        m_messageScroll = scroll;
        update();
    }
}

QRectF AlertView::buttonRect(int index) const {
    const QRectF panel = panelRect();
    if (m_buttons.size() == 2) {
        // Each of two buttons is (276 - 32 - 10) / 2 = 117 wide, with the second starting 127 to
        // the right of the first.
        const double w = (kPanelWidth - 16 * 2 - 10) / 2;
        return QRectF(panel.left() + 16 + index * (w + 10), panel.bottom() - 12 - kButtonHeight, w,
                      kButtonHeight);
    }
    // With three buttons the first starts 148 above the panel's bottom, and the last ends 12 above
    // it.
    const double top = panel.bottom() - 12 - m_buttons.size() * (kButtonHeight + 8) + 8;
    return QRectF(panel.left() + 16, top + index * (kButtonHeight + 8), kPanelWidth - 32, kButtonHeight);
}

void AlertView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, 110));
    const QRectF panel = panelRect();
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0, QColor(44, 62, 96, 245));
    fill.setColorAt(1, QColor(22, 32, 54, 245));
    p.setBrush(fill);
    p.drawRoundedRect(panel, 12, 12);
    p.setPen(Qt::white);
    p.setFont(theme::font(17, true));
    p.drawText(QRectF(panel.left() + 12, panel.top() + 16, kPanelWidth - 24, 26), Qt::AlignCenter, m_title);
    if (!m_message.isEmpty()) {
        const QRectF place = messageRect();
        p.save();
        p.setClipRect(place);
        p.setFont(theme::font(15));
        p.drawText(QRectF(place.left(), place.top() - m_messageScroll, place.width(), messageHeight()),
                   Qt::AlignHCenter | Qt::TextWordWrap, m_message);
        p.restore();
        if (const double range = messageScrollRange(); range > 0) {
            // A thin bar at the right edge tells how much of the message is in sight and where.
            const double share = place.height() / messageHeight();
            const double barHeight = std::max(12.0, place.height() * share);
            const double barTop = place.top() + (place.height() - barHeight) * (m_messageScroll / range);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 110));
            p.drawRoundedRect(QRectF(place.right() + 6, barTop, 3, barHeight), 1.5, 1.5);
        }
    }
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QRectF r = buttonRect(i);
        // When there are several buttons, the first (cancel) button is drawn in a darker colour.
        QColor base = i == 0 && m_buttons.size() > 1 ? QColor(74, 88, 116) : QColor(96, 116, 156);
        if (m_pressed == i) {
            base = base.darker(150);
        }
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.setBrush(base);
        p.drawRoundedRect(r, 8, 8);
        p.setPen(Qt::white);
        p.setFont(theme::font(16, true));
        p.drawText(r, Qt::AlignCenter, m_buttons[i]);
    }
}

void AlertView::mousePressEvent(QMouseEvent* event) {
    // A drag scrolls only when it starts inside a message that can scroll.
    if (messageScrollRange() > 0 && messageRect().contains(event->position())) {
        m_dragY = event->position().y();
    }
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (buttonRect(i).contains(event->position())) {
            m_pressed = i;
            update();
        }
    }
}

void AlertView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragY) {
        // Moving the finger up scrolls further down the message by the same number of pixels.
        scrollMessageBy(*m_dragY - event->position().y());
        m_dragY = event->position().y();
    }
}

void AlertView::wheelEvent(QWheelEvent* event) {
    // One wheel notch is 120 units, giving 3 lines of 20 = 60 pixels; a positive delta (wheel away
    // from the user) scrolls back toward the top.
    scrollMessageBy(-event->angleDelta().y() / 120.0 * 3 * kLineStep);
    event->accept();
}

void AlertView::mouseReleaseEvent(QMouseEvent* event) {
    m_dragY.reset();
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    // A button fires only when the release is on the button where the press began.
    if (pressed >= 0 && buttonRect(pressed).contains(event->position())) {
        pressButton(pressed);
    }
}

void AlertView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return presses the last button and Escape presses button 0, the cancel button.
        pressButton(static_cast<int>(m_buttons.size()) - 1);
    } else if (event->key() == Qt::Key_Escape) {
        pressButton(0);
    } else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        scrollMessageBy(event->key() == Qt::Key_Down ? kLineStep : -kLineStep);
    } else if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        // A page is the visible height minus one line, so one line stays in sight, and it is never
        // less than one line.
        const double page = std::max(kLineStep, messageRect().height() - kLineStep);
        scrollMessageBy(event->key() == Qt::Key_PageDown ? page : -page);
    }
}

void AlertView::pressButton(int index) {
    if (index < 0 || index >= m_buttons.size()) {
        return;
    }
    // The delegate is taken out before hiding and closing, so it runs only once and only after the
    // dismissed signal, and a second press finds none to call.
    Delegate delegate = std::move(m_delegate);
    m_delegate = nullptr;
    hide();
    emit dismissed(index);
    close();
    if (delegate) {
        delegate(index);
    }
}

void AlertView::dismiss() {
    // Clearing the delegate first means closing calls nothing, and no dismissed signal is emitted.
    m_delegate = nullptr;
    hide();
    close();
}

} // namespace vantro::ui
