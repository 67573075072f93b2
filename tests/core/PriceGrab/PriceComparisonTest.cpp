/*
 * Tests the unit-price comparison screen by driving it only through touches and key presses and
 * reading back its shown texts, bar-chart geometry, store entries and recorded effects. Each test
 * builds a screen with the fixture's open(), which pins a locale and loads the view over the
 * fixture's shared store. Reopening a screen over that same store is how the tests check what was
 * saved and how it reads back under another locale. Unit prices are checked as shown, rounded to
 * three decimals, while the verdict is checked against the exact quotients.
 */
#include "PriceGrab/PriceComparison.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/StringTable.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"
#include "ToolTest.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace vantro;
using Price = PriceComparison;

namespace {

class PriceTest : public test::ToolTest {
protected:
    // Pins the locale before constructing the screen, so loadView formats and reads the saved
    // texts with it. Each call builds a fresh screen over the same store, so values saved by an
    // earlier screen come back in the new one.
    std::unique_ptr<Price> open(const char* locale = "en_US") {
        pin(locale);
        auto price = std::make_unique<Price>(&store, effects.effects());
        price->loadView();
        return price;
    }

    // Touching the field and then pressing "C" makes the typed keys the field's whole text,
    // whatever it held and whether or not it was already current.
    static void type(Price& price, std::size_t input, const std::string& keys) {
        price.touchInput(input);
        price.pressKey("C"); // the current field keeps its text when touched
        pressKeys(price, keys);
    }
};

} // namespace

// Each row types both prices and sizes from cleared fields and checks the two shown unit prices
// and the verdict.
TEST_F(PriceTest, UnitPricesAndVerdicts) {
    struct Case {
        const char* locale;
        const char* priceA;
        const char* sizeA;
        const char* priceB;
        const char* sizeB;
        const char* unitA;
        const char* unitB;
        const char* verdict;
    };
    // Row one: 2.99 / 12 is 0.24916 and shows 0.249, while 4.99 / 24 is 0.20791 and shows 0.208,
    // so A > B. Row three: 1 / 2000 is exactly 0.0005, which shows as 0.001. A zero size gives the
    // quantity prompt, and a zero price gives the price prompt, which wins when both are zero;
    // either prompt makes the verdict "No Data". The prompt strings carry their spaces as the
    // screen shows them.
    const Case cases[] = {
        {"en_US", "2.99", "12", "4.99", "24", "0.249", "0.208", "A > B"},
        {"en_US", "1", "3", "2", "6", "0.333", "0.333", "A = B"},
        {"en_US", "1", "2000", "4", "2000", "0.001", "0.002", "A < B"}, // the half rounds away from zero
        // Both show 0.006, yet A costs more per unit.
        {"en_US", "2.99", "500", "3.49", "600", "0.006", "0.006", "A > B"},
        {"en_US", "10", "0", "1", "1", "Tell me quantity  ", "1", "No Data"},
        {"en_US", "1", "1", "0", "5", "1", "Enter price", "No Data"},
        {"en_US", "0", "0", "5", "0", "Enter price", "  Tell me quantity  ", "No Data"},
        {"en_US", "12345", "1", "1", "1", "12,345", "1", "A > B"},
        {"de_DE", "2.99", "12", "4.99", "24", "0,249", "0,208", "A > B"},
        {"de_DE", "1234.5", "1", "1", "1", "1.234,5", "1", "A > B"},
        {"ja_JP", "1", "3", "2", "6", "0.333", "0.333", "A = B"},
    };
    // Every row opens a new screen, so no state passes from one row to the next except through the
    // store.
    for (const Case& c : cases) {
        auto price = open(c.locale);
        type(*price, Price::kPriceA, c.priceA);
        type(*price, Price::kSizeA, c.sizeA);
        type(*price, Price::kPriceB, c.priceB);
        type(*price, Price::kSizeB, c.sizeB);
        // Tags each failure with the locale and the A inputs so the failing row can be found.
        const std::string where = std::string(c.locale) + " " + c.priceA + "/" + c.sizeA;
        EXPECT_EQ(price->unitPriceA(), c.unitA) << where;
        EXPECT_EQ(price->unitPriceB(), c.unitB) << where;
        EXPECT_EQ(price->resultCompare(), c.verdict) << where;
    }
}

TEST_F(PriceTest, TypingKeepsThreeDecimalsAndTheLocalesSeparator) {
    auto price = open();
    // Digits past the third decimal are dropped as they are typed: the fourth decimal, 5, and the
    // fifth, 6, never reach the text.
    type(*price, Price::kPriceA, "1.23456");
    EXPECT_EQ(price->numberBackup(), "1.234");
    EXPECT_EQ(price->inputText(Price::kPriceA), "1.234");

    // A German price read back from its text keeps its decimal comma: 2,99 then 5 is 2,995, not 2995.
    price = open("de_DE");
    // Typed with a point key, the German field shows a comma.
    type(*price, Price::kPriceA, "2.99");
    EXPECT_EQ(price->inputText(Price::kPriceA), "2,99");
    // The prompts and "No Data" are the language's (the verdicts "A > B" ... are not looked up).
    EXPECT_EQ(price->resultCompare(), StringTable::lookup("No Data", "other"));
    // The de_DE translation of "No Data" must differ from the English key, or the lookup above
    // would pass without being tested.
    EXPECT_NE(price->resultCompare(), "No Data");
    // Reopening reads the stored "2,99" back under de_DE: the backup holds the value with a point,
    // while the field shows the comma.
    price = open("de_DE");
    EXPECT_EQ(price->inputText(Price::kPriceA), "2,99");
    EXPECT_EQ(price->numberBackup(), "2.99");
    // Appending after the read-back text proves the comma was taken as the decimal separator.
    price->pressKey("5");
    EXPECT_EQ(price->inputText(Price::kPriceA), "2,995");
}

TEST_F(PriceTest, TouchingAFieldStartsItFromZeroWithoutRecomputing) {
    auto price = open();
    // B is 4 / 2 = 2 and A is 1 / 1 = 1, so A < B before the touch.
    type(*price, Price::kPriceB, "4");
    type(*price, Price::kSizeB, "2");
    type(*price, Price::kPriceA, "1");
    type(*price, Price::kSizeA, "1");
    EXPECT_EQ(price->unitPriceB(), "2");
    const Rect sizeB = Price::fieldFrame(Price::kSizeB);
    // The point lies 15 right of and 5 below the frame of size B, which still hits that field.
    price->touchesBegan({sizeB.x + sizeB.width + 15, sizeB.y + sizeB.height + 5}); // the grown corner
    EXPECT_EQ(price->currentInput(), Price::kSizeB);
    // The touch resets the text to "0", yet unit price B and the verdict keep their old values
    // until the next key.
    EXPECT_EQ(price->inputText(Price::kSizeB), "0");
    EXPECT_EQ(price->unitPriceB(), "2");
    EXPECT_EQ(price->resultCompare(), "A < B");
    // The next key recomputes: 4 / 8 = 0.5, below A's 1, so the verdict flips to A > B.
    price->pressKey("8");
    EXPECT_EQ(price->unitPriceB(), "0.5");
    EXPECT_EQ(price->resultCompare(), "A > B");
    // The indicator is the field's frame widened by 15 on each side and moved down by 10.
    EXPECT_EQ(price->indicatorFrame(), (Rect{sizeB.x - 15, sizeB.y + 10, sizeB.width + 30, sizeB.height}));

    // Touching the current field changes nothing.
    price->touchInput(Price::kSizeB);
    EXPECT_EQ(price->inputText(Price::kSizeB), "8");
}

TEST_F(PriceTest, ClearAndShakeShowThePromptsAndSaveThem) {
    // Switches shake-to-clear on under this string key before the screen is built.
    store.setBool("kDefaultUseShakeToAllClear", true);
    auto price = open();
    type(*price, Price::kPriceA, "3");
    type(*price, Price::kSizeA, "2");
    // Each recompute writes the unit price and the typed price to the store: 3 / 2 = 1.5.
    EXPECT_EQ(store.stringForKey(kSavedValueUnitPriceA), "1.5");
    EXPECT_EQ(store.stringForKey(kSavedValuePriceA), "3");
    // "P" is the all-clear key: it resets the fields, shows the prompts, moves focus back to price
    // A and stores the prompts.
    price->pressKey("P");
    EXPECT_EQ(price->inputText(Price::kSizeA), "0");
    EXPECT_EQ(price->unitPriceA(), "Enter price");
    EXPECT_EQ(price->unitPriceB(), "Enter price");
    EXPECT_EQ(price->resultCompare(), "No Data");
    EXPECT_EQ(price->currentInput(), Price::kPriceA);
    EXPECT_EQ(price->numberBackup(), "0");
    EXPECT_EQ(store.stringForKey(kSavedValueUnitPriceA), "Enter price");
    EXPECT_EQ(store.stringForKey(kSavedValueCompare), "No Data");

    type(*price, Price::kSizeB, "7");
    // A shake along y of strength 3 clears like "P"; the one recorded erase sound shows that the
    // earlier "P" played none.
    EXPECT_TRUE(price->accelerometerDidAccelerate({0, 3, 0}));
    EXPECT_EQ(price->inputText(Price::kSizeB), "0");
    EXPECT_EQ(effects.sounds, std::vector<std::string>{"Erase.caf"});
}

TEST_F(PriceTest, BarChartGeometry) {
    // A is 2 for 4 (unit 0.5), and B is 4 with size still 0, so B has no unit price.
    auto price = open();
    type(*price, Price::kPriceA, "2");
    type(*price, Price::kSizeA, "4");
    type(*price, Price::kPriceB, "4");
    const PriceCheckerBarChart& chart = price->chart();
    // Each pair of bars shares a baseline (84, 143, 202) and a full height of 34: the larger value
    // of a pair gets 34, so price A, being half of B, gets 17.
    EXPECT_EQ(chart.barsA[0], (Rect{140, 84 - 17, 20, 17}));
    EXPECT_EQ(chart.barsB[0], (Rect{160, 84 - 34, 20, 34}));
    // The size row and the unit-price row give A the full 34, since B has no bar there.
    EXPECT_EQ(chart.barsA[1], (Rect{140, 143 - 34, 20, 34}));
    EXPECT_FALSE(chart.barsB[1]); // size B is 0
    EXPECT_EQ(chart.barsA[2], (Rect{140, 202 - 34, 20, 34}));
    EXPECT_FALSE(chart.barsB[2]); // "Tell me quantity"
    // The discs sit at fixed centres, and a full disc has radius 25; the side shown as cheaper
    // gets half that.
    EXPECT_EQ(chart.discA.centre, (Point{60, 220}));
    EXPECT_EQ(chart.discB.centre, (Point{260, 220}));
    EXPECT_EQ(chart.discA.radius, 25);
    EXPECT_EQ(chart.discB.radius, 12.5f); // 0 shown: lower than 0.5

    // B becomes 4 / 2 = 2, so A's 0.5 is now the cheaper unit price and A's disc halves.
    type(*price, Price::kSizeB, "2");
    EXPECT_EQ(price->resultCompare(), "A < B");
    EXPECT_EQ(price->chart().discA.radius, 12.5f);
    EXPECT_EQ(price->chart().discB.radius, 25);
    // With 4 / 8 = 0.5 on both sides, the prices tie.
    type(*price, Price::kSizeB, "8");
    EXPECT_EQ(price->chart().discA.radius, 25); // equal: two large discs
    EXPECT_EQ(price->chart().discB.radius, 25);
}

TEST_F(PriceTest, HugeNumbersShowADash) {
    auto price = open();
    // Four hundred digits, as one key press would leave them.
    price->numPad().receiver()->setText(std::string(400, '9'));
    price->keyPressed(price->numPad());
    type(*price, Price::kSizeA, "1");
    type(*price, Price::kPriceB, "1");
    type(*price, Price::kSizeB, "1");
    // The unit price is too large to show and becomes a dash, but the verdict still compares it
    // and finds A dearer.
    EXPECT_EQ(price->unitPriceA(), "-");
    EXPECT_EQ(price->resultCompare(), "A > B");
}

TEST_F(PriceTest, IdleHelpStartsWhenBuiltAndDismissTurnsItOff) {
    auto price = open();
    // Building the screen starts a 10-second help timer.
    ASSERT_TRUE(effects.isRunning(ScreenTimer::Help));
    EXPECT_EQ(effects.running.at(ScreenTimer::Help).seconds, 10.0);
    // A touch at (0, 400) stops the idle-help timer.
    price->touchesBegan({0, 400});
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help));
    price->showHelpMessage();
    ASSERT_EQ(effects.alerts.size(), 1u);
    EXPECT_EQ(
        effects.alerts[0],
        (AlertRequest{"Price Grab Help",
                      "Enter two prices for products with their quantities for a unit price comparison.",
                      "OK",
                      {"Dismiss"}}));
    // Button 1, "Dismiss", switches idle help off in the store.
    price->alertViewClickedButtonAtIndex(1);
    EXPECT_FALSE(store.boolForKey(kShowHelpOnIdleForPriceGrab));
    // Clearing the recorded timers ensures the check below sees only what the new screen starts.
    effects.running.clear();
    price = open();
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help));
}

// Locales that write their own digits: typed from the first state (the fields start at the locale's
// zero, no "C" pressed), the prices compute and show in the locale's digits.
TEST_F(PriceTest, OwnDigitLocalesComputeFromTheFirstState) {
    // The iterations share the store, so the saved price A and size A are removed each time, so
    // that each screen starts from the locale's zero.
    for (const char* locale : {"ar_EG", "fa_IR", "bn_BD"}) {
        SCOPED_TRACE(locale);
        store.removeObjectForKey("SavedValuePriceA");
        store.removeObjectForKey("SavedValueSizeA");
        auto price = open(locale);
        EXPECT_EQ(price->inputText(Price::kPriceA), getZeroString());
        price->pressKey("2");
        price->pressKey("5");
        // The backup keeps ASCII digits while the field shows the locale's digits.
        EXPECT_EQ(price->numberBackup(), "25");
        EXPECT_EQ(price->inputText(Price::kPriceA), getLocalTypedNumber("25"));
        price->touchInput(Price::kSizeA);
        price->pressKey("5");
        price->pressKey(".");
        price->pressKey("5");
        EXPECT_EQ(price->inputText(Price::kSizeA), getLocalTypedNumber("5.5"));
        price->touchInput(Price::kPriceB);
        price->pressKey("3");
        price->touchInput(Price::kSizeB);
        price->pressKey("1");
        // 25 / 5.5 = 4.5454, shown to three decimals, and 3 / 1 = 3, so A is dearer.
        EXPECT_EQ(price->unitPriceA(), getLocalFormatNumber("4.545"));
        EXPECT_EQ(price->unitPriceB(), getLocalFormatNumber("3"));
        EXPECT_EQ(price->resultCompare(), "A > B");
        // Reopened, the stored texts read back the same.
        price = open(locale);
        EXPECT_EQ(price->numberBackup(), "25");
        EXPECT_EQ(price->resultCompare(), "A > B");
    }
}

// The texts are stored as shown; after a change of region they are shown with the same values in the
// new style, and the unit prices follow.
TEST_F(PriceTest, SavedTextsKeepTheirValuesAcrossRegions) {
    // Each row types price A and size 12 under one locale, then reopens under another; price B of
    // 999 for 1 keeps A the cheaper.
    struct Case {
        const char* from;
        const char* to;
        const char* priceA; // typed
        const char* shownPriceA;
        const char* unitA;
    };
    // 1234.5 / 12 = 102.875. The German row shows 2.99 / 12 = 0.249 with a comma. The field text
    // has no grouping, unlike the unit-price texts in the first test.
    const Case cases[] = {
        {"en_US", "de_DE", "2.99", "2,99", "0,249"},
        {"de_DE", "en_US", "1234.5", "1234.5", "102.875"},
        {"en_US", "en_US", "1234.5", "1234.5", "102.875"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        auto price = open(c.from);
        type(*price, Price::kPriceA, c.priceA);
        type(*price, Price::kSizeA, "12");
        type(*price, Price::kPriceB, "999");
        type(*price, Price::kSizeB, "1");
        price = open(c.to);
        // The backup holds the typed value with a point, whichever locale saved it.
        EXPECT_EQ(price->numberBackup(), c.priceA);
        EXPECT_EQ(price->inputText(Price::kPriceA), c.shownPriceA);
        EXPECT_EQ(price->inputText(Price::kSizeA), "12");
        EXPECT_EQ(price->unitPriceA(), c.unitA);
        EXPECT_EQ(price->resultCompare(), "A < B");
    }
}
