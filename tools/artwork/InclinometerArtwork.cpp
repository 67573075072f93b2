// The inclinometer's pictures: the two faces' backgrounds, the vial and the circular grid, the two
// bubbles, the calibration pages' backgrounds and the buttons. Twice the density of the 320 x 480 screen.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

using artwork::canvas;
using artwork::save;

// Fills a 640 x 960 canvas with a vertical gradient from top to bottom and saves it under name;
// grid adds faint squared paper over the gradient.
void background(const QString& name, QColor top, QColor bottom, bool grid) {
    QImage image = canvas(640, 960);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, 960);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.fillRect(image.rect(), shade);
    if (grid) {
        p.setPen(QPen(QColor(255, 255, 255, 14), 2));
        // The bounds are inclusive, so the grid gets 17 vertical lines (0 to 640) and 25
        // horizontal ones (0 to 960), the last on each axis lying on the canvas edge.
        for (int x = 0; x <= 640; x += 40) {
            p.drawLine(x, 0, x, 960);
        }
        for (int y = 0; y <= 960; y += 40) {
            p.drawLine(0, y, 640, y);
        }
    }
    p.end();
    save(image, name);
}

// Draws a round bubble of size x size pixels, lit from the upper left and rimmed in translucent
// white.
void bubble(const QString& name, int size, QColor colour) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits up and to the left of the middle; for size 72 it is at (27.36,
    // 24.48) with radius 44.64, so the brightest spot falls off-centre like a highlight.
    QRadialGradient glow(size * 0.38, size * 0.34, size * 0.62);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(0.7, colour);
    glow.setColorAt(1, colour.darker(140));
    p.setBrush(glow);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    // Inset by 3 on each side so the 2-pixel rim stays inside the canvas; for size 72 the circle
    // spans 3 to 69.
    p.drawEllipse(QRectF(3, 3, size - 6, size - 6));
    p.end();
    save(image, name);
}

void vial() {
    // A tall glass tube: the bubble moves along the portrait y axis, 94 points either way.
    QImage image = canvas(96, 480);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tube;
    // The corner radius equals half the tube's width, so both ends are full semicircles.
    tube.addRoundedRect(QRectF(8, 4, 80, 472), 40, 40);
    // The gradient runs across the tube rather than along it, darker at both sides and lighter in
    // the middle, to give it a rounded look.
    QLinearGradient glass(8, 0, 88, 0);
    glass.setColorAt(0, QColor(150, 220, 90, 230));
    glass.setColorAt(0.5, QColor(205, 245, 140, 230));
    glass.setColorAt(1, QColor(120, 190, 70, 230));
    p.fillPath(tube, glass);
    p.setPen(QPen(QColor(255, 255, 255, 180), 3));
    p.drawPath(tube);
    // The level marks either side of the centre.
    p.setPen(QPen(QColor(30, 40, 30), 4));
    // 240 is the middle of the 480-pixel canvas, so the marks sit 44 pixels above and below the
    // centre.
    p.drawLine(QPointF(12, 240 - 44), QPointF(84, 240 - 44));
    p.drawLine(QPointF(12, 240 + 44), QPointF(84, 240 + 44));
    p.end();
    save(image, QStringLiteral("bubble_bar.png"));
}

void surfaceGrid() {
    // The circular level: radius 110 points for the bubble's centre, rings every 10 degrees of zoom.
    QImage image = canvas(520, 520);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(260, 260);
    QRadialGradient glass(c, 256);
    glass.setColorAt(0, QColor(205, 245, 140, 235));
    glass.setColorAt(1, QColor(120, 190, 70, 235));
    p.setBrush(glass);
    p.setPen(QPen(QColor(255, 255, 255, 190), 4));
    // With the 4-pixel pen the disc reaches radius 256, matching the gradient and staying inside
    // the 260-pixel half-width.
    p.drawEllipse(c, 254, 254);
    // Cleared so the rings that follow draw as outlines and do not paint over the glass.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 40, 30, 150), 2));
    for (int r : {60, 120, 180}) {
        p.drawEllipse(c, r, r);
    }
    p.drawLine(QPointF(10, 260), QPointF(510, 260));
    p.drawLine(QPointF(260, 10), QPointF(260, 510));
    p.setPen(QPen(QColor(30, 40, 30), 4));
    // The heavier centre ring marks where the bubble sits when level.
    p.drawEllipse(c, 40, 40);
    p.end();
    save(image, QStringLiteral("surface_grid.png"));
}

// Draws a w x h rounded button with a vertical gradient; the 2-pixel inset keeps the rim inside
// the canvas.
void button(const QString& name, QColor top, QColor bottom, int w, int h) {
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, h);
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    p.setBrush(face);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 16, 16);
    p.end();
    save(image, name);
}

void backButton() {
    QImage image = canvas(152, 68);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The point sits at y 34, half of the 68-pixel height; the right corners are rounded by 8
    // through quadratic curves.
    shape.moveTo(4, 34);
    shape.lineTo(30, 4);
    shape.lineTo(140, 4);
    shape.quadTo(148, 4, 148, 12);
    shape.lineTo(148, 56);
    shape.quadTo(148, 64, 140, 64);
    shape.lineTo(30, 64);
    // Closing runs from (30, 64) back to the point, completing the lower slanted edge.
    shape.closeSubpath();
    p.fillPath(shape, QColor(72, 78, 92));
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.drawPath(shape);
    p.end();
    save(image, QStringLiteral("bt_back.png"));
}

void inclinometerArtwork() {
    background(QStringLiteral("bg_Inclinometer_surface.png"), QColor(28, 32, 40), QColor(10, 12, 16), true);
    background(QStringLiteral("bg_Inclinometer_bubble.png"), QColor(28, 32, 40), QColor(10, 12, 16), true);
    background(QStringLiteral("bg_Inclinometer_surface_cal.png"), QColor(36, 40, 52), QColor(18, 20, 26),
               false);
    background(QStringLiteral("bg_Inclinometer_bubble_cal.png"), QColor(36, 40, 52), QColor(18, 20, 26),
               false);
    bubble(QStringLiteral("bubble_circle.png"), 72, QColor(250, 250, 235));
    bubble(QStringLiteral("surface_circle.png"), 64, QColor(250, 250, 235));
    vial();
    surfaceGrid();
    button(QStringLiteral("bt_inclinometer.png"), QColor(84, 90, 104), QColor(52, 56, 66), 96, 88);
    button(QStringLiteral("bt_zentrix.png"), QColor(255, 159, 10), QColor(214, 120, 0), 96, 88);
    button(QStringLiteral("bt_input.png"), QColor(10, 132, 255), QColor(0, 92, 210), 296, 88);
    backButton();
}

// Hands the whole set to artwork::Painter under the name "inclinometer".
const artwork::Painter kInclinometer("inclinometer", inclinometerArtwork);

} // namespace
