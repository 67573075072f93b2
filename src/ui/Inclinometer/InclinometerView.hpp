// One face of the inclinometer: the Bubble face (a vial for one axis) or the Surface face (a circular
// level with two readouts). It paints what the inclinometer computed: the bubble's place and the texts.
#pragma once

#include "Inclinometer/Inclinometer.hpp"

#include <QWidget>

namespace vantro::ui {

class InclinometerView : public QWidget {
    Q_OBJECT

public:
    InclinometerView(InclinometerFace inclinometerMode, QWidget* parent = nullptr);

    InclinometerFace inclinometerMode() const { return m_mode; }
    // Shows the face's texts and moves the bubble.
    void updateToInclination(const InclinometerFaceState& state);
    const InclinometerFaceState& state() const { return m_state; }
    // The bubble's centre on screen (for tests).
    QPointF bubbleCentre() const;
    // Shown along the face while no sensor and no replay feeds it.
    static QString noSensorNotice();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF faceCentre() const;

    InclinometerFace m_mode;
    InclinometerFaceState m_state;
};

} // namespace vantro::ui
