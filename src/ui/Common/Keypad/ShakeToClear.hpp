// Shake to clear for a tool screen: "I listen while on screen, my clear is X".
//
// The tool calls `startListening()` where it becomes the listener (it reads kDefaultUseShakeToAllClear
// then) and `stopListening()` where it gives the place up. A shake plays the erase sound and runs the clear.
//
//     m_shake = new ShakeToClear([this] { commitAllClear(); }, this);
//     void viewWillAppear(bool) override { m_shake->startListening(); }
//     void viewWillDisappear(bool) override { m_shake->stopListening(); }
#pragma once

#include "Common/Services/Accelerometer.hpp"
#include "Common/Settings/AppPreferenceKeys.hpp"

#include <QObject>
#include <functional>

namespace vantro::ui {

class ShakeToClear : public QObject, public AccelerometerDelegate {
    Q_OBJECT

public:
    static constexpr const char* kPreferenceKey = kDefaultUseShakeToAllClear;

    ShakeToClear(std::function<void()> clear, QObject* parent, ShakeDetector::Clock clock = {});
    ~ShakeToClear() override;

    // Becomes the accelerometer's listener when the preference reads true now.
    void startListening();
    void stopListening();
    bool isListening() const { return m_detector.isListening(); }

    void didAccelerate(const Acceleration& sample) override;
    const ShakeDetector& detector() const { return m_detector; }

private:
    std::function<void()> m_clear;
    ShakeDetector m_detector;
};

} // namespace vantro::ui
