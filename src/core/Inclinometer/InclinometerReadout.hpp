// The inclinometer's texts and bubble positions, from angles in radians.
//
// Every computation runs in float, as the readings are kept. Texts use "." whatever the locale.
//
//     radianToAngleString(0.1745f);   // "-10.0º"  (the sign is reversed)
//     radianToSlopeString(-0.1745f);  // "-17.6%"
//     radianToPitchString(0.4712f);   // "7/12-"   (27°: between 6/12 and 7/12)
#pragma once

#include <string>

namespace vantro {

// The readout units, in the order the unit button steps through them.
enum class InclinometerUnit : unsigned { Degrees = 0, Slope = 1, Pitch = 2 };

// The button title of a unit ("Degrees", "Slope(%)", "Pitch(in/fit)"), a key of the "inclinometer" table.
const char* unitTitle(InclinometerUnit unit);

float radiansToDegrees(float radians);

// −degrees, limited to −90…90, one decimal, then "º" (U+00BA).
std::string radianToAngleString(float radians);
// 100 × tan(r), one decimal, then "%"; not limited.
std::string radianToSlopeString(float radians);
// The roof pitch n/12 nearest below the angle's size, with "+" when it is steeper than n/12, else "-".
std::string radianToPitchString(float radians);

// The bubble's magnified angle: −3 × degrees, limited to −90…90 degrees.
float zoomAngle(float radians);

struct BubbleOffset {
    float x = 0;
    float y = 0;
};

// The Bubble face: the bubble's centre y relative to the face's centre (x stays where it is).
float bubbleBarCentreY(float radians);
// The Surface face: the bubble's centre relative to the face's centre, inside a circle of radius 110.
BubbleOffset surfaceBubbleCentre(float radiansX, float radiansY);

} // namespace vantro
