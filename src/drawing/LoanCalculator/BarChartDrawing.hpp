// The comparison page's paired bars: Loan A (light blue) against Loan B (pink) for each input and output.
#pragma once

#include <optional>

class QPainter;

namespace vantro {
struct LoanBarChart;
struct Rect;
} // namespace vantro

namespace vantro::ui {

struct BarChartDrawing {
    static void draw(QPainter& painter, const LoanBarChart& chart);
    // One row's pair of bars.
    static void drawBarChartAtRow(QPainter& painter, const std::optional<Rect>& value1,
                                  const std::optional<Rect>& value2);
};

} // namespace vantro::ui
