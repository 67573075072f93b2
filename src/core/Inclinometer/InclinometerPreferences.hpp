// The inclinometer's calibration offsets in the preference store (radians; written as doubles, read as
// floats; registered default 0). Unit, face and locks are never stored.
#pragma once

namespace vantro {

class PreferenceStore;

inline constexpr const char* kCalibrationOffsetKeyForBubble = "kCalibrationOffsetKeyForBubble";
inline constexpr const char* kCalibrationOffsetXKeyForSurface = "kCalibrationOffsetXKeyForSurface";
inline constexpr const char* kCalibrationOffsetYKeyForSurface = "kCalibrationOffsetYKeyForSurface";

struct CalibrationOffsets {
    float bubble = 0;
    float surfaceX = 0;
    float surfaceY = 0;
};

class InclinometerPreferences {
public:
    // Without a store (null) reads give 0 and writes go nowhere.
    explicit InclinometerPreferences(PreferenceStore* store) : m_store(store) {}

    void registerDefaultValue();
    CalibrationOffsets read() const;
    // Stores one offset under its key and synchronizes.
    void write(const char* key, float offset);

private:
    PreferenceStore* m_store;
};

} // namespace vantro
