/*
 * Checks the KeypadTool base that each tool builds on. It covers the keypad built from the tool's
 * options, the idle help with its timer and alert, the blinking indicator, shake-to-clear and the
 * delayed write of preferences. Timers, alerts and sounds go through the ScreenEffects that
 * RecordingEffects records, so the tests read them back. A tool supplies keyPressed and
 * clearByShake; writePreferences runs either at once or after a pause, as the write scheduler
 * decides.
 */
#include "Common/Keypad/KeypadTool.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/StringTable.hpp"
#include "RecordingEffects.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

using namespace vantro;

namespace {

// A tool that writes only what is its own: what a key does and what a shake clears.
class CounterTool final : public KeypadTool {
public:
    // IdleHelp reads and writes the "wanted" flag through the test's bool, so the effect of
    // "Dismiss" is visible from outside. The clock is the test's own "now".
    CounterTool(ScreenEffects effects, bool* wanted, ShakeDetector::Clock clock)
        : KeypadTool(effects, {.useAllClear = true, .autoDeleteDot = true},
                     IdleHelp(
                         effects, {"Counter Help", "Type a number."}, [wanted] { return *wanted; },
                         [wanted](bool on) { *wanted = on; }),
                     std::move(clock)) {
        // The receiver must be set before keys are pressed, since keyPressed reads its text.
        numPad().setReceiver(&m_field);
    }

    // Records the receiver's text after each key, so "4" then "2" give "4" and "42".
    void keyPressed(NumPadModel& numPad) override { typed.push_back(numPad.receiver()->text()); }
    void clearByShake() override { m_field.setText("0"); }
    // Shakes are ignored until this is called.
    void listen() { shake().startListening(true); }

    std::string field() const { return m_field.text(); }
    std::vector<std::string> typed;

private:
    NumPadText m_field{"0"};
};

} // namespace

TEST(KeypadTool, GivesEveryToolItsKeypadHelpBlinkAndShake) {
    ScopedDeviceContext pin(DeviceContext::forLocale("de_DE"));
    test::RecordingEffects effects;
    bool wanted = true;
    double now = 100;
    CounterTool tool(effects.effects(), &wanted, [&] { return now; });

    // The keypad, built with the tool's options and the locale's decimal key.
    EXPECT_TRUE(tool.numPad().useAllClear());
    // Under de_DE the decimal key, button 8, shows the comma picture.
    EXPECT_EQ(tool.numPad().buttons()[8].picture, "num_,.png");
    tool.pressKey("4");
    tool.pressKey("2");
    EXPECT_EQ(tool.typed, (std::vector<std::string>{"4", "42"}));

    // The idle help: started while wanted, the alert, "Dismiss" turns it off for good.
    tool.startHelpTimer();
    ASSERT_TRUE(effects.isRunning(ScreenTimer::Help));
    EXPECT_EQ(effects.running[ScreenTimer::Help].seconds, KeypadTool::kHelpDelay);
    tool.stopHelpTimer();
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help));
    tool.showHelpMessage();
    ASSERT_EQ(effects.alerts.size(), 1u);
    EXPECT_EQ(effects.alerts[0].title, "Counter Help");
    EXPECT_EQ(effects.alerts[0].otherButtons, std::vector<std::string>{StringTable::lookup("Dismiss")});
    // Button 1 is "Dismiss" and clears the wanted flag.
    tool.alertViewClickedButtonAtIndex(1);
    EXPECT_FALSE(wanted);
    tool.startHelpTimer();
    // Once dismissed, help is no longer wanted and its timer does not start.
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help));

    // The blinking indicator.
    tool.startTimer();
    ASSERT_TRUE(effects.isRunning(ScreenTimer::Blink));
    EXPECT_TRUE(effects.running[ScreenTimer::Blink].repeats);
    EXPECT_EQ(effects.running[ScreenTimer::Blink].seconds, KeypadTool::kBlinkInterval);
    const bool visible = tool.indicatorVisible();
    tool.animateIndicator();
    EXPECT_NE(tool.indicatorVisible(), visible);
    tool.stopTimer();
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Blink));

    // Shake to clear: only while listening, with the erase sound.
    EXPECT_FALSE(tool.accelerometerDidAccelerate({0, 0, -3}));
    EXPECT_EQ(tool.field(), "42");
    tool.listen();
    // While listening the same shake is handled: the tool clears its field and the erase sound
    // plays.
    EXPECT_TRUE(tool.accelerometerDidAccelerate({0, 0, -3}));
    EXPECT_EQ(tool.field(), "0");
    EXPECT_EQ(effects.sounds, std::vector<std::string>{"Erase.caf"});
}

// Built without IdleHelp, the help calls do nothing: no timer and no alert.
TEST(KeypadTool, WithoutHelpTheHelpNamesDoNothing) {
    test::RecordingEffects effects;
    struct Plain final : KeypadTool {
        explicit Plain(ScreenEffects effects)
            : KeypadTool(effects, {.usePlusMinus = true}, std::nullopt, {}) {}
        void keyPressed(NumPadModel& /*numPad*/) override {}
        void clearByShake() override {}
    } tool(effects.effects());
    tool.startHelpTimer();
    tool.showHelpMessage();
    tool.alertViewClickedButtonAtIndex(1);
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help));
    EXPECT_TRUE(effects.alerts.empty());
}

TEST(KeypadTool, WritesThePreferencesWhenTheTypingPauses) {
    // One-shot timers that fire only when told to.
    struct Timers final : OneShotScheduler {
        // Records each delay and keeps the callback under a new id until it is fired or cancelled.
        TimerId schedule(double seconds, std::function<void()> fire) override {
            delays.push_back(seconds);
            pending[++next] = std::move(fire);
            return next;
        }
        void cancel(TimerId id) override { pending.erase(id); }
        void fireAll() {
            // The pending map is swapped out before firing, so a callback that schedules again
            // does not change the map being walked.
            auto due = std::exchange(pending, {});
            for (auto& [id, fire] : due) {
                fire();
            }
        }
        std::map<TimerId, std::function<void()>> pending;
        std::vector<double> delays;
        TimerId next = 0;
    };
    struct Saving final : KeypadTool {
        Saving() : KeypadTool({}, {}, std::nullopt, {}) {}
        void keyPressed(NumPadModel& /*numPad*/) override { preferencesChanged(); }
        void clearByShake() override {}
        void writePreferences() override { ++writes; }
        int writes = 0;
    };

    // With no scheduler, each call to preferencesChanged writes at once: two keys, two writes.
    Saving atOnce; // without timers every key writes
    atOnce.pressKey("1");
    atOnce.pressKey("2");
    EXPECT_EQ(atOnce.writes, 2);

    Timers timers;
    {
        Saving tool;
        tool.setWriteScheduler(&timers);
        for (const char* key : {"1", "2", "3"}) {
            tool.pressKey(key);
        }
        EXPECT_EQ(tool.writes, 0);
        // Each key cancels the waiting write and schedules a new one, so three keys leave one
        // pending and no write yet.
        EXPECT_EQ(timers.pending.size(), 1u); // each key puts the write off again
        EXPECT_EQ(timers.delays.back(), KeypadTool::kWritePause);
        timers.fireAll();
        EXPECT_EQ(tool.writes, 1);

        tool.pressKey("4");
        // The flush writes now and cancels the waiting timer.
        tool.flushPreferences(); // the screen disappears, the application quits
        EXPECT_EQ(tool.writes, 2);
        EXPECT_TRUE(timers.pending.empty());
        // With nothing waiting, a flush writes nothing.
        tool.flushPreferences();
        EXPECT_EQ(tool.writes, 2) << "nothing waits";
        // This key leaves a write pending, which the destruction at the end of the block must
        // cancel.
        tool.pressKey("5");
    }
    EXPECT_TRUE(timers.pending.empty()) << "a tool that goes cancels its write";
}
