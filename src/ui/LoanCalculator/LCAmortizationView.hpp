// The amortization page's background on a screen (drawn by LCAmortizationDrawing).
#pragma once

#include <QWidget>

namespace vantro::ui {

class LCAmortizationView : public QWidget {
    Q_OBJECT

public:
    explicit LCAmortizationView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vantro::ui
