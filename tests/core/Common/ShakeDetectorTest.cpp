#include "Common/Keypad/ShakeDetector.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace vantro;

namespace {

constexpr Acceleration kStill{0, 0, -1};
constexpr Acceleration kShake{3, 0, -1};

// A listening detector on a clock the test moves; samples come every 0.04 s.
struct Shaking {
    Shaking() { detector.startListening(true); }

    bool sample(Acceleration a) {
        const bool cleared = detector.didAccelerate(a);
        if (cleared) {
            clears.push_back(now);
        }
        now += 0.04;
        return cleared;
    }
    void lieStillFor(double seconds) {
        const double until = now + seconds - 1e-9;
        while (now < until) {
            sample(kStill);
        }
    }

    double now = 1000.0;
    ShakeDetector detector{[this] { return now; }};
    std::vector<double> clears;
};

} // namespace

TEST(ShakeDetector, StillDeviceNeverClears) {
    Shaking s;
    EXPECT_FALSE(s.sample(kStill));
    EXPECT_DOUBLE_EQ(s.detector.myAccelerometer().z, -0.1);
    s.lieStillFor(30);
    EXPECT_TRUE(s.clears.empty());
    EXPECT_EQ(s.detector.lastTime(), 0.0);
}

TEST(ShakeDetector, MagnitudeTwoIsEnough) {
    // From a zero filter the shake part of a first sample is 0.9 of it: 2.0 / 0.9 gives exactly 2.0.
    const double exact = 2.0 / 0.9;
    ASSERT_EQ(exact - (0.1 * exact + 0.9 * 0.0), 2.0);

    Shaking atTwo;
    EXPECT_TRUE(atTwo.sample({exact, 0, 0}));
    EXPECT_EQ(atTwo.detector.lastTime(), 1000.0);

    Shaking below;
    EXPECT_FALSE(below.sample({std::nextafter(exact, 0.0), 0, 0}));

    // The magnitude combines the axes: 1.8 g on one axis is not enough, on two it is.
    Shaking oneAxis;
    EXPECT_FALSE(oneAxis.sample({2, 0, 0}));
    Shaking twoAxes;
    EXPECT_TRUE(twoAxes.sample({2, 0, -2}));
}

TEST(ShakeDetector, AtMostOneClearEveryHalfSecond) {
    struct Case {
        double gap;
        std::size_t clears;
    };
    for (const Case c : {Case{0.3, 1}, Case{0.6, 2}, Case{0.2, 1}}) {
        SCOPED_TRACE(c.gap);
        Shaking s;
        s.lieStillFor(2);
        s.sample(kShake);
        s.lieStillFor(c.gap - 0.04);
        s.sample(kShake);
        EXPECT_EQ(s.clears.size(), c.clears);
    }
}

TEST(ShakeDetector, HalfSecondItselfIsTooSoon) {
    double now = 100.0;
    ShakeDetector detector([&now] { return now; });
    detector.startListening(true);
    EXPECT_TRUE(detector.didAccelerate({5, 0, 0}));
    now = 100.5;
    EXPECT_FALSE(detector.didAccelerate({-5, 0, 0}));
    EXPECT_EQ(detector.lastTime(), 100.0);
    now = 100.5000001;
    EXPECT_TRUE(detector.didAccelerate({5, 0, 0}));
}

TEST(ShakeDetector, ListensOnlyWhenTheSettingWasOnAtStart) {
    Shaking s;
    s.detector.startListening(false); // kDefaultUseShakeToAllClear read false as the tool came on screen
    s.sample(kShake);
    EXPECT_TRUE(s.clears.empty());
    EXPECT_EQ(s.detector.myAccelerometer().x, 0.0);

    s.detector.startListening(true); // shown again after the setting was turned on
    s.sample(kShake);
    EXPECT_EQ(s.clears.size(), 1U);

    s.now += 1;
    s.detector.stopListening();
    s.sample(kShake);
    EXPECT_EQ(s.clears.size(), 1U);
}

TEST(ShakeDetector, SamplesThatAreNotNumbersAreIgnored) {
    Shaking s;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(s.sample({nan, 0, 0}));
    EXPECT_FALSE(s.sample({0, std::numeric_limits<double>::infinity(), 0}));
    EXPECT_TRUE(s.sample(kShake));
}
