/*
 * Paints a button from a named picture, using the disabled picture only when the button is
 * disabled and one was given. It then draws the title twice, first in the shadow colour offset one
 * point upward and then in the main colour, and darkens the whole rect with translucent black
 * while the button is held.
 */
#include "ImageButton.hpp"

#include "Common/AppServices.hpp"

#include <QPainter>

namespace vantro::ui {

ImageButton::ImageButton(QString picture, QString disabledPicture, QWidget* parent)
    : QAbstractButton(parent), m_picture(std::move(picture)), m_disabledPicture(std::move(disabledPicture)) {
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::setTitle(const QString& title, const QFont& font, const QColor& colour,
                           const QColor& shadow) {
    setText(title);
    m_font = font;
    m_colour = colour;
    m_shadow = shadow;
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString name = !isEnabled() && !m_disabledPicture.isEmpty() ? m_disabledPicture : m_picture;
    if (!name.isEmpty()) {
        const QPixmap picture = imageNamed(name);
        if (!picture.isNull()) {
            p.drawPixmap(rect(), picture);
        }
    }
    if (!text().isEmpty()) {
        p.setFont(m_font);
        p.setPen(m_shadow);
        p.drawText(QRectF(rect()).translated(0, -1), Qt::AlignCenter, text());
        p.setPen(m_colour);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    // The press shade appears only when a picture was chosen, so a button without a picture stays
    // invisible even while held.
    if (isDown() && !name.isEmpty()) {
        p.fillRect(rect(), QColor(0, 0, 0, 60));
    }
}

} // namespace vantro::ui
