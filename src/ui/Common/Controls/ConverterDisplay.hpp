// What the currency and unit converters look alike in: the title strip on "bg_title.png", the display
// panel with the typed number over the result, each followed by its unit, and the frame pieces
// "picker_top.png" and "picker_bottom.png" above and below the two-wheel picker.
//
//     drawTitleStrip(painter, QRectF(0, 0, 320, 15), title);
//     drawPicture(painter, panel, QStringLiteral("bg_currency.png"));
//     drawDisplay(painter, layoutDisplay(panel, {number, fromUnit, result, toUnit}));
//     drawPickerFrame(painter, picker->geometry());
//     describeKeypadFields(this, tool, [this] { return displayFields(layoutDisplay(panel, texts), texts); },
//     ...);
#pragma once

#include "Common/FittingFont.hpp"
#include "Common/Keypad/AccessibleKeypadFields.hpp"
#include "StretchedPixmap.hpp"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace vantro::ui {

struct DisplayTexts {
    QString number;
    QString numberUnit;
    QString result;
    QString resultUnit;
};

// Where and in which fonts the panel's four texts go. The number and the result are right-aligned in
// one column; their units share the column to the right, wide enough for the longer one. A number too
// long for its column even at its smallest size shows "-", a unit too long is cut with "…".
struct DisplayLayout {
    DisplayTexts texts; // as drawn
    QRectF numberBox;
    QRectF resultBox;
    QRectF numberUnitBox;
    QRectF resultUnitBox;
    QFont numberFont; // "Helvetica" 22, smaller for a number too long for its box
    QFont resultFont; // "Helvetica" 30, smaller likewise
    QFont unitFont;   // bold 14, smaller only for a unit wider than its column may grow
};

DisplayLayout layoutDisplay(const QRectF& panel, const DisplayTexts& texts);
void drawDisplay(QPainter& painter, const DisplayLayout& layout);
// The panel for screen readers: the typed number (the converter's one input) and the result, each named
// by its unit and carrying its whole text (`texts`, as given before fitting).
std::vector<KeypadFieldView> displayFields(const DisplayLayout& layout, const DisplayTexts& texts);

// The title in the system font 12, black, shrinking to 8 on the title picture; past that it is cut at its
// end with "…".
void drawTitleStrip(QPainter& painter, const QRectF& strip, const QString& title);
FittedLine titleStripLine(const QRectF& strip, const QString& title);

// "picker_top.png" just above the picker's frame and "picker_bottom.png" just below it.
void drawPickerFrame(QPainter& painter, const QRectF& picker);
inline constexpr double kPickerFrameHeight = 8;

} // namespace vantro::ui
