/*
 * Formats angles in radians as one-decimal degree, slope or roof-pitch texts. It also maps them
 * through a ×3 magnified angle to bubble positions on the Bubble bar and inside the Surface
 * circle.
 */
#include "InclinometerReadout.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vantro {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Roof pitches k+1 in 12, as angles in degrees.
constexpr std::array<float, 24> kPitchTable = {4.5f,  9.5f,  14.0f, 18.5f, 22.5f, 26.5f, 30.5f, 33.75f,
                                               37.0f, 40.0f, 42.5f, 45.0f, 47.3f, 49.4f, 51.3f, 53.1f,
                                               54.8f, 56.3f, 57.7f, 59.0f, 60.3f, 61.4f, 62.4f, 63.4f};

// One decimal, "." as the separator (a float widened to double, rounded as printf's "%0.1f" does).
std::string oneDecimal(float value) {
    // The largest finite float has 39 integer digits, so 64 characters hold any finite value with
    // one decimal.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                         static_cast<double>(value), std::chars_format::fixed, 1);
    if (ec != std::errc()) {
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    return std::string(buffer.data(), end);
}

} // namespace

const char* unitTitle(InclinometerUnit unit) {
    switch (unit) {
    case InclinometerUnit::Degrees:
        return "Degrees";
    case InclinometerUnit::Slope:
        return "Slope(%)";
    case InclinometerUnit::Pitch:
        return "Pitch(in/fit)";
    }
    return "Degrees";
}

float radiansToDegrees(float radians) {
    return radians * 180.0f / kPi;
}

std::string radianToAngleString(float radians) {
    // For example, 0.1745 rad is 10.0°, negated to −10.0 and shown as "-10.0º"; anything past ±90
    // shows as ±90.0.
    const float value = std::clamp(-radiansToDegrees(radians), -90.0f, 90.0f);
    return oneDecimal(value) + "\u00BA";
}

std::string radianToSlopeString(float radians) {
    return oneDecimal(100.0f * std::tan(radians)) + "%";
}

std::string radianToPitchString(float radians) {
    const float degrees = std::fabs(radiansToDegrees(radians));
    std::size_t k = 23;
    // This picks the nearest table entry, comparing against the midpoints between neighbours. At
    // 27°, the first midpoint above it is 28.5 at i = 5, so the result is "6/12", and "+" because
    // 27 > 26.5. Angles of 62.9° or more keep k = 23, giving "24/12".
    for (std::size_t i = 0; i + 1 < kPitchTable.size(); ++i) {
        if (degrees < (kPitchTable[i] + kPitchTable[i + 1]) / 2.0f) {
            k = i;
            break;
        }
    }
    return std::to_string(k + 1) + "/12" + (degrees > kPitchTable[k] ? "+" : "-");
}

float zoomAngle(float radians) {
    // 10° becomes −30°; any tilt beyond ±30° reaches the ±90 limit.
    return std::clamp(-3.0f * radiansToDegrees(radians), -90.0f, 90.0f);
}

namespace {

float zoomSine(float radians) {
    return std::sin(zoomAngle(radians) * kPi / 180.0f);
}

} // namespace

float bubbleBarCentreY(float radians) {
    // At 0 rad y is 60; at the limits sin is ±1, so y runs from −34 to 154.
    return 60.0f - 94.0f * zoomSine(radians);
}

BubbleOffset surfaceBubbleCentre(float radiansX, float radiansY) {
    constexpr float kRadius = 110.0f;
    float px = kRadius * zoomSine(radiansX);
    float py = kRadius * zoomSine(radiansY);
    // y is pulled inside the circle for the x it goes with. When px = py = 110, limitY is 0, so py
    // becomes 0 and the result is (−104, 63).
    const float limitY = std::sqrt(std::max(0.0f, kRadius * kRadius - px * px));
    py = std::clamp(py, -limitY, limitY);
    const float limitX = std::sqrt(std::max(0.0f, kRadius * kRadius - py * py));
    px = std::clamp(px, -limitX, limitX);
    return {6.0f - px, 63.0f - py};
}

} // namespace vantro
