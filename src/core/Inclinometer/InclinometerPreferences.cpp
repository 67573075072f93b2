/*
 * Keeps the three calibration offsets in the preference store. It registers 0 as their default,
 * reads all three together and writes one key at a time. Every method returns early when there is
 * no store.
 */
#include "InclinometerPreferences.hpp"

#include "Common/Settings/PreferenceStore.hpp"

namespace vantro {

void InclinometerPreferences::registerDefaultValue() {
    if (m_store == nullptr) {
        return;
    }
    for (const char* key : {kCalibrationOffsetKeyForBubble, kCalibrationOffsetXKeyForSurface,
                            kCalibrationOffsetYKeyForSurface}) {
        // Registered defaults let floatForKey give 0 for a key that was never written.
        m_store->registerDefault(key, PlistValue(0.0));
    }
}

CalibrationOffsets InclinometerPreferences::read() const {
    if (m_store == nullptr) {
        return {};
    }
    return {m_store->floatForKey(kCalibrationOffsetKeyForBubble),
            m_store->floatForKey(kCalibrationOffsetXKeyForSurface),
            m_store->floatForKey(kCalibrationOffsetYKeyForSurface)};
}

void InclinometerPreferences::write(const char* key, float offset) {
    if (m_store == nullptr) {
        return;
    }
    m_store->setDouble(key, static_cast<double>(offset));
    // Synchronize is called after every single write, not batched.
    m_store->synchronize();
}

} // namespace vantro
