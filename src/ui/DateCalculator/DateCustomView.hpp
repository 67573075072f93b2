// The date calculator page's face above the picker, drawn by `viewMode`: the heading, the captions with
// their input and output marks, the input labels (the current one orange) with the blinking arrows, the
// result plate and, on the Lunar page, the direction slider. Touches go to the page's calculator.
#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace vantro {
class DateCalculator;
}

namespace vantro::ui {

class DateCustomView : public QWidget {
    Q_OBJECT

public:
    DateCustomView(DateCalculator& calculator, QWidget* parent);

signals:
    // A touch was handed to the calculator.
    void touched();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where a moving part is drawn on its way to `target`: at once when `immediate` (or the first time),
    // else gliding there with `animation`.
    static double glide(QVariantAnimation& animation, double& shownTarget, double target, bool immediate);

    DateCalculator& m_calculator;
    QVariantAnimation m_knob; // settles on a direction in 0.5 s, follows a drag at once
    double m_knobTarget = -1;
    QVariantAnimation m_indicator; // slides between the inputs in 0.3 s
    double m_indicatorTarget = -1;
};

} // namespace vantro::ui
