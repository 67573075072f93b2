// What a tool's core class asks its screen to do: show an alert, play a sound, start or stop a timer.
//
// The core class holds the screen's state and never touches Qt; the screen implements these interfaces
// (an `AlertView`, a `QSoundEffect`, `QTimer`s) and calls back into the core when a timer fires or an
// alert button is pressed. Tests hand in recording fakes.
//
//     class Screen : public TimerScheduler {
//         void startTimer(ScreenTimer t, double seconds, bool repeats) override { ... QTimer ... }
//         ...  // on timeout: calculator.helpTimerFired() / calculator.animateIndicator()
//     };
#pragma once

#include <string>
#include <vector>

namespace vantro {

// A modal alert with a cancel button (index 0) and further buttons (index 1, 2 ...).
struct AlertRequest {
    std::string title;
    std::string message;
    std::string cancelButton;
    std::vector<std::string> otherButtons;
    friend bool operator==(const AlertRequest&, const AlertRequest&) = default;
};

class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // The screen reports the pressed button back through the core class's alertViewClickedButtonAtIndex.
    virtual void showAlert(const AlertRequest& alert) = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // A short sound resource by name and type ("Erase", "caf").
    virtual void playSound(const std::string& name, const std::string& type) = 0;
};

// The timers of a tool screen.
enum class ScreenTimer {
    Help,           // one-shot idle help
    Blink,          // the current-field indicator's blinking
    CurrencyUpdate, // the currency converter's short wait before a rates download
    Idle,           // a screen's own one-shot idle timer (the period calendar hides its side plates)
};

class TimerScheduler {
public:
    virtual ~TimerScheduler() = default;
    // Starts (or restarts) the timer: first firing after `seconds`, then every `seconds` when `repeats`.
    virtual void startTimer(ScreenTimer timer, double seconds, bool repeats) = 0;
    // Stops the timer if it runs.
    virtual void stopTimer(ScreenTimer timer) = 0;
};

// The effects a screen supplies; any of them may be null (nothing happens then).
struct ScreenEffects {
    AlertPresenter* alerts = nullptr;
    SoundPlayer* sound = nullptr;
    TimerScheduler* timers = nullptr;

    // Start and stop a screen timer; nothing happens without a scheduler.
    void startTimer(ScreenTimer timer, double seconds, bool repeats) const {
        if (timers != nullptr) {
            timers->startTimer(timer, seconds, repeats);
        }
    }
    void stopTimer(ScreenTimer timer) const {
        if (timers != nullptr) {
            timers->stopTimer(timer);
        }
    }
};

} // namespace vantro
