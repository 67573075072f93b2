// Texts beside a chart of paired bars (Price Grab's, the loan comparison's): a field fitted into its
// column on one side of the bars, with room for the current field's arrows, shrinking from its size down
// to a readable minimum and cut with "…" below it; and the one font of a chart's row captions, the
// largest at which the longest fits.
//
//     const FittedText value = PairedBarsText::field(text, column, Qt::AlignLeft, 18, true, Qt::ElideLeft);
//     painter.setFont(value.font);
//     painter.drawText(value.box, Qt::AlignCenter, value.text);
#pragma once

#include "DeclaredFonts.hpp"

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

namespace vantro::ui {

// A text as drawn: what is shown (perhaps cut), in which font, the box it is drawn in (centred, one line
// high) and the box its ink takes there.
struct FittedText {
    QString text;
    QFont font;
    QRectF box;
    QRectF ink;
};

struct PairedBarsText {
    static constexpr double kArrowRoom = 15;    // each arrow with its gap, beside the current field
    static constexpr double kBarMargin = 4;     // between a text and the bars
    static constexpr double kFieldMinimum = 10; // below this a field is cut instead

    // `text` in `family` from `size` down to the minimum, so that it fits `column` (less the arrows'
    // room on both sides when `arrows`), cut at `cut` when even the minimum is too wide; its box is
    // placed in that room by `alignment` (left, right or centred) and centred on the column's middle line.
    static FittedText field(const QString& text, const QRectF& column, Qt::Alignment alignment, double size,
                            bool arrows, Qt::TextElideMode cut, bool bold = false,
                            const QString& family = fonts::helvetica());

    // The font for a set of captions: the largest from `size` down to `minimum` (whole points) at which
    // the widest of `captions` fits `width`, and, when `height` is given, every caption's ink fits that
    // height.
    static QFont captionFont(const std::vector<QString>& captions, double width, double size, double minimum,
                             bool bold, double height = 0);
};

} // namespace vantro::ui
