// Where the comparison page's texts go around its bar chart: Loan A's fields left and Loan B's right of
// the bars, each fitted into its column (an input with room for the current field's arrows), and the
// seven row captions on one line in the gap just above their row's bars, all in one size. Nothing runs
// off the screen or into the bars, in any language.
//
//     const FittedText amount = LoanComparisonLayout::inputText(LoanField::Amount,
//     page.text(LoanField::Amount)); painter.setFont(amount.font); painter.drawText(amount.box,
//     Qt::AlignCenter, amount.text);
#pragma once

#include "Common/PairedBarsText.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QPointF>
#include <string>
#include <vector>

namespace vantro::ui {

struct LoanComparisonLayout {
    // A row caption: its box is the ink of the text, drawn from `baseline`.
    struct Caption {
        int row = 0;
        QString text;
        QFont font;
        QRectF box;
        QPointF baseline;
    };

    static constexpr double kTitleStripHeight = 22; // the strip with "Loan A" and "Loan B"
    static constexpr double kFieldSize = 18;        // "Helvetica", the arrows' measure
    static constexpr double kCaptionSize = 14;      // bold, the largest the captions take
    static constexpr double kCaptionMinimum = 10;
    static constexpr double kArrowRoom = PairedBarsText::kArrowRoom;

    // The column beside the bars that an input field with its arrows, or an output field, may take.
    static QRectF inputColumn(LoanField field);
    static QRectF outputColumn(int loan, int output);

    // An input field showing `shown`: Loan A's left-aligned, Loan B's right-aligned, leaving room for
    // the arrows on both sides.
    static FittedText inputText(LoanField field, const std::string& shown);
    // Output `output` (payment, average interest, total interest, total amount) of loan 0 (A) or 1 (B).
    static FittedText outputText(int loan, int output, const std::string& shown);

    // The captions of rows 0-2 and 4-7, looked up now; one font for the seven.
    static std::vector<Caption> captions();
};

} // namespace vantro::ui
