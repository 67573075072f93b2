// The tip screen's view: the captions, the five inputs, the two strips, the outputs, the focus arrows,
// painted from the controller's `TipsCalculator`; touches go to it in view coordinates.
#pragma once

#include <QWidget>

namespace vantro::ui {

class TipsViewController;

class TipsView : public QWidget {
    Q_OBJECT

public:
    explicit TipsView(TipsViewController* viewController);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TipsViewController* m_viewController;
};

} // namespace vantro::ui
