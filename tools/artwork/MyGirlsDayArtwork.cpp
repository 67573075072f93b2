// The period calendar's pictures (twice the point size): the two hearts, the month-plate title strips,
// the summary and editor backgrounds (the summary's legend swatches included) and the Delete button.
#include "Artwork.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using artwork::canvas;
using artwork::save;

QPainterPath heartPath(const QRectF& r) {
    QPainterPath heart;
    const double w = r.width();
    const double h = r.height();
    heart.moveTo(r.left() + w / 2, r.top() + h * 0.95);
    heart.cubicTo(r.left() - w * 0.05, r.top() + h * 0.55, r.left() + w * 0.05, r.top() - h * 0.05,
                  r.left() + w / 2, r.top() + h * 0.28);
    heart.cubicTo(r.left() + w * 0.95, r.top() - h * 0.05, r.left() + w * 1.05, r.top() + h * 0.55,
                  r.left() + w / 2, r.top() + h * 0.95);
    return heart;
}

void heart(const QString& name, QColor colour) {
    QImage image = canvas(38, 38);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 38);
    fill.setColorAt(0, colour.lighter(130));
    fill.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(fill);
    p.drawPath(heartPath(QRectF(3, 4, 32, 32)));
    p.end();
    save(image, name);
}

// Two halves: the left for even months, the right for odd ones.
void titleStrip(const QString& name, QColor left, QColor right) {
    QImage image = canvas(640, 40);
    QPainter p(&image);
    for (const auto& [x, colour] : {std::pair{0, left}, std::pair{320, right}}) {
        QLinearGradient fill(0, 0, 0, 40);
        fill.setColorAt(0, colour.lighter(120));
        fill.setColorAt(1, colour.darker(110));
        p.fillRect(QRectF(x, 0, 320, 40), fill);
    }
    p.end();
    save(image, name);
}

void darkBackground(QPainter& p, const QRectF& r) {
    QLinearGradient fill(0, r.top(), 0, r.bottom());
    fill.setColorAt(0, QColor(74, 38, 70));
    fill.setColorAt(1, QColor(28, 16, 30));
    p.fillRect(r, fill);
}

void summaryBackground() {
    // 320 x 221 points; the legend swatches at x 10, rows of 24 points from y 118.
    QImage image = canvas(640, 442);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    darkBackground(p, QRectF(0, 0, 640, 442));
    p.setPen(QPen(QColor(255, 255, 255, 50), 2));
    p.drawLine(QPointF(16, 108), QPointF(624, 108));
    p.drawLine(QPointF(16, 224), QPointF(624, 224));
    const QColor swatches[] = {
        QColor::fromRgbF(0.98F, 0.565F, 0.749F), QColor::fromRgbF(0.588F, 0.847F, 0.949F),
        QColor::fromRgbF(0.596F, 0.871F, 0.129F), QColor::fromRgbF(0.835F, 0.835F, 0.835F)};
    for (int i = 0; i < 4; ++i) {
        const QRectF swatch(20, 236 + i * 48 + 10, 28, 28);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(swatches[i]);
        p.drawRoundedRect(swatch, 4, 4);
    }
    p.end();
    save(image, QStringLiteral("bg_myGirlsDay_view.png"));
}

void editorBackground() {
    QImage image = canvas(640, 832);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    darkBackground(p, QRectF(0, 0, 640, 832));
    // Slots behind the three inputs and the estimate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    for (int i = 0; i < 3; ++i) {
        p.drawRoundedRect(QRectF(272, 14 + i * 76, 352, 72), 12, 12);
    }
    p.drawRoundedRect(QRectF(240, 558, 384, 72), 12, 12);
    p.end();
    save(image, QStringLiteral("bg_myGirlsDay_add.png"));
}

const artwork::Painter kMyGirlsDay("period calendar", [] {
    heart(QStringLiteral("icon_heart_red.png"), QColor(222, 48, 92));
    heart(QStringLiteral("icon_heart_blue.png"), QColor(64, 120, 224));
    // bg_title_comparison_00.png is shared with the loan calculator and drawn there.
    titleStrip(QStringLiteral("bg_title_comparison_02.png"), QColor(230, 100, 110), QColor(110, 90, 190));
    summaryBackground();
    editorBackground();
    // bt_delete.png is shared with Days Until and drawn there.
});

} // namespace
