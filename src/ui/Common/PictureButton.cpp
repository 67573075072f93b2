/*
 * Paints a push button over a stretchable picture looked up by name. When the picture cannot be
 * loaded, it draws a bordered rounded rectangle instead. A translucent overlay marks the pressed
 * state, and the title is drawn on top with a shadow.
 */
#include "PictureButton.hpp"

#include "AppServices.hpp"
#include "Common/FittingFont.hpp"
#include "StretchedPixmap.hpp"

#include <QPainter>

namespace vantro::ui {

PictureButton::PictureButton(const QString& title, const QString& picture, double capLeft, double capTop,
                             QWidget* parent)
    : QPushButton(title, parent), m_picture(picture), m_capLeft(capLeft), m_capTop(capTop) {}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    // The picture is looked up on every paint; a null pixmap selects the drawn fallback.
    const QPixmap face = imageNamed(m_picture);
    if (face.isNull()) {
        p.setPen(QPen(QColor(143, 162, 196), 1));
        p.setBrush(QColor(58, 74, 102));
        p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    } else {
        drawStretchedPixmap(p, frame, face, m_capLeft, m_capTop);
    }
    if (isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawRoundedRect(frame, 6, 6);
    }
    // Opacity is set after the face and the press shading are drawn, so only the title fades when
    // the button is disabled.
    p.setOpacity(isEnabled() ? 1.0 : 0.4);
    // The width passed leaves 6 points of margin on each side of the title.
    const FittedLine line = fitLine(text(), frame.width() - 12, 14, 9, true);
    p.setFont(line.font);
    drawShadowedText(p, frame, Qt::AlignCenter, line.text, Qt::white, QColor(0, 0, 0, 120), QPointF(0, 1));
}

} // namespace vantro::ui
