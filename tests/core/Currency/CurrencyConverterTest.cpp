/*
 * Tests the currency converter: pure conversion and formatting helpers first, then the converter
 * screen driven through ConverterFixture, which supplies the list file, the preference store, the
 * fake view, timers and alerts, the network reachability flag, the rates the fake server returns
 * and a settable clock. A test writes the currency list, opens a converter and calls
 * viewWillAppear before pressing keys or picking rows, because the list, the saved amount and the
 * saved codes are loaded there. Rate updates run in steps: appearing or the "P" key schedules a
 * timer, and each fireUpdateTimer call moves one step, toward a download that rewrites the list
 * file and the last-update date only when something usable came back.
 */
#include "Common/Text/CommonUI.hpp"
#include "Common/Text/StringTable.hpp"
#include "Currency/CurrencyConversion.hpp"
#include "Currency/CurrencyRates.hpp"
#include "CurrencyFixture.hpp"

#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace vantro;
using namespace vantro::test;

namespace {

TEST(CurrencyConversionTest, ConvertsAndRoundsHalfUp) {
    struct Case {
        const char* locale;
        CurrencyEntry from;
        CurrencyEntry to;
        const char* display;
        const char* amount;
        const char* result;
        const char* title;
    };
    // Worked numbers: 100 USD at 0.712 gives 71.20; 0.125 rounds half-up to 0.13; JPY shows no
    // decimals, so 160.5 gives 161; KWD shows three, so 10 × 0.3067 gives 3.067; 2 × 1376.5 gives
    // 2,753 KRW.
    const Case cases[] = {
        {"en_US", entry("USD", 1.0, {}, "US Dollar"), entry("EUR", 0.712, {}, "Euro"), "100", "100.00",
         "71.20", "US Dollar($) \u25B6 Euro(\u20AC), Rate=0.712"},
        {"en_US", entry("USD", 1.0), entry("EUR", 0.125), "1", "1.00", "0.13", nullptr},
        {"en_US", entry("USD", 1.0), entry("JPY", 160.5), "1", "1.00", "161", nullptr},
        {"en_US", entry("USD", 1.0), entry("KWD", "0.3067"), "10", "10.00", "3.067", nullptr},
        {"en_US", entry("EUR", 0.9), entry("EUR", 0.9), "1,234.56", "1,234.56", "1,234.56",
         "EUR(\u20AC) \u25B6 EUR(\u20AC), Rate=1"},
        {"en_US", entry("USD", 1.0), entry("KRW", 1376.5), "2", "2.00", "2,753",
         "USD($) \u25B6 KRW(\u20A9), Rate=1,376.5"},
        {"en_US", entry("USD", 1.0), entry("EUR", 0.0), "5", "5.00", "-",
         "USD($) \u25B6 EUR(\u20AC), Rate=-"},
        {"en_US", entry("USD", "abc"), entry("EUR", 0.9), "5", "5.00", "-", nullptr},
        {"de_DE", entry("USD", 1.0), entry("EUR", 0.712), "1.234,50", "1.234,50", "878,96",
         "USD($) \u25B6 EUR(\u20AC), Kurs=0,712"},
    };
    for (const Case& c : cases) {
        ScopedDeviceContext context(DeviceContext::forLocale(c.locale));
        const CurrencyConversion conversion = convertCurrency(c.from, c.to, c.display);
        EXPECT_EQ(conversion.amount, c.amount) << c.from.code() << c.to.code();
        EXPECT_EQ(conversion.result, c.result) << c.from.code() << c.to.code();
        if (c.title != nullptr) {
            EXPECT_EQ(conversion.title, c.title);
        }
    }
}

TEST(CurrencyConversionTest, SymbolsAndPlainAmounts) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US"));
    NumberFormatter usd = CommonUI::getCurrencyFormatterWithCode("USD");
    // After the symbol is taken, the same formatter formats without it, as the next line shows.
    EXPECT_EQ(takeCurrencySymbol(usd), "$");
    EXPECT_EQ(usd.format(1234.5), "1,234.50");
    NumberFormatter krw = CommonUI::getCurrencyFormatterWithCode("KRW");
    EXPECT_EQ(takeCurrencySymbol(krw), "\u20A9");
    EXPECT_EQ(currencyTitleLine("a cRate", "b", "toSymbol", "$", "1"), "a 1($) \u25B6 b($), Rate=1");

    struct Plain {
        double value;
        const char* code;
        const char* text;
    };
    // Rounding is half-up at the currency's digits, with carries: 9.995 becomes 10.00 and 2.5 JPY
    // becomes 3; 1e21 is written out in full with no exponent, and infinity gives "-".
    for (const Plain& p : {Plain{1234.565, "USD", "1234.57"}, Plain{0.125, "USD", "0.13"},
                           Plain{1.005, "USD", "1.01"}, Plain{9.995, "USD", "10.00"}, Plain{2.5, "JPY", "3"},
                           Plain{1.0005, "KWD", "1.001"}, Plain{0, "EUR", "0.00"},
                           Plain{1e21, "USD", "1000000000000000000000.00"}, Plain{INFINITY, "USD", "-"}}) {
        EXPECT_EQ(plainCurrencyAmount(p.value, p.code), p.text) << p.value;
    }
}

class CurrencyConverterTest : public ::testing::Test, public ConverterFixture {
protected:
    // Two mornings one day apart, used as the update dates of stale or fresh rates.
    const Instant yesterdayMorning = localMoment(2024, 7, 1, 9);
    const Instant thisMorning = localMoment(2024, 7, 2, 9);
};

TEST_F(CurrencyConverterTest, KeypadCutsToTheFromCurrencysDigits) {
    writeList({entry("USD", 1.0), entry("JPY", 160.0), entry("KWD", 0.3)});
    auto converter = open();
    converter->viewWillAppear();
    struct Case {
        std::size_t from;
        const char* keys;
        const char* typed;
        const char* shown;
    };
    // Keys beyond the from-currency's digits are dropped: USD keeps two decimals ("1.239" gives
    // 1.23), JPY none ("12.5" keeps "12." but drops the 5), KWD three.
    for (const Case& c : {Case{0, "1.239", "1.23", "1.23"}, Case{1, "12.5", "12.", "12"},
                          Case{2, "1.2345", "1.234", "1.234"}, Case{0, "1234.5", "1234.5", "1,234.50"}}) {
        // Clearing first keeps each case from adding to the amount typed in the one before.
        converter->clearInput();
        converter->pickerDidSelectRow(c.from, 0);
        for (const char* key = c.keys; *key != '\0'; ++key) {
            converter->pressKey(std::string(1, *key));
        }
        EXPECT_EQ(converter->number(), c.typed) << c.keys;
        EXPECT_EQ(converter->numberField(), c.shown) << c.keys;
        // The raw typed text and the formatted text are stored under separate keys.
        EXPECT_EQ(store.stringForKey(kCurrencyConversionRawValue), c.typed);
        EXPECT_EQ(store.stringForKey(kCurrencyConversionValue), c.shown);
    }
    converter->pickerDidSelectRow(0, 0);
    converter->pickerDidSelectRow(1, 1);
    // The amount is still the last case's 1234.5 USD; at 160 JPY per USD that is 197,520.
    EXPECT_EQ(converter->resultField(), "197,520");
    EXPECT_EQ(converter->fromCurrency(), "USD");
    EXPECT_EQ(converter->toCurrency(), "JPY");
    EXPECT_EQ(store.stringForKey(kCurrencyCodeConvertFrom), "USD");
    EXPECT_EQ(store.stringForKey(kCurrencyCodeConvertTo), "JPY");

    // The wheels come back by code; a code no longer in the list falls back to row 0.
    auto again = open();
    // Drops USD, the first currency, before the list loads, so the saved from-code is not found
    // and falls back to row 0; JPY, the saved to-code, is now first as well.
    again->myFavoriteCodes().erase(again->myFavoriteCodes().begin());
    again->viewWillAppear();
    EXPECT_EQ(again->rowFrom(), 0u);
    EXPECT_EQ(again->rowTo(), 0u);
    EXPECT_EQ(again->number(), "1234.5");
    // The shortened list has been written back to the file by viewWillAppear.
    EXPECT_EQ(CurrencyCodesData(dataPath()).readExisting()->size(), 2u);
}

// The amount is kept as typed: after a change of region it reads the same; in ar_EG the shown amount
// (in Arabic-Indic digits) converts as typed.
TEST_F(CurrencyConverterTest, TypedAmountHoldsAcrossRegionsAndScripts) {
    writeList({entry("USD", 1.0), entry("JPY", 160.0)});
    {
        ScopedDeviceContext english(DeviceContext::forLocale("en_US", "UTC"));
        auto converter = open();
        converter->viewWillAppear();
        converter->pickerDidSelectRow(0, 0);
        converter->pickerDidSelectRow(1, 1);
        for (const char key : std::string_view("1234.5")) {
            converter->pressKey(std::string(1, key));
        }
        EXPECT_EQ(converter->numberField(), "1,234.50");
    }
    {
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE", "UTC"));
        auto converter = open();
        converter->viewWillAppear();
        EXPECT_EQ(converter->numberField(), "1.234,50");
        // The amount typed under en_US is shown again with German separators, and 1234.5 × 160 =
        // 197,520 reads 197.520.
        EXPECT_EQ(converter->resultField(), "197.520");
    }
    ScopedDeviceContext arabic(DeviceContext::forLocale("ar_EG", "UTC"));
    auto converter = open();
    converter->viewWillAppear();
    converter->clearInput();
    for (const char key : std::string_view("125.5")) {
        converter->pressKey(std::string(1, key));
    }
    // Keys still go in as ASCII, and the raw number stays ASCII; only the shown fields use
    // Arabic-Indic digits.
    EXPECT_EQ(converter->number(), "125.5");
    EXPECT_EQ(converter->numberField(), "\u200F١٢٥٫٥٠"); // after the right-to-left mark ICU writes
    // 125.5 × 160 = 20,080, shown in Arabic-Indic digits after the same mark.
    EXPECT_EQ(converter->resultField(), "\u200F٢٠٬٠٨٠");
}

TEST_F(CurrencyConverterTest, AutomaticUpdateAppliesTheRatesInOrder) {
    writeList({entry("USD", 1.0, yesterdayMorning), entry("EUR", 0.9, yesterdayMorning),
               entry("GBP", 0.8, yesterdayMorning)});
    // The fake server answers with EUR and USD only; GBP is left out on purpose.
    rows = PlistArray{PlistArray{"EUR", 0.95}, PlistArray{"USD", 1.0}};
    auto converter = open();
    converter->viewWillAppear();
    EXPECT_EQ(view.events, std::vector<std::string>{"show Updating..."});
    // Appearing with stale rates only schedules the update, 0.1 s ahead; nothing is downloaded
    // until the timer fires.
    EXPECT_EQ(effects.running[ScreenTimer::CurrencyUpdate].seconds, 0.1);
    EXPECT_EQ(downloads, 0);
    ASSERT_TRUE(fireUpdateTimer(*converter));
    EXPECT_EQ(view.events, (std::vector<std::string>{"show Updating...", "download", "dismiss"}));
    EXPECT_TRUE(effects.alerts.empty());
    const auto stored = CurrencyCodesData(dataPath()).readExisting();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[1].rateValue(), 0.95);
    EXPECT_EQ((*stored)[1].updateDate(), clock);
    // A currency the server did not return keeps its old date, so it stays stale for the next
    // update.
    EXPECT_EQ((*stored)[2].updateDate(), yesterdayMorning); // missing from the file: still stale
    EXPECT_EQ(converter->lastUpdateDate(), clock);
    EXPECT_EQ(store.dateForKey(kCurrencyConversionLastUpdate), clock);
    EXPECT_TRUE(converter->updateDateLabel().starts_with("Last update: Jul 2, 2024"))
        << converter->updateDateLabel();

    // A probe answering after the screen has gone starts nothing.
    writeList({entry("USD", 1.0, yesterdayMorning), entry("EUR", 0.9, yesterdayMorning)});
    // Holds the reachability answer back so it can be delivered after the screen has disappeared.
    view.deferProbes = true;
    auto leaving = open();
    leaving->viewWillAppear();
    leaving->viewWillDisappear();
    ASSERT_EQ(view.pending.size(), 1u);
    view.pending[0]();
    EXPECT_FALSE(effects.isRunning(ScreenTimer::CurrencyUpdate));
    view.deferProbes = false;

    // Off, unreachable or nothing stale: no download, no alert.
    store.setBool("kDefaultCurrencyUpdateRatesAuto", false);
    open()->viewWillAppear();
    store.setBool("kDefaultCurrencyUpdateRatesAuto", true);
    reachable = false;
    open()->viewWillAppear();
    EXPECT_EQ(view.events.size(), 3u);
    EXPECT_TRUE(effects.alerts.empty());
}

TEST_F(CurrencyConverterTest, FailedOrForeignDownloadsChangeNothing) {
    writeList({entry("USD", 1.0, yesterdayMorning), entry("EUR", 0.9, yesterdayMorning)});
    const std::optional<std::string> before = readText(dataPath());
    auto converter = open();
    converter->viewWillAppear();
    // A failed fetch, a list holding only an unknown code, and an empty list; none of the three
    // may rewrite the file, change the last-update date or raise an alert.
    for (const auto& answer : {std::optional<PlistArray>(), std::optional(PlistArray{PlistArray{"XYZ", 2.0}}),
                               std::optional(PlistArray{})}) {
        rows = answer;
        converter->updateAllRatesByRequestMain();
        EXPECT_FALSE(converter->isUpdating());
        EXPECT_EQ(readText(dataPath()), before);
        EXPECT_EQ(converter->lastUpdateDate(), CurrencyPreferences::defaultLastUpdate());
    }
    EXPECT_TRUE(effects.alerts.empty());
    EXPECT_EQ(converter->resultField(), "0.00");
}

TEST_F(CurrencyConverterTest, UpdateKey) {
    // Both rates are dated this morning, so nothing is stale and the update key has to ask first.
    writeList({entry("USD", 1.0, thisMorning), entry("EUR", 0.9, thisMorning)});
    store.setBool("kDefaultCurrencyUpdateRatesAuto", false);
    rows = PlistArray{PlistArray{"EUR", 0.95}};
    auto converter = open();
    converter->viewWillAppear();

    reachable = false;
    converter->pressKey("P");
    ASSERT_EQ(effects.alerts.size(), 1u);
    EXPECT_EQ(effects.alerts[0], (AlertRequest{"Currency", "Network is not available.", "OK", {}}));
    converter->alertViewClickedButtonAtIndex(0);
    // Dismissing the alert schedules nothing.
    EXPECT_FALSE(fireUpdateTimer(*converter));

    reachable = true;
    converter->pressKey("P");
    ASSERT_EQ(effects.alerts.size(), 2u);
    EXPECT_EQ(effects.alerts[1],
              (AlertRequest{"Currency", "All exchange rates have been updated!", "Update Again", {"OK"}}));
    converter->alertViewClickedButtonAtIndex(1); // OK
    EXPECT_FALSE(fireUpdateTimer(*converter));
    converter->pressKey("P");
    // Update Again downloads even though no rate is stale; the download happens only after the
    // timer fires twice.
    converter->alertViewClickedButtonAtIndex(0); // Update Again: downloads although nothing is stale
    EXPECT_EQ(effects.running[ScreenTimer::CurrencyUpdate].seconds, 0.2);
    ASSERT_TRUE(fireUpdateTimer(*converter));
    ASSERT_TRUE(fireUpdateTimer(*converter));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(converter->myFavoriteCodes()[1].rateValue(), 0.95);

    // Something stale: straight to a download after 0.2 s.
    clock = localMoment(2024, 7, 4, 9);
    converter->pressKey("P");
    EXPECT_EQ(effects.alerts.size(), 3u);
    ASSERT_TRUE(fireUpdateTimer(*converter));
    ASSERT_TRUE(fireUpdateTimer(*converter));
    EXPECT_EQ(downloads, 2);
}

TEST_F(CurrencyConverterTest, WithoutARatesServerNothingIsFetchedAndTheUpdateKeySaysSo) {
    writeList({entry("USD", 1.0, localMoment(2020, 1, 1, 9)), entry("EUR", 0.9, localMoment(2020, 1, 1, 9))});
    CurrencyServices services;
    services.store = &store;
    services.effects = effects.effects();
    services.updateView = &view;
    int probes = 0;
    services.isReachable = [&probes] {
        ++probes;
        return true;
    };
    services.clock = [this] { return clock; };
    // A converter built by hand with no fetchRates function has no rates server to ask.
    CurrencyConverter converter(dataPath(), services); // no fetchRates: no server
    converter.viewWillAppear();                        // stale rates, automatic updates on
    EXPECT_FALSE(fireUpdateTimer(converter));
    EXPECT_FALSE(converter.isUpdating());

    converter.pressKey("P");
    ASSERT_EQ(effects.alerts.size(), 1u);
    EXPECT_EQ(effects.alerts[0].message, StringTable::lookup("RatesServerNotSetUp", "common"));
    EXPECT_NE(effects.alerts[0].message, "Network is not available.");
    converter.alertViewClickedButtonAtIndex(0);
    EXPECT_FALSE(fireUpdateTimer(converter));
    // Without a server not even reachability is checked.
    EXPECT_EQ(probes, 0);
}

TEST_F(CurrencyConverterTest, TheListFileIsWrittenOnlyWhenTheListChanges) {
    // The first opening makes the list file, so the cases below all start with one on disk.
    open()->viewWillAppear(); // the first opening makes the file
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    auto converter = open();
    const struct {
        const char* what;
        std::function<void()> appear;
        bool written;
    } cases[] = {
        {"opened again", [&] { converter->viewWillAppear(); }, false},
        {"a currency taken off the list",
         [&] {
             converter->myFavoriteCodes().pop_back();
             converter->viewWillAppear();
         },
         true},
        {"shown again with that list", [&] { converter->viewWillAppear(); }, false},
        {"opened afresh", [&] { open()->viewWillAppear(); }, false},
    };
    for (const auto& c : cases) {
        // The file's time is set far back before each case, so any write during the case shows up
        // as a newer time.
        std::filesystem::last_write_time(dataPath(), longAgo);
        c.appear();
        EXPECT_EQ(std::filesystem::last_write_time(dataPath()) != longAgo, c.written) << c.what;
    }
    // After all cases the file holds exactly the shortened list.
    EXPECT_EQ(CurrencyCodesData(dataPath()).readExisting(), converter->myFavoriteCodes());
}

TEST_F(CurrencyConverterTest, ShakeClearsAndNoListIsHarmless) {
    // An empty currency list: the keypad, clearing and picking must all still work.
    writeList({});
    auto converter = open();
    converter->viewWillAppear();
    converter->pressKey("5");
    converter->clearInput();
    EXPECT_EQ(converter->number(), "0");
    EXPECT_EQ(converter->resultField(), "");
    EXPECT_EQ(converter->numberOfRowsInComponent(0), 0u);
    // Picking row 0 of an empty wheel must be harmless.
    converter->pickerDidSelectRow(0, 0);
}

} // namespace
