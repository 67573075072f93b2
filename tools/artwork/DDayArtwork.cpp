// Days Until: the plate's arrows, the editor's background, heading bar, input icon, blank photo and
// delete button, and the default picture of an entry without a photo.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {

using artwork::canvas;
using artwork::save;

// 56 x 56 points at twice the density: a round translucent button with a chevron.
void arrow(const QString& name, bool right, bool enabled) {
    QImage image = canvas(112, 112);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, enabled ? 46 : 18));
    p.drawEllipse(QRectF(16, 16, 80, 80));
    p.setPen(QPen(QColor(255, 255, 255, enabled ? 240 : 80), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath chevron;
    const double tip = right ? 68 : 44;
    const double back = right ? 48 : 64;
    chevron.moveTo(back, 34);
    chevron.lineTo(tip, 56);
    chevron.lineTo(back, 78);
    p.drawPath(chevron);
    p.end();
    save(image, name);
}

void editorBackground() {
    QImage image = canvas(640, 832);
    QPainter p(&image);
    QLinearGradient paper(0, 0, 0, 832);
    paper.setColorAt(0, QColor(246, 242, 234));
    paper.setColorAt(1, QColor(228, 222, 210));
    p.fillRect(image.rect(), paper);
    // Faint ruled lines, as on a notepad.
    p.setPen(QPen(QColor(200, 190, 172, 70), 2));
    for (int y = 84; y < 400; y += 44) {
        p.drawLine(0, y, 640, y);
    }
    p.end();
    save(image, QStringLiteral("bg_cont.png"));
}

void headingBar() {
    QImage image = canvas(600, 52);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bar(0, 0, 0, 52);
    bar.setColorAt(0, QColor(255, 214, 150));
    bar.setColorAt(1, QColor(246, 176, 92));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1, 1, 598, 50), 14, 14);
    p.fillPath(shape, bar);
    p.setPen(QPen(QColor(196, 124, 46), 2));
    p.drawPath(shape);
    p.end();
    save(image, QStringLiteral("bg_title.png"));
}

// The empty photo: a grey rounded frame with a small mountain and sun, dim enough for a white caption.
void blankPhoto() {
    QImage image = canvas(120, 120);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, 116, 116), 12, 12);
    QLinearGradient fill(0, 0, 0, 120);
    fill.setColorAt(0, QColor(132, 140, 154));
    fill.setColorAt(1, QColor(92, 100, 114));
    p.fillPath(frame, fill);
    p.setClipPath(frame);
    QPainterPath hills;
    hills.moveTo(0, 120);
    hills.lineTo(0, 96);
    hills.lineTo(36, 70);
    hills.lineTo(60, 88);
    hills.lineTo(84, 64);
    hills.lineTo(120, 92);
    hills.lineTo(120, 120);
    p.fillPath(hills, QColor(255, 255, 255, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(QRectF(80, 16, 20, 20));
    p.end();
    save(image, QStringLiteral("days_blank.png"));
}

void deleteButton() {
    QImage image = canvas(400, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(2, 2, 396, 60), 14, 14);
    QLinearGradient fill(0, 0, 0, 64);
    fill.setColorAt(0, QColor(232, 84, 72));
    fill.setColorAt(1, QColor(184, 36, 30));
    p.fillPath(shape, fill);
    p.setPen(QPen(QColor(130, 20, 16), 2));
    p.drawPath(shape);
    p.end();
    save(image, QStringLiteral("bt_delete.png"));
}

// The picture of an entry without a photo: dusk over a calm sea, soft lights, and a calendar page with a
// heart in the middle. 320 x 416 points at twice the density.
void defaultPicture() {
    const int w = 640;
    const int h = 832;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(36, 30, 74));
    sky.setColorAt(0.45, QColor(120, 60, 120));
    sky.setColorAt(0.72, QColor(240, 130, 96));
    sky.setColorAt(1.0, QColor(252, 196, 120));
    p.fillRect(image.rect(), sky);
    QRandomGenerator random(14); // the same lights every time
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const double x = random.bounded(w);
        const double y = random.bounded(h);
        const double r = 14 + random.bounded(46);
        QRadialGradient light(QPointF(x, y), r);
        light.setColorAt(0, QColor(255, 236, 210, 70));
        light.setColorAt(1, QColor(255, 236, 210, 0));
        p.setBrush(light);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // The calendar page.
    const QRectF page(190, 276, 260, 250);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(page.translated(0, 10), 24, 24);
    p.setBrush(QColor(255, 250, 244));
    p.drawRoundedRect(page, 24, 24);
    QPainterPath top;
    top.setFillRule(Qt::WindingFill);
    top.addRoundedRect(QRectF(page.left(), page.top(), page.width(), 64), 24, 24);
    top.addRect(QRectF(page.left(), page.top() + 32, page.width(), 32));
    p.setBrush(QColor(226, 72, 84));
    p.drawPath(top.simplified());
    p.setBrush(QColor(255, 250, 244));
    for (double x : {page.left() + 62, page.right() - 62}) {
        p.drawEllipse(QPointF(x, page.top() + 20), 9, 9);
    }
    QPainterPath heart;
    const QPointF c(page.center().x(), page.top() + 150);
    heart.moveTo(c.x(), c.y() + 56);
    heart.cubicTo(c.x() - 96, c.y() - 6, c.x() - 44, c.y() - 78, c.x(), c.y() - 30);
    heart.cubicTo(c.x() + 44, c.y() - 78, c.x() + 96, c.y() - 6, c.x(), c.y() + 56);
    p.setBrush(QColor(226, 72, 84));
    p.drawPath(heart);
    p.end();
    save(image, QStringLiteral("days_default.png"));
}

const artwork::Painter kDDay("days until", [] {
    arrow(QStringLiteral("bt_left_arrow.png"), false, true);
    arrow(QStringLiteral("bt_left_arrow_dis.png"), false, false);
    arrow(QStringLiteral("bt_right_arrow.png"), true, true);
    arrow(QStringLiteral("bt_right_arrow_dis.png"), true, false);
    editorBackground();
    headingBar();
    // icon_input.png, the input marker, is shared with the loan calculator and drawn there.
    blankPhoto();
    deleteButton();
    defaultPicture();
});

} // namespace
