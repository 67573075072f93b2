// The Qt side of a tool's effects: alerts, the erase sound and the screen's timers.
//
//     ToolScreenEffects effects(this);
//     effects.onTimer = [this](ScreenTimer t) { ... calculator.showHelpMessage() ... };
//     effects.onAlertButton = [this](int index) { calculator.alertViewClickedButtonAtIndex(index); };
//     TipsCalculator calculator(&store, effects.effects());
#pragma once

#include "Common/Keypad/ScreenEffects.hpp"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTimer;
class QWidget;

namespace vantro::ui {

class ToolScreenEffects final : public QObject,
                                public AlertPresenter,
                                public vantro::SoundPlayer, // not the shared player of AppServices
                                public TimerScheduler {
public:
    explicit ToolScreenEffects(QWidget* screen);
    ~ToolScreenEffects() override;

    ScreenEffects effects() { return {this, this, this}; }

    std::function<void(ScreenTimer)> onTimer;
    std::function<void(int)> onAlertButton;

    // An alert of a screen that is not on screen (a page behind another, a screen still being built)
    // waits until the screen is shown.
    void showAlert(const AlertRequest& alert) override;
    void playSound(const std::string& name, const std::string& type) override;
    void startTimer(ScreenTimer timer, double seconds, bool repeats) override;
    void stopTimer(ScreenTimer timer) override;
    // Whether the timer is running (waiting for its next firing).
    bool isTimerActive(ScreenTimer timer) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present(const AlertRequest& alert);
    void presentWhenOnScreen(bool built);
    void presentWaitingAlerts();

    QWidget* m_screen;
    std::vector<AlertRequest> m_waitingAlerts;
    QPointer<QWidget> m_watched; // the hidden page whose showing the waiting alerts wait for
    std::map<ScreenTimer, QTimer*> m_timers;
};

} // namespace vantro::ui
