/*
 * Drives the date calculator's pages as a user would, through picker changes, input touches,
 * keypad keys, pastes, slides and shakes, and checks both the shown texts and what lands in the
 * preference store. Every page is built over one PreferenceStore file in a temp folder, with
 * recording effects and a fixed clock at midnight of 2010-06-15 in New York. restart() replaces
 * the store on the same file, so a test can check what a page restores. Locales are pinned with a
 * ScopedDeviceContext, and most tests run under both en_US in New York and ko_KR in Seoul.
 */
#include "DateCalculator/DateCalculator.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/StringTable.hpp"
#include "DateCalculator/DateCalcArithmetic.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace vantro;
using Calc = DateCalculator;

namespace {

Day day(int year, int month, int d) {
    return makeDay(year, month, d);
}

struct Locale {
    const char* id;
    const char* zone;
};
constexpr Locale kLocales[] = {{"en_US", "America/New_York"}, {"ko_KR", "Asia/Seoul"}};

class DateCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { pin(kLocales[0]); }

    void pin(const Locale& locale) {
        // Drops the previous scope before opening the next, so two device scopes never overlap.
        context.reset();
        context = std::make_unique<ScopedDeviceContext>(DeviceContext::forLocale(locale.id, locale.zone));
    }
    bool korean() const { return DeviceContext::current().language == "ko"; }

    std::unique_ptr<Calc> open(int mode) {
        // The page gets the store by pointer and reads the fixture's clock member through a
        // lambda, so changes to clock are seen; loadView runs before the page is handed out, so
        // each test starts from a loaded page.
        auto page = std::make_unique<Calc>(mode, store.get(), effects.effects(), [this] { return clock; });
        page->loadView();
        return page;
    }
    // As after a restart of the application: a new store on the same file.
    void restart() {
        // The old store is destroyed before the new one opens the same file.
        store.reset();
        store = std::make_unique<PreferenceStore>(folder / "preferences.plist");
    }
    static void type(Calc& page, const std::string& keys) {
        for (const char key : keys) {
            page.pressKey(key == 'P' ? "P" : std::string(1, key));
        }
    }
    // Sets the Between page's two dates through the picker.
    static void between(Calc& page, Day from, Day to) {
        // The touch chooses which field the next dateChanged writes, so each touch must come
        // before its date.
        page.touchInput(0);
        page.dateChanged(from);
        page.touchInput(1);
        page.dateChanged(to);
    }
    std::string lookup(const char* key) const { return StringTable::lookup(key); }

    test::TempFolder folder;
    std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>(folder / "preferences.plist");
    test::RecordingEffects effects;
    std::unique_ptr<ScopedDeviceContext> context;
    // Fixed in New York whatever locale is pinned later, so Seoul cases still see that same
    // instant.
    Instant clock = startOfDay(makeDay(2010, 6, 15), "America/New_York");
};

} // namespace

TEST_F(DateCalculatorTest, DefaultsAreTheMomentOfOpeningAndReadBackAsTheyAreStored) {
    // Adds 13.5 hours to the midnight clock.
    clock.seconds += 3600 * 13.5; // 13:30 on 2010-06-15
    auto page = open(Calc::kDay);
    // Opening one page writes defaults for the other pages' keys too: dates at the clock, days
    // "0", direction on, leap off, last view 0.
    EXPECT_EQ(store->dateForKey(DateCalculatorFirstDateForBetweenDates), clock);
    EXPECT_EQ(store->dateForKey(DateCalculatorBaseDateForLunarSolar), clock);
    EXPECT_EQ(store->stringForKey(DateCalculatorDaysForAddingDays), "0");
    EXPECT_TRUE(store->boolForKey(DateCalculatorSolurLunarForLunarSolar));
    EXPECT_FALSE(store->boolForKey(DateCalculatorLeapmonthForLunarSolar));
    EXPECT_EQ(store->integerForKey(kDefaultLastViewDateCalc), 0);
    // Day and Lunar keep the time of day; Between and Adding reduce to the day start.
    EXPECT_EQ(page->baseDate(), clock);
    // Without a zone, startOfDay uses the pinned context, here New York.
    EXPECT_EQ(open(Calc::kBetween)->baseDate(), startOfDay(day(2010, 6, 15)));
    EXPECT_EQ(open(Calc::kAdding)->baseDate(), startOfDay(day(2010, 6, 15)));
    EXPECT_EQ(page->resultText(), "Tuesday");
}

TEST_F(DateCalculatorTest, BetweenCountsSignedCalendarDaysWithGrouping) {
    struct Case {
        Day from;
        Day to;
        const char* shown;
    };
    // Counts are to minus from: 2008 is a leap year, so Feb 28 to Mar 1 is 2; the DST case still
    // gives 30 for its short day; year 1 to 9999 gives 3,652,058 with grouping, which both locales
    // write with commas.
    const Case cases[] = {
        {day(2010, 1, 1), day(2010, 1, 1), "0"},        {day(2010, 1, 1), day(2009, 12, 31), "-1"},
        {day(2008, 2, 28), day(2008, 3, 1), "2"},       {day(2010, 1, 1), day(2010, 1, 2), "1"},
        {day(2010, 3, 1), day(2010, 3, 31), "30"}, // across the spring DST change in New York
        {day(1, 1, 1), day(9999, 12, 31), "3,652,058"},
    };
    for (const Locale& locale : kLocales) {
        pin(locale);
        auto page = open(Calc::kBetween);
        for (const Case& c : cases) {
            between(*page, c.from, c.to);
            EXPECT_EQ(page->resultText(), c.shown)
                << locale.id << " " << isoDate(c.from) << " " << isoDate(c.to);
        }
        // After the loop, the store holds the last case's two dates.
        EXPECT_EQ(store->dateForKey(DateCalculatorFirstDateForBetweenDates), startOfDay(day(1, 1, 1)));
        EXPECT_EQ(store->dateForKey(DateCalculatorSecondDateForBetweenDates), startOfDay(day(9999, 12, 31)));
    }
}

TEST_F(DateCalculatorTest, BetweenInputsSwitchWithThePicker) {
    auto page = open(Calc::kBetween);
    between(*page, day(2010, 1, 1), day(2010, 2, 1));
    // between() ends with the second input current, and the picker shows that input's date.
    EXPECT_EQ(page->currentInput(), 1);
    EXPECT_EQ(page->pickerDay(), day(2010, 2, 1));
    page->touchInput(0);
    EXPECT_EQ(page->currentInput(), 0);
    EXPECT_EQ(page->pickerDay(), day(2010, 1, 1)); // the picker shows the first date again
    page->touchInput(1);
    EXPECT_EQ(page->pickerDay(), day(2010, 2, 1));
    EXPECT_EQ(page->firstDateText(), "Jan 1, 2010");
    EXPECT_EQ(page->secondDateText(), "Feb 1, 2010");
    EXPECT_EQ(page->resultText(), "31");
}

TEST_F(DateCalculatorTest, AddingTypesDaysOnTheKeypadAndShowsTheDate) {
    struct Case {
        const char* keys; // "P" is the sign key
        const char* en;
        const char* ko;
        const char* shownEn; // the days label
    };
    // "P" flips the sign wherever it is typed: "1000P" gives -1,000 days. Results beyond 9999 or
    // before year 1 show "-". A long digit run is shown digit for digit, but after the sign key it
    // comes back rounded to 16 significant digits.
    const Case cases[] = {
        {"", "Jan 1, 2010", "2010. 1. 1.", "0"},
        {"P1", "Dec 31, 2009", "2009. 12. 31.", "-1"},
        {"1000", "Sep 27, 2012", "2012. 9. 27.", "1,000"},
        {"1000P", "Apr 7, 2007", "2007. 4. 7.", "-1,000"},
        {"2914000", "Apr 6, 9988", "9988. 4. 6.", "2,914,000"},
        {"3000000", "-", "-", "3,000,000"},                                 // beyond 9999
        {"P800000", "-", "-", "-800,000"},                                  // before the year 1
        {"12345678901234567890", "-", "-", "12,345,678,901,234,567,890"},   // digit for digit
        {"12345678901234567890P", "-", "-", "-12,345,678,901,234,570,000"}, // the sign key's form
    };
    for (const Locale& locale : kLocales) {
        pin(locale);
        for (const Case& c : cases) {
            auto page = open(Calc::kAdding);
            // The base date is set while the first input is current, before the days field is
            // touched.
            page->dateChanged(day(2010, 1, 1));
            page->touchInput(1);
            ASSERT_TRUE(page->numPadShown());
            type(*page, c.keys);
            EXPECT_EQ(page->resultText(), korean() ? c.ko : c.en) << locale.id << " " << c.keys;
            EXPECT_EQ(page->daysText(), c.shownEn) << locale.id << " " << c.keys;
            // The store keeps the days text as shown, grouping included.
            EXPECT_EQ(store->stringForKey(DateCalculatorDaysForAddingDays), c.shownEn);
            EXPECT_EQ(page->currentInput(), 1);
        }
    }
}

TEST_F(DateCalculatorTest, AddingDaysLabelResetsWhenTouchedAndDoneGoesBackToTheDate) {
    auto page = open(Calc::kAdding);
    page->dateChanged(day(2010, 1, 1));
    page->touchInput(1);
    type(*page, "45");
    page->pressKey("Done");
    EXPECT_FALSE(page->numPadShown());
    EXPECT_EQ(page->currentInput(), 0);
    // 45 days after Jan 1, 2010 gives Feb 15.
    EXPECT_EQ(page->resultText(), "Feb 15, 2010");
    page->pressKey("7"); // the keypad is down: nothing is typed
    EXPECT_EQ(page->daysText(), "45");
    // Touching the days field while it is not current also brings the backup and the result back
    // to the base date.
    page->touchInput(1); // not current: back to 0 before the keypad opens
    EXPECT_EQ(page->daysText(), "0");
    EXPECT_EQ(page->numberBackup(), "0");
    EXPECT_EQ(page->resultText(), "Jan 1, 2010");
    EXPECT_TRUE(page->numPadShown());
    type(*page, "3");
    // A new date closes the keypad and returns to the first input but keeps the typed 3: Feb 1 + 3
    // = Feb 4.
    page->dateChanged(day(2010, 2, 1)); // a new date: the keypad goes, the days stay
    EXPECT_FALSE(page->numPadShown());
    EXPECT_EQ(page->currentInput(), 0);
    EXPECT_EQ(page->resultText(), "Feb 4, 2010");
    EXPECT_EQ(store->dateForKey(DateCalculatorBaseDateForAddingDays), startOfDay(day(2010, 2, 1)));
    page->touchInput(1);
    // A point off the inputs still closes the keypad.
    page->touchesBegan({10, 300}); // any other touch hides the keypad
    EXPECT_FALSE(page->numPadShown());
}

TEST_F(DateCalculatorTest, StoredDaysTextIsReadInTheLocalesOwnSeparators) {
    pin({"de_DE", "Europe/Berlin"});
    auto page = open(Calc::kAdding);
    page->dateChanged(day(2010, 1, 1));
    page->touchInput(1);
    type(*page, "1000");
    // German groups with a period.
    EXPECT_EQ(page->daysText(), "1.000");
    restart();
    page = open(Calc::kAdding);
    EXPECT_EQ(page->numberBackup(), "1000");
    // 1000 days after 2010-01-01 is 2012-09-27, shown in German's short form.
    EXPECT_EQ(page->resultText(), "27.09.2012");
}

TEST_F(DateCalculatorTest, StoredDaysTextIsReadInTheStyleItWasShownIn) {
    pin({"en_US", "UTC"});
    {
        auto page = open(Calc::kAdding);
        page->touchInput(1);
        // Stored as "1,000" in English; after restart, German reads it back as 1000 and shows
        // "1.000", so the stored text is parsed in its own style and not in the current locale's.
        type(*page, "1000");
        EXPECT_EQ(page->daysText(), "1,000");
    }
    restart();
    pin({"de_DE", "UTC"});
    auto page = open(Calc::kAdding);
    EXPECT_EQ(page->daysText(), "1.000");
    EXPECT_EQ(page->numberBackup(), "1000");
}

TEST_F(DateCalculatorTest, DayShowsTheFullWeekdayName) {
    // 2010-01-01 was a Friday; the Korean entry is that weekday's name.
    const char* expected[] = {"Friday", "금요일"};
    for (std::size_t i = 0; i < std::size(kLocales); ++i) {
        pin(kLocales[i]);
        auto page = open(Calc::kDay);
        page->dateChanged(day(2010, 1, 1));
        EXPECT_EQ(page->resultText(), expected[i]);
        EXPECT_EQ(store->dateForKey(DateCalculatorBaseDateForDayOfYear), startOfDay(day(2010, 1, 1)));
    }
}

TEST_F(DateCalculatorTest, LunarConvertsBothWaysAndClampsWhatItCannotTake) {
    struct Case {
        bool solarToLunar;
        bool leap;
        Day picked;
        Day shown; // the date label and picker afterwards
        const char* en;
        const char* ko;
        const char* alert; // none, "range" or "leap"
    };
    // Lunar input is kept within 1900 to 2043: a year outside is clamped with a "range" alert,
    // keeping month and day where it can. A lunar day 31 becomes 30 with no alert. A solar
    // 1900-01-15 is taken and gives a lunar date in 1899, so the range applies to what is picked.
    // A leap month that does not exist gives the "leap" alert and switches leap off.
    const Case cases[] = {
        {true, false, day(2010, 2, 14), day(2010, 2, 14), "Jan 1, 2010", "2010. 1. 1.", nullptr},
        {false, false, day(2010, 1, 1), day(2010, 1, 1), "Feb 14, 2010", "2010. 2. 14.", nullptr},
        {false, true, day(2020, 4, 1), day(2020, 4, 1), "May 23, 2020", "2020. 5. 23.", nullptr},
        {false, true, day(2021, 4, 1), day(2021, 4, 1), "May 12, 2021", "2021. 5. 12.", "leap"},
        {false, false, day(2010, 1, 31), day(2010, 1, 30), "Mar 15, 2010", "2010. 3. 15.", nullptr},
        {true, false, day(1899, 5, 10), day(1900, 5, 10), "Apr 12, 1900", "1900. 4. 12.", "range"},
        {true, false, day(2044, 2, 29), day(2043, 3, 1), "Jan 20, 2043", "2043. 1. 20.", "range"},
        {false, false, day(1899, 12, 31), day(1900, 12, 30), "Feb 18, 1901", "1901. 2. 18.", "range"},
        {true, false, day(1900, 1, 15), day(1900, 1, 15), "Dec 15, 1899", "1899. 12. 15.", nullptr},
        // Day 30 of a 29-day month: the leap alert, and no result.
        {false, false, day(2010, 7, 31), day(2010, 7, 30), "", "", "leap"},
    };
    for (const Locale& locale : kLocales) {
        pin(locale);
        for (const Case& c : cases) {
            auto page = open(Calc::kLunar);
            if (c.solarToLunar) {
                page->setToSolarLunar();
            } else {
                page->setToLunarSolar();
            }
            // Cleared after the direction is set, so only alerts from the date change count, and
            // cleared again before the leap switch, so in leap cases only that switch's alert
            // counts.
            effects.alerts.clear();
            page->dateChanged(c.picked);
            if (c.leap) {
                effects.alerts.clear();
                page->leapMonthSwitchChanged(true);
            }
            const std::string what = std::string(locale.id) + " " + isoDate(c.picked);
            EXPECT_EQ(page->resultText(), korean() ? c.ko : c.en) << what;
            EXPECT_EQ(page->pickerDay(), c.shown) << what;
            EXPECT_EQ(page->baseDate(), startOfDay(c.shown)) << what;
            // The first date label shows the clamped day through the common formatter.
            EXPECT_EQ(page->firstDateText(), CommonUI::stringFromDate(startOfDay(c.shown))) << what;
            if (c.alert == nullptr) {
                EXPECT_TRUE(effects.alerts.empty()) << what;
                EXPECT_EQ(page->leapSwitchOn(), c.leap) << what;
                continue;
            }
            ASSERT_EQ(effects.alerts.size(), 1u) << what;
            const AlertRequest& alert = effects.alerts.front();
            EXPECT_EQ(alert.title, lookup("Date Calc"));
            EXPECT_EQ(alert.cancelButton, lookup("OK"));
            EXPECT_EQ(alert.message, std::string(c.alert) == "range"
                                         ? lookup("This lunar calculator supports year from 1900 to 2043.")
                                         : lookup(kDateCalcLeapMonthMessage));
            EXPECT_FALSE(page->leapSwitchOn()) << what;
            // Any alert leaves the stored leap flag at "NO".
            EXPECT_EQ(store->stringForKey(DateCalculatorLeapmonthForLunarSolar), "NO");
        }
    }
}

// Letter for letter, with a space after every comma (the list once ran ",Feb 2023" together).
TEST_F(DateCalculatorTest, LeapMonthMessageIsLetterForLetter) {
    const std::string message = kDateCalcLeapMonthMessage;
    // The header and two CRLF pairs take exactly 46 characters; the whole message is 569.
    EXPECT_EQ(message.substr(0, 46), "Not a valid leap month. Known leap months:\r\n\r\n");
    EXPECT_NE(message.find("Jun 2025, Feb 2023, Apr 2020"), std::string::npos);
    EXPECT_NE(message.find("May 1903, and Aug 1900."), std::string::npos);
    EXPECT_EQ(message.find(",M"), std::string::npos);
    EXPECT_EQ(message.size(), 569u);
}

TEST_F(DateCalculatorTest, DirectionSliderFollowsTheTouchAndDecidesOnLifting) {
    auto page = open(Calc::kLunar);
    page->dateChanged(day(2010, 2, 14));
    const Rect strip = Calc::kStripFrame;
    // While moving, the knob's x is taken from the strip's left edge and clamped to 0 through
    // width - knob width: a move past the right end gives the top bound, a move left of the strip
    // gives 0, a move to the middle centres the knob there.
    const float middle = strip.x + strip.width / 2;
    struct Case {
        float downX;
        float moveX;
        float knobWhileMoving;
        float upX;
        bool solarToLunar;
        const char* result;
    };
    // On lifting, the side of the middle decides: right of it gives lunar-to-solar with the knob
    // at 95, at or left of it gives solar-to-lunar with the knob at 10, so a lift exactly on the
    // middle counts as solar-to-lunar. Solar Feb 14, 2010 gives lunar Jan 1; lunar Feb 14 gives
    // solar Mar 29.
    const Case cases[] = {
        {strip.x + 5, strip.x + 150, strip.width - Calc::kKnobWidth, middle + 1, false, "Mar 29, 2010"},
        {strip.x + 100, strip.x - 40, 0, middle - 1, true, "Jan 1, 2010"},
        {strip.x + 60, middle, middle - strip.x - Calc::kKnobWidth / 2, middle, true, "Jan 1, 2010"},
    };
    for (const Case& c : cases) {
        page->touchesBegan({c.downX, strip.y + 10});
        EXPECT_TRUE(page->isSliding());
        page->touchesMoved({c.moveX, strip.y + 10});
        EXPECT_FLOAT_EQ(page->knobX(), c.knobWhileMoving) << c.downX;
        page->touchesEnded(Point{c.upX, strip.y + 10});
        EXPECT_FALSE(page->isSliding());
        EXPECT_EQ(page->isSolarToLunar(), c.solarToLunar) << c.downX;
        EXPECT_FLOAT_EQ(page->knobX(), c.solarToLunar ? 10 : 95);
        EXPECT_EQ(page->leapSwitchEnabled(), !c.solarToLunar);
        EXPECT_FALSE(page->leapSwitchOn());
        EXPECT_EQ(page->resultText(), c.result) << c.downX;
    }
    // The last case ended solar-to-lunar, hence "YES".
    EXPECT_EQ(store->stringForKey(DateCalculatorSolurLunarForLunarSolar), "YES");
    page->touchesBegan({10, 10}); // outside the strip: no slide
    EXPECT_FALSE(page->isSliding());
    page->leapMonthSwitchChanged(true); // disabled in the solar-to-lunar direction
    EXPECT_FALSE(page->leapSwitchOn());
}

TEST_F(DateCalculatorTest, ReopeningRestoresEveryPageWithTheLeapSwitchOff) {
    for (const Locale& locale : kLocales) {
        pin(locale);
        {
            auto between = open(Calc::kBetween);
            DateCalculatorTest::between(*between, day(2010, 1, 1), day(2010, 3, 1));
            auto adding = open(Calc::kAdding);
            adding->dateChanged(day(2010, 1, 1));
            adding->touchInput(1);
            type(*adding, "1000");
            auto weekday = open(Calc::kDay);
            weekday->dateChanged(day(2010, 1, 1));
            auto lunar = open(Calc::kLunar);
            lunar->setToLunarSolar();
            lunar->dateChanged(day(2020, 4, 1));
            lunar->leapMonthSwitchChanged(true);
            // The leap switch is stored "YES" here, yet after restart the page comes back with it
            // off.
            EXPECT_EQ(store->stringForKey(DateCalculatorLeapmonthForLunarSolar), "YES");
        }
        restart();
        auto between = open(Calc::kBetween);
        // 2010-01-01 to 2010-03-01 is 31 + 28 = 59 days.
        EXPECT_EQ(between->resultText(), "59");
        EXPECT_EQ(between->currentInput(), 0);
        auto adding = open(Calc::kAdding);
        EXPECT_EQ(adding->daysText(), "1,000");
        EXPECT_EQ(adding->numberBackup(), "1000");
        EXPECT_FALSE(adding->numPadShown());
        EXPECT_EQ(adding->resultText(), korean() ? "2012. 9. 27." : "Sep 27, 2012");
        EXPECT_EQ(open(Calc::kDay)->resultText(), korean() ? "금요일" : "Friday");
        auto lunar = open(Calc::kLunar);
        EXPECT_FALSE(lunar->isSolarToLunar());
        EXPECT_TRUE(lunar->leapSwitchEnabled());
        EXPECT_FALSE(lunar->leapSwitchOn());
        EXPECT_EQ(lunar->pickerDay(), day(2020, 4, 1));
        // With leap off, lunar 2020-04-01 gives Apr 23, a month before the May 23 that the leap
        // case gave.
        EXPECT_EQ(lunar->resultText(), korean() ? "2020. 4. 23." : "Apr 23, 2020");
    }
}

TEST_F(DateCalculatorTest, ShakeResetsTheVisiblePageToTodayWithTheEraseSound) {
    store->setBool(kDefaultUseShakeToAllClear, true);
    double seconds = 10;
    // A push of 3 along x, used as the shake.
    const Acceleration shake{3, 0, 0};
    for (int mode = 0; mode < Calc::kPageCount; ++mode) {
        // The last argument is a second clock in plain seconds; it moves forward by one after
        // listening starts and before the shake.
        auto page = std::make_unique<Calc>(
            mode, store.get(), effects.effects(), [this] { return clock; }, [&seconds] { return seconds; });
        page->loadView();
        page->dateChanged(day(2001, 3, 3));
        if (mode == Calc::kBetween || mode == Calc::kAdding) {
            page->touchInput(1);
            page->dateChanged(day(2001, 4, 4));
            type(*page, "12");
        }
        effects.sounds.clear();
        // Before startShakeListening, a shake is ignored.
        EXPECT_FALSE(page->accelerometerDidAccelerate(shake)) << "not listening yet";
        page->startShakeListening();
        seconds += 1;
        EXPECT_TRUE(page->accelerometerDidAccelerate(shake));
        EXPECT_EQ(effects.sounds, std::vector<std::string>{"Erase.caf"});
        EXPECT_EQ(page->baseDate(), startOfDay(day(2010, 6, 15)));
        EXPECT_EQ(page->pickerDay(), day(2010, 6, 15));
        EXPECT_EQ(page->currentInput(), 0);
        EXPECT_FALSE(page->numPadShown());
        // Indexed by mode: every page resets to 2010-06-15, so Between shows 0 days and Lunar
        // shows the lunar date of that day.
        const char* results[] = {"0", "Jun 15, 2010", "Tuesday", "May 4, 2010"};
        EXPECT_EQ(page->resultText(), results[mode]) << mode;
    }
    EXPECT_EQ(store->dateForKey(DateCalculatorSecondDateForBetweenDates), startOfDay(day(2010, 6, 15)));
    EXPECT_EQ(store->stringForKey(DateCalculatorDaysForAddingDays), "0");
    EXPECT_EQ(store->dateForKey(DateCalculatorBaseDateForDayOfYear), startOfDay(day(2010, 6, 15)));
    EXPECT_EQ(store->dateForKey(DateCalculatorBaseDateForLunarSolar), startOfDay(day(2010, 6, 15)));

    // With the setting off, a listening page ignores the shake.
    store->setBool(kDefaultUseShakeToAllClear, false);
    auto page = open(Calc::kDay);
    page->startShakeListening();
    EXPECT_FALSE(page->accelerometerDidAccelerate(shake));
}

TEST_F(DateCalculatorTest, IndicatorBlinksEveryThirdOfASecond) {
    auto page = open(Calc::kBetween);
    ASSERT_TRUE(effects.isRunning(ScreenTimer::Blink));
    EXPECT_DOUBLE_EQ(effects.running[ScreenTimer::Blink].seconds, 0.3);
    EXPECT_TRUE(effects.running[ScreenTimer::Blink].repeats);
    EXPECT_TRUE(page->indicatorVisible());
    // Each tick of the blink timer flips the indicator.
    page->animateIndicator();
    EXPECT_FALSE(page->indicatorVisible());
    page->touchInput(1); // moving shows it again
    EXPECT_TRUE(page->indicatorVisible());
    // Unloading stops the blink timer.
    page->viewDidUnload();
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Blink));
}

TEST(DateCalcArithmeticTest, DaysFieldTextsReadAsTheyAreShown) {
    struct Case {
        const char* locale;
        const char* text;
        std::optional<long long> days;
    };
    // A fraction is cut off ("12.7" gives 12), text that is not a number reads as 0, and a number
    // too large for long long gives no value. The ar_EG case reads 1000 from that locale's own
    // digits and separator.
    const Case cases[] = {
        {"en_US", "1,000", 1000},
        {"en_US", "-1,000", -1000},
        {"en_US", "12.7", 12},
        {"en_US", "abc", 0},
        {"en_US", "-0", 0},
        {"de_DE", "1.000", 1000},
        {"ar_EG", "\u0661\u066c\u0660\u0660\u0660", 1000},
        {"en_US", "99999999999999999999", std::nullopt},
        {"en_US", "-1.2345678901234567e+19", std::nullopt},
    };
    for (const Case& c : cases) {
        const ScopedDeviceContext context(DeviceContext::forLocale(c.locale));
        EXPECT_EQ(daysFromText(c.text), c.days) << c.locale << " " << c.text;
    }
    // One day past 9999-12-31 or before 0001-01-01 has no day, so the result is empty.
    EXPECT_EQ(addDaysInRange(makeDay(9999, 12, 31), 1), std::nullopt);
    EXPECT_EQ(addDaysInRange(makeDay(1, 1, 1), -1), std::nullopt);
    EXPECT_EQ(addDaysInRange(makeDay(2010, 1, 1), 1000), makeDay(2012, 9, 27));
}

// Ctrl+V into a date field: ISO or the locale's own styles set the date as the picker would; anything
// else changes nothing. The Adding page's days field still takes numbers.
TEST_F(DateCalculatorTest, PastedDatesGoToTheFocusedDateField) {
    const struct {
        const char* locale;
        const char* text;
        std::optional<Day> expected;
    } cases[] = {
        {"en_US", " 2026-12-25\n", day(2026, 12, 25)}, {"en_US", "12/25/26", day(2026, 12, 25)},
        {"en_US", "Dec 25, 2026", day(2026, 12, 25)},  {"de_DE", "25.12.26", day(2026, 12, 25)},
        {"ko_KR", "2026. 12. 25.", day(2026, 12, 25)}, {"en_US", "2026-02-30", std::nullopt},
        {"en_US", "0000-01-01", std::nullopt},         {"en_US", "yesterday", std::nullopt},
        {"en_US", "12/25/26 and more", std::nullopt},  {"en_US", "", std::nullopt},
    };
    for (const auto& c : cases) {
        context.reset();
        // Every case runs in the Berlin zone, so only the locale changes the accepted styles.
        context = std::make_unique<ScopedDeviceContext>(DeviceContext::forLocale(c.locale, "Europe/Berlin"));
        auto page = open(Calc::kDay);
        page->dateChanged(day(2010, 1, 1));
        page->touchInput(0);
        EXPECT_TRUE(page->focusTakesDate());
        EXPECT_EQ(page->paste(c.text), c.expected.has_value()) << c.locale << " " << c.text;
        // A rejected paste leaves the picker on the day set before.
        EXPECT_EQ(page->pickerDay(), c.expected.value_or(day(2010, 1, 1))) << c.locale << " " << c.text;
    }
    auto adding = open(Calc::kAdding);
    adding->touchInput(1);
    EXPECT_FALSE(adding->focusTakesDate());
    // The days field takes no date but does take a number.
    EXPECT_FALSE(adding->paste("2026-12-25"));
    EXPECT_TRUE(adding->paste("30"));
    EXPECT_EQ(adding->daysText(), "30");
}
