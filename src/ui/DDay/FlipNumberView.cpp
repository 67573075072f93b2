#include "FlipNumberView.hpp"

#include "Common/Theme.hpp"
#include "DDay/FlipNumberLayout.hpp"
#include "DDayColours.hpp"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vantro::ui {

FlipNumberView::FlipNumberView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FlipNumberView::setDday(long long dday) {
    m_dday = dday;
    update();
}

void FlipNumberView::paintEvent(QPaintEvent*) {
    const auto layout =
        FlipNumberLayout::forCount(m_dday, {0, 0, static_cast<float>(width()), static_cast<float>(height())});
    // Drawn into a picture of its own so that the band can be cleared to what lies behind the view.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QFont font = theme::font(layout.fontSize, true);
        p.setFont(font);
        const QColor colour = ddayColour(layout.tint);
        // The offsets place a character by the top of its line. That line is taken as the phone's system
        // font sets it, with its capitals starting 0.05 of the size below the top, so that the digits fill
        // the upper tiles and the signs stand clear of the band whatever this font's own ascent.
        const double ascent = QFontMetricsF(font).capHeight() + 0.05 * layout.fontSize;
        for (const auto& tile : layout.tiles) {
            const QRectF frame(tile.frame.x, tile.frame.y, tile.frame.width, tile.frame.height);
            QPainterPath path;
            path.addRoundedRect(frame, FlipNumberLayout::kCornerRadius, FlipNumberLayout::kCornerRadius);
            p.fillPath(path, Qt::black);
            p.setPen(colour);
            const QString character = QString::fromStdString(tile.character);
            const double advance = QFontMetricsF(font).horizontalAdvance(character);
            p.drawText(QPointF(frame.x() + (frame.width() - advance) / 2, tile.textTop + ascent), character);
        }
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRectF(layout.band.x, layout.band.y, layout.band.width, layout.band.height),
                   Qt::transparent);
    }
    QPainter(this).drawImage(QPointF(0, 0), image);
}

} // namespace vantro::ui
