// One-shot timers of the main loop, as the core asks for them; the screens hand in a Qt implementation,
// tests a fake clock.
#pragma once

#include <cstdint>
#include <functional>

namespace vantro {

class OneShotScheduler {
public:
    using TimerId = std::uint64_t;
    virtual ~OneShotScheduler() = default;
    // Calls `fire` once, `seconds` from now; the id is never 0.
    virtual TimerId schedule(double seconds, std::function<void()> fire) = 0;
    // A cancelled timer never fires; cancelling a fired or unknown timer does nothing.
    virtual void cancel(TimerId id) = 0;
};

} // namespace vantro
