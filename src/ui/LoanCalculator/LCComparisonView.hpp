// The comparison page's background on a screen (drawn by LCComparisonDrawing).
#pragma once

#include <QWidget>

namespace vantro::ui {

class LCComparisonView : public QWidget {
    Q_OBJECT

public:
    explicit LCComparisonView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vantro::ui
