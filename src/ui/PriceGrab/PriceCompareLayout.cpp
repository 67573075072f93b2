#include "PriceCompareLayout.hpp"

#include "Common/DeclaredFonts.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"
#include "PriceGrab/PriceComparison.hpp"

#include <QFontMetricsF>
#include <algorithm>
#include <vector>

namespace vantro::ui {
namespace {

constexpr double kEdgeMargin = 8;                      // from the screen's edges
constexpr double kMargin = PairedBarsText::kBarMargin; // from the bars and the discs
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
    if (field >= PriceComparison::kInputCount && field != kVerdict) {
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
        return PairedBarsText::field(text, room, Qt::AlignCenter, kVerdictSize, false, Qt::ElideRight, true,
                                     fonts::helvetica());
    }
    // An input being typed keeps its last digits in sight.
    const bool input = field < PriceComparison::kInputCount;
    return PairedBarsText::field(text, room, Qt::AlignCenter, kFieldSize, input,
                                 input ? Qt::ElideLeft : Qt::ElideRight, false, fonts::helvetica());
}

std::array<PriceCompareLayout::Text, 3> PriceCompareLayout::captions() {
    static constexpr const char* kKeys[] = {"Price", "Size/Quantity/Count", "Unit Price"};
    constexpr double kRoom = theme::kScreenWidth - 2 * 10;
    std::vector<QString> texts;
    for (const char* key : kKeys) {
        texts.push_back(QString::fromStdString(StringTable::lookup(key)));
    }
    const QFont font = PairedBarsText::captionFont(texts, kRoom, kCaptionSize, kCaptionMinimum, false);
    const QFontMetricsF metrics(font);
    std::array<Text, 3> captions;
    for (std::size_t row = 0; row < captions.size(); ++row) {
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
