/*
 * Places the comparison page's texts relative to LoanBarChart's bars. A frame left of Loan A's
 * bars belongs to Loan A: its column runs from its outer edge to the bars, and an input's text is
 * left aligned. Loan B's frames mirror this. inputText and outputText fit shown text into those
 * columns through PairedBarsText::field. captions picks one font for all row captions from the
 * screen width and the narrowest gap between rows, then centres each caption in its gap.
 */
#include "LoanComparisonLayout.hpp"

#include "Common/NamedResources.hpp"
#include "Common/Theme.hpp"

#include <QFontMetricsF>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace vantro::ui {
namespace {

constexpr int kComparison = 2;
constexpr double kCaptionMargin = 8;    // from the screen's edges
constexpr double kCaptionClearance = 1; // between a caption's ink and the bars above and below it
// The bars' span, widened by kBarMargin on each side; every column stops at these edges.
constexpr double kBarsLeft = LoanBarChart::kBarAX - PairedBarsText::kBarMargin;
constexpr double kBarsRight = LoanBarChart::kBarBX + LoanBarChart::kBarWidth + PairedBarsText::kBarMargin;

bool isLoanA(const Rect& frame) {
    return frame.x < LoanBarChart::kBarAX;
}

// From the frame's outer edge (widened by `outside`) to the bars.
QRectF columnOf(const Rect& frame, double outside) {
    // Inputs pass kArrowRoom as outside, and field later takes that much off both sides. The outer
    // arrow therefore sits beyond the frame's edge, while the inner one cuts into the space before
    // the bars.
    if (isLoanA(frame)) {
        const double left = frame.x - outside;
        return {left, frame.y, kBarsLeft - left, frame.height};
    }
    return {kBarsRight, frame.y, frame.x + frame.width + outside - kBarsRight, frame.height};
}

Qt::Alignment alignmentOf(const Rect& frame) {
    return isLoanA(frame) ? Qt::AlignLeft : Qt::AlignRight;
}

// The gap a row's caption sits in: from the row above's bottom line (the title strip for the first) to
// the top of this row's full-height bars.
std::pair<double, double> captionGap(int row) {
    const double top =
        row == 0 ? LoanComparisonLayout::kTitleStripHeight : LoanBarChart::bottom(row == 4 ? 2 : row - 1);
    // The gap ends where this row's bars start at full height, so a shorter bar never moves the
    // caption lower.
    return {top, LoanBarChart::bottom(row) - LoanBarChart::fullHeight(row)};
}

} // namespace

QRectF LoanComparisonLayout::inputColumn(LoanField field) {
    return columnOf(LoanCalculatorPage::fieldFrame(kComparison, field), kArrowRoom);
}

QRectF LoanComparisonLayout::outputColumn(int loan, int output) {
    return columnOf(LoanCalculatorPage::outputFrame(kComparison, loan, output), 0);
}

FittedText LoanComparisonLayout::inputText(LoanField field, const std::string& shown) {
    // A field being typed keeps its last digits in sight.
    return PairedBarsText::field(QString::fromStdString(shown), inputColumn(field),
                                 alignmentOf(LoanCalculatorPage::fieldFrame(kComparison, field)), kFieldSize,
                                 true, Qt::ElideLeft);
}

FittedText LoanComparisonLayout::outputText(int loan, int output, const std::string& shown) {
    return PairedBarsText::field(QString::fromStdString(shown), outputColumn(loan, output),
                                 loan == 0 ? Qt::AlignLeft : Qt::AlignRight, kFieldSize, false,
                                 Qt::ElideRight);
}

std::vector<LoanComparisonLayout::Caption> LoanComparisonLayout::captions() {
    static constexpr std::pair<int, const char*> kRows[] = {
        {0, "Amount"},          {1, "Term(months)"},          {2, "Annual Interest Rate(%)"},
        {4, "Monthly Payment"}, {5, "Monthly Avg. Interest"}, {6, "Total Interest"},
        {7, "Total Amount"}};
    // 304 points: the 320-point screen less 8 on each side.
    constexpr double kRoom = theme::kScreenWidth - 2 * kCaptionMargin;
    std::vector<QString> texts;
    double lowest = std::numeric_limits<double>::max();
    for (const auto& [row, key] : kRows) {
        texts.push_back(localized(key));
        const auto [top, bottom] = captionGap(row);
        // The smallest gap sets the ink height every caption must fit, less one point of clearance
        // above and below.
        lowest = std::min(lowest, bottom - top);
    }
    const QFont font = PairedBarsText::captionFont(texts, kRoom, kCaptionSize, kCaptionMinimum, true,
                                                   lowest - 2 * kCaptionClearance);
    const QFontMetricsF metrics(font);
    std::vector<Caption> captions;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        // Elided at kRoom as well, since even at the minimum size a caption may still be too wide.
        Caption caption{kRows[i].first, metrics.elidedText(texts[i], Qt::ElideRight, kRoom), font, {}, {}};
        // Its ink centred in the gap, the text centred on the screen.
        const QRectF ink = metrics.tightBoundingRect(caption.text);
        const double width = metrics.horizontalAdvance(caption.text);
        const auto [top, bottom] = captionGap(caption.row);
        // Subtracting the ink's centre puts the ink, not the line box, at the gap's middle. For
        // example, with a gap from 40 to 60 and ink centred 5 above the baseline, the baseline
        // lands at y 55.
        caption.baseline = QPointF((theme::kScreenWidth - width) / 2, (top + bottom) / 2 - ink.center().y());
        // The box covers both the advance and any ink that overhangs it on the left or right.
        caption.box =
            QRectF(caption.baseline.x() + std::min(0.0, ink.left()), caption.baseline.y() + ink.top(),
                   std::max(width, ink.right()) - std::min(0.0, ink.left()), ink.height());
        captions.push_back(caption);
    }
    return captions;
}

} // namespace vantro::ui
