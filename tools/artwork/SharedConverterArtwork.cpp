// The pictures the currency and unit converters share: the dark display panel behind the number and the
// result ("bg_currency.png") and the frame pieces above and below their two-wheel pickers
// ("picker_top.png", "picker_bottom.png", the latter also under the date picker as
// "picker_bottom_date.png"). None has rounded corners, so each stretches to any width.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>

namespace {

using artwork::canvas;
using artwork::save;

// The picker's own bezel runs from this colour at its top edge ...
const QColor kBezelTop(70, 74, 84);
// ... to this one at its bottom edge; the frame pieces continue it.
const QColor kBezelBottom(30, 32, 38);

// 320 x 80 points at twice the density: smoked glass, a faint sheen on its upper half, a light rim on top
// and a dark one below.
void displayPanel() {
    QImage image = canvas(640, 160);
    QPainter p(&image);
    QLinearGradient glass(0, 0, 0, 160);
    glass.setColorAt(0, QColor(46, 50, 60));
    glass.setColorAt(0.5, QColor(24, 26, 32));
    glass.setColorAt(1, QColor(12, 13, 16));
    p.fillRect(image.rect(), glass);
    p.fillRect(QRect(0, 0, 640, 80), QColor(255, 255, 255, 10));
    p.fillRect(QRect(0, 0, 640, 2), QColor(8, 9, 11));
    p.fillRect(QRect(0, 2, 640, 2), QColor(255, 255, 255, 46));
    p.fillRect(QRect(0, 156, 640, 4), QColor(0, 0, 0, 160));
    p.end();
    save(image, QStringLiteral("bg_currency.png"));
}

// 320 x 8 points: a light rim on top shading into the bezel's top colour.
void pickerTop() {
    QImage image = canvas(640, 16);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, 16);
    shade.setColorAt(0, QColor(112, 117, 130));
    shade.setColorAt(1, kBezelTop);
    p.fillRect(image.rect(), shade);
    p.fillRect(QRect(0, 0, 640, 2), QColor(8, 9, 11));
    p.fillRect(QRect(0, 2, 640, 2), QColor(255, 255, 255, 60));
    p.end();
    save(image, QStringLiteral("picker_top.png"));
}

// 320 x 8 points: the bezel's bottom colour darkening to a shadow line, under every picker.
void pickerBottom() {
    QImage image = canvas(640, 16);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, 16);
    shade.setColorAt(0, kBezelBottom);
    shade.setColorAt(1, QColor(16, 17, 20));
    p.fillRect(image.rect(), shade);
    p.fillRect(QRect(0, 0, 640, 2), QColor(255, 255, 255, 18));
    p.fillRect(QRect(0, 14, 640, 2), QColor(0, 0, 0, 200));
    p.end();
    save(image, QStringLiteral("picker_bottom.png"));
    // The date calculator's picker has the same bezel.
    save(image, QStringLiteral("picker_bottom_date.png"));
}

const artwork::Painter kSharedConverter("converter panel and picker frame", [] {
    displayPanel();
    pickerTop();
    pickerBottom();
});

} // namespace
