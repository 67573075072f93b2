// The device's accelerometer: one shared service with one listener at a time.
//
// Samples (in g) come from `--sensor-replay FILE` when one is given: recorded samples, one
// "seconds x y z" line each ('#' starts a comment), played from the start. Otherwise from Qt Sensors where
// the device really has an accelerometer (Qt's dummy and generic backends do not count, nor a backend that
// delivers no reading within a second); otherwise from the simulator: Ctrl+Shift+S on the phone screen
// shakes (a short burst of strong samples) and the arrow keys with Ctrl+Shift tilt. Between events the
// simulator holds the device still (1 g on -z) and sends that at the update interval while someone listens.
//
//     Accelerometer::shared().setDelegate(this, 0.04);   // this->didAccelerate(...) 25 times a second
//     Accelerometer::shared().setDelegate(nullptr);      // gives the place up
#pragma once

#include "Common/Keypad/ShakeDetector.hpp"

#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

namespace vantro::ui {

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& sample) = 0;
};

class Accelerometer : public QObject {
    Q_OBJECT

public:
    static Accelerometer& shared();

    // Replaces the listener (null: nobody listens) and its update interval in seconds.
    void setDelegate(AccelerometerDelegate* delegate, double updateInterval = ShakeDetector::kUpdateInterval);
    AccelerometerDelegate* delegate() const { return m_delegate; }
    double updateInterval() const { return m_interval; }
    // Whether the samples come from the device (not from a replay or the simulator).
    bool usesDeviceSensor() const;
    // Neither a device nor a replay: the keyboard's tilt and shake drive it.
    bool isSimulating() const { return !usesDeviceSensor() && m_replay.empty(); }

    // Delivers one sample to the listener now (the simulator and tests).
    void deliver(const Acceleration& sample);
    // The simulator's shake: a burst of strong samples over 0.2 s.
    void simulateShake();
    // The simulator's resting attitude (tilt with the arrow keys).
    void setRestingSample(const Acceleration& sample) { m_resting = sample; }
    const Acceleration& restingSample() const { return m_resting; }

    // Reads "seconds x y z" lines; false with a message when a line is malformed. Plays from now on.
    bool loadReplay(const QString& file, QString* error = nullptr);

private:
    Accelerometer();
    void tick();
    void readSensor();
    void stopSensor();

    static constexpr int kSilenceMilliseconds = 1000;

    AccelerometerDelegate* m_delegate = nullptr;
    double m_interval = ShakeDetector::kUpdateInterval;
    QTimer m_timer;
    QObject* m_sensor = nullptr; // QAccelerometer when the device has one
    bool m_sensorRead = false;   // it has delivered a reading
    QTimer m_silence;            // a started sensor that has not read by then is dropped
    Acceleration m_resting{0, 0, -1};
    std::vector<Acceleration> m_burst;
    struct Recorded {
        double at;
        Acceleration sample;
    };
    std::vector<Recorded> m_replay;
    std::size_t m_replayNext = 0;
    double m_replayStart = -1;
};

} // namespace vantro::ui
