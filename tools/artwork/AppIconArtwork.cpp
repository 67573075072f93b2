// The application's own icon for desktops: one drawing, saved as SVG (scalable) and as 48, 128 and
// 256 pixel PNGs, into resources/desktop/icons/ beside the pictures folder.
#include "Artwork.hpp"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

namespace {

constexpr const char* kIconName = "app.vantro.Lite";

// Drawn on a 256 x 256 canvas: a blue tile holding a 2 x 2 grid of the launcher's tool tiles.
void paintIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 54, 54);
    QLinearGradient face(0, 8, 0, 248);
    face.setColorAt(0, QColor(10, 132, 255));
    face.setColorAt(1, QColor(0, 88, 208));
    p.fillPath(tile, face);

    const QColor tools[] = {QColor(255, 159, 10), QColor(48, 209, 88), QColor(255, 69, 58),
                            QColor(191, 90, 242)};
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(44 + (i % 2) * 90, 44 + (i / 2) * 90, 78, 78);
        QPainterPath small;
        small.addRoundedRect(cell, 18, 18);
        p.fillPath(small, Qt::white);
        QPainterPath inner;
        inner.addRoundedRect(cell.adjusted(10, 10, -10, -10), 11, 11);
        p.fillPath(inner, tools[i]);
    }
    // Small white glyphs: a calendar, an equals sign, a level's bubble, a percent sign.
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(66, 62), QPointF(66, 72));
    p.drawLine(QPointF(100, 62), QPointF(100, 72));
    p.drawLine(QPointF(62, 88), QPointF(104, 88));
    p.drawLine(QPointF(154, 74), QPointF(190, 74));
    p.drawLine(QPointF(154, 92), QPointF(190, 92));
    p.drawLine(QPointF(62, 172), QPointF(104, 172));
    p.drawEllipse(QPointF(83, 172), 8, 8);
    p.drawLine(QPointF(156, 194), QPointF(188, 150));
    p.drawEllipse(QPointF(158, 156), 5, 5);
    p.drawEllipse(QPointF(186, 188), 5, 5);
}

void appIcon() {
    const QString folder = artwork::outputFolder() + QStringLiteral("/../desktop/icons");
    QDir().mkpath(folder);
    {
        QSvgGenerator svg;
        svg.setFileName(folder + QLatin1Char('/') + QLatin1String(kIconName) + QStringLiteral(".svg"));
        svg.setSize(QSize(256, 256));
        svg.setViewBox(QRect(0, 0, 256, 256));
        svg.setTitle(QStringLiteral("Vantro Lite"));
        QPainter p(&svg);
        paintIcon(p);
    }
    for (const int size : {48, 128, 256}) {
        QImage image = artwork::canvas(size, size);
        QPainter p(&image);
        p.scale(size / 256.0, size / 256.0);
        paintIcon(p);
        p.end();
        artwork::save(image, QStringLiteral("../desktop/icons/%1-%2.png").arg(QLatin1String(kIconName)).arg(size));
    }
}

const artwork::Painter kAppIcon("application icon", appIcon);

} // namespace
