// The date calculator's pictures: the four tab pictures (white shapes, tinted by the tab bar), the sun and
// moon over the direction slider of the Lunar page, the page's background and the result plate (the strip
// under the date picker is the converters' picker frame piece). Drawn at twice the point size.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kWhite(255, 255, 255);

// A calendar leaf: rounded sheet, a header band and two rings; what goes on the sheet is up to the caller.
QPainterPath leaf(const QRectF& r) {
    QPainterPath sheet;
    sheet.addRoundedRect(r, 5, 5);
    QPainterPath header;
    header.addRect(QRectF(r.left(), r.top() + 10, r.width(), 3));
    return sheet.subtracted(header);
}

void rings(QPainter& p, const QRectF& r) {
    p.setBrush(kWhite);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.25 - 2.5, r.top() - 5, 5, 10), 2.5, 2.5);
    p.drawRoundedRect(QRectF(r.right() - r.width() * 0.25 - 2.5, r.top() - 5, 5, 10), 2.5, 2.5);
}

void tabCanvas(QPainter& p, QImage& image) {
    image = artwork::canvas(60, 60);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
}

QPainterPath crescent(const QPointF& centre, double radius, double bite) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath cut;
    cut.addEllipse(QPointF(centre.x() + radius * bite, centre.y() - radius * 0.45), radius * 0.9,
                   radius * 0.9);
    return disc.subtracted(cut);
}

void between() {
    QImage image;
    QPainter p;
    tabCanvas(p, image);
    const QRectF left(4, 14, 22, 24);
    const QRectF right(34, 22, 22, 24);
    p.fillPath(leaf(left), kWhite);
    p.fillPath(leaf(right), kWhite);
    rings(p, left);
    rings(p, right);
    // The span between them: a double-headed arrow below.
    QPen pen(kWhite, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(10, 53), QPointF(50, 53));
    p.drawPolyline(QPolygonF({QPointF(16, 47), QPointF(10, 53), QPointF(16, 59)}));
    p.drawPolyline(QPolygonF({QPointF(44, 47), QPointF(50, 53), QPointF(44, 59)}));
    p.end();
    artwork::save(image, QStringLiteral("tabbar_between.png"));
}

void adding() {
    QImage image;
    QPainter p;
    tabCanvas(p, image);
    const QRectF sheet(4, 12, 36, 40);
    QPainterPath page = leaf(sheet);
    QPainterPath plusHole;
    plusHole.addEllipse(QPointF(44, 42), 16, 16);
    p.fillPath(page.subtracted(plusHole), kWhite);
    rings(p, sheet);
    p.setPen(QPen(kWhite, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44, 31), QPointF(44, 53));
    p.drawLine(QPointF(33, 42), QPointF(55, 42));
    p.end();
    artwork::save(image, QStringLiteral("tabbar_add.png"));
}

void day() {
    QImage image;
    QPainter p;
    tabCanvas(p, image);
    const QRectF sheet(8, 10, 44, 44);
    QPainterPath page = leaf(sheet);
    // A week grid with one day cut out and filled back as a solid mark.
    QPainterPath cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            cells.addRect(QRectF(13 + column * 9.5, 27 + row * 8.5, 6, 5.5));
        }
    }
    p.fillPath(page.subtracted(cells), kWhite);
    p.setBrush(kWhite);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(13 + 2 * 9.5 - 1, 27 + 8.5 - 1, 8, 7.5));
    rings(p, sheet);
    p.end();
    artwork::save(image, QStringLiteral("tabbar_day.png"));
}

void lunar() {
    QImage image;
    QPainter p;
    tabCanvas(p, image);
    p.fillPath(crescent(QPointF(27, 32), 22, 0.55), kWhite);
    // A small four-pointed star in the moon's bay.
    QPainterPath star;
    const QPointF c(46, 14);
    star.moveTo(c.x(), c.y() - 8);
    star.quadTo(c, QPointF(c.x() + 8, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() + 8));
    star.quadTo(c, QPointF(c.x() - 8, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() - 8));
    p.fillPath(star, kWhite);
    p.end();
    artwork::save(image, QStringLiteral("tabbar_lunar.png"));
}

// Over the 178 x 44 point strip: a sun where the knob rests for solar to lunar (left edge 10) and a moon
// where it rests for lunar to solar (left edge 95); the knob is 73 points wide.
void sliderLabels() {
    QImage image = artwork::canvas(356, 88);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(255, 255, 255, 235);
    const QPointF sun(2 * (10 + 36.5), 44);
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(sun, 11, 11);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * M_PI / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        p.drawLine(sun + direction * 17, sun + direction * 25);
    }
    p.setPen(Qt::NoPen);
    p.fillPath(crescent(QPointF(2 * (95 + 36.5), 44), 21, 0.6), ink);
    p.end();
    artwork::save(image, QStringLiteral("icon_S_M.png"));
}

// 320 x 187 points behind the heading, the input rows and the result plate: the calculators' slate, with
// a faint squared-paper grid.
void pageBackground() {
    QImage image = artwork::canvas(640, 374);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, 374);
    fill.setColorAt(0, QColor(46, 52, 68));
    fill.setColorAt(1, QColor(22, 24, 32));
    p.fillRect(image.rect(), fill);
    p.setPen(QPen(QColor(255, 255, 255, 10), 2));
    for (int x = 0; x < 640; x += 40) {
        p.drawLine(x, 0, x, 374);
    }
    for (int y = 0; y < 374; y += 40) {
        p.drawLine(0, y, 640, y);
    }
    p.end();
    artwork::save(image, QStringLiteral("bg_dateCalculator.png"));
}

// The result plate, stretchable (caps of 10 points): dark glass with a light rim and a sheen on its upper
// half.
void resultPlate() {
    QImage image = artwork::canvas(120, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(1, 1, 118, 78), 16, 16);
    QLinearGradient glass(0, 0, 0, 80);
    glass.setColorAt(0, QColor(40, 44, 54));
    glass.setColorAt(1, QColor(6, 7, 10));
    p.fillPath(plate, glass);
    p.save();
    p.setClipPath(plate);
    p.fillRect(QRectF(0, 0, 120, 38), QColor(255, 255, 255, 12));
    p.restore();
    p.setPen(QPen(QColor(96, 102, 118), 2));
    p.drawPath(plate);
    p.end();
    artwork::save(image, QStringLiteral("bg_dateCalculator_down.png"));
}

const artwork::Painter kDateCalcArtwork("date calculator", [] {
    pageBackground();
    resultPlate();
    between();
    adding();
    day();
    lunar();
    sliderLabels();
});

} // namespace
