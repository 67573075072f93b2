// The bounce of a held launcher button.
//
// Touch-down lifts the button 20 points (0.2 s, ease-out) and schedules the first step 0.2 s later.
// Steps 0 to 4 then alternate: an even step drops it 20 points (0.5 s, ease-in) and schedules the next
// step 0.5 s later, an odd step lifts it again (0.2 s, ease-out) and schedules the next 0.2 s later.
// The sixth firing ends the bounce: the button goes back to the frame it had at touch-down. About 2.1 s
// in all. At most one step is pending; `invalidateTimer` (before every navigation, on release outside,
// on a new touch-down) cancels it and puts the button back at once.
//
// Time and drawing are the screen's: it hands in a scheduler (QTimer there, a fake clock in tests) and
// the buttons' frames (animated there, recorded in tests).
//
//     ButtonBounce bounce(timers, buttons);
//     bounce.touchDown(3);        // button 3 lifts; a step is pending
//     bounce.invalidateTimer();   // button 3 back in place; nothing pending
#pragma once

#include "Common/Keypad/OneShotScheduler.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace vantro {

struct BounceRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const BounceRect&, const BounceRect&) = default;
};

// The animation curves, numbered as the platform numbers them.
enum class BounceCurve { EaseInOut = 0, EaseIn = 1, EaseOut = 2, Linear = 3 };

// The buttons' frames, by the button's index.
class BounceButtons {
public:
    virtual ~BounceButtons() = default;
    virtual BounceRect frame(int button) const = 0;
    // Moves the button: at once when `seconds` is 0, else animated with `curve`.
    virtual void setFrame(int button, const BounceRect& frame, double seconds, BounceCurve curve) = 0;
};

class ButtonBounce {
public:
    static constexpr float kLift = 20;
    static constexpr double kTouchDownSeconds = 0.2;
    static constexpr double kDropSeconds = 0.5; // even steps
    static constexpr double kRiseSeconds = 0.2; // odd steps
    static constexpr unsigned kSteps = 5;

    ButtonBounce(OneShotScheduler& scheduler, BounceButtons& buttons);
    ~ButtonBounce();
    ButtonBounce(const ButtonBounce&) = delete;
    ButtonBounce& operator=(const ButtonBounce&) = delete;

    void touchDown(int button);
    // A step of the bounce (the pending timer fired).
    void animateButton(int button);
    // Stops a running bounce and puts the button back; does nothing when no step is pending.
    void invalidateTimer();
    // The launcher went off screen: a bounced button goes back to its saved frame.
    void viewDidDisappear();

    bool hasPendingTimer() const { return m_animationTimer != 0; }
    unsigned repeatCount() const { return m_repeatCount; }
    const BounceRect& rectSaved() const { return m_rectSaved; }
    std::optional<int> animationButton() const { return m_animationButton; }

private:
    void scheduleStep(double seconds, int button);

    OneShotScheduler& m_scheduler;
    BounceButtons& m_buttons;
    OneShotScheduler::TimerId m_animationTimer = 0;
    unsigned m_repeatCount = 0;
    BounceRect m_rectSaved;
    std::optional<int> m_animationButton;
};

} // namespace vantro
