/*
 * Draws a pressable button whose picture and title are turned for landscape reading, and emits
 * clicked when a press ends inside it while it is enabled. Painting, pressing and enabling each
 * trigger a repaint, and the pressed flag only adds a dark overlay.
 */
#include "TurnedButton.hpp"

#include "Common/Controls/StretchedPixmap.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Theme.hpp"
#include "LandscapePainter.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace vantro::ui {

TurnedButton::TurnedButton(const QString& image, QWidget* parent) : QWidget(parent), m_image(image) {
    setCursor(Qt::PointingHandCursor);
}

void TurnedButton::setTitle(const QString& title) {
    m_title = title;
    update();
}

void TurnedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A disabled button is drawn at 35% opacity. changeEvent repaints, so a change of enabled
    // state shows at once.
    p.setOpacity(isEnabled() ? 1.0 : 0.35);
    turnToLandscape(p, height());
    // Width and height swap after the quarter turn: a 40 x 120 portrait widget gives the landscape
    // frame (2, 2, 116, 36).
    const QRectF frame(2, 2, height() - 4, width() - 4); // the landscape frame of the button
    const QPixmap face = imageNamed(m_image);
    // A picture that cannot be loaded leaves only the title. A 30-wide picture keeps ends of
    // min(14, 24) / 2 = 7.
    if (!face.isNull()) {
        // Stretchable: the ends keep their size (12 points, less on a narrow picture), the middle stretches.
        drawStretchedPixmap(p, frame, face, std::min(face.width() / 2 - 1, 24) / 2.0, 0);
    }
    if (m_pressed) {
        p.setBrush(QColor(0, 0, 0, 70));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(frame, 8, 8);
    }
    p.setPen(Qt::white);
    const FittedLine line = fitLine(m_title, frame.width() - 8, 13, 8, true);
    p.setFont(line.font);
    p.drawText(frame, Qt::AlignCenter, line.text);
}

void TurnedButton::mousePressEvent(QMouseEvent*) {
    m_pressed = true;
    update();
}

void TurnedButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    m_pressed = false;
    update();
    // Every release clears the pressed look, but the click is emitted only when the release lands
    // inside the widget and the button is still enabled.
    if (inside && isEnabled()) {
        emit clicked();
    }
}

void TurnedButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    update();
}

} // namespace vantro::ui
