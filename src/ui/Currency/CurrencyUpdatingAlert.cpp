/*
 * Draws a modal busy panel over its host: a dimmed backdrop, a rounded gradient panel with the
 * message, and a twelve-spoke spinner. A 100 ms Qt timer advances the spinner's step and repaints.
 * The mouse and key handlers accept every event, so none of them reach the widgets below while the
 * panel is up.
 */
#include "CurrencyUpdatingAlert.hpp"

#include "Common/Controls/AccessibleControls.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Theme.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace vantro::ui {

CurrencyUpdatingAlert::CurrencyUpdatingAlert(const QString& message, QWidget* host)
    : QWidget(host != nullptr ? host : PhoneScreen::instance()), m_message(message) {
    if (parentWidget() != nullptr) {
        setGeometry(parentWidget()->rect());
    }
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(message);
    // The timer id is not kept. Qt ends the timer when the widget is deleted, which is how the
    // alert is closed.
    startTimer(100);
    show();
    // Raising the panel and giving it focus puts it above its siblings and routes keys to
    // keyPressEvent, which swallows them.
    raise();
    setFocus();
    announceAlert(this);
}

void CurrencyUpdatingAlert::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, 110));
    // A 276 x 100 panel centred on the widget: 138 to each side of the centre and 50 above and
    // below it.
    const QRectF panel(rect().center().x() - 138, rect().center().y() - 50, 276, 100);
    QPainterPath path;
    path.addRoundedRect(panel, 12, 12);
    QLinearGradient face(0, panel.top(), 0, panel.bottom());
    face.setColorAt(0, QColor(70, 88, 128, 240));
    face.setColorAt(1, QColor(28, 40, 72, 240));
    p.fillPath(path, face);
    p.setPen(QPen(QColor(220, 228, 245), 2));
    p.drawPath(path);
    p.setPen(Qt::white);
    p.setFont(theme::font(16, true));
    p.drawText(panel.adjusted(10, 12, -10, -50), Qt::AlignCenter, m_message);
    // A turning spinner under the message.
    const QPointF centre(panel.center().x(), panel.bottom() - 30);
    for (int i = 0; i < 12; ++i) {
        const double angle = (i * 30.0) * std::numbers::pi / 180.0;
        // age counts how many steps spoke i sits from the current step, wrapped to 0..11. The +12
        // keeps the modulus non-negative. For example, with m_step 3: spoke 3 has age 0 (alpha
        // 255), spoke 4 has age 1 (alpha 237) and spoke 2 has age 11 (alpha 57).
        const int age = (i - m_step + 12) % 12;
        p.setPen(QPen(QColor(255, 255, 255, 255 - age * 18), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(std::sin(angle) * 6, -std::cos(angle) * 6),
                   centre + QPointF(std::sin(angle) * 11, -std::cos(angle) * 11));
    }
}

void CurrencyUpdatingAlert::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void CurrencyUpdatingAlert::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void CurrencyUpdatingAlert::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void CurrencyUpdatingAlert::timerEvent(QTimerEvent* /*event*/) {
    // The step wraps in 0..11, so the brightest spoke moves one position (30 degrees) per tick.
    m_step = (m_step + 1) % 12;
    update();
}

} // namespace vantro::ui
