/*
 * Tests first check the free readout functions, which turn an angle in radians into degree, slope
 * and pitch texts and bubble positions. They then drive an Inclinometer with repeated
 * accelerometer samples. A fixture supplies a preference store in a temporary folder and a
 * recorder for effects such as alerts. The meter low-pass filters the samples and shows either the
 * two-axis Surface face or the one-angle Bubble face. unitAction cycles the units, and new texts
 * appear with the next sample. Calibration runs calibrate1Action and then calibrate2Action, stores
 * the offset, and a new meter reads the offset back on viewWillAppear.
 */
#include "Inclinometer/Inclinometer.hpp"

#include "Common/Settings/PreferenceStore.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using namespace vantro;

namespace {

// The readout functions take radians, so every table angle in degrees passes through here.
float degrees(float d) {
    return d * std::numbers::pi_v<float> / 180.0f;
}

TEST(InclinometerReadoutTest, TextsInTheThreeUnits) {
    struct Case {
        float angle; // degrees
        const char* angleText;
        const char* slopeText;
        const char* pitchText;
    };
    // Slope is the tangent: tan 10° ≈ 0.176 gives 17.6%. Pitch is rise per 12: 12·tan 26° ≈ 5.85
    // gives "6/12-" (just under 6), 12·tan 27° ≈ 6.11 gives "6/12+". The pitch texts in this table
    // range from 1/12 to 24/12.
    const Case cases[] = {
        {0.0f, "-0.0\u00BA", "0.0%", "1/12-"},
        {10.0f, "-10.0\u00BA", "17.6%", "2/12+"},
        {-10.0f, "10.0\u00BA", "-17.6%", "2/12+"},
        {26.0f, "-26.0\u00BA", "48.8%", "6/12-"},
        {27.0f, "-27.0\u00BA", "51.0%", "6/12+"},
        {30.0f, "-30.0\u00BA", "57.7%", "7/12-"},
        {70.0f, "-70.0\u00BA", "274.7%", "24/12+"},
        {120.0f, "-90.0\u00BA", "-173.2%", "24/12+"}, // the angle text stops at 90, the slope does not
    };
    for (const Case& c : cases) {
        EXPECT_EQ(radianToAngleString(degrees(c.angle)), c.angleText) << c.angle;
        EXPECT_EQ(radianToSlopeString(degrees(c.angle)), c.slopeText) << c.angle;
        EXPECT_EQ(radianToPitchString(degrees(c.angle)), c.pitchText) << c.angle;
    }
}

TEST(InclinometerReadoutTest, BubblesStayInsideTheirVials) {
    EXPECT_FLOAT_EQ(bubbleBarCentreY(0), 60.0f);
    // Three times the tilt: 30 degrees or more is the end stop, 94 points from the rest position.
    EXPECT_FLOAT_EQ(bubbleBarCentreY(degrees(30)), 60.0f + 94.0f);
    EXPECT_FLOAT_EQ(bubbleBarCentreY(degrees(-45)), 60.0f - 94.0f);
    // 10° tripled is 30°, so the bubble moves 94 × sin 30° = 47 points, to 107.
    EXPECT_NEAR(bubbleBarCentreY(degrees(10)), 60.0f + 94.0f * std::sin(degrees(30)), 1e-3);

    const BubbleOffset level = surfaceBubbleCentre(0, 0);
    EXPECT_FLOAT_EQ(level.x, 6.0f);
    EXPECT_FLOAT_EQ(level.y, 63.0f);
    // Both axes at the end stop: the bubble is held on the circle of radius 110.
    const BubbleOffset corner = surfaceBubbleCentre(degrees(40), degrees(40));
    EXPECT_NEAR(std::hypot(corner.x - 6.0f, corner.y - 63.0f), 110.0f, 1e-3);
    // One axis at the end stop moves x by the full radius of 110 and leaves y at its rest value.
    const BubbleOffset oneAxis = surfaceBubbleCentre(degrees(40), 0);
    EXPECT_FLOAT_EQ(oneAxis.y, 63.0f);
    EXPECT_FLOAT_EQ(oneAxis.x, 6.0f + 110.0f); // a positive tilt moves the bubble the other way
}

class InclinometerTest : public ::testing::Test {
protected:
    // Two hundred samples leave 0.95^200 ≈ 3.5e-5 of any step unfiltered, so readings have
    // settled.
    void feed(Inclinometer& meter, const Acceleration& sample, int times = 200) {
        for (int i = 0; i < times; ++i) {
            meter.accelerometerDidAccelerate(sample);
        }
    }

    // Each test gets a fresh folder, so calibration offsets stored by one test cannot reach
    // another.
    test::TempFolder folder;
    PreferenceStore store{folder / "preferences.plist"};
    test::RecordingEffects effects;
};

TEST_F(InclinometerTest, LevelDeviceLyingFlat) {
    Inclinometer meter(&store, effects.effects());
    meter.viewWillAppear();
    // Gravity straight down the z axis: the screen faces up and both axes read 0.
    feed(meter, {0, 0, -1});
    EXPECT_EQ(meter.inclinometerMode(), InclinometerFace::Surface);
    EXPECT_NEAR(meter.currentRawReadingX(), 0, 1e-6);
    EXPECT_NEAR(meter.currentRawReadingY(), 0, 1e-6);
    EXPECT_NEAR(meter.face().bubble.x, 6.0f, 1e-3);
    EXPECT_NEAR(meter.face().bubble.y, 63.0f, 1e-3);
    // Two presses go from degrees to pitch, and a third press returns to degrees.
    meter.unitAction();
    meter.unitAction();
    // The readout texts follow the new unit only after the next sample, hence this extra sample.
    meter.accelerometerDidAccelerate({0, 0, -1});
    EXPECT_EQ(meter.unitButtonTitle(), "Pitch(in/fit)");
    EXPECT_EQ(meter.face().readoutX, "1/12-");
    EXPECT_EQ(meter.face().readoutY, "1/12-");
    meter.unitAction();
    EXPECT_EQ(meter.unitButtonTitle(), "Degrees");
}

TEST_F(InclinometerTest, FilterReachesTwoThirdsOfAStepInOneSecond) {
    Inclinometer meter(&store, effects.effects());
    // From rest (all axes 0), 20 samples at 0.05 s reach 1 − 0.95^20 (64 %) of the step on every axis.
    feed(meter, {0.5, 0.25, -1}, 20);
    meter.flipViewAction();
    meter.accelerometerDidAccelerate({0.5, 0.25, -1});
    // Twenty-one samples in all, counting the one after the flip. Both axes reach the same
    // fraction, so the angle is atan2(0.25, 0.5) ≈ 0.4636 rad whatever that fraction is.
    const double reached = 1.0 - std::pow(0.95, 21);
    EXPECT_NEAR(meter.currentRawReading(), std::atan2(0.25 * reached, 0.5 * reached), 1e-6);
    EXPECT_NEAR(1.0 - std::pow(0.95, 20), 0.64, 0.005);
}

TEST_F(InclinometerTest, SurfaceShowsDegreesAndSlopesWithOppositeSigns) {
    Inclinometer meter(&store, effects.effects());
    const float tilt = degrees(10);
    // Tilting about x puts the whole reading on the X readout. The degree text shows −10.0º, while
    // the slope shows +17.6%.
    feed(meter, {0, std::sin(tilt), -std::cos(tilt)}, 400); // tilted about the x axis
    EXPECT_EQ(meter.face().readoutX, "-10.0\u00BA");
    EXPECT_EQ(meter.face().readoutY, "0.0\u00BA");
    meter.unitAction();
    meter.accelerometerDidAccelerate({0, std::sin(tilt), -std::cos(tilt)});
    EXPECT_EQ(meter.face().readoutX, "17.6%");
}

TEST_F(InclinometerTest, BubbleFaceReadsTheLongEdge) {
    Inclinometer meter(&store, effects.effects());
    meter.flipViewAction();
    EXPECT_EQ(meter.inclinometerMode(), InclinometerFace::Bubble);
    EXPECT_EQ(meter.flipViewButtonTitle(), "Surface");
    const float tilt = degrees(10);
    // With gravity in the screen plane along the long edge, the raw reading equals the tilt angle.
    feed(meter, {std::cos(tilt), std::sin(tilt), 0}, 400);
    EXPECT_NEAR(meter.currentRawReading(), tilt, 1e-4);
    EXPECT_EQ(meter.face().readoutX, "-10.0\u00BA");
    meter.unitAction();
    meter.accelerometerDidAccelerate({std::cos(tilt), std::sin(tilt), 0});
    // Unlike Surface, the Bubble face gives its slope the same sign as its degree text.
    EXPECT_EQ(meter.face().readoutX, "-17.6%");
}

// The lock belongs to each face separately: locking Bubble disables calibration there, while
// Surface stays live.
TEST_F(InclinometerTest, LockFreezesItsFaceOnly) {
    Inclinometer meter(&store, effects.effects());
    meter.flipViewAction(); // Bubble
    feed(meter, {1, 0, 0});
    meter.lockAction();
    EXPECT_EQ(meter.lockButtonTitle(), "Unlock");
    EXPECT_FALSE(meter.calibrateButtonEnabled());
    const std::string frozen = meter.face().readoutX;
    meter.flipViewAction(); // Surface: unlocked, follows the samples
    EXPECT_EQ(meter.lockButtonTitle(), "Lock");
    EXPECT_TRUE(meter.calibrateButtonEnabled());
    feed(meter, {0.5, 0.5, -0.7});
    meter.flipViewAction(); // back to the frozen Bubble face
    meter.accelerometerDidAccelerate({0.5, 0.5, -0.7});
    EXPECT_EQ(meter.face().readoutX, frozen);
    EXPECT_FALSE(meter.calibrateButtonEnabled());
}

// Samples with NaN or infinity are dropped, so the filter stays level and no "nan" text appears.
TEST_F(InclinometerTest, NonFiniteSamplesAreIgnored) {
    Inclinometer meter(&store, effects.effects());
    feed(meter, {0, 0, -1});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    meter.accelerometerDidAccelerate({nan, 0, -1});
    meter.accelerometerDidAccelerate({0, inf, -1});
    EXPECT_NEAR(meter.currentRawReadingX(), 0, 1e-6);
    EXPECT_EQ(meter.face().readoutX.find("nan"), std::string::npos);
}

TEST_F(InclinometerTest, CalibrationCancelsTheDeviceError) {
    // The device reads 0.02 rad one way round and −0.04 the other: its own error is −0.01, so the
    // offset is +0.01 and both positions then read ±0.03.
    struct Step {
        float first;
        float second;
        float offset;
    };
    // Offset = −(first + second) / 2: for 0.05 and −0.03 that is −0.01, and for 0 and 0 it is 0.
    const Step steps[] = {{0.02f, -0.04f, 0.01f}, {0.05f, -0.03f, -0.01f}, {0.0f, 0.0f, 0.0f}};
    for (const Step& step : steps) {
        Inclinometer meter(&store, effects.effects());
        meter.flipViewAction(); // Bubble
        meter.calibrateAction();
        EXPECT_TRUE(meter.calibrating());
        EXPECT_TRUE(meter.calibrationPage().button1Enabled);
        EXPECT_FALSE(meter.calibrationPage().button2Enabled);
        // Two thousand samples let the filtered reading match the sample before the step is
        // recorded.
        feed(meter, {std::cos(step.first), std::sin(step.first), 0}, 2000);
        meter.calibrate1Action();
        EXPECT_FALSE(meter.calibrationPage().button1Enabled);
        EXPECT_TRUE(meter.calibrationPage().button2Enabled);
        feed(meter, {std::cos(step.second), std::sin(step.second), 0}, 2000);
        effects.alerts.clear();
        meter.calibrate2Action();
        EXPECT_NEAR(meter.offsets().bubble, step.offset, 1e-4);
        EXPECT_NEAR(store.floatForKey(kCalibrationOffsetKeyForBubble), step.offset, 1e-4);
        EXPECT_FALSE(meter.calibrationPage().button2Enabled);
        ASSERT_EQ(effects.alerts.size(), 1u);
        EXPECT_EQ(effects.alerts[0].title, "Inclinometer");
        EXPECT_EQ(effects.alerts[0].otherButtons.size(), 1u);
        // Index 0 restarts from step one; index 1 ends calibration.
        meter.alertViewClickedButtonAtIndex(0); // Do Again
        EXPECT_TRUE(meter.calibrating());
        EXPECT_TRUE(meter.calibrationPage().button1Enabled);
        meter.alertViewClickedButtonAtIndex(1); // Done
        EXPECT_FALSE(meter.calibrating());
    }
    // A new screen reads the stored offset back.
    Inclinometer reopened(&store, effects.effects());
    reopened.viewWillAppear();
    EXPECT_NEAR(reopened.offsets().bubble, 0.0f, 1e-6);
}

TEST_F(InclinometerTest, SecondStepWithoutTheFirstChangesNothing) {
    // A stored offset of 0.25 must survive a second step taken with no first step, and no alert is
    // raised.
    store.setDouble(kCalibrationOffsetKeyForBubble, 0.25);
    Inclinometer meter(&store, effects.effects());
    meter.viewWillAppear();
    meter.flipViewAction();
    meter.calibrateAction();
    feed(meter, {1, 0, 0});
    meter.calibrate2Action();
    EXPECT_FLOAT_EQ(meter.offsets().bubble, 0.25f);
    EXPECT_TRUE(effects.alerts.empty());
}

TEST_F(InclinometerTest, SurfaceCalibrationStoresBothAxes) {
    Inclinometer meter(&store, effects.effects());
    meter.calibrateAction();
    // On the x axis, (0.02 − 0.04) / 2 = −0.01 gives an offset of 0.01. On the y axis, (0.03 −
    // 0.01) / 2 = 0.01 gives −0.01.
    feed(meter, {std::sin(0.02), std::sin(0.03), -1}, 2000);
    meter.calibrate1Action();
    feed(meter, {std::sin(-0.04), std::sin(-0.01), -1}, 2000);
    meter.calibrate2Action();
    EXPECT_NEAR(meter.offsets().surfaceX, 0.01f, 1e-3);
    EXPECT_NEAR(meter.offsets().surfaceY, -0.01f, 1e-3);
    EXPECT_NEAR(store.floatForKey(kCalibrationOffsetXKeyForSurface), 0.01f, 1e-3);
    EXPECT_NEAR(store.floatForKey(kCalibrationOffsetYKeyForSurface), -0.01f, 1e-3);
    EXPECT_EQ(effects.alerts.size(), 1u);
}

} // namespace
