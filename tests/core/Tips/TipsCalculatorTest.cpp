/*
 * Tests the tip calculator screen and its options screen through touches, key presses and the
 * strip controls, checking shown texts, stored preferences and recorded timers, sounds and alerts.
 * Each test starts pinned to en_US; open() writes the tax, split and round-mode options to the
 * shared store and reopen() builds the screen with loadView then viewWillAppear. Shown money
 * amounts are floored to the currency's decimals, and round modes act on the total, or on each
 * person's share when splitting, with the tip absorbing the difference. Reopening over the same
 * store checks what was saved, including how texts saved under one region read back under another.
 */
#include "Tips/TipsCalculator.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "ProcessLocale.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"
#include "Tips/TipsSettings.hpp"
#include "ToolTest.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace vantro;
using Tips = TipsCalculator;

namespace {

// German currency texts put a no-break space between the number and the euro sign.
const std::string kNbsp = "\u00A0";

class TipsTest : public test::ToolTest {
protected:
    void SetUp() override { pin("en_US"); }

    // The screen as it comes up, with the options and stored values given.
    std::unique_ptr<Tips> open(bool useTax, bool useSplit, int roundMode = Tips::kRoundExact) {
        store.setBool(kUIDefaultTipsUseTax, useTax);
        store.setBool(kUIDefaultTipsUseSplit, useSplit);
        store.setInteger(kUIDefaultTipCalcRoundMode, roundMode);
        return reopen();
    }
    std::unique_ptr<Tips> reopen() {
        auto tips = std::make_unique<Tips>(&store, effects.effects());
        tips->loadView();
        tips->viewWillAppear();
        return tips;
    }

    // Touches an input and types the keys.
    static void type(Tips& tips, std::size_t input, const std::string& keys) {
        tips.touchInput(input);
        pressKeys(tips, keys);
    }
};

} // namespace

TEST_F(TipsTest, ShownAmountsFloorWithoutLosingCentsToBinaryNoise) {
    struct Case {
        double value;
        const char* shown;
    };
    // Each value must floor to whole cents without losing a cent to binary error:
    // 0.0999999999999996 shows $0.10, 1.999 shows $1.99, and -1e-12 shows no minus sign. Infinity
    // shows a dash.
    for (const Case c :
         {Case{13.00 - 12.90, "$0.10"}, Case{0.7 + 0.1, "$0.80"}, Case{1.999, "$1.99"},
          Case{12.345, "$12.34"}, Case{-0.34, "-$0.34"}, Case{-1e-12, "$0.00"},
          Case{110.00000000000001, "$110.00"}, Case{std::numeric_limits<double>::infinity(), "-"}}) {
        EXPECT_EQ(formatTipAmount(c.value), c.shown) << c.value;
    }
    pin("ja_JP");
    // Yen has no decimals, so 1244.9 floors to 1,244.
    EXPECT_EQ(formatTipAmount(1244.9), "\uFFE51,244");
}

TEST_F(TipsTest, TaxKeepsBothAmountsConsistent) {
    auto tips = open(true, false);
    type(*tips, Tips::kTaxRate, "10");
    type(*tips, Tips::kAmount, "100");
    // A rate of 10 on 100 gives 110 with tax.
    EXPECT_EQ(tips->inputText(Tips::kTaxValue), "$110.00");
    EXPECT_EQ(tips->inputText(Tips::kTaxRate), "10%");
    EXPECT_EQ(tips->tipText(), "$15.00"); // the tip is on the amount before tax
    EXPECT_EQ(tips->totalText(), "$125.00");

    // Editing the rate recomputes the amount that was not typed last.
    type(*tips, Tips::kTaxRate, "20");
    EXPECT_EQ(tips->inputText(Tips::kTaxValue), "$120.00");
    EXPECT_EQ(tips->inputText(Tips::kAmount), "$100.00");

    type(*tips, Tips::kTaxValue, "110");
    // The tax value was typed last, so the amount is derived from it.
    EXPECT_EQ(tips->inputText(Tips::kAmount), "$91.66"); // 110 / 1.2, floored
    type(*tips, Tips::kTaxRate, "10");
    // The next rate now recomputes the amount from the typed tax value: 110 / 1.1 = 100.
    EXPECT_EQ(tips->inputText(Tips::kAmount), "$100.00");
    EXPECT_EQ(tips->inputText(Tips::kTaxValue), "$110.00");
    EXPECT_EQ(tips->lastEnteredValue(), 0u);

    // 100 × 1.1 is 110.00000000000001 in binary: a whole total all the same, so rounding up keeps it.
    tips->setRoundModeTo(Tips::kRoundUp);
    // With a 0 % tip the tip shown is only the rounding adjustment, which must stay zero here.
    type(*tips, Tips::kTipPercent, "0");
    type(*tips, Tips::kAmount, "100");
    EXPECT_EQ(tips->totalText(), "$110.00");
    EXPECT_EQ(tips->tipText(), "$0.00");
}

TEST_F(TipsTest, RoundModesOnTheTotalAndOnEachPersonsShare) {
    struct Case {
        const char* locale;
        bool split;
        int mode;
        const char* amount;
        const char* tipPercent; // typed as "Other"
        const char* persons;
        std::string tip;
        std::string total;
        std::string person;
    };
    // Round up takes 12.34 to 13.00, leaving a tip of 0.66; round down takes it to 12.00 and the
    // tip goes negative. With a split of 3, 100 / 3 = 33.33 per person: up gives 34 each and a
    // total of 102, and down gives 33 each and 99. A tip of 19.99 × 10 % is 1.999, floored to
    // 1.99. Won at 23.45 % of 1000 gives 234.5 and is rounded down to 1,234.
    const Case cases[] = {
        {"en_US", false, Tips::kRoundUp, "12.34", "0", "", "$0.66", "$13.00", ""},
        {"en_US", false, Tips::kRoundDown, "12.34", "0", "", "-$0.34", "$12.00", ""},
        {"en_US", false, Tips::kRoundExact, "12.34", "0", "", "$0.00", "$12.34", ""},
        {"en_US", false, Tips::kRoundUp, "12", "0", "", "$0.00", "$12.00", ""},
        {"en_US", false, Tips::kRoundDown, "12", "0", "", "$0.00", "$12.00", ""},
        // 13.00 - 12.90 is 0.0999999999999996 in binary.
        {"en_US", false, Tips::kRoundUp, "12.9", "0", "", "$0.10", "$13.00", ""},
        {"en_US", true, Tips::kRoundUp, "100", "0", "3", "$2.00", "$102.00", "$34.00"},
        {"en_US", true, Tips::kRoundDown, "100", "0", "3", "-$1.00", "$99.00", "$33.00"},
        {"en_US", true, Tips::kRoundExact, "100", "15", "0", "$15.00", "$115.00", "$115.00"}, // 0 persons: 1
        {"en_US", false, Tips::kRoundExact, "19.99", "10", "", "$1.99", "$21.98", ""},
        // No decimals: rounding up goes to the next step of 10.
        {"ja_JP", false, Tips::kRoundUp, "1000", "23.45", "", "\uFFE5244", "\uFFE51,244", ""},
        {"ko_KR", false, Tips::kRoundDown, "1000", "23.45", "", "\u20A9234", "\u20A91,234", ""},
        {"de_DE", true, Tips::kRoundUp, "100", "0", "3", "2,00" + std::string(kNbsp) + "\u20AC",
         "102,00" + std::string(kNbsp) + "\u20AC", "34,00" + std::string(kNbsp) + "\u20AC"},
    };
    // Every row re-pins its locale and reopens, so the options and stored values from the last row
    // are overwritten.
    for (const Case& c : cases) {
        pin(c.locale);
        auto tips = open(false, c.split, c.mode);
        type(*tips, Tips::kTipPercent, c.tipPercent);
        // Done closes entry of the typed "Other" tip percent before the remaining inputs are
        // typed.
        tips->pressKey("Done");
        if (c.split) {
            type(*tips, Tips::kSplit, c.persons);
        }
        type(*tips, Tips::kAmount, c.amount);
        const std::string where = std::string(c.locale) + " " + c.amount + " mode " + std::to_string(c.mode);
        EXPECT_EQ(tips->tipText(), c.tip) << where;
        EXPECT_EQ(tips->totalText(), c.total) << where;
        if (c.split) {
            EXPECT_EQ(tips->personTotalText(), c.person) << where;
        }
    }
}

TEST_F(TipsTest, TypingCutsExcessDecimalsAndKeepsTheRawText) {
    auto tips = open(true, true);
    type(*tips, Tips::kTipPercent, "12.3456");
    // The tip percent keeps three decimals, so 12.3456 stops at 12.345.
    EXPECT_EQ(tips->backup(), "12.345");
    EXPECT_EQ(tips->inputText(Tips::kTipPercent), "12.345%");
    type(*tips, Tips::kSplit, "5.7");
    // The split takes no decimals: the point stays in the backup but the 7 is dropped, and the
    // field shows 5.
    EXPECT_EQ(tips->backup(), "5.");
    EXPECT_EQ(tips->inputText(Tips::kSplit), "5");
    type(*tips, Tips::kAmount, "1234.567");
    // The amount keeps two decimals, and the shown text gets the currency sign and grouping.
    EXPECT_EQ(tips->backup(), "1234.56");
    EXPECT_EQ(tips->inputText(Tips::kAmount), "$1,234.56");

    // Twenty digits are shown, never crash, and a split of 0 persons counts as one.
    type(*tips, Tips::kAmount, "12345678901234567890");
    // Only the front of the text is checked: the sign and the first three groups.
    EXPECT_EQ(tips->inputText(Tips::kAmount).substr(0, 11), "$12,345,678");

    pin("de_DE");
    tips = open(true, false);
    type(*tips, Tips::kTaxRate, "12.5");
    EXPECT_EQ(tips->inputText(Tips::kTaxRate), "12,5%");
    type(*tips, Tips::kAmount, "1000");
    // 1000 at 12.5 % gives 1,125, formatted the German way.
    EXPECT_EQ(tips->inputText(Tips::kTaxValue), "1.125,00" + kNbsp + "\u20AC");
}

TEST_F(TipsTest, TipStripDragFollowsTheTouchAndReleasePicksTheSegment) {
    auto tips = open(false, false);
    const Rect strip = tips->layout().tipPercentStrip;
    const float y = strip.y + 10;
    type(*tips, Tips::kAmount, "100");

    // A touch near the strip's left edge starts a drag. The old index, 1, is the selection before
    // the drag, which the release or a cancel returns to.
    tips->touchesBegan({strip.x + 5, y});
    EXPECT_TRUE(tips->tipPercentTouchOn());
    EXPECT_EQ(tips->oldIndexOfChoiceView(), 1);
    // At x + 5 the marker is clamped so it stays inside the strip, centred at half its width.
    EXPECT_FLOAT_EQ(tips->tipMarkerCentreX(), Tips::kTipMarkerWidth / 2); // held inside the strip
    tips->touchesMoved({strip.x + 150, y});
    EXPECT_FLOAT_EQ(tips->tipMarkerCentreX(), 150);
    tips->touchesEnded(Point{strip.x + 150, y});
    EXPECT_FALSE(tips->tipPercentTouchOn());
    EXPECT_EQ(tips->inputText(Tips::kTipPercent), "20%");
    // On release the marker snaps to the centre of segment 2, assuming segments 65 wide with a
    // centre offset of 41.5: 65 × 2 + 41.5 = 171.5.
    EXPECT_FLOAT_EQ(tips->tipMarkerCentreX(), 65 * 2 + 41.5f);
    EXPECT_EQ(tips->tipText(), "$20.00");

    // Past 210: "Other" from 0 %, with the keypad on the tip percent.
    tips->hideNumpad();
    // The keypad is hidden first, so that it showing afterwards comes from picking "Other".
    tips->touchesBegan({strip.x + 230, y});
    tips->touchesEnded(Point{strip.x + 230, y});
    EXPECT_EQ(tips->inputText(Tips::kTipPercent), "0%");
    EXPECT_EQ(tips->tipPercentSelection(), 3);
    EXPECT_TRUE(tips->numPadShown());
    EXPECT_EQ(tips->currentInput(), Tips::kTipPercent);
    EXPECT_EQ(tips->tipText(), "$0.00");

    // Typing 15 as "Other" and pressing Done selects the 15 % segment.
    tips->pressKey("1");
    tips->pressKey("5");
    tips->pressKey("Done");
    EXPECT_EQ(tips->tipPercentSelection(), 1);
    EXPECT_EQ(tips->inputText(Tips::kTipPercent), "15%");
    EXPECT_FALSE(tips->numPadShown());

    // A cancelled drag restores the old selection.
    tips->touchesBegan({strip.x + 20, y});
    // A nullopt end point is a cancelled touch.
    tips->touchesEnded(std::nullopt);
    EXPECT_EQ(tips->tipPercentSelection(), 1);
    EXPECT_EQ(tips->inputText(Tips::kTipPercent), "15%");
}

TEST_F(TipsTest, RoundStripReleaseSetsAndStoresTheMode) {
    auto tips = open(false, false);
    // 12.34 with the default 15 % tip is 14.191.
    type(*tips, Tips::kAmount, "12.34");
    tips->pressKey("Done");
    const Rect strip = tips->layout().roundModeStrip;
    const float y = strip.y + 20;
    struct Case {
        float x;
        int mode;
        const char* total;
    };
    // Each case drags from x + 10 and releases at the given offset. At 200 the mode is down
    // (14.00), at 100 up (15.00), at 93 exact (14.19, floored). Every release is also written to
    // the store.
    for (const Case c : {Case{200, Tips::kRoundDown, "$14.00"}, Case{100, Tips::kRoundUp, "$15.00"},
                         Case{93, Tips::kRoundExact, "$14.19"}}) {
        tips->touchesBegan({strip.x + 10, y});
        EXPECT_TRUE(tips->roundModeTouchOn());
        tips->touchesMoved({strip.x + c.x, y});
        tips->touchesEnded(Point{strip.x + c.x, y});
        EXPECT_FALSE(tips->roundModeTouchOn());
        EXPECT_EQ(tips->roundMode(), c.mode) << c.x;
        EXPECT_EQ(store.integerForKey(kUIDefaultTipCalcRoundMode), c.mode);
        EXPECT_EQ(tips->totalText(), c.total) << c.x;
    }
    // The cancelled drag keeps the last mode set, exact.
    tips->touchesBegan({strip.x + 250, y});
    tips->touchesEnded(std::nullopt);
    EXPECT_EQ(tips->roundMode(), Tips::kRoundExact);
}

TEST_F(TipsTest, TouchResetsTheInputAndFocusMovesTheIndicator) {
    auto tips = open(true, true);
    type(*tips, Tips::kAmount, "50");
    const std::string tipBefore = tips->tipText();
    const Rect rate = tips->layout().inputs[Tips::kTaxRate];
    // Ten points left of the frame still hits the rate field.
    tips->touchesBegan({rate.x - 10, rate.y + 25}); // inside the grown hit area
    EXPECT_EQ(tips->currentInput(), Tips::kTaxRate);
    EXPECT_EQ(tips->inputText(Tips::kTaxRate), "0%");
    EXPECT_EQ(tips->backup(), "0");
    // The touch resets only the rate's text; the tip keeps its value until a key is pressed.
    EXPECT_EQ(tips->tipText(), tipBefore); // recomputed only by the next key
    EXPECT_EQ(*tips->indicatorFrame(), rate);
    EXPECT_TRUE(effects.isRunning(ScreenTimer::Blink));
    // Focus starts a 0.6-second blink timer. One blink step hides the indicator, so it starts out
    // visible.
    EXPECT_EQ(effects.running.at(ScreenTimer::Blink).seconds, 0.6);
    tips->animateIndicator();
    EXPECT_FALSE(tips->indicatorVisible());

    // A touch away from every input and strip leaves the keypad hidden.
    tips->touchesBegan({5, 405 - 150}); // nothing there
    EXPECT_FALSE(tips->numPadShown());

    // Hidden inputs take no touches.
    tips = open(false, false);
    EXPECT_FALSE(tips->layout().inputVisible[Tips::kTaxValue]);
    EXPECT_FALSE(tips->layout().inputVisible[Tips::kSplit]);
}

TEST_F(TipsTest, AllClearAndShakeClearTheAmounts) {
    store.setBool(kDefaultUseShakeToAllClear, true);
    auto tips = open(true, true);
    type(*tips, Tips::kTaxRate, "8");
    type(*tips, Tips::kAmount, "40");
    type(*tips, Tips::kSplit, "4");
    // "P" clears the amounts and the split but not the two percentages, and it leaves the keypad
    // up with focus on the tax value.
    tips->pressKey("P");
    EXPECT_EQ(tips->inputText(Tips::kAmount), "$0.00");
    EXPECT_EQ(tips->inputText(Tips::kTaxValue), "$0.00");
    EXPECT_EQ(tips->inputText(Tips::kSplit), "1");
    EXPECT_EQ(tips->inputText(Tips::kTaxRate), "8%"); // rate and tip percent stay
    EXPECT_EQ(tips->currentInput(), Tips::kTaxValue);
    EXPECT_EQ(tips->backup(), "0");
    EXPECT_TRUE(tips->numPadShown());

    type(*tips, Tips::kAmount, "40");
    // A small reading does not count as a shake; a strength of 3 along x does, and it clears and
    // plays the erase sound once.
    EXPECT_FALSE(tips->accelerometerDidAccelerate({0, 0, 1}));
    EXPECT_TRUE(tips->accelerometerDidAccelerate({3, 0, 0}));
    EXPECT_EQ(tips->inputText(Tips::kAmount), "$0.00");
    EXPECT_EQ(effects.sounds, std::vector<std::string>{"Erase.caf"});

    // After the view disappears, even a strong shake is ignored.
    tips->viewWillDisappear();
    type(*tips, Tips::kAmount, "40");
    EXPECT_FALSE(tips->accelerometerDidAccelerate({-30, 0, 0}));
}

TEST_F(TipsTest, StoresEveryKeyAndClearsAmountsWhenTheCurrencySymbolChanged) {
    {
        auto tips = open(true, true);
        type(*tips, Tips::kTaxRate, "10");
        type(*tips, Tips::kAmount, "100");
        type(*tips, Tips::kSplit, "2");
    }
    // Texts are stored as shown, with the currency sign and percent.
    EXPECT_EQ(store.stringForKey(kUIDefaultTipsAmount), "$100.00");
    EXPECT_EQ(store.stringForKey(kUIDefaultTipsTaxValue), "$110.00");
    EXPECT_EQ(store.stringForKey(kUIDefaultTipsTaxRate), "10%");
    // The tip percent is stored under this spelling of the key, which is checked in the written
    // file below.
    EXPECT_EQ(store.stringForKey("kUIDefaulTipsTipPercent"), "15%");
    EXPECT_EQ(store.stringForKey(kUIDefaultTipsSplit), "2");
    EXPECT_EQ(store.stringForKey(kTipCalcDefaultsLastCurrencySymbol), "$");
    // Synchronizing writes the store to preferences.plist in the test folder.
    ASSERT_TRUE(store.synchronize());
    const auto file = test::readText(folder / "preferences.plist");
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("<key>kUIDefaulTipsTipPercent</key>"), std::string::npos);

    // Same currency: the amounts come back.
    auto tips = reopen();
    EXPECT_EQ(tips->inputText(Tips::kAmount), "$100.00");
    // The restored amounts recompute: 110 with tax plus a 15 tip.
    EXPECT_EQ(tips->totalText(), "$125.00");

    // Another currency symbol: amounts cleared, one person.
    pin("de_DE");
    // The euro differs from the stored "$", so the amounts are cleared and the split returns to
    // one. The rate survives, and the new symbol is stored.
    tips = reopen();
    EXPECT_EQ(tips->inputText(Tips::kAmount), "0,00" + kNbsp + "\u20AC");
    EXPECT_EQ(tips->inputText(Tips::kTaxValue), "0,00" + kNbsp + "\u20AC");
    EXPECT_EQ(tips->inputText(Tips::kSplit), "1");
    EXPECT_EQ(tips->inputText(Tips::kTaxRate), "10%");
    EXPECT_EQ(store.stringForKey(kTipCalcDefaultsLastCurrencySymbol), "\u20AC");
}

TEST_F(TipsTest, IdleHelpDismissTurnsItOffForGood) {
    auto tips = open(false, false);
    ASSERT_TRUE(effects.isRunning(ScreenTimer::Help));
    EXPECT_EQ(effects.running.at(ScreenTimer::Help).seconds, 10.0);
    // The help timer fires once and does not repeat.
    EXPECT_FALSE(effects.running.at(ScreenTimer::Help).repeats);
    tips->pressKey("5");
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help)); // a key stops it

    // Appearing again re-arms the help timer.
    tips->viewWillAppear();
    tips->showHelpMessage();
    ASSERT_EQ(effects.alerts.size(), 1u);
    EXPECT_EQ(effects.alerts[0].title, "Tip Calc Help");
    EXPECT_EQ(effects.alerts[0].message,
              "Touch amount to change the values. All rounding methods will be applied to person total.");
    EXPECT_EQ(effects.alerts[0].cancelButton, "OK");
    EXPECT_EQ(effects.alerts[0].otherButtons, std::vector<std::string>{"Dismiss"});
    // Button 0, "OK", leaves idle help on; only button 1, "Dismiss", turns it off.
    tips->alertViewClickedButtonAtIndex(0);
    EXPECT_TRUE(store.boolForKey(kUIShowHelpOnIdleForTips));
    tips->alertViewClickedButtonAtIndex(1);
    EXPECT_FALSE(store.boolForKey(kUIShowHelpOnIdleForTips));

    effects.running.clear();
    tips->viewWillAppear();
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help));
}

TEST_F(TipsTest, OptionsScreenSavesOrCancels) {
    auto tips = open(true, true);
    {
        // The settings screen edits a copy until save: cancel leaves the calculator's tax option
        // on.
        TipsSettings settings(*tips);
        EXPECT_EQ(settings.sectionHeader(), "Options");
        EXPECT_EQ(settings.rowTitle(0), "Tax");
        EXPECT_EQ(settings.rowTitle(1), "Split");
        EXPECT_TRUE(settings.useTaxSwitch());
        settings.setUseTaxSwitch(false);
        settings.cancel();
    }
    EXPECT_TRUE(tips->useTax());
    TipsSettings settings(*tips);
    settings.setUseTaxSwitch(false);
    settings.setUseSplitSwitch(false);
    settings.save();
    // Saved options take effect on the next viewWillAppear: the tax value and the person total are
    // hidden, focus is on the amount, and both switches are stored off.
    tips->viewWillAppear();
    EXPECT_FALSE(tips->layout().inputVisible[Tips::kTaxValue]);
    EXPECT_FALSE(tips->layout().personTotalVisible);
    EXPECT_EQ(tips->currentInput(), Tips::kAmount);
    EXPECT_FALSE(store.boolForKey(kUIDefaultTipsUseTax));
    EXPECT_FALSE(store.boolForKey(kUIDefaultTipsUseSplit));
}

// Inside the application the C library's locale is the user's (de_DE: a decimal comma); the amounts must
// not change with it. 1200.5 with 10 % tax is 1320.55, not 1320.00.
TEST_F(TipsTest, AmountsIgnoreTheProcessLocale) {
    // Sets the C library's locale to German for the test's scope. The test fails at once if that
    // locale is missing, because the check would otherwise prove nothing.
    test::ScopedProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.active()) << "de_DE.UTF-8 is not installed (scripts/install-deps.sh makes it)";
    for (const auto& [locale, withTax] :
         {std::pair{"en_US", std::string("$1,320.55")}, std::pair{"de_DE", "1.320,55" + kNbsp + "\u20AC"}}) {
        pin(locale);
        auto tips = open(true, false);
        type(*tips, Tips::kTaxRate, "10");
        type(*tips, Tips::kAmount, "1200.5");
        EXPECT_EQ(tips->inputText(Tips::kTaxValue), withTax) << locale;
        // Typing the taxed value back must give the exact amount, 1320.55 / 1.1 = 1200.5.
        type(*tips, Tips::kTaxValue, "1320.55");
        EXPECT_EQ(tips->inputText(Tips::kAmount), addCurrencySign("1200.5")) << locale;
    }
}

// Locales that write their own digits: the split and an "Other" tip typed from the first state count.
TEST_F(TipsTest, OwnDigitLocalesReadWhatTheyShow) {
    for (const char* locale : {"ar_EG", "fa_IR", "bn_BD"}) {
        SCOPED_TRACE(locale);
        // The iterations share the store, so the split and tip percent are removed each time, so
        // that both start from their first state.
        store.removeObjectForKey(kUIDefaultTipsSplit);
        store.removeObjectForKey(kUIDefaulTipsTipPercent);
        pin(locale);
        auto tips = open(false, true);
        type(*tips, Tips::kAmount, "100");
        type(*tips, Tips::kSplit, "5");
        EXPECT_EQ(tips->inputText(Tips::kSplit), getLocalFormatNumber("5"));
        // 100 with the default 15 % tip is 115, which split five ways is 23 each.
        EXPECT_EQ(tips->personTotalText(), addCurrencySign("23")); // 115 among five
        // "Other", 15 typed and Done: the 15 % segment.
        tips->setTipPercent(3);
        tips->pressKey("C");
        tips->pressKey("1");
        tips->pressKey("5");
        EXPECT_EQ(tips->inputText(Tips::kTipPercent), getLocalFormatNumber("15") + "%");
        tips->pressKey("Done");
        EXPECT_EQ(tips->tipPercentSelection(), 1);
        EXPECT_EQ(tips->tipText(), addCurrencySign("15"));
    }
}

// A percentage stored under one region means the same after a change of region; so does the split.
TEST_F(TipsTest, StoredPercentagesKeepTheirValueAcrossRegions) {
    {
        auto tips = open(true, true);
        type(*tips, Tips::kTaxRate, "7.5");
        type(*tips, Tips::kTipPercent, "12.345");
        type(*tips, Tips::kSplit, "1000");
        type(*tips, Tips::kAmount, "100");
        tips->pressKey("Done");
    }
    EXPECT_EQ(store.stringForKey(kUIDefaultTipsTaxRate), "7.5%");
    EXPECT_EQ(store.stringForKey(kUIDefaulTipsTipPercent), "12.345%");
    // The split is stored as shown, with a grouping comma.
    EXPECT_EQ(store.stringForKey(kUIDefaultTipsSplit), "1,000");
    pin("de_DE");
    auto tips = reopen();
    EXPECT_EQ(tips->inputText(Tips::kTaxRate), "7,5%");
    EXPECT_EQ(tips->inputText(Tips::kTipPercent), "12,345%");
    // The euro change clears the amounts and resets the split to one; the stored "1,000" is not
    // read back.
    EXPECT_EQ(tips->inputText(Tips::kSplit), "1"); // the currency changed: amounts cleared, one person
    type(*tips, Tips::kAmount, "100");
    // 100 at 7.5 % gives 107.50, and a 12.345 % tip is 12.345, floored to 12,34.
    EXPECT_EQ(tips->inputText(Tips::kTaxValue), "107,50" + kNbsp + "\u20AC");
    EXPECT_EQ(tips->tipText(), "12,34" + kNbsp + "\u20AC");
    // And back: the German texts read as what they mean.
    pin("en_US");
    // Returning to en_US, the stored German texts are read as the same percentages.
    tips = reopen();
    EXPECT_EQ(tips->inputText(Tips::kTaxRate), "7.5%");
    EXPECT_EQ(tips->inputText(Tips::kTipPercent), "12.345%");
}
