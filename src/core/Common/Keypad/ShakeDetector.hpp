// Shake-to-clear detection for the tool screens.
//
// Each accelerometer sample (in g) goes through a low-pass filter per axis; what the filter does not
// follow (the sample minus the filtered value) is the shake. A shake of magnitude 2 g or more clears,
// at most once every half second. A device lying still (1 g on one axis) gives 0.9 on the first sample
// and less afterwards, so it never clears.
//
// A screen starts listening when it comes on screen, with the value that `kDefaultUseShakeToAllClear`
// has at that moment, and stops when it goes away; samples are ignored while it does not listen.
//
//     ShakeDetector shake(clock);
//     shake.startListening(preferences.boolForKey("kDefaultUseShakeToAllClear"));
//     if (shake.didAccelerate({x, y, z})) { playErase(); commitAllClear(); }
#pragma once

#include <functional>

namespace vantro {

struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

class ShakeDetector {
public:
    // Seconds; only differences matter.
    using Clock = std::function<double()>;

    static constexpr double kShakeThreshold = 2.0;  // g
    static constexpr double kMinimumInterval = 0.5; // seconds between two clears
    static constexpr double kUpdateInterval = 0.04; // seconds between samples while listening

    // A monotonic clock by default, so that a change of the wall clock never holds shakes back.
    explicit ShakeDetector(Clock clock = {});

    // Listens only when `useShakeToAllClear` is true; a change of the preference takes effect the next
    // time this is called.
    void startListening(bool useShakeToAllClear) { m_listening = useShakeToAllClear; }
    void stopListening() { m_listening = false; }
    bool isListening() const { return m_listening; }

    // One sample; samples with a component that is not finite are ignored. True when it is a shake that
    // should clear the tool's input (play the erase sound, then run the clear); the moment is then remembered
    // as `lastTime`.
    bool didAccelerate(const Acceleration& sample);

    // The low-pass filtered acceleration.
    const Acceleration& myAccelerometer() const { return m_myAccelerometer; }
    // The moment of the last clear; 0 before the first.
    double lastTime() const { return m_lastTime; }

private:
    Clock m_clock;
    Acceleration m_myAccelerometer;
    double m_lastTime = 0;
    bool m_listening = false;
};

} // namespace vantro
