/*
 * Tests drive ButtonBounce through two fakes. One is a scheduler whose timers fire only when the
 * test calls fireNext, which moves a fake clock to each due time. The other holds three button
 * frames and records every move with its y, duration and curve. A touch-down lifts the button from
 * 200 to 180 and schedules a timer. Each firing moves the button between rest and lifted and
 * schedules the next step, until the sixth firing restores the saved frame. The tests compare the
 * recorded moves, delays and clock with that sequence, and check that another touch, invalidation
 * or disappearing puts the button back.
 */
#include "HomeScreen/ButtonBounce.hpp"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace vantro {
namespace {

// Timers on a fake clock: `advance` fires what is due, in order.
class FakeScheduler : public OneShotScheduler {
public:
    // Ids count up from 1, so a cancelled or fired id is never handed out again. Each delay is
    // logged so tests can compare the step timings.
    TimerId schedule(double seconds, std::function<void()> fire) override {
        const TimerId id = ++m_next;
        m_pending[id] = {now + seconds, std::move(fire)};
        delays.push_back(seconds);
        return id;
    }
    // Erasing an id that already fired or was never issued does nothing.
    void cancel(TimerId id) override { m_pending.erase(id); }
    std::size_t pending() const { return m_pending.size(); }
    // Fires the earliest pending timer; false when none is pending.
    bool fireNext() {
        if (m_pending.empty()) {
            return false;
        }
        // Linear scan for the smallest due time; only a strictly earlier time replaces the
        // candidate, so on a tie the lower id in map order fires first.
        auto first = m_pending.begin();
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it->second.at < first->second.at) {
                first = it;
            }
        }
        now = first->second.at;
        // The callback is moved out and its entry erased before it runs, because the callback may
        // schedule or cancel timers and so change the map.
        auto fire = std::move(first->second.fire);
        m_pending.erase(first);
        fire();
        return true;
    }

    double now = 0;
    std::vector<double> delays;

private:
    struct Timer {
        double at;
        std::function<void()> fire;
    };
    TimerId m_next = 0;
    std::map<TimerId, Timer> m_pending;
};

struct Move {
    int button;
    float y;
    double seconds;
    BounceCurve curve;
    friend bool operator==(const Move&, const Move&) = default;
};

class FakeButtons : public BounceButtons {
public:
    FakeButtons() {
        for (int i = 0; i < 3; ++i) {
            // Buttons 0, 1 and 2 sit at x 10, 110 and 210, all with y 200, the rest height the
            // expected moves return to.
            frames[i] = {10.0F + 100.0F * static_cast<float>(i), 200, 80, 90};
        }
    }
    BounceRect frame(int button) const override { return frames.at(button); }
    // The frame changes at once and the call is logged, so a test can check both the final
    // position and the full history.
    void setFrame(int button, const BounceRect& frame, double seconds, BounceCurve curve) override {
        frames[button] = frame;
        moves.push_back({button, frame.y, seconds, curve});
    }
    std::map<int, BounceRect> frames;
    std::vector<Move> moves;
};

class ButtonBounceTest : public ::testing::Test {
protected:
    FakeScheduler timers;
    FakeButtons buttons;
    ButtonBounce bounce{timers, buttons};
};

// One touch-down move plus six firings: five alternating steps and a final move back. The clock
// ends at 3 × (0.2 + 0.5) = 2.1 seconds.
TEST_F(ButtonBounceTest, HeldButtonRunsFiveStepsAndEndsAtTheSixthFiring) {
    const BounceRect home = buttons.frames[1];
    bounce.touchDown(1);
    int firings = 0;
    while (timers.fireNext()) {
        ++firings;
    }
    EXPECT_EQ(firings, 6);
    EXPECT_FALSE(bounce.hasPendingTimer());
    EXPECT_EQ(timers.pending(), 0U);
    EXPECT_EQ(buttons.frames[1], home);
    const std::vector<Move> expected = {
        {1, 180, 0.2, BounceCurve::EaseOut}, // touch-down
        {1, 200, 0.5, BounceCurve::EaseIn},  // step 0
        {1, 180, 0.2, BounceCurve::EaseOut}, {1, 200, 0.5, BounceCurve::EaseIn},
        {1, 180, 0.2, BounceCurve::EaseOut}, {1, 200, 0.5, BounceCurve::EaseIn}, // step 4
        {1, 200, 0, BounceCurve::EaseInOut},                                     // back to the saved frame
    };
    EXPECT_EQ(buttons.moves, expected);
    EXPECT_EQ(timers.delays, (std::vector<double>{0.2, 0.5, 0.2, 0.5, 0.2, 0.5}));
    EXPECT_DOUBLE_EQ(timers.now, 2.1);
}

TEST_F(ButtonBounceTest, SecondButtonPutsTheFirstBackAndStartsFromStepZero) {
    const BounceRect first = buttons.frames[0];
    bounce.touchDown(0);
    timers.fireNext();
    timers.fireNext(); // button 0 is up again, repeatCount 2
    ASSERT_EQ(bounce.repeatCount(), 2U);
    // Touching another button while button 0 is mid-run must restore button 0, zero the count,
    // lift button 2 to 180 and leave exactly one timer pending.
    bounce.touchDown(2);
    EXPECT_EQ(buttons.frames[0], first);
    EXPECT_EQ(bounce.repeatCount(), 0U);
    EXPECT_EQ(bounce.animationButton(), 2);
    EXPECT_EQ(timers.pending(), 1U);
    EXPECT_FLOAT_EQ(buttons.frames[2].y, 180);
    EXPECT_FLOAT_EQ(bounce.rectSaved().y, 200);
}

TEST_F(ButtonBounceTest, ReleaseInsideOrOutsideStopsWithTheButtonInPlace) {
    // No firing leaves the button lifted at 180; one or three firings leave it at rest. Each state
    // must end with the button home and nothing pending.
    for (int fired : {0, 1, 3}) {
        SCOPED_TRACE(fired);
        const BounceRect home = buttons.frames[1];
        bounce.touchDown(1);
        for (int i = 0; i < fired; ++i) {
            timers.fireNext();
        }
        bounce.invalidateTimer(); // what every action and touchUpOutside do first
        EXPECT_EQ(buttons.frames[1], home);
        EXPECT_FALSE(bounce.hasPendingTimer());
        EXPECT_EQ(timers.pending(), 0U);
    }
    // With nothing pending, invalidation moves nothing.
    const auto moves = buttons.moves.size();
    bounce.invalidateTimer();
    EXPECT_EQ(buttons.moves.size(), moves);
}

TEST_F(ButtonBounceTest, DisappearingPutsABouncedButtonBack) {
    bounce.touchDown(0);
    timers.fireNext();
    // A timer is still pending after one firing, and disappearing must leave button 0 at its rest
    // height of 200.
    bounce.viewDidDisappear();
    EXPECT_FLOAT_EQ(buttons.frames[0].y, 200);
}

} // namespace
} // namespace vantro
