// The comparison page's background: the "Loan A" / "Loan B" title strip, "bg_loanCalculator_comp.png"
// and the row captions centred above their rows of bars, and the pie legend.
#pragma once

class QPainter;

namespace vantro::ui {

struct LCComparisonDrawing {
    static void draw(QPainter& painter);
};

} // namespace vantro::ui
