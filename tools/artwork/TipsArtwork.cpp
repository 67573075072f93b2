// The tip calculator's background: a dark slate gradient with a faint dot grid and a soft light at the
// top, 320 x 416 points. It holds nothing that depends on the rows, which move with the tax and split
// options; the screen marks its groups itself.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

void tipsArtwork() {
    constexpr int kWidth = 640;
    constexpr int kHeight = 832;
    QImage image = artwork::canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kHeight);
    fill.setColorAt(0, QColor(42, 48, 62));
    fill.setColorAt(0.55, QColor(28, 32, 42));
    fill.setColorAt(1, QColor(16, 18, 24));
    p.fillRect(image.rect(), fill);
    QRadialGradient light(kWidth / 2.0, -120, 560);
    light.setColorAt(0, QColor(255, 255, 255, 22));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), light);
    // A dot every 20 points.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 16));
    for (int y = 20; y < kHeight; y += 40) {
        for (int x = 20; x < kWidth; x += 40) {
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        }
    }
    p.end();
    artwork::save(image, QStringLiteral("bg_tips.png"));
}

const artwork::Painter kTips("tip calculator", tipsArtwork);

} // namespace
