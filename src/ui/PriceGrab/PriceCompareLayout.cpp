#include "PriceCompareLayout.hpp"

#include "Common/FittingFont.hpp"
#include "Common/StringTable.hpp"
#include "PriceGrab/PriceComparison.hpp"

#include <QFontMetricsF>
#include <algorithm>

namespace vantro::ui {
namespace {

const QString kHelvetica = QStringLiteral("Helvetica");
constexpr double kEdgeMargin = 8;    // from the screen's edges
constexpr double kMargin = 4;        // from the bars and the discs
constexpr double kFieldMinimum = 10; // below this a text is cut instead
constexpr double kUnitPriceRise = 3;
constexpr std::size_t kVerdict = 6;

double centreX(const Rect& frame) {
    return frame.x + frame.width / 2;
}

double centreY(const Rect& frame) {
    return frame.y + frame.height / 2;
}

QRectF centred(double x, double y, double width, double height) {
    return {x - width / 2, y - height / 2, width, height};
}

// `text` in the largest font from `size` down to the minimum that fits `room`, cut when even that is
// too wide, centred on (x, y).
PriceCompareLayout::Text fitted(const QString& text, double x, double y, double room, double size,
                                double minimum, bool bold, const QString& family, Qt::TextElideMode cut) {
    PriceCompareLayout::Text fit{text, fittingFont(text, room, size, minimum, bold, family), {}};
    const QFontMetricsF metrics(fit.font);
    if (metrics.horizontalAdvance(fit.text) > room) {
        fit.text = metrics.elidedText(fit.text, cut, room);
    }
    fit.box = centred(x, y, std::min(metrics.horizontalAdvance(fit.text), room), metrics.height());
    return fit;
}

} // namespace

QRectF PriceCompareLayout::fieldRoom(std::size_t field) {
    const Rect frame = PriceComparison::fieldFrame(field);
    const double x = centreX(frame);
    double half = 0;
    if (field == kVerdict) {
        // Between the large discs.
        half = PriceCheckerBarChart::kDiscBX - PriceCheckerBarChart::kLargeRadius - kMargin - x;
    } else if (x < PriceCheckerBarChart::kBarAX) {
        // Offer A: between the screen's left edge and bar A.
        half = std::min(x - kEdgeMargin, PriceCheckerBarChart::kBarAX - kMargin - x);
    } else {
        // Offer B: between bar B and the screen's right edge.
        const double barEnd = PriceCheckerBarChart::kBarBX + PriceCheckerBarChart::kBarWidth;
        half = std::min(x - barEnd - kMargin, theme::kScreenWidth - kEdgeMargin - x);
    }
    double y = centreY(frame);
    if (field < PriceComparison::kInputCount) {
        half -= kArrowRoom;
    } else if (field != kVerdict) {
        // The unit prices rise a little above their bars' middle, clear of the large discs' tops.
        y -= kUnitPriceRise;
    }
    return centred(x, y, 2 * half, frame.height);
}

PriceCompareLayout::Text PriceCompareLayout::fieldText(std::size_t field, const std::string& shown) {
    const QRectF room = fieldRoom(field);
    // The prompts carry spaces on their sides; only what shows is measured and centred.
    const QString text = QString::fromStdString(shown).trimmed();
    if (field == kVerdict) {
        return fitted(text, room.center().x(), room.center().y(), room.width(), kVerdictSize, kFieldMinimum,
                      true, kHelvetica, Qt::ElideRight);
    }
    // An input being typed keeps its last digits in sight.
    const Qt::TextElideMode cut = field < PriceComparison::kInputCount ? Qt::ElideLeft : Qt::ElideRight;
    return fitted(text, room.center().x(), room.center().y(), room.width(), kFieldSize, kFieldMinimum, false,
                  kHelvetica, cut);
}

std::array<PriceCompareLayout::Text, 3> PriceCompareLayout::captions() {
    static constexpr const char* kKeys[] = {"Price", "Size/Quantity/Count", "Unit Price"};
    constexpr double kRoom = theme::kScreenWidth - 2 * 10;
    std::array<QString, 3> texts;
    std::size_t longest = 0;
    const QFontMetricsF widest(theme::font(kCaptionSize));
    for (std::size_t row = 0; row < texts.size(); ++row) {
        texts[row] = QString::fromStdString(StringTable::lookup(kKeys[row]));
        if (widest.horizontalAdvance(texts[row]) > widest.horizontalAdvance(texts[longest])) {
            longest = row;
        }
    }
    const QFont font = fittingFont(texts[longest], kRoom, kCaptionSize, kCaptionMinimum, false);
    const QFontMetricsF metrics(font);
    std::array<Text, 3> captions;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        // On one line just above the row's tallest bar.
        const double barTop =
            PriceCheckerBarChart::bottom(static_cast<int>(row)) - PriceCheckerBarChart::kBarHeight;
        Text& caption = captions[row];
        caption.font = font;
        caption.text = metrics.elidedText(texts[row], Qt::ElideRight, kRoom);
        const double width = metrics.horizontalAdvance(caption.text);
        caption.box =
            QRectF((theme::kScreenWidth - width) / 2, barTop - 2 - metrics.height(), width, metrics.height());
    }
    return captions;
}

} // namespace vantro::ui
