/*
 * Draws application pictures either scaled whole or in nine slices. spans splits one axis into
 * cap, middle and cap, in source pixels and in target points; drawStretchedPixmap crosses the two
 * axes into nine pairs of source and target rectangles.
 */
#include "StretchedPixmap.hpp"

#include "Common/Services/AppServices.hpp"

#include <algorithm>
#include <array>

namespace vantro::ui {
namespace {

// A cap in points covers twice as many source pixels.
constexpr double kPixelsPerPoint = 2;

// The three spans along one direction: source pixels and target points (start, length) for the first cap,
// the stretched middle and the second cap.
struct Spans {
    std::array<double, 3> sourceStart{};
    std::array<double, 3> sourceLength{};
    std::array<double, 3> targetStart{};
    std::array<double, 3> targetLength{};
};

Spans spans(double sourceSize, double targetStart, double targetSize, double cap) {
    // At least one pixel is left to stretch between the caps.
    const double sourceCap = std::clamp(cap * kPixelsPerPoint, 0.0, std::max(0.0, (sourceSize - 1) / 2));
    // The target cap converts the clamped source cap back to points, but never more than half the
    // target. A 20-pixel cap gives 10 points; in a 12-point target it drops to 6 and leaves no
    // middle.
    const double targetCap = std::min(sourceCap / kPixelsPerPoint, targetSize / 2);
    Spans s;
    // The second cap ends at the picture's edge and is as wide as the first.
    s.sourceStart = {0, sourceCap, sourceSize - sourceCap};
    s.sourceLength = {sourceCap, sourceSize - 2 * sourceCap, sourceCap};
    s.targetStart = {targetStart, targetStart + targetCap, targetStart + targetSize - targetCap};
    s.targetLength = {targetCap, targetSize - 2 * targetCap, targetCap};
    return s;
}

} // namespace

void drawStretchedPixmap(QPainter& painter, const QRectF& target, const QPixmap& pixmap, double capLeft,
                         double capTop) {
    if (pixmap.isNull() || target.isEmpty()) {
        return;
    }
    const Spans across = spans(pixmap.width(), target.x(), target.width(), capLeft);
    const Spans down = spans(pixmap.height(), target.y(), target.height(), capTop);
    // Index 0 and 2 are caps and 1 is the middle. A slice empty in source or target is skipped, as
    // happens with a zero cap or a target no larger than its two caps.
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (across.sourceLength[column] <= 0 || down.sourceLength[row] <= 0 ||
                across.targetLength[column] <= 0 || down.targetLength[row] <= 0) {
                continue;
            }
            painter.drawPixmap(QRectF(across.targetStart[column], down.targetStart[row],
                                      across.targetLength[column], down.targetLength[row]),
                               pixmap,
                               QRectF(across.sourceStart[column], down.sourceStart[row],
                                      across.sourceLength[column], down.sourceLength[row]));
        }
    }
}

void drawPicture(QPainter& painter, const QRectF& box, const QString& name, const QColor& fallback) {
    const QPixmap picture = imageNamed(name);
    if (picture.isNull()) {
        // With the default transparent fallback a missing picture draws nothing.
        if (fallback.alpha() != 0) {
            painter.fillRect(box, fallback);
        }
        return;
    }
    // save and restore keep the smooth-transform hint from staying on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(box, picture, QRectF(picture.rect()));
    painter.restore();
}

} // namespace vantro::ui
