// The Qt side of a tool's effects: alerts, the erase sound and the screen's timers.
//
//     ToolScreenEffects effects(this);
//     effects.onTimer = [this](ScreenTimer t) { ... calculator.showHelpMessage() ... };
//     effects.onAlertButton = [this](int index) { calculator.alertViewClickedButtonAtIndex(index); };
//     TipsCalculator calculator(&store, effects.effects());
#pragma once

#include "Common/ScreenEffects.hpp"

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>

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

    void showAlert(const AlertRequest& alert) override;
    void playSound(const std::string& name, const std::string& type) override;
    void startTimer(ScreenTimer timer, double seconds, bool repeats) override;
    void stopTimer(ScreenTimer timer) override;
    // Whether the timer is running (waiting for its next firing).
    bool isTimerActive(ScreenTimer timer) const;

private:
    QWidget* m_screen;
    std::map<ScreenTimer, QTimer*> m_timers;
};

} // namespace vantro::ui
