/*
 * Decides per sample whether a shake occurred, using a per-axis low-pass filter and a clock; the
 * filter state and the last clear's time carry over between calls.
 */
#include "ShakeDetector.hpp"

#include <chrono>
#include <cmath>

namespace vantro {
namespace {

double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

// An empty clock falls back to steady_clock seconds.
ShakeDetector::ShakeDetector(Clock clock) : m_clock(clock ? std::move(clock) : Clock(monotonicSeconds)) {}

bool ShakeDetector::didAccelerate(const Acceleration& sample) {
    // A sample that is not a number would stick in the filter for good.
    if (!m_listening || !std::isfinite(sample.x) || !std::isfinite(sample.y) || !std::isfinite(sample.z)) {
        return false;
    }
    Acceleration& f = m_myAccelerometer;
    // Each axis keeps 90% of its filter value; from rest a 3 g spike on x gives f.x 0.3 and a
    // difference of 2.7, a shake.
    f.x = 0.1 * sample.x + 0.9 * f.x;
    f.y = 0.1 * sample.y + 0.9 * f.y;
    f.z = 0.1 * sample.z + 0.9 * f.z;

    const double dx = sample.x - f.x;
    const double dy = sample.y - f.y;
    const double dz = sample.z - f.z;
    const double magnitude = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(magnitude >= kShakeThreshold)) {
        return false;
    }
    const double now = m_clock();
    // A refused shake leaves lastTime as it is: after a clear at 10.0, 10.4 is refused and 10.6
    // clears. The first clear needs a clock past 0.5.
    if (!(now > m_lastTime + kMinimumInterval)) {
        return false;
    }
    m_lastTime = now;
    return true;
}

} // namespace vantro
