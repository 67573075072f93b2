// Where the tip screen's rows put their texts and in which fonts. Each row has its icon, its caption and
// its value (an input's text or an output's); the values are "Helvetica", right-aligned in their frames
// (inputs 22 points, outputs 24), shrinking to fit. The captions share one bold size, the largest up to
// 16 points at which every caption ends short of its value's text, so neighbours look alike and no
// caption runs into a number.
#pragma once

#include "Tips/TipsCalculator.hpp"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantro::ui {

struct TipsRow {
    std::optional<std::size_t> input; // the input the row shows; none for an output
    QRectF iconBox;                   // 16 x 16 points, "icon_input.png" or "icon_output.png"
    QString caption;
    QRectF captionBox; // from the caption's left edge to the room it has before the value
    QString value;
    QRectF valueBox; // the label's frame; the text is right-aligned in it
    QFont valueFont;
    double valueLeft = 0; // where the value's text starts
};

struct TipsRows {
    QFont captionFont; // one size for every caption of the screen
    std::vector<TipsRow> rows;
};

// Rows top to bottom: the visible inputs in their order, then the outputs.
TipsRows tipsRows(const TipsCalculator& tips);

// The labels of the two strips, by segment: the tip percentages and the round modes (kRoundExact ...).
// They are only shown: what is stored and read back are the segments' indexes.
QStringList tipPercentLabels();
QStringList roundModeLabels();

} // namespace vantro::ui
