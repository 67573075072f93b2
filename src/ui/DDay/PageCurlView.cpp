#include "PageCurlView.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace vantro::ui {
namespace {

double dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

// The part of a polygon where dot(p - origin, axis) >= s (keep) or < s (!keep).
QPolygonF clipHalfPlane(const QPolygonF& polygon, QPointF origin, QPointF axis, double s, bool keep) {
    QPolygonF out;
    const auto inside = [&](QPointF p) { return (dot(p - origin, axis) >= s) == keep; };
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        const bool ina = inside(a);
        const bool inb = inside(b);
        if (ina) {
            out << a;
        }
        if (ina != inb) {
            const double da = dot(a - origin, axis) - s;
            const double db = dot(b - origin, axis) - s;
            out << a + (b - a) * (da / (da - db));
        }
    }
    return out;
}

} // namespace

PageCurlView::PageCurlView(QImage before, QImage after, Direction direction, QWidget* parent)
    : QWidget(parent), m_before(std::move(before)), m_after(std::move(after)), m_direction(direction) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent != nullptr) {
        setGeometry(parent->rect());
    }
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
    connect(&m_animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
    raise();
    show();
}

void PageCurlView::start(int milliseconds) {
    m_animation.setDuration(milliseconds);
    m_animation.start();
}

void PageCurlView::setProgress(double progress) {
    m_progress = std::clamp(progress, 0.0, 1.0);
    update();
}

void PageCurlView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF page = rect();
    // Up: the old page peels off from its bottom-right corner. Down: the new page is laid from the top,
    // which is the same motion backwards with the pages swapped.
    const bool up = m_direction == Direction::Up;
    const QImage& under = up ? m_after : m_before;
    const QImage& over = up ? m_before : m_after;
    const double lifted = up ? m_progress : 1.0 - m_progress;
    const QPointF corner = up ? page.bottomRight() : page.topRight();
    QPointF axis(-0.7, up ? -1.0 : 1.0);
    axis /= std::hypot(axis.x(), axis.y());
    double reach = 0;
    for (const QPointF c : {page.topLeft(), page.topRight(), page.bottomLeft(), page.bottomRight()}) {
        reach = std::max(reach, dot(c - corner, axis));
    }
    // Once the fold has crossed the page the flap lies beyond it too.
    const double s = lifted * reach * 1.02;

    p.drawImage(page, under);
    const QPolygonF whole(page);
    const QPolygonF remaining = clipHalfPlane(whole, corner, axis, s, true);
    if (remaining.size() >= 3) {
        QPainterPath path;
        path.addPolygon(remaining);
        p.save();
        p.setClipPath(path);
        p.drawImage(page, over);
        p.restore();
    }
    // The lifted part, folded over the line: the back of the page, lit towards the fold.
    const QPolygonF peeled = clipHalfPlane(whole, corner, axis, s, false);
    if (peeled.size() < 3) {
        return;
    }
    QPolygonF flap;
    for (const QPointF& point : peeled) {
        flap << point + axis * (2 * (s - dot(point - corner, axis)));
    }
    flap = clipHalfPlane(flap, corner, axis, s, true);
    if (flap.size() < 3) {
        return;
    }
    const QPointF foldPoint = corner + axis * s;
    QLinearGradient shade(foldPoint, foldPoint + axis * 60);
    shade.setColorAt(0, QColor(250, 250, 250));
    shade.setColorAt(1, QColor(205, 205, 210));
    QPainterPath flapPath;
    flapPath.addPolygon(flap);
    flapPath.closeSubpath();
    // A soft shadow of the flap on the page below.
    p.save();
    p.translate(axis * 4);
    p.fillPath(flapPath, QColor(0, 0, 0, 70));
    p.restore();
    p.fillPath(flapPath, shade);
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    p.drawPath(flapPath);
}

} // namespace vantro::ui
