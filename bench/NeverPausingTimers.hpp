// One-shot timers that never fire within a measurement: the typing never pauses, so a keypad tool's
// preferences wait and are never written while keys are measured.
#pragma once

#include "Common/Keypad/OneShotScheduler.hpp"

namespace vantro::bench {

struct NeverPausingTimers final : OneShotScheduler {
    TimerId schedule(double /*seconds*/, std::function<void()> /*fire*/) override { return ++m_next; }
    void cancel(TimerId /*id*/) override {}

private:
    TimerId m_next = 0;
};

} // namespace vantro::bench
