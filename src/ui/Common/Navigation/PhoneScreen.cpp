/*
 * Draws a fixed-size phone screen with a black status bar at the top and the root navigation stack
 * filling the rest. `StatusBar` paints a label, the current time, a battery shape and an optional
 * activity arc. `PhoneScreen` sends keys in a fixed order: Ctrl+Shift keys go to the accelerometer
 * simulator; then copy and paste, other keys and Tab go to the top controller of the visible
 * stack; then Esc goes to that stack's leave control. The most recently constructed screen is the
 * one `instance()` returns.
 */
#include "PhoneScreen.hpp"

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Controls/AccessibleControls.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Theme.hpp"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace vantro::ui {

namespace {
// A guarded pointer, so `instance()` returns null once that screen is destroyed.
QPointer<PhoneScreen> g_instance;
}

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(theme::kStatusBarHeight);
}

void StatusBar::setNetworkActivityIndicatorVisible(bool visible) {
    m_activity = visible;
    update();
}

QString StatusBar::clockText() {
    // The time is read on each paint; this widget has no timer of its own.
    return QString::fromStdString(DateFormatter::shortTime().format(now()));
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::black);
    p.setPen(QColor(235, 235, 235));
    p.setFont(theme::font(12, true));
    p.drawText(QRectF(6, 0, 80, height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Vantro"));
    p.drawText(rect(), Qt::AlignCenter, clockText());
    // Battery.
    const QRectF battery(width() - 30, 6, 22, 9);
    p.setPen(QPen(QColor(235, 235, 235), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(battery, 2, 2);
    // The battery's tip is drawn just right of its body.
    p.fillRect(QRectF(battery.right() + 1, 8.5, 2, 4), QColor(235, 235, 235));
    p.fillRect(battery.adjusted(1.5, 1.5, -5, -1.5), QColor(235, 235, 235));
    if (m_activity) {
        p.setPen(QPen(QColor(235, 235, 235), 1.6));
        // Qt measures arc angles in sixteenths of a degree, so this draws 270 degrees starting at
        // 30.
        p.drawArc(QRectF(width() - 52, 5, 10, 10), 30 * 16, 270 * 16);
    }
}

PhoneScreen::PhoneScreen(QWidget* parent) : QWidget(parent), m_statusBar(new StatusBar(this)) {
    // Each new screen replaces the previous one as the instance.
    g_instance = this;
    installAccessibleControls();
    setFixedSize(theme::kScreenWidth, theme::kScreenHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    m_statusBar->setGeometry(0, 0, theme::kScreenWidth, theme::kStatusBarHeight);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Vantro Lite"));
}

PhoneScreen* PhoneScreen::instance() {
    return g_instance.data();
}

void PhoneScreen::setRootNavigationController(NavigationController* navigation) {
    m_navigation = navigation;
    navigation->setParent(this);
    // Reapplies the current status bar state so the new stack is given its geometry.
    setStatusBarHidden(m_statusBarHidden);
    navigation->show();
}

void PhoneScreen::setStatusBarHidden(bool hidden) {
    m_statusBarHidden = hidden;
    m_statusBar->setVisible(!hidden);
    if (m_navigation != nullptr) {
        const int top = hidden ? 0 : theme::kStatusBarHeight;
        // The stack starts below the status bar, or at the top when the bar is hidden, and takes
        // the rest of the fixed screen height.
        m_navigation->setGeometry(0, top, theme::kScreenWidth, theme::kScreenHeight - top);
    }
}

ViewController* PhoneScreen::topViewController() const {
    return m_navigation ? m_navigation->visibleNavigationController()->topViewController() : nullptr;
}

void PhoneScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Takes focus when shown so key presses reach `keyPressEvent`.
    setFocus();
}

void PhoneScreen::keyPressEvent(QKeyEvent* event) {
    // The accelerometer simulator: Ctrl+Shift+S shakes, Ctrl+Shift+arrows tilt.
    if ((event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) ==
        (Qt::ControlModifier | Qt::ShiftModifier)) {
        Accelerometer& sensor = Accelerometer::shared();
        // Each arrow press moves the current resting tilt by 0.1 on one axis, clamped to -1
        // through 1.
        Acceleration tilt = sensor.restingSample();
        switch (event->key()) {
        case Qt::Key_S:
            sensor.simulateShake();
            return;
        case Qt::Key_Left:
            tilt.x = std::max(-1.0, tilt.x - 0.1);
            break;
        case Qt::Key_Right:
            tilt.x = std::min(1.0, tilt.x + 0.1);
            break;
        case Qt::Key_Up:
            tilt.y = std::min(1.0, tilt.y + 0.1);
            break;
        case Qt::Key_Down:
            tilt.y = std::max(-1.0, tilt.y - 0.1);
            break;
        default:
            // Other Ctrl+Shift keys are passed on unhandled.
            QWidget::keyPressEvent(event);
            return;
        }
        // z is chosen so the vector has length 1. For example, x = 0.3 and y = 0.4 give z =
        // -sqrt(0.75), about -0.866. When x² + y² exceeds 1, as with x = y = 1, z becomes 0.
        tilt.z = -std::sqrt(std::max(0.0, 1.0 - tilt.x * tilt.x - tilt.y * tilt.y));
        sensor.setRestingSample(tilt);
        return;
    }
    if (ViewController* top = topViewController(); top != nullptr) {
        // Copy or paste is consumed only when the top controller reports that it handled it;
        // otherwise the key continues down the chain.
        if ((event->matches(QKeySequence::Copy) && top->copyToClipboard()) ||
            (event->matches(QKeySequence::Paste) && top->pasteFromClipboard())) {
            return;
        }
    }
    // A screen that draws its own leave control (a calibration page's Back) takes Esc first.
    if (ViewController* top = topViewController(); top && top->handleKey(event->key(), event->text())) {
        return;
    }
    if (event->key() == Qt::Key_Escape && m_navigation) {
        // Esc goes to the visible stack, so a modal stack on screen handles it before the stack
        // beneath.
        m_navigation->visibleNavigationController()->pressLeaveControl();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PhoneScreen::focusNextPrevChild(bool next) {
    // Tab and Backtab are offered to the top controller as keys first; Qt's own focus chain runs
    // only if the controller declines.
    if (ViewController* top = topViewController();
        top != nullptr && top->handleKey(next ? Qt::Key_Tab : Qt::Key_Backtab, QString())) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace vantro::ui
