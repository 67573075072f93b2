// The loan calculator's pictures: the page backgrounds, the title strips, the input and output marks,
// the tab images, the type switch's track, the mail button and the schedule button's face. Drawn at twice the
// point size.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using artwork::canvas;
using artwork::save;

// Builds a page background at twice the given point size: a vertical gradient from top to bottom
// over the full height, then a faint 2-pixel grid every 40 pixels (20 points). For w = 320 the
// vertical lines fall at x = 0, 40, …, 600, which makes 16 lines; the first sits on the left edge.
QImage background(int w, int h, QColor top, QColor bottom) {
    QImage image = canvas(w * 2, h * 2);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, h * 2);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(image.rect(), fill);
    // A faint grid, like squared paper.
    p.setPen(QPen(QColor(255, 255, 255, 10), 2));
    // The loop stops before w * 2, so no line is drawn on the right edge. For h = 367 the
    // horizontal loop gives 19 lines, at y = 0 through 720 of 734.
    for (int x = 0; x < w * 2; x += 40) {
        p.drawLine(x, 0, x, h * 2);
    }
    for (int y = 0; y < h * 2; y += 40) {
        p.drawLine(0, y, w * 2, y);
    }
    p.end();
    return image;
}

// Builds a title strip: the same grey-blue gradient for every size, closed by a 2-pixel (one
// point) dark line on its bottom rows. For h = 22 the image is 44 pixels high and the line covers
// rows 42 and 43.
QImage strip(int w, int h) {
    QImage image = canvas(w * 2, h * 2);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, h * 2);
    fill.setColorAt(0, QColor(96, 104, 124));
    fill.setColorAt(1, QColor(58, 64, 80));
    p.fillRect(image.rect(), fill);
    p.fillRect(QRect(0, h * 2 - 2, w * 2, 2), QColor(20, 22, 28));
    p.end();
    return image;
}

// Draws a 16-point mark in a 32-pixel square. An output mark is a right-pointing triangle; an
// input mark is a disc with a plus. Both are filled with the colour and outlined in a darker shade
// of it.
QImage mark(QColor colour, bool output) {
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(QPen(colour.darker(160), 2));
    if (output) {
        QPainterPath arrow;
        arrow.moveTo(6, 6);
        arrow.lineTo(26, 16);
        arrow.lineTo(6, 26);
        arrow.closeSubpath();
        p.drawPath(arrow);
    } else {
        p.drawEllipse(QRectF(6, 6, 20, 20));
        // The plus is drawn over the disc with a dark brown round-capped pen. Its arms run from 12
        // to 20 and cross at 16, which is the centre of the disc spanning 6 to 26.
        p.setPen(QPen(QColor(40, 30, 10), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 16), QPointF(20, 16));
        p.drawLine(QPointF(16, 12), QPointF(16, 20));
    }
    p.end();
    return image;
}

// Draws a tab image in 60 x 56 pixels, with a baseline at y 50. The comparison tab has two
// coloured bars; the other has five falling bars, the first one orange.
QImage tab(bool comparison) {
    QImage image = canvas(60, 56);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(200, 204, 212);
    p.setPen(QPen(ink, 3));
    p.drawLine(8, 50, 52, 50);
    if (comparison) {
        p.fillRect(QRectF(14, 14, 12, 36), QColor(150, 216, 242));
        p.fillRect(QRectF(34, 26, 12, 24), QColor(250, 144, 191));
    } else {
        for (int i = 0; i < 5; ++i) {
            // Bar i is 36 - 7i high and starts at x = 8 + 9i, so heights run 36, 29, 22, 15, 8.
            // The last bar spans 44 to 51, inside the baseline's end at 52. Every bar stands on y
            // 50.
            const double h = 36 - i * 7;
            p.fillRect(QRectF(8 + i * 9, 50 - h, 7, h), i == 0 ? QColor(255, 149, 0) : ink);
        }
    }
    p.end();
    return image;
}

void loanArtwork() {
    // The first two backgrounds share a size of 320 x 367 points and differ only in colour. The
    // third is 320 x 416 points.
    save(background(320, 367, QColor(46, 52, 68), QColor(20, 22, 30)),
         QStringLiteral("bg_loanCalculator_amor.png"));
    save(background(320, 367, QColor(40, 46, 62), QColor(18, 20, 28)),
         QStringLiteral("bg_loanCalculator_comp.png"));
    save(background(320, 416, QColor(44, 50, 66), QColor(16, 18, 24)),
         QStringLiteral("bg_loanCalculator_mail.png"));
    save(strip(320, 22), QStringLiteral("bg_title_comparison_00.png"));
    save(strip(320, 16), QStringLiteral("bg_title_comparison_03.png"));
    save(mark(QColor(253, 188, 90), false), QStringLiteral("icon_input.png"));
    save(mark(QColor(192, 255, 122), true), QStringLiteral("icon_output.png"));
    save(tab(false), QStringLiteral("tabbar_amortization.png"));
    save(tab(true), QStringLiteral("tabbar_comparison.png"));
    {
        // The type switch's track is 94 x 34 points. The rounded rectangle is inset by 1 pixel so
        // the 2-pixel pen stays on the canvas.
        QImage image = canvas(188, 68);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(140, 150, 170), 2));
        p.setBrush(QColor(40, 44, 56));
        p.drawRoundedRect(QRectF(1, 1, 186, 66), 16, 16);
        p.end();
        save(image, QStringLiteral("bg_seg.png"));
    }
}

// The mail button's picture, 22 x 16 points: a white envelope, its flap folded down to the middle.
QImage envelope() {
    QImage image = canvas(44, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(245, 246, 248);
    const QRectF body(5, 6, 34, 22);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 3, 3);
    QPainterPath flap;
    // The flap's point sits 2 pixels below the body's centre. For body (5, 6, 34, 22) the centre
    // is (22, 17), so the point is at (22, 19).
    flap.moveTo(body.left() + 2, body.top() + 2);
    flap.lineTo(body.center().x(), body.center().y() + 2);
    flap.lineTo(body.right() - 2, body.top() + 2);
    p.drawPath(flap);
    p.end();
    return image;
}

// The schedule button's face, stretchable (caps of 10 points): a raised slate key with a light rim.
QImage outputButton() {
    QImage image = canvas(120, 72);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath face;
    // The face is inset by 2 pixels so the 2-pixel rim fits. Its 14-pixel corner radius lies
    // inside the 20-pixel (10-point) caps.
    face.addRoundedRect(QRectF(2, 2, 116, 66), 14, 14);
    QLinearGradient fill(0, 0, 0, 72);
    fill.setColorAt(0, QColor(92, 102, 128));
    fill.setColorAt(1, QColor(52, 58, 76));
    p.fillPath(face, fill);
    p.setPen(QPen(QColor(150, 160, 186), 2));
    p.drawPath(face);
    p.end();
    return image;
}

// The group is labelled "loan calculator". Its function draws loanArtwork's images and then the
// mail and schedule buttons, writing seven separate files after the nine written by loanArtwork.
const artwork::Painter kLoan("loan calculator", [] {
    loanArtwork();
    save(envelope(), QStringLiteral("bt_email.png"));
    save(outputButton(), QStringLiteral("bt_output.png"));
});

} // namespace
