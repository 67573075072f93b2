/*
 * Runs one button's bounce as a chain of one-shot timers. touchDown saves the button's frame,
 * lifts it and schedules the first step; each firing calls animateButton, which moves the button
 * and schedules the next step until kSteps steps have run. m_animationTimer holds the pending
 * step's id and goes back to 0 on each firing or cancel. Every path that ends a bounce puts
 * m_animationButton back at m_rectSaved.
 */
#include "ButtonBounce.hpp"

namespace vantro {

ButtonBounce::ButtonBounce(OneShotScheduler& scheduler, BounceButtons& buttons)
    : m_scheduler(scheduler), m_buttons(buttons) {}

ButtonBounce::~ButtonBounce() {
    // A pending step's callback captures this, so it is cancelled before the object goes away.
    if (m_animationTimer != 0) {
        m_scheduler.cancel(m_animationTimer);
    }
}

void ButtonBounce::scheduleStep(double seconds, int button) {
    m_animationTimer = m_scheduler.schedule(seconds, [this, button] { animateButton(button); });
}

void ButtonBounce::touchDown(int button) {
    // The restore has to come first when the same button is still bouncing; otherwise the frame
    // read next would be a lifted one and become the frame to return to.
    invalidateTimer();
    m_rectSaved = m_buttons.frame(button);
    m_animationButton = button;
    BounceRect lifted = m_rectSaved;
    lifted.y -= kLift;
    m_buttons.setFrame(button, lifted, kTouchDownSeconds, BounceCurve::EaseOut);
    scheduleStep(kTouchDownSeconds, button);
    m_repeatCount = 0;
}

void ButtonBounce::animateButton(int button) {
    m_animationTimer = 0; // this one has fired
    if (m_repeatCount >= kSteps) {
        // Fired, so nothing is pending any more; still put the button back as invalidation does.
        if (m_animationButton) {
            m_buttons.setFrame(*m_animationButton, m_rectSaved, 0, BounceCurve::EaseInOut);
        }
        return;
    }
    BounceRect frame = m_buttons.frame(button);
    const bool even = m_repeatCount % 2 == 0;
    frame.y += even ? kLift : -kLift;
    const double seconds = even ? kDropSeconds : kRiseSeconds;
    m_buttons.setFrame(button, frame, seconds, even ? BounceCurve::EaseIn : BounceCurve::EaseOut);
    scheduleStep(seconds, button);
    ++m_repeatCount;
}

void ButtonBounce::invalidateTimer() {
    if (m_animationTimer == 0) {
        return;
    }
    if (m_animationButton) {
        m_buttons.setFrame(*m_animationButton, m_rectSaved, 0, BounceCurve::EaseInOut);
    }
    m_scheduler.cancel(m_animationTimer);
    m_animationTimer = 0;
}

void ButtonBounce::viewDidDisappear() {
    if (m_animationButton) {
        m_buttons.setFrame(*m_animationButton, m_rectSaved, 0, BounceCurve::EaseInOut);
    }
}

} // namespace vantro
