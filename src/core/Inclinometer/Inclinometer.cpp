/*
 * Turns accelerometer samples into the texts and bubble position of the face on screen. Each
 * sample is low-pass filtered into the Bubble and Surface sets, skipping any locked face. The
 * on-screen set gives three raw angles, and updateFace adds the stored calibration offsets and
 * formats them. Calibration runs calibrateAction, calibrate1Action, then calibrate2Action in that
 * order. Step 1 snapshots the raw readings, and step 2 turns them into offsets, stores them
 * through m_preferences and redraws.
 */
#include "Inclinometer.hpp"

#include "Common/Text/StringTable.hpp"

#include <cmath>
#include <iostream>
#include <optional>

namespace vantro {

Inclinometer::Inclinometer(PreferenceStore* store, ScreenEffects effects)
    : m_preferences(store), m_effects(effects) {
    // Defaults are registered before any read, and the face is built at once so face() has texts
    // before the first sample.
    m_preferences.registerDefaultValue();
    updateFace();
}

void Inclinometer::viewWillAppear() {
    m_offsets = m_preferences.read();
    updateFace();
}

void Inclinometer::accelerometerDidAccelerate(const Acceleration& sample) {
    // One NaN would stay in a filtered set for good, since each new value keeps 95% of the old
    // one.
    if (!std::isfinite(sample.x) || !std::isfinite(sample.y) || !std::isfinite(sample.z)) {
        return;
    }
    const auto filter = [&sample](Filtered& set) {
        // Starting at 0 with a steady x of 1, x becomes 1 − 0.95^n after n samples: about 0.64
        // after 20 samples, one second at kUpdateInterval.
        set.x = 0.05 * sample.x + 0.95 * set.x;
        set.y = 0.05 * sample.y + 0.95 * set.y;
        set.z = 0.05 * sample.z + 0.95 * set.z;
    };
    // A locked face keeps its filtered values, so its reading freezes while the other face goes on
    // filtering.
    if (!m_lockOnBubble) {
        filter(m_bubbleSet);
    }
    if (!m_lockOnSurface) {
        filter(m_surfaceSet);
    }
    const Filtered& set = m_mode == InclinometerFace::Bubble ? m_bubbleSet : m_surfaceSet;
    m_rawReading = static_cast<float>(std::atan2(set.y, set.x));
    // A device lying flat (0, 0, −1) gives atan2(0, 1) = 0 for both X and Y.
    m_rawReadingX = static_cast<float>(std::atan2(set.x, -set.z));
    m_rawReadingY = static_cast<float>(std::atan2(set.y, -set.z));
    updateFace();
}

void Inclinometer::updateFace() {
    const float theta = m_rawReading + m_offsets.bubble;
    const float thetaX = m_rawReadingX + m_offsets.surfaceX;
    const float thetaY = m_rawReadingY + m_offsets.surfaceY;
    InclinometerFaceState face;
    if (m_mode == InclinometerFace::Bubble) {
        switch (m_unit) {
        case InclinometerUnit::Degrees:
            face.readoutX = radianToAngleString(theta);
            break;
        case InclinometerUnit::Slope:
            // radianToAngleString negates its input and radianToSlopeString does not, so passing
            // −θ here gives both units the same sign. Pitch uses the angle's size, so its sign
            // does not matter.
            face.readoutX = radianToSlopeString(-theta);
            break;
        case InclinometerUnit::Pitch:
            face.readoutX = radianToPitchString(theta);
            break;
        }
        face.bubble = {0, bubbleBarCentreY(theta)};
    } else {
        // The Surface face is handed (θ, θx, −θy) and reads its axes as x = −θx, y = −θy.
        const float x = -thetaX;
        const float y = -thetaY;
        switch (m_unit) {
        case InclinometerUnit::Degrees:
            face.readoutX = radianToAngleString(-y);
            face.readoutY = radianToAngleString(x);
            break;
        case InclinometerUnit::Slope:
            face.readoutX = radianToSlopeString(-y);
            face.readoutY = radianToSlopeString(x);
            break;
        case InclinometerUnit::Pitch:
            face.readoutX = radianToPitchString(y);
            face.readoutY = radianToPitchString(x);
            break;
        }
        face.bubble = surfaceBubbleCentre(x, thetaY);
    }
    m_face = std::move(face);
}

void Inclinometer::unitAction() {
    // The modulo wraps Pitch back to Degrees. The face is not rebuilt here, so the new unit shows
    // at the next updateFace, such as the next sample.
    m_unit = static_cast<InclinometerUnit>((static_cast<unsigned>(m_unit) + 1) % 3);
}

void Inclinometer::flipViewAction() {
    // The raw readings still come from the previous face's set until the next sample recomputes
    // them.
    m_mode = m_mode == InclinometerFace::Surface ? InclinometerFace::Bubble : InclinometerFace::Surface;
    updateFace();
}

void Inclinometer::lockAction() {
    bool& lock = m_mode == InclinometerFace::Bubble ? m_lockOnBubble : m_lockOnSurface;
    lock = !lock;
}

void Inclinometer::calibrateAction() {
    m_calibrating = true;
    m_page = CalibrationPageState{};
}

void Inclinometer::calibrateDoneAction() {
    m_calibrating = false;
}

void Inclinometer::calibrate1Action() {
    // These are readings without offsets; the offsets are derived from raw values only.
    m_firstReading = m_rawReading;
    m_firstReadingX = m_rawReadingX;
    m_firstReadingY = m_rawReadingY;
    m_page.button1Enabled = false;
    m_page.button2Enabled = true;
}

std::optional<float> Inclinometer::offsetFrom(float first, float current) {
    // Raw readings come from atan2 and lie within ±π, so they never equal the 999 marker.
    if (first == kNoReading) {
        std::clog << " no initial reading, can't calculate offset\n";
        return std::nullopt;
    }
    // With a true angle a = 0.01 and error e = 0.02, r1 = 0.03 and r2 = 0.01, giving −0.02, which
    // is −e.
    return -(first + current) / 2.0f;
}

void Inclinometer::calibrate2Action() {
    if (m_mode == InclinometerFace::Bubble) {
        const auto offset = offsetFrom(m_firstReading, m_rawReading);
        if (!offset) {
            return;
        }
        m_offsets.bubble = *offset;
        m_preferences.write(kCalibrationOffsetKeyForBubble, *offset);
    } else {
        // The X offset is stored even if Y then has no first reading; that early return skips the
        // redraw, the button change and the alert.
        if (const auto offsetX = offsetFrom(m_firstReadingX, m_rawReadingX)) {
            m_offsets.surfaceX = *offsetX;
            m_preferences.write(kCalibrationOffsetXKeyForSurface, *offsetX);
        }
        const auto offsetY = offsetFrom(m_firstReadingY, m_rawReadingY);
        if (!offsetY) {
            return;
        }
        m_offsets.surfaceY = *offsetY;
        m_preferences.write(kCalibrationOffsetYKeyForSurface, *offsetY);
    }
    updateFace();
    m_page.button2Enabled = false;
    // Without an alert sink the page just stays with both buttons disabled.
    if (m_effects.alerts != nullptr) {
        m_effects.alerts->showAlert({StringTable::lookup("Inclinometer"),
                                     StringTable::lookup("CalibrationDone", kInclinometerTable),
                                     StringTable::lookup("Do Again", kInclinometerTable),
                                     {StringTable::lookup("Done", kInclinometerTable)}});
    }
}

void Inclinometer::alertViewClickedButtonAtIndex(int index) {
    if (index == 1) {
        calibrateDoneAction();
    } else {
        m_page = CalibrationPageState{};
    }
}

} // namespace vantro
