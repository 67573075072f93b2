// Where Price Grab's texts go around the chart: the three row captions on a line above each row's bars,
// the A values left and the B values right of the bars, vertically centred on them, and the verdict
// between the two discs. Texts shrink to stay in their room, so nothing runs off the screen or into the
// bars, in any language.
//
//     const PriceCompareLayout::Text unit = PriceCompareLayout::fieldText(4, unitPriceA);
//     painter.setFont(unit.font);
//     painter.drawText(unit.box, Qt::AlignCenter, unit.text);
#pragma once

#include "Common/PairedBarsText.hpp"

#include <QRectF>
#include <array>
#include <cstddef>
#include <string>

namespace vantro::ui {

struct PriceCompareLayout {
    // A text as drawn: what is shown (its surrounding spaces left out), in which font, and the box it
    // takes, centred where it belongs.
    using Text = FittedText;

    static constexpr double kTitleStripHeight = 22; // the strip with "Price A" and "Price B"
    static constexpr double kFieldSize = 22;        // "Helvetica", the arrows' measure
    static constexpr double kVerdictSize = 28;      // bold
    static constexpr double kCaptionSize = 16;      // the largest the captions take
    static constexpr double kCaptionMinimum = 13;
    static constexpr double kArrowRoom = PairedBarsText::kArrowRoom; // each arrow with its gap

    // The input or output field `field` (the four inputs, unit prices A and B, the verdict) showing
    // `shown`; an input may be the current one, framed by the arrows.
    static Text fieldText(std::size_t field, const std::string& shown);
    // The column a field's text and, for an input, its arrows may take, centred on the field.
    static QRectF fieldRoom(std::size_t field);

    // The captions of rows 0 (prices), 1 (sizes) and 2 (unit prices), looked up now; one font for the
    // three, the size at which the longest fits.
    static std::array<Text, 3> captions();
};

} // namespace vantro::ui
