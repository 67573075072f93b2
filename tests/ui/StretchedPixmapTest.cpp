// Pictures stretched with fixed caps: the corners keep their size, the edges and the middle stretch, a cap
// of 0 stretches that direction whole, and a target smaller than its caps squeezes them without a gap.
#include "Common/Controls/StretchedPixmap.hpp"

#include <QImage>
#include <QtTest>

namespace vantro::ui::test {

namespace {

// A 10 x 6 point picture (20 x 12 pixels) in nine bands of 4, 12 and 4 pixels each way, each band its
// own colour, so every pixel drawn tells which band of the picture it came from.
QColor band(int column, int row) {
    return QColor(40 + 100 * column, 40 + 100 * row, 200);
}

QPixmap ninePatch() {
    QImage image(20, 12, QImage::Format_ARGB32);
    const int edges[] = {0, 4, 16, 20};
    const int rows[] = {0, 4, 8, 12};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            for (int x = edges[column]; x < edges[column + 1]; ++x) {
                for (int y = rows[row]; y < rows[row + 1]; ++y) {
                    image.setPixelColor(x, y, band(column, row));
                }
            }
        }
    }
    return QPixmap::fromImage(image);
}

// Draws at two pixels per point, as the screens are at scale 2, so picture pixels land on image pixels.
QImage drawn(const QRectF& target, double capLeft, double capTop) {
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(2, 2);
    drawStretchedPixmap(painter, target, ninePatch(), capLeft, capTop);
    return image;
}

struct Probe {
    int x;
    int y;
    int column; // band expected there, -1: nothing drawn
    int row;
};

} // namespace

class StretchedPixmapTest : public QObject {
    Q_OBJECT

private slots:
    void capsKeepTheirSize() {
        struct Case {
            const char* name;
            QRectF target;
            double capLeft;
            double capTop;
            std::vector<Probe> probes;
        };
        const Case cases[] = {
            // Target pixels 20..140 x 20..80; 2-point caps are 4 pixels wherever the target is.
            {"nine slices",
             {10, 10, 60, 30},
             2,
             2,
             {{20, 20, 0, 0},
              {23, 23, 0, 0},
              {24, 23, 1, 0},
              {80, 50, 1, 1},
              {135, 76, 1, 2},
              {136, 76, 2, 2},
              {139, 79, 2, 2},
              {140, 50, -1, -1}}},
            // No top cap: the picture's rows stretch with the height (4 pixels become 20).
            {"stretched whole down",
             {10, 10, 60, 30},
             2,
             0,
             {{80, 21, 1, 0}, {80, 39, 1, 0}, {80, 40, 1, 1}, {22, 78, 0, 2}, {137, 45, 2, 1}}},
            // 3 points wide: the two 2-point caps share it, 1.5 points each.
            {"narrower than the caps",
             {10, 10, 3, 30},
             2,
             2,
             {{20, 50, 0, 1}, {22, 50, 0, 1}, {23, 50, 2, 1}, {25, 50, 2, 1}, {26, 50, -1, -1}}},
            // Caps as wide as the picture keep a pixel to stretch: the middle is drawn, the corners too.
            {"caps as large as the picture",
             {10, 10, 60, 30},
             10,
             10,
             {{20, 20, 0, 0}, {139, 79, 2, 2}, {80, 21, 1, 0}, {80, 50, 1, 1}}},
        };
        for (const Case& c : cases) {
            const QImage image = drawn(c.target, c.capLeft, c.capTop);
            for (const Probe& probe : c.probes) {
                const QColor seen = image.pixelColor(probe.x, probe.y);
                const QColor expected =
                    probe.column < 0 ? QColor(Qt::transparent) : band(probe.column, probe.row);
                QVERIFY2(seen.rgba() == expected.rgba(),
                         qPrintable(QStringLiteral("%1 at (%2, %3): %4, expected %5")
                                        .arg(QLatin1String(c.name))
                                        .arg(probe.x)
                                        .arg(probe.y)
                                        .arg(seen.name(QColor::HexArgb), expected.name(QColor::HexArgb))));
            }
        }
    }

    void nothingForAMissingPicture() {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawStretchedPixmap(painter, QRectF(0, 0, 40, 40), QPixmap(), 4, 4);
        painter.end();
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::transparent));
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::StretchedPixmapTest)
#include "StretchedPixmapTest.moc"
