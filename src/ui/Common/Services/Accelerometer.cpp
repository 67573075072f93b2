/*
 * Feeds acceleration samples to one delegate from one of three sources: a loaded replay, a device
 * sensor found through Qt Sensors, or a timer-driven simulator. setDelegate is the switch point:
 * it starts or stops the sensor or the timer according to the active source. It is run again
 * whenever the source changes, when a replay is loaded or a silent sensor is dropped. Each timer
 * tick first drains a pending shake burst, then sends any replay samples now due, and otherwise
 * sends the resting sample.
 */
#include "Accelerometer.hpp"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <cmath>

#ifdef VANTRO_HAVE_SENSORS
#include <QAccelerometer>
#include <QSensor>
#endif

namespace vantro::ui {

namespace {
double monotonicSeconds() {
    // The clock starts on first use, so the times are seconds since the first call, not since the
    // process started.
    static QElapsedTimer clock;
    if (!clock.isValid()) {
        clock.start();
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}
constexpr double kStandardGravity = 9.80665;
} // namespace

Accelerometer& Accelerometer::shared() {
    static Accelerometer* instance = new Accelerometer(); // lives as long as the process
    return *instance;
}

Accelerometer::Accelerometer() {
#ifdef VANTRO_HAVE_SENSORS
    // Qt's dummy backend answers on every machine with a fixed reading, and the generic one only derives
    // other sensors: neither is a device's accelerometer.
    for (const QByteArray& identifier : QSensor::sensorsForType(QAccelerometer::sensorType)) {
        if (identifier.contains("dummy") || identifier.contains("generic")) {
            continue;
        }
        auto* sensor = new QAccelerometer(this);
        sensor->setIdentifier(identifier);
        // A backend that fails to connect is discarded and the next identifier is tried. The first
        // one that connects is kept and the search stops.
        if (!sensor->connectToBackend()) {
            delete sensor;
            continue;
        }
        // Combined mode reports gravity together with the device's motion.
        sensor->setAccelerationMode(QAccelerometer::Combined);
        connect(sensor, &QAccelerometer::readingChanged, this, &Accelerometer::readSensor);
        m_sensor = sensor;
        break;
    }
    // A backend that starts but never reads is no sensor either: the simulator takes over.
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        // A sensor that never read is stopped and dropped. setDelegate then runs again with the
        // current listener and interval, so the timer-driven simulator starts in its place.
        if (m_sensor != nullptr && !m_sensorRead) {
            stopSensor();
            m_sensor->deleteLater();
            m_sensor = nullptr;
            setDelegate(m_delegate, m_interval);
        }
    });
#endif
    connect(&m_timer, &QTimer::timeout, this, &Accelerometer::tick);
}

bool Accelerometer::usesDeviceSensor() const {
    // A loaded replay overrides a connected sensor, so this is false while a replay is present.
    return m_sensor != nullptr && m_replay.empty();
}

void Accelerometer::stopSensor() {
#ifdef VANTRO_HAVE_SENSORS
    if (auto* sensor = qobject_cast<QAccelerometer*>(m_sensor)) {
        sensor->stop();
    }
    m_silence.stop();
#endif
}

void Accelerometer::setDelegate(AccelerometerDelegate* delegate, double updateInterval) {
    m_delegate = delegate;
    // A zero or negative interval falls back to the shake detector's default. The timer period is
    // the interval rounded to milliseconds: 0.04 s gives 40 ms.
    m_interval = updateInterval > 0 ? updateInterval : ShakeDetector::kUpdateInterval;
    const int ms = static_cast<int>(std::lround(m_interval * 1000));
#ifdef VANTRO_HAVE_SENSORS
    if (usesDeviceSensor()) {
        auto* sensor = qobject_cast<QAccelerometer*>(m_sensor);
        if (delegate) {
            // The sensor's rate is in samples per second, the rounded inverse of the interval:
            // 0.04 s gives 25.
            sensor->setDataRate(static_cast<int>(std::lround(1.0 / m_interval)));
            sensor->start();
            // The silence timer is armed only until the first reading; after the sensor has read
            // once, later starts arm no timer.
            if (!m_sensorRead) {
                m_silence.start(kSilenceMilliseconds);
            }
        } else {
            stopSensor();
        }
        return;
    }
    // Any other source stops the sensor and its silence timer before the simulator's timer takes
    // over.
    stopSensor();
#endif
    if (delegate) {
        m_timer.start(ms);
    } else {
        m_timer.stop();
    }
}

void Accelerometer::readSensor() {
#ifdef VANTRO_HAVE_SENSORS
    auto* sensor = qobject_cast<QAccelerometer*>(m_sensor);
    // Readings are ignored while a replay is loaded. The values are divided by standard gravity so
    // they arrive in g, like the replay and simulator samples.
    if (sensor && sensor->reading() && usesDeviceSensor()) {
        m_sensorRead = true;
        const auto* r = sensor->reading();
        deliver({r->x() / kStandardGravity, r->y() / kStandardGravity, r->z() / kStandardGravity});
    }
#endif
}

void Accelerometer::deliver(const Acceleration& sample) {
    if (m_delegate) {
        m_delegate->didAccelerate(sample);
    }
}

void Accelerometer::simulateShake() {
    // Five samples swinging hard along x (about 0.2 s at 25 samples a second).
    m_burst = {{3.0, 0.4, -1}, {-3.0, -0.4, -1}, {3.0, 0.4, -1}, {-3.0, -0.4, -1}, {3.0, 0.4, -1}};
    // With the timer running, the burst goes out one sample per tick. Without it, one tick sends
    // the first sample now and the rest wait for later ticks. While the device sensor is in use
    // the burst only waits in the queue.
    if (!m_timer.isActive() && m_delegate && !usesDeviceSensor()) {
        tick();
    }
}

bool Accelerometer::loadReplay(const QString& file, QString* error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error) {
            *error = QStringLiteral("cannot read %1").arg(file);
        }
        return false;
    }
    std::vector<Recorded> samples;
    QTextStream stream(&in);
    int lineNumber = 0;
    while (!stream.atEnd()) {
        QString line = stream.readLine();
        ++lineNumber;
        // Everything from '#' on is cut off and whitespace is collapsed, so blank and comment-only
        // lines are skipped.
        if (const auto hash = line.indexOf(QLatin1Char('#')); hash >= 0) {
            line.truncate(hash);
        }
        const QStringList parts = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty()) {
            continue;
        }
        // A line must hold exactly four finite numbers. The first malformed line aborts the load,
        // and any earlier replay stays in place because m_replay is replaced only after the whole
        // file parses.
        bool ok = parts.size() == 4;
        double values[4] = {0, 0, 0, 0};
        for (int i = 0; ok && i < 4; ++i) {
            values[i] = parts[i].toDouble(&ok);
            ok = ok && std::isfinite(values[i]);
        }
        if (!ok) {
            if (error) {
                *error = QStringLiteral("%1:%2: expected \"seconds x y z\"").arg(file).arg(lineNumber);
            }
            return false;
        }
        samples.push_back({values[0], {values[1], values[2], values[3]}});
    }
    m_replay = std::move(samples);
    m_replayNext = 0;
    // Playback time is counted from this load, not from the first tick.
    m_replayStart = monotonicSeconds();
    setDelegate(m_delegate, m_interval); // a replay always wins over a sensor
    return true;
}

void Accelerometer::tick() {
    if (!m_burst.empty()) {
        const Acceleration sample = m_burst.front();
        // Burst samples go out one per tick ahead of everything else, so a shake briefly holds
        // back a replay.
        m_burst.erase(m_burst.begin());
        deliver(sample);
        return;
    }
    if (m_replayNext < m_replay.size()) {
        const double elapsed = monotonicSeconds() - m_replayStart;
        bool any = false;
        // Every sample that has come due since the last tick is sent in one go: at 40 ms ticks,
        // samples stamped 0.01, 0.02 and 0.03 all go out on the tick at 0.04 s.
        while (m_replayNext < m_replay.size() && m_replay[m_replayNext].at <= elapsed) {
            deliver(m_replay[m_replayNext++].sample);
            any = true;
        }
        if (any) {
            return;
        }
    }
    // A tick with nothing due sends the resting sample, including every tick after the replay has
    // ended.
    deliver(m_resting);
}

} // namespace vantro::ui
