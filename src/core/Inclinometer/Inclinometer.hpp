// The inclinometer: accelerometer samples turned into angles on two faces, with lock and calibration.
//
// "Bubble" is a spirit level for one axis (the device standing on its long edge); "Surface" a circular
// level for a device lying flat, one reading per axis. Each face filters the samples on its own
// (A := 0.05 × sample + 0.95 × A) unless it is locked; the face on screen turns its filtered values into
// raw angles, adds the calibration offsets and shows texts in the current unit and a bubble position.
//
//     Inclinometer meter(&store, effects);
//     meter.viewWillAppear();                       // reads the stored offsets
//     meter.accelerometerDidAccelerate({0, 0, -1}); // a sample in g, 20 a second
//     meter.face().readoutX;                        // "-0.0º"
//     meter.calibrateAction(); meter.calibrate1Action(); ... meter.calibrate2Action();
//
// Calibration: step 1 takes the raw readings, step 2 (after turning the device around) takes them again
// and stores offset = −(r1 + r2) / 2, which cancels the device's own error e in r1 = a + e, r2 = −a + e.
#pragma once

#include "Common/Keypad/ScreenEffects.hpp"
#include "Common/Keypad/ShakeDetector.hpp"
#include "InclinometerPreferences.hpp"
#include "InclinometerReadout.hpp"

#include <optional>
#include <string>

namespace vantro {

// The string table of the inclinometer's texts.
inline constexpr const char* kInclinometerTable = "inclinometer";

// Which face is on screen (the values of `inclinometerMode`).
enum class InclinometerFace : unsigned { Surface = 0, Bubble = 1 };

// What the face on screen shows.
struct InclinometerFaceState {
    std::string readoutX; // degreeViewX
    std::string readoutY; // degreeViewY (Surface face only)
    // The bubble's centre relative to the face's centre; on the Bubble face only y moves.
    BubbleOffset bubble;
};

// A calibration page's two buttons.
struct CalibrationPageState {
    bool button1Enabled = true;
    bool button2Enabled = false;
};

class Inclinometer {
public:
    static constexpr double kUpdateInterval = 0.05;
    static constexpr float kNoReading = 999.0f;

    Inclinometer(PreferenceStore* store, ScreenEffects effects);

    void viewWillAppear();

    // A sample in g. Samples that are not finite are ignored.
    void accelerometerDidAccelerate(const Acceleration& sample);

    void unitAction();
    void flipViewAction();
    void lockAction();
    void calibrateAction();
    void calibrateDoneAction();
    void calibrate1Action();
    void calibrate2Action();
    // The calibration alert: 0 "Do Again" resets the page, 1 "Done" returns to the face.
    void alertViewClickedButtonAtIndex(int index);

    InclinometerUnit unit() const { return m_unit; }
    InclinometerFace inclinometerMode() const { return m_mode; }
    bool lockOnSurface() const { return m_lockOnSurface; }
    bool lockOnBubble() const { return m_lockOnBubble; }
    bool currentFaceLocked() const {
        return m_mode == InclinometerFace::Bubble ? m_lockOnBubble : m_lockOnSurface;
    }
    // Whether a calibration page is on screen (the current face's).
    bool calibrating() const { return m_calibrating; }
    const CalibrationPageState& calibrationPage() const { return m_page; }

    // Button titles (keys of the "inclinometer" table).
    std::string unitButtonTitle() const { return unitTitle(m_unit); }
    std::string flipViewButtonTitle() const {
        return m_mode == InclinometerFace::Bubble ? "Surface" : "Bubble";
    }
    std::string lockButtonTitle() const { return currentFaceLocked() ? "Unlock" : "Lock"; }
    bool calibrateButtonEnabled() const { return !currentFaceLocked(); }

    const InclinometerFaceState& face() const { return m_face; }
    float currentRawReading() const { return m_rawReading; }
    float currentRawReadingX() const { return m_rawReadingX; }
    float currentRawReadingY() const { return m_rawReadingY; }
    const CalibrationOffsets& offsets() const { return m_offsets; }

private:
    struct Filtered {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    void updateFace();
    // One axis of step 2: the new offset, or none without a first reading.
    static std::optional<float> offsetFrom(float first, float current);

    InclinometerPreferences m_preferences;
    ScreenEffects m_effects;
    Filtered m_bubbleSet;  // accelerationX1 ...
    Filtered m_surfaceSet; // accelerationX2 ...
    float m_rawReading = 0;
    float m_rawReadingX = 0;
    float m_rawReadingY = 0;
    float m_firstReading = kNoReading;
    float m_firstReadingX = kNoReading;
    float m_firstReadingY = kNoReading;
    CalibrationOffsets m_offsets;
    InclinometerUnit m_unit = InclinometerUnit::Degrees;
    InclinometerFace m_mode = InclinometerFace::Surface;
    bool m_lockOnSurface = false;
    bool m_lockOnBubble = false;
    bool m_calibrating = false;
    CalibrationPageState m_page;
    InclinometerFaceState m_face;
};

} // namespace vantro
