// A calibration page of the inclinometer (mode 0: the Surface face's, 1: the Bubble face's): the two
// steps' messages and buttons and a Back button, all turned for landscape reading.
#pragma once

#include "Inclinometer/Inclinometer.hpp"

#include <QRectF>
#include <QWidget>
#include <functional>

namespace vantro::ui {

class CalibrationView : public QWidget {
    Q_OBJECT

public:
    CalibrationView(InclinometerFace viewMode, QWidget* parent = nullptr);

    InclinometerFace viewMode() const { return m_mode; }
    void setPageState(const CalibrationPageState& state);
    const CalibrationPageState& pageState() const { return m_state; }

    std::function<void()> onBack;       // calibrateDoneAction
    std::function<void()> onCalibrate1; // calibrate1Action
    std::function<void()> onCalibrate2; // calibrate2Action

    // The buttons' places in the landscape frame (480 x 320), for touches and tests.
    static QRectF backButtonFrame() { return {12, 12, 76, 34}; }
    static QRectF calibrate1Frame() { return {318, 84, 148, 44}; }
    static QRectF calibrate2Frame() { return {318, 210, 148, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    InclinometerFace m_mode;
    CalibrationPageState m_state;
};

} // namespace vantro::ui
