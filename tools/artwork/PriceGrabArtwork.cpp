// Price Grab's background: the dark gradient of the calculators, a faint band behind each of the three
// rows (prices, sizes, unit prices) with the bars' base line, and two faint rings where the discs sit.
// Drawn at twice the point size, 320 x 416 points.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>

namespace {

using artwork::canvas;
using artwork::save;

constexpr int kWidth = 320;
constexpr int kHeight = 416;

QImage priceChecker() {
    QImage image = canvas(kWidth * 2, kHeight * 2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    QLinearGradient fill(0, 0, 0, kHeight);
    fill.setColorAt(0, QColor(44, 50, 66));
    fill.setColorAt(1, QColor(16, 18, 24));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), fill);
    for (int row = 0; row < 3; ++row) {
        // The row's bars stand on y = 59 x row + 84 and are at most 34 high; its caption sits above.
        const double bottom = 59.0 * row + 84;
        p.setPen(QPen(QColor(255, 255, 255, 22), 1));
        p.setBrush(QColor(255, 255, 255, 9));
        p.drawRoundedRect(QRectF(6.5, bottom - 55.5, kWidth - 13, 58), 8, 8);
        // The base line, brighter under the bars.
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        p.drawLine(QPointF(20, bottom + 0.5), QPointF(kWidth - 20, bottom + 0.5));
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
        p.drawLine(QPointF(132, bottom + 0.75), QPointF(188, bottom + 0.75));
    }
    // Where the unit prices' discs sit, at full size.
    p.setPen(QPen(QColor(255, 255, 255, 26), 1));
    p.setBrush(Qt::NoBrush);
    for (const double x : {60.0, 260.0}) {
        p.drawEllipse(QPointF(x, 220), 25, 25);
    }
    p.end();
    return image;
}

void priceGrabArtwork() {
    save(priceChecker(), QStringLiteral("bg_priceChecker.png"));
}

const artwork::Painter kPriceGrab("price grab", priceGrabArtwork);

} // namespace
