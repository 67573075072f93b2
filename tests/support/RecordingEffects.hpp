// Recording fakes of the screen effects (alerts, sounds, timers) for the tools' core classes.
#pragma once

#include "Common/Keypad/ScreenEffects.hpp"

#include <map>
#include <string>
#include <vector>

namespace vantro::test {

// One object serves as all three effect sinks and keeps each request in a public field, so a test
// reads what the core asked for instead of anything being shown, played or timed.
class RecordingEffects : public AlertPresenter, public SoundPlayer, public TimerScheduler {
public:
    struct Running {
        double seconds;
        bool repeats;
    };

    void showAlert(const AlertRequest& alert) override { alerts.push_back(alert); }
    void playSound(const std::string& name, const std::string& type) override {
        // A sound is kept as one "name.type" string; for example, name "click" and type "wav" are
        // stored as "click.wav".
        sounds.push_back(name + "." + type);
    }
    void startTimer(ScreenTimer timer, double seconds, bool repeats) override {
        // Starting a timer that is already running overwrites its entry, so only the latest
        // interval and repeat flag are kept.
        running[timer] = {seconds, repeats};
    }
    // Stopping a timer that is not running leaves the map as it is.
    void stopTimer(ScreenTimer timer) override { running.erase(timer); }

    bool isRunning(ScreenTimer timer) const { return running.count(timer) != 0; }
    // The same object is passed for each of the three roles the bundle takes.
    ScreenEffects effects() { return {this, this, this}; }

    std::vector<AlertRequest> alerts;
    std::vector<std::string> sounds;
    std::map<ScreenTimer, Running> running;
};

} // namespace vantro::test
