// The comparison page's background: the "Loan A" / "Loan B" title strip, "bg_loanCalculator_comp.png"
// and the row captions centred above their rows of bars, and the pie legend.
#pragma once

#include <QWidget>

class QPainter;

namespace vantro::ui {

class LCComparisonView : public QWidget {
    Q_OBJECT

public:
    explicit LCComparisonView(QWidget* parent = nullptr);

    static void draw(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vantro::ui
