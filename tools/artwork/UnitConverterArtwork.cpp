// The unit converter's category bar ("bg_ucBt.png") and its six buttons ("bt_area.png" ... and the
// "_on" set of the current category): one flat pictogram per category in the upper part of the button;
// the screen writes the category's title under it.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

using artwork::canvas;
using artwork::save;

// Buttons are 53 x 54 points at twice the density; the pictogram sits in a 26-point square on top.
constexpr int kWidth = 106;
constexpr int kHeight = 108;
const QRectF kGlyphBox(27, 8, 52, 52);

const QColor kPlain(218, 222, 230);
const QColor kHighlight(255, 149, 0); // the theme's accent

using Glyph = std::function<void(QPainter&, const QColor&)>;

QPen stroke(const QColor& colour, double width = 4) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Area: a square with a diagonal hatch and a corner mark.
void area(QPainter& p, const QColor& c) {
    const QRectF square(kGlyphBox.left() + 6, kGlyphBox.top() + 6, 40, 40);
    p.save();
    p.setClipRect(square);
    p.setPen(stroke(QColor(c.red(), c.green(), c.blue(), 130), 2.5));
    for (double d = -40; d < 40; d += 9) {
        p.drawLine(QPointF(square.left() + d, square.bottom()),
                   QPointF(square.left() + d + 40, square.top()));
    }
    p.restore();
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawRect(square);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(square.right() - 12, square.top(), 12, 12));
}

// Length: a ruler with ticks of two lengths.
void length(QPainter& p, const QColor& c) {
    p.save();
    p.translate(kGlyphBox.center());
    p.rotate(-30);
    const QRectF ruler(-28, -10, 56, 20);
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(ruler, 3, 3);
    p.setPen(stroke(c, 3));
    for (int i = 1; i < 8; ++i) {
        const double x = ruler.left() + i * 7;
        p.drawLine(QPointF(x, ruler.top()), QPointF(x, ruler.top() + (i % 2 == 0 ? 10 : 6)));
    }
    p.restore();
}

// Pressure: a gauge with ticks along its upper arc and a needle.
void pressure(QPainter& p, const QColor& c) {
    const QPointF centre = kGlyphBox.center() + QPointF(0, 2);
    const double radius = 22;
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.setPen(stroke(c, 3));
    for (int i = 0; i <= 6; ++i) {
        const double angle = qDegreesToRadians(210.0 - i * 40.0);
        const QPointF direction(std::cos(angle), -std::sin(angle));
        p.drawLine(centre + direction * (radius - 8), centre + direction * (radius - 4));
    }
    const double needle = qDegreesToRadians(40.0);
    p.setPen(stroke(c, 4));
    p.drawLine(centre, centre + QPointF(std::cos(needle), -std::sin(needle)) * (radius - 6));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, 5, 5);
}

// Temperature: a thermometer, its bulb and lower tube filled.
void temperature(QPainter& p, const QColor& c) {
    const double x = kGlyphBox.center().x() - 4;
    const QPointF bulb(x, kGlyphBox.bottom() - 10);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(x - 7, kGlyphBox.top() + 1, 14, 40), 7, 7);
    QPainterPath ball;
    ball.addEllipse(bulb, 11, 11);
    outline = outline.united(ball);
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(bulb, 6, 6);
    p.drawRoundedRect(QRectF(x - 2.5, kGlyphBox.top() + 16, 5, 30), 2.5, 2.5);
    p.setPen(stroke(c, 3));
    for (int i = 0; i < 4; ++i) {
        const double y = kGlyphBox.top() + 8 + i * 8;
        p.drawLine(QPointF(x + 13, y), QPointF(x + (i % 2 == 0 ? 22 : 18), y));
    }
}

// Volume: a beaker with a spout, graduations and liquid in its lower half.
void volume(QPainter& p, const QColor& c) {
    const QRectF glass(kGlyphBox.left() + 9, kGlyphBox.top() + 4, 34, 44);
    QPainterPath body;
    body.moveTo(glass.left() - 5, glass.top());
    body.lineTo(glass.left(), glass.top() + 5);
    body.lineTo(glass.left(), glass.bottom() - 4);
    body.quadTo(glass.left(), glass.bottom(), glass.left() + 4, glass.bottom());
    body.lineTo(glass.right() - 4, glass.bottom());
    body.quadTo(glass.right(), glass.bottom(), glass.right(), glass.bottom() - 4);
    body.lineTo(glass.right(), glass.top());
    p.save();
    p.setClipRect(QRectF(glass.left(), glass.top() + 22, glass.width(), glass.height()));
    p.fillPath(body, QColor(c.red(), c.green(), c.blue(), 150));
    p.restore();
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setPen(stroke(c, 3));
    for (int i = 0; i < 3; ++i) {
        const double y = glass.top() + 12 + i * 10;
        p.drawLine(QPointF(glass.right() - 12, y), QPointF(glass.right() - 4, y));
    }
}

// Weight: a weight with a ring handle, wider at its foot.
void weight(QPainter& p, const QColor& c) {
    const double cx = kGlyphBox.center().x();
    const double top = kGlyphBox.top() + 16;
    const double bottom = kGlyphBox.bottom() - 4;
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx, top - 6), 7, 7);
    QPainterPath body;
    body.moveTo(cx - 14, top);
    body.lineTo(cx + 14, top);
    body.lineTo(cx + 22, bottom);
    body.lineTo(cx - 22, bottom);
    body.closeSubpath();
    p.setPen(stroke(c, 3));
    p.setBrush(c);
    p.drawPath(body);
}

void button(const QString& name, const Glyph& glyph, bool on) {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (on) {
        // The current category: a tinted tile with a rim, the pictogram in the highlight colour.
        QPainterPath tile;
        tile.addRoundedRect(QRectF(4, 4, kWidth - 8, kHeight - 8), 14, 14);
        p.fillPath(tile, QColor(255, 149, 0, 44));
        p.setPen(QPen(QColor(255, 149, 0, 170), 2));
        p.drawPath(tile);
    }
    glyph(p, on ? kHighlight : kPlain);
    p.end();
    save(image, name);
}

// 320 x 54 points: a dark bar, lighter at the top, with a rim line and faint dividers between the buttons.
void bar() {
    QImage image = canvas(640, kHeight);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, kHeight);
    shade.setColorAt(0, QColor(52, 56, 66));
    shade.setColorAt(1, QColor(20, 22, 26));
    p.fillRect(image.rect(), shade);
    p.fillRect(QRect(0, 0, 640, 2), QColor(6, 7, 9));
    p.fillRect(QRect(0, 2, 640, 2), QColor(255, 255, 255, 36));
    for (int i = 1; i < 6; ++i) {
        const int x = 640 * i / 6;
        p.fillRect(QRect(x - 1, 20, 1, kHeight - 40), QColor(0, 0, 0, 120));
        p.fillRect(QRect(x, 20, 1, kHeight - 40), QColor(255, 255, 255, 22));
    }
    p.end();
    save(image, QStringLiteral("bg_ucBt.png"));
}

const artwork::Painter kUnitConverter("unit converter", [] {
    bar();
    const std::pair<const char*, Glyph> glyphs[] = {
        {"area", area},     {"length", length}, {"pressure", pressure}, {"temperature", temperature},
        {"volume", volume}, {"weight", weight},
    };
    for (const auto& [name, glyph] : glyphs) {
        button(QStringLiteral("bt_%1.png").arg(QLatin1String(name)), glyph, false);
        button(QStringLiteral("bt_%1_on.png").arg(QLatin1String(name)), glyph, true);
    }
});

} // namespace
