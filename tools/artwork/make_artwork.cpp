// Paints the application's pictures: launcher icons, keypad keys and background, the store button and
// the external-link mark, the holiday list's year bar, slot, moon and check mark, and the current-field
// arrows. Flat colours, white glyphs, one rounded-square shape for every icon.
//
//   vantro-artwork OUTPUT_DIR
#include "Artwork.hpp"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

using artwork::canvas;
using artwork::font;
using artwork::save;

// ---- launcher icons (120 x 120: 60 points at twice the density) ----

using Glyph = std::function<void(QPainter&)>;

// Paints one 120-pixel launcher icon: a rounded square inset by 2 with a radius of 26, filled with
// the colour and lightened on its upper half. Before calling the glyph it sets a white 7-pixel
// round pen and no brush, so glyphs that only stroke inherit that look.
void icon(const QString& name, QColor colour, const Glyph& glyph) {
    QImage image = canvas(120, 120);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(2, 2, 116, 116), 26, 26);
    p.fillPath(shape, colour);
    // A lighter upper half gives the flat tile a little depth.
    p.save();
    // The clip keeps the light band inside the rounded corners. The restore that follows drops the
    // clip again, so the glyph is not clipped.
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 0, 120, 60), QColor(255, 255, 255, 22));
    p.restore();
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    glyph(p);
    p.end();
    save(image, name);
}

// Writes white text centred in r. The save and restore keep the font and pen change from reaching
// the glyph's later strokes.
void text(QPainter& p, const QRectF& r, const QString& s, double size) {
    p.save();
    p.setPen(Qt::white);
    p.setFont(font(size));
    p.drawText(r, Qt::AlignCenter, s);
    p.restore();
}

// Draws the calendar outline shared by two icons. It uses a 6-pixel pen, one thinner than the
// icon's own, with a header line at y 50. Two binder rings at x 44 and 76 cross the frame's top
// edge at y 34. Restoring brings back the 7-pixel pen.
void calendarFrame(QPainter& p) {
    p.save();
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(QRectF(28, 34, 64, 56), 8, 8);
    p.drawLine(QPointF(28, 50), QPointF(92, 50));
    p.drawLine(QPointF(44, 26), QPointF(44, 38));
    p.drawLine(QPointF(76, 26), QPointF(76, 38));
    p.restore();
}

void icons() {
    icon(QStringLiteral("icon_currency.png"), QColor(35, 160, 96), [](QPainter& p) {
        p.drawEllipse(QRectF(26, 26, 68, 68));
        text(p, QRectF(26, 26, 68, 68), QStringLiteral("$"), 46);
    });
    icon(QStringLiteral("icon_dday.png"), QColor(236, 94, 72), [](QPainter& p) {
        calendarFrame(p);
        // The countdown text fills the body under the header line, from y 50 to y 90.
        text(p, QRectF(28, 50, 64, 40), QStringLiteral("D-7"), 22);
    });
    icon(QStringLiteral("icon_datecalc.png"), QColor(64, 120, 220), [](QPainter& p) {
        calendarFrame(p);
        // The plus is centred at (60, 70), which is the middle of the body below the header.
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(60, 58), QPointF(60, 82));
        p.drawLine(QPointF(48, 70), QPointF(72, 70));
    });
    icon(QStringLiteral("icon_holiday.png"), QColor(214, 64, 98), [](QPainter& p) {
        QPainterPath star;
        // Builds a five-pointed star from ten vertices that alternate between radius 36 and radius
        // 15, 36 degrees apart, starting straight up. Vertex 0 is (60, 27), since the centre sits
        // at y 63.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 36 : 15;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(60 + r * std::cos(a), 63 + r * std::sin(a));
            // The first vertex starts the path and the rest extend it.
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        // fillPath ignores the pen, so the star is solid white with no outline.
        p.fillPath(star, Qt::white);
    });
    icon(QStringLiteral("icon_loan.png"), QColor(92, 84, 200), [](QPainter& p) {
        QPainterPath house;
        house.moveTo(24, 60);
        house.lineTo(60, 28);
        house.lineTo(96, 60);
        p.drawPath(house);
        // The roof path is never closed, so drawing it with no brush strokes only its two slopes.
        // The body rectangle below runs from y 56 to 92.
        p.drawRect(QRectF(36, 56, 48, 36));
        text(p, QRectF(36, 56, 48, 36), QStringLiteral("%"), 26);
    });
    icon(QStringLiteral("icon_period.png"), QColor(232, 96, 160), [](QPainter& p) {
        QPainterPath heart;
        heart.moveTo(60, 92);
        // Two cubic lobes meet at the notch (60, 46), and both end at the tip (60, 92).
        heart.cubicTo(20, 66, 22, 32, 44, 32);
        heart.cubicTo(54, 32, 60, 40, 60, 46);
        heart.cubicTo(60, 40, 66, 32, 76, 32);
        heart.cubicTo(98, 32, 100, 66, 60, 92);
        p.fillPath(heart, Qt::white);
    });
    icon(QStringLiteral("icon_tips.png"), QColor(245, 160, 30), [](QPainter& p) {
        p.drawRoundedRect(QRectF(30, 24, 60, 74), 6, 6);
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(42, 42), QPointF(78, 42));
        p.drawLine(QPointF(42, 56), QPointF(66, 56));
        text(p, QRectF(30, 62, 60, 34), QStringLiteral("15%"), 20);
    });
    icon(QStringLiteral("icon_unit.png"), QColor(30, 160, 180), [](QPainter& p) {
        p.save();
        p.translate(60, 60);
        // The ruler tilts up to the right. Ticks sit every 11 pixels from -33 to 33. Even i gives
        // a long tick down to the centre line and odd i a short one. Because C++ gives -3 % 2 ==
        // -1, negative odd indices also count as short.
        p.rotate(-35);
        p.drawRoundedRect(QRectF(-44, -14, 88, 28), 4, 4);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        for (int i = -3; i <= 3; ++i) {
            p.drawLine(QPointF(i * 11, -14), QPointF(i * 11, i % 2 == 0 ? 0 : -5));
        }
        p.restore();
    });
    icon(QStringLiteral("icon_pricegrab.png"), QColor(120, 170, 50), [](QPainter& p) {
        QPainterPath tag;
        tag.moveTo(30, 56);
        tag.lineTo(58, 28);
        tag.lineTo(92, 28);
        tag.lineTo(92, 62);
        tag.lineTo(64, 90);
        tag.closeSubpath();
        p.drawPath(tag);
        // The tag's hole is filled white. The brush is then cleared again so later strokes stay
        // hollow.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(79, 41), 4, 4);
        p.setBrush(Qt::NoBrush);
        text(p, QRectF(40, 44, 40, 36), QStringLiteral("¢"), 30);
    });
    icon(QStringLiteral("icon_inclinometer.png"), QColor(110, 118, 132), [](QPainter& p) {
        p.drawLine(QPointF(22, 90), QPointF(98, 90));
        p.drawLine(QPointF(22, 90), QPointF(90, 40));
        // Qt takes arc angles in sixteenths of a degree. The arc is centred on the angle's vertex
        // (22, 90) with radius 30 and spans 0 to 36 degrees. That is about the slope of the line
        // to (90, 40): 50 up over 68 across.
        p.drawArc(QRectF(-8, 60, 60, 60), 0, 36 * 16);
        text(p, QRectF(54, 58, 44, 30), QStringLiteral("°"), 30);
    });
    icon(QStringLiteral("icon_fulledition.png"), QColor(200, 150, 40), [](QPainter& p) {
        // The text rectangle spans the icon's full width, so "PRO" is centred horizontally.
        text(p, QRectF(0, 28, 120, 40), QStringLiteral("PRO"), 34);
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 80), QPointF(88, 80));
    });
    icon(QStringLiteral("icon_moreapps.png"), QColor(60, 66, 78), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Four 26-pixel tiles at 30 and 64 leave an 8-pixel gap. Together they span 30 to 90,
        // centred on 60.
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                p.drawRoundedRect(QRectF(30 + 34 * i, 30 + 34 * j, 26, 26), 6, 6);
            }
        }
    });
}

// ---- keypad (twice the density: keys 118 x 104, background 640 x 322) ----

enum class KeyKind { Digit, Function, Clear, Done, None };

// Paints one 118 x 104-pixel keypad key, with the face colour picked by kind. A key of kind None
// returns early as a recess. Any other key gets a shadow 4 pixels lower, then the face, then the
// glyph if one is given.
void key(const QString& name, KeyKind kind, const std::function<void(QPainter&, const QRectF&)>& glyph) {
    QImage image = canvas(118, 104);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The None case leaves face unset. That path returns before face is used.
    QColor face;
    switch (kind) {
    case KeyKind::Digit:
        face = QColor(250, 251, 253);
        break;
    case KeyKind::Function:
        face = QColor(196, 203, 214);
        break;
    case KeyKind::Clear:
        face = QColor(255, 149, 0);
        break;
    case KeyKind::Done:
        face = QColor(0, 122, 255);
        break;
    case KeyKind::None:
        break;
    }
    // The face spans y 2 to 98, so the shadow shifted by 4 ends at 102, inside the 104-pixel
    // image.
    const QRectF body(3, 2, 112, 96);
    if (kind == KeyKind::None) {
        // An unused key is an empty slot in the keypad's surface, not a key: a faint recess with no
        // face and no shadow, so the eye skips it.
        p.setPen(QPen(QColor(255, 255, 255, 18), 2));
        p.setBrush(QColor(0, 0, 0, 34));
        p.drawRoundedRect(body.adjusted(1, 1, -1, -1), 14, 14);
        p.end();
        save(image, name);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(body.translated(0, 4), 14, 14);
    p.setBrush(face);
    p.drawRoundedRect(body, 14, 14);
    // An empty function skips the glyph. The Done key and the unused key pass one.
    if (glyph) {
        glyph(p, body);
    }
    p.end();
    save(image, name);
}

// Unlike text, this helper does not save and restore the painter. The pen and font stay changed,
// and nothing is drawn after the glyph.
void keyText(QPainter& p, const QRectF& r, const QString& s, double size, QColor colour) {
    p.setPen(colour);
    p.setFont(font(size));
    p.drawText(r, Qt::AlignCenter, s);
}

// Saves the keypad's background first: a flat fill with a 2-pixel dark line and a 2-pixel light
// line on top. It then saves each key image.
void keypad() {
    {
        QImage image = canvas(640, 322);
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(44, 48, 56));
        p.fillRect(QRect(0, 0, 640, 2), QColor(20, 22, 26));
        p.fillRect(QRect(0, 2, 640, 2), QColor(70, 76, 88));
        p.end();
        save(image, QStringLiteral("bg_num.png"));
    }
    const QColor ink(28, 32, 40);
    // Writes num_0.png through num_9.png. Each lambda captures its own digit by value.
    for (int d = 0; d <= 9; ++d) {
        key(QStringLiteral("num_%1.png").arg(d), KeyKind::Digit,
            [d, ink](QPainter& p, const QRectF& r) { keyText(p, r, QString::number(d), 50, ink); });
    }
    // The decimal-point key's file name is "num_." followed by ".png". Its dot sits 14 pixels
    // below the key's centre.
    key(QStringLiteral("num_..png"), KeyKind::Digit, [ink](QPainter& p, const QRectF& r) {
        p.setBrush(ink);
        p.drawEllipse(QPointF(r.center().x(), r.center().y() + 14), 7, 7);
    });
    key(QStringLiteral("num_,.png"), KeyKind::Digit, [ink](QPainter& p, const QRectF& r) {
        // The comma glyph sits low in its font, so the text box is raised by 6 pixels.
        keyText(p, r.translated(0, -6), QStringLiteral(","), 56, ink);
    });
    key(QStringLiteral("num_,_arabic.png"), KeyKind::Digit,
        [ink](QPainter& p, const QRectF& r) { keyText(p, r, QString(QChar(0x066B)), 56, ink); });
    // The backspace key is a left-pointing outline with its point 34 pixels left of the centre. An
    // X sits right of the centre, inside the wider part.
    key(QStringLiteral("num_B.png"), KeyKind::Function, [ink](QPainter& p, const QRectF& r) {
        const QPointF c = r.center();
        QPainterPath arrow;
        arrow.moveTo(c.x() - 34, c.y());
        arrow.lineTo(c.x() - 16, c.y() - 20);
        arrow.lineTo(c.x() + 30, c.y() - 20);
        arrow.lineTo(c.x() + 30, c.y() + 20);
        arrow.lineTo(c.x() - 16, c.y() + 20);
        arrow.closeSubpath();
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
        p.drawLine(c + QPointF(-4, -9), c + QPointF(14, 9));
        p.drawLine(c + QPointF(14, -9), c + QPointF(-4, 9));
    });
    key(QStringLiteral("num_C.png"), KeyKind::Function,
        [ink](QPainter& p, const QRectF& r) { keyText(p, r, QStringLiteral("C"), 46, ink); });
    key(QStringLiteral("num_P.png"), KeyKind::Function,
        [ink](QPainter& p, const QRectF& r) { keyText(p, r, QStringLiteral("±"), 50, ink); });
    key(QStringLiteral("num_AllClear.png"), KeyKind::Clear,
        [](QPainter& p, const QRectF& r) { keyText(p, r, QStringLiteral("AC"), 40, Qt::white); });
    key(QStringLiteral("num_update.png"), KeyKind::Done, [](QPainter& p, const QRectF& r) {
        const QPointF c = r.center();
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF ring(c.x() - 22, c.y() - 22, 44, 44);
        // The arc starts at 40 degrees and sweeps 250 degrees counter-clockwise. The arrowhead's
        // tip is computed at that same 40-degree start, about (c.x + 16.9, c.y − 14.1), so the
        // head sits on the arc's end.
        p.drawArc(ring, 40 * 16, 250 * 16);
        QPainterPath head;
        const QPointF tip(c.x() + 22 * std::cos(qDegreesToRadians(40.0)),
                          c.y() - 22 * std::sin(qDegreesToRadians(40.0)));
        head.moveTo(tip + QPointF(-14, -6));
        head.lineTo(tip + QPointF(4, -12));
        head.lineTo(tip + QPointF(4, 8));
        head.closeSubpath();
        p.fillPath(head, Qt::white);
    });
    // The keypad draws "Done" over its key in the user's language.
    key(QStringLiteral("num_Done.png"), KeyKind::Done, {});
    // Writes the image for an unused slot.
    key(QStringLiteral("num_none.png"), KeyKind::None, {});
}

// ---- store button and small marks ----

void storeButton() {
    // The store button is 320 x 50 pixels. A 1-pixel light rim runs across its top.
    QImage image = canvas(320, 50);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(image.rect(), QColor(22, 24, 30));
    p.fillRect(QRect(0, 0, 320, 1), QColor(60, 64, 74));
    QPainterPath badge;
    badge.addRoundedRect(QRectF(10, 8, 34, 34), 8, 8);
    p.fillPath(badge, QColor(200, 150, 40));
    p.setPen(Qt::white);
    p.setFont(font(12));
    p.drawText(QRectF(10, 8, 34, 34), Qt::AlignCenter, QStringLiteral("PRO"));
    p.setFont(font(15));
    p.drawText(QRectF(54, 7, 200, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vantro Full Edition"));
    // The store button draws its line under the name and the pill's "GET" in the user's language.
    QPainterPath pill;
    // Only the pill's fill is drawn here. It spans x 246 to 310, leaving 10 pixels on the right.
    pill.addRoundedRect(QRectF(246, 12, 64, 26), 13, 13);
    p.fillPath(pill, QColor(0, 122, 255));
    p.end();
    save(image, QStringLiteral("bt_MRV.png"));
}

// Draws a box open at its top-right corner. The path runs from (20, 8) round to (36, 24), and an
// arrow leaves through the gap to (38, 6), with two strokes forming its head.
void externalMark() {
    QImage image = canvas(44, 44);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 122, 255);
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath box;
    box.moveTo(20, 8);
    box.lineTo(10, 8);
    box.quadTo(6, 8, 6, 12);
    box.lineTo(6, 34);
    box.quadTo(6, 38, 10, 38);
    box.lineTo(32, 38);
    box.quadTo(36, 38, 36, 34);
    box.lineTo(36, 24);
    p.drawPath(box);
    p.drawLine(QPointF(20, 24), QPointF(38, 6));
    p.drawLine(QPointF(26, 6), QPointF(38, 6));
    p.drawLine(QPointF(38, 6), QPointF(38, 18));
    p.end();
    save(image, QStringLiteral("icon_external.png"));
}

// ---- holiday list: year bar, centre slot, moon and check mark ----

void holidayArtwork() {
    {
        // The year bar has a gradient body, a 2-pixel light top rim and a 2-pixel dark line on
        // rows 86 and 87.
        QImage image = canvas(640, 88);
        QPainter p(&image);
        QLinearGradient fill(0, 0, 0, 88);
        fill.setColorAt(0, QColor(62, 68, 80));
        fill.setColorAt(1, QColor(30, 33, 40));
        p.fillRect(image.rect(), fill);
        p.fillRect(QRect(0, 0, 640, 2), QColor(96, 102, 116));
        p.fillRect(QRect(0, 86, 640, 2), QColor(12, 13, 16));
        p.end();
        save(image, QStringLiteral("bg_holiday_year.png"));
    }
    {
        // 31 x 44 points; the 15-point caps stretch around the middle column.
        QImage image = canvas(62, 88);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath slot;
        // The slot spans 3 to 59 across and 12 to 76 down. Its 14-pixel radius fits inside each
        // 30-pixel (15-point) cap.
        slot.addRoundedRect(QRectF(3, 12, 56, 64), 14, 14);
        QLinearGradient fill(0, 12, 0, 76);
        fill.setColorAt(0, QColor(255, 164, 40));
        fill.setColorAt(1, QColor(232, 120, 0));
        p.fillPath(slot, fill);
        p.setPen(QPen(QColor(255, 255, 255, 70), 2));
        p.drawPath(slot);
        p.end();
        save(image, QStringLiteral("bg_seg_on.png"));
    }
    {
        QImage image = canvas(28, 28);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath disc;
        // Subtracting a disc shifted up and to the right leaves a crescent whose opening faces
        // right.
        disc.addEllipse(QRectF(3, 3, 22, 22));
        QPainterPath bite;
        bite.addEllipse(QRectF(10, -1, 20, 20));
        p.fillPath(disc.subtracted(bite), QColor(236, 176, 36));
        p.end();
        save(image, QStringLiteral("icon_moon.png"));
    }
    {
        QImage image = canvas(28, 28);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 122, 255), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        // The check mark is a short stroke down to (11, 21), then a long one up to (23, 7).
        tick.moveTo(5, 15);
        tick.lineTo(11, 21);
        tick.lineTo(23, 7);
        p.drawPath(tick);
        p.end();
        save(image, QStringLiteral("icon_check.png"));
    }
}

// ---- current-field arrows (13 x 14 points at twice the density) ----

// Rounded orange triangles pointing at the text between them: the left one points right, the right one
// (its mirror image) points left.
void fieldArrows() {
    // Makes two images in two passes. The mirrored pass maps x to 26 − x, so the tip at (22, 14)
    // lands at (4, 14) and the arrow points left.
    for (const bool mirrored : {false, true}) {
        QImage image = canvas(26, 28);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (mirrored) {
            p.translate(26, 0);
            p.scale(-1, 1);
        }
        QPainterPath arrow;
        arrow.moveTo(5, 4);
        arrow.lineTo(22, 14);
        arrow.lineTo(5, 24);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(196, 120, 20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(253, 188, 90));
        p.drawPath(arrow);
        p.end();
        // The unmirrored, right-pointing image is saved as the left arrow, and the mirrored one as
        // the right arrow.
        save(image,
             mirrored ? QStringLiteral("icon_right_arrow.png") : QStringLiteral("icon_left_arrow.png"));
    }
}

} // namespace

// Draws every picture into the folder named by the single argument. With any other argument count
// it prints the usage line and exits with 2. The built-in sets are drawn first, and then each
// group returned by artwork::painters().
int main(int argc, char** argv) {
    // The platform has to be set before QGuiApplication is built, because the application picks
    // its platform when it is constructed. The offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantro-artwork OUTPUT_DIR\n");
        return 2;
    }
    // Every save call in this file and in the groups relies on this folder being set first.
    artwork::outputFolder() = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates any missing parent folders.
    QDir().mkpath(artwork::outputFolder());
    icons();
    keypad();
    storeButton();
    externalMark();
    holidayArtwork();
    fieldArrows();
    // The groups run in the order artwork::painters() returns them, each calling its own paint
    // function.
    for (const artwork::NamedPainter& group : artwork::painters()) {
        group.paint();
    }
    return 0;
}
