// The inclinometer's screen: full screen (no status or navigation bar), read in landscape, with the
// Surface and Bubble faces, their calibration pages, and five turned buttons (home, unit, flip,
// calibrate, lock). The inclinometer itself (filters, angles, texts, calibration) lives in the core
// class `Inclinometer`; this screen feeds it samples and touches and shows its state.
#pragma once

#include "Common/Navigation/ViewController.hpp"
#include "Common/Services/Accelerometer.hpp"

#include <memory>

namespace vantro {
class Inclinometer;
}

namespace vantro::ui {

class CalibrationView;
class InclinometerView;
class ToolScreenEffects;
class TurnedButton;

class InclinometerViewController : public ViewController, public AccelerometerDelegate {
    Q_OBJECT

public:
    InclinometerViewController();
    ~InclinometerViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void didAccelerate(const Acceleration& sample) override;

    void homeAction();
    void unitAction();
    void flipViewAction();
    void calibrateAction();
    void calibrateDoneAction();
    // Esc on a calibration page does what its Back button does.
    bool handleKey(int key, const QString& text) override;
    void lockAction();

    Inclinometer& inclinometer() { return *m_inclinometer; }
    InclinometerView* surfaceView() const { return m_surfaceView; }
    InclinometerView* barView() const { return m_barView; }
    CalibrationView* calibrationViewForSurface() const { return m_calibrationViewForSurface; }
    CalibrationView* calibrationViewForBubble() const { return m_calibrationViewForBubble; }
    TurnedButton* homeButton() const { return m_homeButton; }
    TurnedButton* unitButton() const { return m_unitButton; }
    TurnedButton* flipViewButton() const { return m_flipViewButton; }
    TurnedButton* calibrateButton() const { return m_calibrateButton; }
    TurnedButton* lockButton() const { return m_lockButton; }
    // The face or page on screen.
    QWidget* shownView() const { return m_shown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSubviews();
    void refresh();
    InclinometerView* currentFace() const;
    CalibrationView* currentPage() const;
    // Replaces the shown view, flipping (0.75 s) from the left or the right.
    void flipTo(QWidget* next, bool fromLeft);

    std::unique_ptr<ToolScreenEffects> m_effects;
    std::unique_ptr<Inclinometer> m_inclinometer;
    InclinometerView* m_surfaceView = nullptr;
    InclinometerView* m_barView = nullptr;
    CalibrationView* m_calibrationViewForSurface = nullptr;
    CalibrationView* m_calibrationViewForBubble = nullptr;
    TurnedButton* m_homeButton = nullptr;
    TurnedButton* m_unitButton = nullptr;
    TurnedButton* m_flipViewButton = nullptr;
    TurnedButton* m_calibrateButton = nullptr;
    TurnedButton* m_lockButton = nullptr;
    QWidget* m_shown = nullptr;
};

} // namespace vantro::ui
