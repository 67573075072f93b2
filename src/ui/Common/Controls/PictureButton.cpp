/*
 * Paints a push button from an application picture. paintEvent picks the face (the disabled
 * picture while disabled, when one is set), draws it whole or stretched with caps, darkens it
 * while pressed, then fits and draws the title. The setters only store their value and repaint.
 */
#include "PictureButton.hpp"

#include "Common/FittingFont.hpp"
#include "Common/Services/AppServices.hpp"
#include "StretchedPixmap.hpp"

#include <QPainter>

namespace vantro::ui {

PictureButton::PictureButton(const QString& title, const QString& picture, double capLeft, double capTop,
                             QWidget* parent)
    : QPushButton(title, parent), m_picture(picture), m_capLeft(capLeft), m_capTop(capTop) {}

void PictureButton::setDisabledPicture(const QString& picture) {
    m_disabledPicture = picture;
    update();
}

void PictureButton::setTitleStyle(const TitleStyle& style) {
    m_titleStyle = style;
    update();
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    // The disabled picture is used only when one is set. Otherwise a disabled button keeps its
    // normal picture and gets a dimmed title below.
    const bool disabledFace = !isEnabled() && !m_disabledPicture.isEmpty();
    const QString name = disabledFace ? m_disabledPicture : m_picture;
    if (name.isEmpty()) {
        return; // a touch area
    }
    const QPixmap face = imageNamed(name);
    // A picture that cannot be loaded is replaced by a rounded blue-grey plate, so the button
    // still shows.
    if (face.isNull()) {
        p.setPen(QPen(QColor(143, 162, 196), 1));
        p.setBrush(QColor(58, 74, 102));
        p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    } else if (m_capLeft == 0 && m_capTop == 0) {
        drawPicture(p, frame, name); // a picture drawn whole, scaled smoothly
    } else {
        drawStretchedPixmap(p, frame, face, m_capLeft, m_capTop);
    }
    // A translucent black overlay darkens whichever face was drawn.
    if (isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawRoundedRect(frame, 6, 6);
    }
    if (text().isEmpty()) {
        return;
    }
    // A button drawn with its own disabled picture keeps a full-opacity title; other disabled
    // buttons drop the title to 40%.
    p.setOpacity(isEnabled() || disabledFace ? 1.0 : 0.4);
    const TitleStyle& style = m_titleStyle;
    // 6 points are left on each side. The bold title shrinks from style.size toward
    // style.minimumSize to fit.
    const FittedLine line = fitLine(text(), frame.width() - 12, style.size, style.minimumSize, true);
    p.setFont(line.font);
    drawShadowedText(p, frame, Qt::AlignCenter, line.text, style.colour, style.shadow, style.shadowOffset);
}

} // namespace vantro::ui
