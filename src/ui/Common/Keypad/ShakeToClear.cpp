/*
 * Ties the shared accelerometer to a ShakeDetector for one screen, running the given clear
 * function with the erase sound when the detector reports a shake. The preference is read at each
 * startListening, and only then does this object become the accelerometer's delegate.
 */
#include "ShakeToClear.hpp"

#include "Common/Services/AppServices.hpp"
#include "Common/Settings/PreferenceStore.hpp"

namespace vantro::ui {

ShakeToClear::ShakeToClear(std::function<void()> clear, QObject* parent, ShakeDetector::Clock clock)
    : QObject(parent), m_clear(std::move(clear)), m_detector(std::move(clock)) {}

// Stopping here keeps the accelerometer from holding a delegate that is being destroyed.
ShakeToClear::~ShakeToClear() {
    stopListening();
}

void ShakeToClear::startListening() {
    const bool use = AppServices::preferences().boolForKey(kPreferenceKey);
    m_detector.startListening(use);
    if (use) {
        Accelerometer::shared().setDelegate(this, ShakeDetector::kUpdateInterval);
    }
}

void ShakeToClear::stopListening() {
    m_detector.stopListening();
    // The delegate is cleared only when it is still this object, so a screen that took over
    // listening keeps it.
    if (Accelerometer::shared().delegate() == this) {
        Accelerometer::shared().setDelegate(nullptr);
    }
}

void ShakeToClear::didAccelerate(const Acceleration& sample) {
    if (m_detector.didAccelerate(sample)) {
        AppServices::soundPlayer().play(QStringLiteral("Erase"), QStringLiteral("caf"));
        if (m_clear) {
            m_clear();
        }
    }
}

} // namespace vantro::ui
