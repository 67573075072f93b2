/*
 * Exercises the holiday list screen model and the two country selection screens against a
 * temporary folder. The fixture fixes the device locale, the clock and a recording scheduler. This
 * makes year arithmetic, day counts and the delayed table rebuild deterministic, and timers fire
 * only when a test calls fireAll. The nation list file is written and read back through the plist
 * helpers, to check what each appearance saves and what a damaged file leaves aside. The selection
 * tests run HolidayCountrySetting on the model's list by reference, then HolidayCountryAdd on the
 * setting's names; edits reach the list only on save and on setEditing(false).
 */
#include "Common/Files/AtomicFile.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Files/Resources.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "HolidayCalendar/HolidayCountryAdd.hpp"
#include "HolidayCalendar/HolidayCountrySetting.hpp"
#include "HolidayCalendar/HolidayListModel.hpp"
#include "HolidayCalendar/HolidayNationList.hpp"
#include "TempFolder.hpp"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace vantro {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Nations = std::vector<std::string>;

// The default nation codes. The header checks below show "81" as USA, "79" as United Kingdom, "64"
// as Republic of Korea and "37" as Jewish.
const Nations kDefaults{"81", "79", "22", "33", "64", "36", "37", "68"};

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns nullopt when the file is missing, unparsable or not an array. An entry that asString
// cannot read as text becomes a marker string, so it never passes for a real code.
std::optional<Nations> storedNations(const std::filesystem::path& path) {
    const auto root = PropertyList::readFile(path);
    if (!root || root->asArray() == nullptr) {
        return std::nullopt;
    }
    Nations out;
    for (const PlistValue& v : *root->asArray()) {
        out.push_back(v.asString().value_or("<not a string>"));
    }
    return out;
}

// An ASSERT inside a void helper returns only from the helper, so a failed write is reported but
// the calling test carries on.
void store(const std::filesystem::path& path, const Nations& nations) {
    PlistArray array(nations.begin(), nations.end());
    ASSERT_TRUE(PropertyList::writeFile(path, PlistValue(array)));
}

// Replaces the timer source: it records every requested delay and keeps each callback under an
// increasing id until cancel erases it or fireAll runs it.
class RecordingScheduler : public OneShotScheduler {
public:
    TimerId schedule(double seconds, std::function<void()> fire) override {
        delays.push_back(seconds);
        pending.emplace(++next, std::move(fire));
        return next;
    }
    void cancel(TimerId id) override { pending.erase(id); }
    // Runs callbacks in id order until none are left, including any that a callback schedules
    // while firing.
    void fireAll() {
        while (!pending.empty()) {
            // The callback is taken out and erased before it runs, so a cancel or a new schedule
            // made from inside it never touches the entry being run.
            auto fire = std::move(pending.begin()->second);
            pending.erase(pending.begin());
            fire();
        }
    }
    std::vector<double> delays;
    std::map<TimerId, std::function<void()>> pending;
    TimerId next = 0;
};

// A holiday list screen on a fresh document folder, a fresh preference file and a fixed "now".
class HolidayScreens : public ::testing::Test {
protected:
    // The region defaults to US. The clock lambda reads the member on each call, so setToday
    // changes what an existing model sees the next time it asks, and every reload the model
    // requests bumps the reloads count.
    std::unique_ptr<HolidayListModel> makeModel(const std::string& region = "US") {
        auto model = std::make_unique<HolidayListModel>(
            dataPath(),
            HolidayListModel::Environment{prefs, scheduler, [this] { return clock; }, {}, region});
        model->setReloadHandler([this] { ++reloads; });
        return model;
    }
    std::filesystem::path dataPath() const { return folder / "holidayNations.db"; }
    // Sets now to 15 hours after the start of the given day.
    void setToday(int y, int m, int d) { clock = Instant{startOfDay(makeDay(y, m, d)).seconds + 3600 * 15}; }

    // Each test starts in en_US and UTC; tests that need another locale open their own
    // ScopedDeviceContext on top.
    ScopedDeviceContext device{DeviceContext::forLocale("en_US", "UTC")};
    test::TempFolder folder;
    PreferenceStore prefs{folder / "preferences.plist"};
    RecordingScheduler scheduler;
    // The start of 2010-12-20, so the shown year is 2010 unless a test moves the clock.
    Instant clock = startOfDay(makeDay(2010, 12, 20));
    int reloads = 0;
};

// --- Nation list file -------------------------------------------------------------------------------

TEST_F(HolidayScreens, FirstStartBuildsTheDefaultListFromTheRegionAndWritesIt) {
    struct Case {
        const char* region;
        Nations expected;
    };
    // Spain's code goes in front of the defaults, giving nine entries.
    Nations spain{"73"};
    spain.insert(spain.end(), kDefaults.begin(), kDefaults.end());
    const Case cases[] = {
        {"KR", kDefaults}, // Korea is already in the list
        {"ES", spain},
        {"NL", kDefaults}, // the Netherlands' catalogue code is "AN"
        {"", kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        // Removing the file makes each case a first start, which must report Created and write the
        // list it built.
        std::filesystem::remove(dataPath());
        HolidayNationList list(dataPath());
        EXPECT_EQ(list.readDataFromFile(NationNamesForHoliday(), c.region),
                  HolidayNationList::LoadResult::Created);
        EXPECT_EQ(list.nations(), c.expected);
        EXPECT_EQ(storedNations(dataPath()), c.expected);
    }
}

TEST_F(HolidayScreens, FirstStartOfTheScreenUsesTheDeviceRegion) {
    ScopedDeviceContext spain(DeviceContext::forLocale("es_ES", "Europe/Madrid"));
    // No region is passed here, so the leading code comes from the es_ES device locale; the 9
    // stored entries are the Spanish code plus the 8 defaults.
    HolidayListModel model(dataPath(), {prefs, scheduler, [this] { return clock; }});
    EXPECT_EQ(model.nationsArray().front(), "73");
    EXPECT_EQ(model.year(), 2010);
    EXPECT_EQ(storedNations(dataPath())->size(), 9U);
}

TEST_F(HolidayScreens, YearAndTodayAreTheDeviceTimeZones) {
    // 2010-12-31 20:00 UTC is already New Year's Day 2011 in Seoul.
    ScopedDeviceContext seoul(DeviceContext::forLocale("ko_KR", "Asia/Seoul"));
    clock = instantFromUnix(1293825600);
    store(dataPath(), {"64"});
    auto model = makeModel("KR");
    // The year comes from the Seoul date. The first Korean holiday is New Year's Day of 2011,
    // counted as D +0 because it is already that day there.
    EXPECT_EQ(model->year(), 2011);
    model->viewDidAppear();
    EXPECT_EQ(model->cellForRow(0, 0).holiday, makeDay(2011, 1, 1));
    EXPECT_EQ(model->cellForRow(0, 0).dayCount, "D +0");
}

TEST_F(HolidayScreens, AnUnreadableFileIsKeptAsideOnceAndNewEditsAreSaved) {
    // Covers text that is not a plist, a plist cut short, a dictionary root in place of an array,
    // and an empty file.
    const std::string damaged[] = {
        "not a property list",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>81</string>", // truncated
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>81</string></dict></plist>",
        "",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        ASSERT_TRUE(writeFileAtomically(dataPath(), bytes));
        auto model = makeModel();
        // An unreadable file loads as an empty list, not as the defaults, and the list remembers
        // that it could not read the file.
        EXPECT_THAT(model->nationsArray(), IsEmpty());
        EXPECT_TRUE(model->nationList().fileWasUnreadable());
        EXPECT_EQ(fileText(dataPath()), bytes); // opening alone changes nothing on disk
        // The first appearance copies the old bytes aside and writes the empty list in their
        // place.
        model->viewDidAppear();
        EXPECT_EQ(model->numberOfSections(), 0U);
        // The old bytes lie aside, under a name no later copy takes; the user's edits are saved.
        const auto aside = folder / "holidayNations.db.damaged";
        EXPECT_EQ(fileText(aside), bytes);
        EXPECT_EQ(storedNations(dataPath()), Nations{});
        // nationsArray hands out the live list, so an edit made there is saved by the next
        // appearance.
        model->nationsArray().push_back("81");
        model->viewDidAppear();
        EXPECT_EQ(model->numberOfSections(), 1U);
        EXPECT_EQ(storedNations(dataPath()), Nations{"81"});
        // Saving again leaves the copy set aside untouched, so the old bytes survive later edits.
        EXPECT_EQ(fileText(aside), bytes);
        // Removing the copy lets the next case check that its own bytes are set aside.
        std::filesystem::remove(aside);
    }
}

TEST_F(HolidayScreens, AListLongerThanTheScreensCanShowIsRefusedAndKeptAside) {
    Nations many;
    // The codes cycle through 0 to 83, so every entry is a valid code and length alone decides the
    // refusal.
    for (int i = 0; i < 10000; ++i) {
        many.push_back(std::to_string(i % 84));
    }
    store(dataPath(), many);
    const std::string original = fileText(dataPath());
    auto model = makeModel();
    EXPECT_TRUE(model->nationList().fileWasUnreadable());
    model->viewDidAppear();
    EXPECT_EQ(model->numberOfSections(), 0U);
    EXPECT_TRUE(fileText(folder / "holidayNations.db.damaged") == original); // too long to print

    // The longest list that is read.
    std::filesystem::remove(folder / "holidayNations.db.damaged");
    // A list of exactly kMaxEntries is accepted, with one section per entry.
    many.resize(HolidayNationList::kMaxEntries);
    store(dataPath(), many);
    auto longest = makeModel();
    longest->viewDidAppear();
    EXPECT_EQ(longest->numberOfSections(), HolidayNationList::kMaxEntries);
    // Codes repeat every 84 entries, so section 165 holds the same code as section 81 and shows
    // the same rows.
    EXPECT_EQ(longest->numberOfRowsInSection(84 + 81), longest->numberOfRowsInSection(81));
    EXPECT_FALSE(std::filesystem::exists(folder / "holidayNations.db.damaged"));
}

TEST_F(HolidayScreens, IntegersAreReadAndEntriesOutsideTheCatalogueAreSkippedButKeptAside) {
    // Only "81", the integer 5, " 64" and "37" survive. The out-of-range codes ("99", "84", "-1",
    // 84, -3), the non-numbers ("abc", "") and the real number are dropped.
    PlistArray array{"81", "99",  "-1",           "abc",          PlistValue(5),   "",
                     "84", " 64", PlistValue(84), PlistValue(-3), PlistValue(2.0), "37"};
    ASSERT_TRUE(PropertyList::writeFile(dataPath(), PlistValue(array)));
    const std::string original = fileText(dataPath());
    auto model = makeModel();
    // Kept entries stay in file order and as written: " 64" keeps its leading space yet still
    // shows as Republic of Korea, and the integer 5 becomes the string "5".
    EXPECT_THAT(model->nationsArray(), ElementsAre("81", "5", " 64", "37"));
    model->viewDidAppear();
    ASSERT_EQ(model->numberOfSections(), 4U);
    EXPECT_EQ(model->titleForHeaderInSection(0), "USA");
    EXPECT_EQ(model->titleForHeaderInSection(1), model->countryArray().objectAtIndex(5));
    EXPECT_EQ(model->titleForHeaderInSection(2), "Republic of Korea");
    EXPECT_EQ(model->titleForHeaderInSection(3), "Jewish");
    EXPECT_EQ(model->cellForRow(0, 0).title, "New Year's day");
    // Dropping entries rewrites the file with only the kept ones, and the original bytes go aside
    // because something was lost.
    EXPECT_EQ(storedNations(dataPath()), (Nations{"81", "5", " 64", "37"}));
    EXPECT_EQ(fileText(folder / "holidayNations.db.damaged"), original);

    // A file of texts and integers that are all valid is read whole and needs no copy.
    std::filesystem::remove(folder / "holidayNations.db.damaged");
    // An integer and a string that are both valid codes: nothing is dropped, so nothing should be
    // set aside.
    ASSERT_TRUE(PropertyList::writeFile(dataPath(), PlistValue(PlistArray{PlistValue(81), "79"})));
    auto clean = makeModel();
    EXPECT_THAT(clean->nationsArray(), ElementsAre("81", "79"));
    clean->viewDidAppear();
    EXPECT_EQ(storedNations(dataPath()), (Nations{"81", "79"}));
    EXPECT_FALSE(std::filesystem::exists(folder / "holidayNations.db.damaged"));
}

TEST_F(HolidayScreens, AnEmptyListIsKept) {
    store(dataPath(), {});
    // Even with the KR region, an existing empty list is not refilled with defaults.
    auto model = makeModel("KR");
    model->viewDidAppear();
    EXPECT_EQ(model->numberOfSections(), 0U);
    EXPECT_EQ(storedNations(dataPath()), Nations{});
}

TEST_F(HolidayScreens, EachAppearanceWritesTheListOnlyWhenTheFileDoesNotHoldItAlready) {
    // A comment the program never writes shows whether the file was written again.
    store(dataPath(), {"81", "79"});
    // The appended comment does not stop the model from reading the file, but any rewrite would
    // drop it, so unchanged bytes prove that no write happened.
    std::ofstream(dataPath(), std::ios::app) << "<!-- as stored -->\n";
    const std::string stored = fileText(dataPath());
    auto model = makeModel();
    model->viewDidAppear();
    model->viewDidAppear();
    EXPECT_EQ(fileText(dataPath()), stored);

    // The edit makes the file stale, so the next appearance writes it.
    model->nationsArray().push_back("22");
    model->viewDidAppear();
    EXPECT_EQ(storedNations(dataPath()), (Nations{"81", "79", "22"}));

    // A deleted file no longer holds the list, so the next appearance writes it again from memory.
    std::filesystem::remove(dataPath());
    model->viewDidAppear();
    EXPECT_EQ(storedNations(dataPath()), (Nations{"81", "79", "22"}));
}

// --- Year strip -------------------------------------------------------------------------------------

TEST_F(HolidayScreens, TapsAndDragsOnTheYearStrip) {
    struct Case {
        float startX, endX;
        int change;
    };
    // The strip is centred at x = 160 with slots 64 points wide, so the centre slot spans 128 to
    // 192. A tap moves by the slot it hits. A drag moves by its length over 64, rounded to nearest
    // with halves away from zero, and dragging left raises the year.
    const Case cases[] = {
        {232, 232, +1},    // 40 points right of the centre slot
        {100, 100, -1},    // the slot left of the centre
        {10, 10, -2},      // two slots left
        {160, 160, 0},     // the centre slot
        {191, 191, 0},     // still the centre slot
        {300, 100, +3},    // a drag of 200 to the left: 3.125 slots
        {100, 300, -3},    // and to the right
        {236, 232, +1},    // a drag of 4 points is a tap where the finger lifts
        {160, 192, -1},    // a drag of 32 points: half a slot, away from zero
        {300, 304.9f, +2}, // |d| = 4.9 truncates to 4: a tap at 304.9
    };
    store(dataPath(), {"81"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startX << " -> " << c.endX);
        auto model = makeModel();
        model->viewDidAppear();
        model->touchesBegan({c.startX, 22});
        // Any touch inside the strip turns slideTouchOn on until the finger lifts.
        EXPECT_TRUE(model->slideTouchOn());
        model->touchesMoved({c.endX, 22});
        // While the finger is down, the plate follows it: its centre moves from 160 by endX −
        // startX.
        EXPECT_FLOAT_EQ(model->yearPlateCentreX(), c.endX - c.startX + 160);
        model->touchesEnded({c.endX, 22});
        EXPECT_EQ(model->year(), 2010 + c.change);
        EXPECT_FALSE(model->slideTouchOn());
        // On lift the plate snaps back to 160.
        EXPECT_FLOAT_EQ(model->yearPlateCentreX(), 160);
        // The 15 labels run from seven years before the selected one to seven after, with the
        // selected year at index 7.
        EXPECT_EQ(model->yearLabels()[7], std::to_string(2010 + c.change));
        EXPECT_EQ(model->yearLabels().front(), std::to_string(2010 + c.change - 7));
        EXPECT_EQ(model->yearLabels().size(), 15U);
        // Runs the pending table rebuild so the next case starts with no timer waiting.
        scheduler.fireAll();
    }
}

TEST_F(HolidayScreens, TheYearStripStaysWithinOneTo9999) {
    store(dataPath(), {"81"});
    auto model = makeModel();
    // Each drag from 620 to −340 is 960 points, exactly 15 slots, so 600 of them would carry 2010
    // far past 9999; the year stops at 9999.
    for (int drag = 0; drag < 600; ++drag) { // each a drag of 15 slots to the left
        model->touchesBegan({620, 22});
        model->touchesEnded({-340, 22});
    }
    EXPECT_EQ(model->year(), 9999);
    EXPECT_EQ(model->yearLabels()[6], "9998");
    EXPECT_EQ(model->yearLabels()[7], "9999");
    // Slots past 9999 get an empty label.
    EXPECT_EQ(model->yearLabels()[8], "");
    scheduler.fireAll();
    // Once the timer fires, the table shows the holidays of year 9999.
    EXPECT_EQ(*model->cellForRow(0, 0).holiday, makeDay(9999, 1, 1));
    model->touchesBegan({300, 22});
    model->touchesEnded({300, 22}); // a tap two slots right
    EXPECT_EQ(model->year(), 9999);

    // Year 3 minus two slots lands exactly on year 1.
    model->setYear(3);
    model->touchesBegan({10, 22});
    model->touchesEnded({10, 22}); // two slots left
    EXPECT_EQ(model->year(), 1);
    model->touchesBegan({-300, 22});
    // A 900-point drag to the right is about 14 slots back, which stops at year 1 instead of going
    // lower.
    model->touchesEnded({600, 22});
    EXPECT_EQ(model->year(), 1);
    // Slots before year 1 are blank.
    EXPECT_EQ(model->yearLabels().front(), "");
    EXPECT_EQ(model->yearLabels()[7], "1");
    scheduler.fireAll();
    EXPECT_EQ(*model->cellForRow(0, 0).holiday, makeDay(1, 1, 1));
    // setYear clamps too: 0 becomes 1.
    model->setYear(0);
    EXPECT_EQ(model->year(), 1);
}

TEST_F(HolidayScreens, TheTableFollowsTheYearOneTenthOfASecondLater) {
    store(dataPath(), {"81"});
    auto model = makeModel();
    model->viewDidAppear();
    // Counted from here so the reloads of the first appearance do not matter.
    const int reloadsBefore = reloads;
    model->touchesBegan({232, 30});
    model->touchesEnded({232, 30});
    EXPECT_EQ(model->year(), 2011);
    // The tap changes the year at once but asks for a single timer of 0.1 s.
    EXPECT_THAT(scheduler.delays, ElementsAre(0.1));
    EXPECT_EQ(*model->cellForRow(0, 0).holiday, makeDay(2010, 1, 1)); // not yet rebuilt
    scheduler.fireAll();
    // Firing the timer rebuilds the rows for 2011 and calls the reload handler exactly once.
    EXPECT_EQ(reloads, reloadsBefore + 1);
    EXPECT_EQ(*model->cellForRow(0, 0).holiday, makeDay(2011, 1, 1));

    // A screen popped before its timer fires leaves nothing behind to fire.
    model->touchesBegan({232, 30});
    model->touchesEnded({232, 30});
    EXPECT_EQ(scheduler.pending.size(), 1U);
    // Destroying the model cancels its pending timer, leaving the scheduler empty.
    model.reset();
    EXPECT_TRUE(scheduler.pending.empty());
}

TEST_F(HolidayScreens, TouchesOutsideTheWidenedStripAreIgnored) {
    struct Case {
        float x, y;
        bool starts;
    };
    // The strip accepts y from −20 to 54 and x from −340 to 660, both ends inclusive.
    const Case cases[] = {{160, 54, true},  {160, 54.5f, false}, {160, -20, true}, {160, -21, false},
                          {-340, 10, true}, {660, 10, true},     {661, 10, false}, {160, 200, false}};
    store(dataPath(), {"81"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auto model = makeModel();
        model->touchesBegan({c.x, c.y});
        EXPECT_EQ(model->slideTouchOn(), c.starts);
        // A 100-point drag to the right is 1.5625 slots, rounded to 2 years back. So 2008 shows
        // that the touch was taken, and 2010 that it was ignored.
        model->touchesEnded({c.x + 100, c.y});
        EXPECT_EQ(model->year(), c.starts ? 2008 : 2010);
    }
}

// --- Table ------------------------------------------------------------------------------------------

TEST_F(HolidayScreens, RowsShowTheDayCountTheFullDateAndOptionallyTheLunarDate) {
    store(dataPath(), {"81"});
    // On 2010-12-20, Christmas is five days ahead, shown as D -5 and marked ahead. New Year's Day
    // 2010 lies 353 days back (day 354 of the year minus 1), shown as D +353.
    setToday(2010, 12, 20);
    auto model = makeModel();
    model->viewDidAppear();
    // Looks up a row by title in the first section; a missing title records a failure and yields
    // an empty row.
    auto find = [&](const std::string& title) {
        for (std::size_t r = 0; r < model->numberOfRowsInSection(0); ++r) {
            if (model->cellForRow(0, r).title == title) {
                return model->cellForRow(0, r);
            }
        }
        ADD_FAILURE() << title;
        return HolidayRowContent{};
    };
    const HolidayRowContent christmas = find("Christmas Day");
    EXPECT_EQ(christmas.dayCount, "D -5");
    EXPECT_TRUE(christmas.ahead);
    EXPECT_EQ(christmas.dateText, "Saturday, December 25, 2010");
    // Lunar dates stay off unless the HolidayShowLunarDate preference is set.
    EXPECT_FALSE(christmas.lunarOn);
    EXPECT_FALSE(christmas.lunarText);
    const HolidayRowContent newYear = find("New Year's day");
    EXPECT_EQ(newYear.dayCount, "D +353");
    EXPECT_FALSE(newYear.ahead);

    setToday(2010, 12, 25); // a holiday on today's date: D +0, grey
    // The model reads the clock and the lunar preference again on appearance, so the same model
    // picks up both changes.
    prefs.setBool("HolidayShowLunarDate", true);
    model->viewDidAppear();
    const HolidayRowContent today = find("Christmas Day");
    EXPECT_EQ(today.dayCount, "D +0");
    EXPECT_FALSE(today.ahead);
    EXPECT_TRUE(today.lunarOn);
    EXPECT_EQ(today.lunarText, "Nov 20, 2010");
}

TEST_F(HolidayScreens, KoreanLocaleFormatsDatesInKorean) {
    ScopedDeviceContext korea(DeviceContext::forLocale("ko_KR", "Asia/Seoul"));
    store(dataPath(), {"64"});
    prefs.setBool("HolidayShowLunarDate", true);
    setToday(2010, 2, 1);
    auto model = makeModel("KR");
    model->viewDidAppear();
    const HolidayRowContent first = model->cellForRow(0, 0);
    // Under ko_KR, New Year's Day 2010 gets a Korean long date and a dotted lunar date.
    EXPECT_EQ(first.dateText, "2010년 1월 1일 금요일");
    ASSERT_TRUE(first.lunarText);
    EXPECT_EQ(*first.lunarText, "2009. 11. 17.");
}

TEST_F(HolidayScreens, TheJewishCalendarIn2051IsASingleNotice) {
    store(dataPath(), {"37"});
    auto model = makeModel();
    // 2051 lies past the years the Jewish table covers, so the section holds one undated notice
    // with an empty count and an empty date.
    model->setYear(2051);
    model->viewDidAppear();
    ASSERT_EQ(model->numberOfRowsInSection(0), 1U);
    const HolidayRowContent row = model->cellForRow(0, 0);
    EXPECT_EQ(row.title, "Jewish Holidays (2000~2049 only)");
    EXPECT_FALSE(row.holiday);
    EXPECT_EQ(row.dayCount, "");
    EXPECT_EQ(row.dateText, "");
}

TEST_F(HolidayScreens, SortPreferenceOrdersRowsByDateOrByTitle) {
    store(dataPath(), {"81", "79"});
    for (bool byDate : {true, false}) {
        SCOPED_TRACE(byDate);
        // By date, the rows follow holiday dates. Otherwise they follow titles in std::string byte
        // order, and the dates must then be out of order, so the check cannot pass by chance.
        prefs.setBool("HolidaySortWithDate", byDate);
        auto model = makeModel();
        model->viewDidAppear();
        for (std::size_t s = 0; s < 2; ++s) {
            std::vector<std::string> titles;
            std::vector<Day> dates;
            for (std::size_t r = 0; r < model->numberOfRowsInSection(s); ++r) {
                titles.push_back(model->cellForRow(s, r).title);
                dates.push_back(*model->cellForRow(s, r).holiday);
            }
            // More than five rows per section keep both sort checks meaningful.
            ASSERT_GT(titles.size(), 5U);
            if (byDate) {
                EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
            } else {
                EXPECT_TRUE(std::is_sorted(titles.begin(), titles.end())) << ::testing::PrintToString(titles);
                EXPECT_FALSE(std::is_sorted(dates.begin(), dates.end()));
            }
        }
    }
}

// --- Selection screens ------------------------------------------------------------------------------

TEST_F(HolidayScreens, ReorderAndDeleteRoundTripThroughTheFile) {
    store(dataPath(), {"81", "79", "22"});
    auto model = makeModel();
    model->viewDidAppear();
    {
        // The setting edits the model's list by reference but shows names, and its reorder and
        // delete work on those names.
        HolidayCountrySetting setting(model->nationsArray());
        EXPECT_THAT(setting.favorites(), ElementsAre("USA", "United Kingdom", "France"));
        // Moving row 1 to the top gives UK, USA, France; deleting row 2 then drops France.
        EXPECT_TRUE(setting.moveRow(1, 0));
        EXPECT_TRUE(setting.deleteRow(2));
        EXPECT_THAT(model->nationsArray(), ElementsAre("81", "79", "22")); // untouched until Done
        // Leaving edit mode writes the edited codes back into the model's list, which the next
        // appearance saves.
        setting.setEditing(false);
    }
    model->viewDidAppear();
    EXPECT_EQ(storedNations(dataPath()), (Nations{"79", "81"}));
    EXPECT_EQ(model->titleForHeaderInSection(0), "United Kingdom");

    auto reopened = makeModel();
    // A new model reads the saved order back from the file.
    EXPECT_THAT(reopened->nationsArray(), ElementsAre("79", "81"));
}

TEST_F(HolidayScreens, TheLastCountryCannotBeDeleted) {
    Nations nations{"81", "79"};
    HolidayCountrySetting setting(nations);
    // A row can be deleted while another remains.
    EXPECT_TRUE(setting.canDeleteRow(1));
    EXPECT_TRUE(setting.deleteRow(1));
    // The last remaining country cannot be deleted.
    EXPECT_FALSE(setting.canDeleteRow(0));
    EXPECT_FALSE(setting.deleteRow(0));
    // Out-of-range rows and move targets are refused.
    EXPECT_FALSE(setting.deleteRow(5));
    EXPECT_FALSE(setting.moveRow(0, 3));
    setting.setEditing(false);
    EXPECT_THAT(nations, ElementsAre("81"));
}

class HolidayAdd : public HolidayScreens {
protected:
    // Builds the add screen from the shipped display list, ticking the favorites it is given by
    // reference.
    HolidayCountryAdd add(Nations& favorites) { return HolidayCountryAdd::setUpDisplayList(favorites); }
    // The (section, row) of a name in the display list.
    static std::pair<std::size_t, std::size_t> find(const HolidayCountryAdd& screen,
                                                    const std::string& name) {
        for (std::size_t s = 0; s < screen.numberOfSections(); ++s) {
            for (std::size_t r = 0; r < screen.numberOfRowsInSection(s); ++r) {
                if (screen.rowAt(s, r).name == name) {
                    return {s, r};
                }
            }
        }
        // A missing name records a failure and falls back to the first row.
        ADD_FAILURE() << name;
        return {0, 0};
    }
    void tap(HolidayCountryAdd& screen, const std::string& name) {
        const auto [s, r] = find(screen, name);
        screen.didSelectRow(s, r);
    }
};

// The add-country screen finds a row by its shown name, so each language's list holds exactly the names of
// the catalogue in that language (a renamed country means a regenerated list).
TEST_F(HolidayAdd, TheShippedListsHoldEveryCatalogueNameOnceUnderItsLetter) {
    // For each locale, the section letters must equal the index letter list in order, and the
    // letters must be sorted. The sort-and-compare below also requires the names across all
    // sections to match the catalogue's names one for one, duplicates included.
    for (const char* locale : {"en_US", "de_DE", "ko_KR"}) {
        SCOPED_TRACE(locale);
        ScopedDeviceContext inLocale(DeviceContext::forLocale(locale));
        const auto list = readHolidayDisplayList(*Resources::propertyListResource("HolidayDisplayList"));
        const auto letters = readHolidayIndexLetters(*Resources::propertyListResource("HolidayIndexLetters"));
        ASSERT_FALSE(list.empty());
        std::vector<std::string> listed;
        std::vector<std::string> sectionLetters;
        for (const auto& section : list) {
            sectionLetters.push_back(section.letter);
            listed.insert(listed.end(), section.countries.begin(), section.countries.end());
        }
        EXPECT_EQ(sectionLetters, letters);
        EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end()));
        std::vector<std::string> catalogue =
            NationNamesForHoliday(holidays::holidayTableLookup()).nationNames();
        std::sort(listed.begin(), listed.end());
        std::sort(catalogue.begin(), catalogue.end());
        EXPECT_EQ(listed, catalogue);
    }
    const auto english = readHolidayDisplayList(*Resources::propertyListResource("HolidayDisplayList"));
    // In English the seventeenth section is "R". "Réunion Island" sits between "Republic of Korea"
    // and "Romania", not after "Russia" as byte order would place it.
    EXPECT_EQ(english[16].letter, "R");
    EXPECT_THAT(english[16].countries,
                ElementsAre("Republic of Korea", "Réunion Island", "Romania", "Russia"));
}

TEST_F(HolidayAdd, UntickingTwoAndTickingJapanRemovesThemAndAppendsJapan) {
    store(dataPath(), {"81", "79", "22", "33"});
    auto model = makeModel();
    model->viewDidAppear();
    {
        HolidayCountrySetting setting(model->nationsArray());
        HolidayCountryAdd screen = add(setting.favorites());
        // France starts ticked and marked as an existing favorite; Japan starts unticked.
        EXPECT_TRUE(screen.rowAt(find(screen, "France").first, find(screen, "France").second).checked);
        EXPECT_TRUE(screen.rowAt(find(screen, "France").first, find(screen, "France").second).wasFavorite);
        EXPECT_FALSE(screen.rowAt(find(screen, "Japan").first, find(screen, "Japan").second).checked);
        tap(screen, "United Kingdom");
        tap(screen, "France");
        tap(screen, "Japan");
        tap(screen, "Spain");
        // Ticking and then unticking Spain leaves it as it was.
        tap(screen, "Spain"); // ticked and unticked again
        const auto [js, jr] = find(screen, "Japan");
        EXPECT_TRUE(screen.rowAt(js, jr).checked);
        EXPECT_FALSE(screen.rowAt(js, jr).wasFavorite);
        // Taps change only the screen; the favorites change on save.
        EXPECT_THAT(setting.favorites(), ElementsAre("USA", "United Kingdom", "France", "Italy"));
        screen.save();
        // Save drops the unticked countries and appends Japan at the end.
        EXPECT_THAT(setting.favorites(), ElementsAre("USA", "Italy", "Japan"));
        setting.setEditing(false);
    }
    model->viewDidAppear();
    // Leaving edit mode maps the names back to codes, which the next appearance saves.
    EXPECT_EQ(storedNations(dataPath()), (Nations{"81", "33", "36"}));
}

TEST_F(HolidayAdd, NewlyTickedCountriesAreAppendedInCatalogueOrder) {
    Nations favorites{"USA"};
    HolidayCountryAdd screen = add(favorites);
    // Venezuela is ticked before Argentina.
    tap(screen, "Venezuela");
    tap(screen, "Argentina");
    tap(screen, "USA");
    screen.save();
    // The unticked USA is gone, and new countries follow catalogue order, not tap order.
    EXPECT_THAT(favorites, ElementsAre("Argentina", "Venezuela"));
    // Unticking everything leaves the list empty; the holiday list then shows no sections.
    HolidayCountryAdd again = add(favorites);
    tap(again, "Argentina");
    tap(again, "Venezuela");
    again.save();
    EXPECT_THAT(favorites, IsEmpty());
}

// The shown name in the user's language is searched, and the English one too.
TEST_F(HolidayAdd, SearchFindsTheShownAndTheEnglishName) {
    ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
    Nations favorites;
    HolidayCountryAdd screen = HolidayCountryAdd::setUpDisplayList(favorites, holidays::holidayTableLookup());
    screen.searchBarTextDidBeginEditing();
    // Under de_DE, lower case without the umlaut, upper case with it, and the English name all
    // find "Österreich".
    for (const char* typed : {"oster", "ÖSTERR", "austria"}) {
        screen.searchBarTextDidChange(typed);
        EXPECT_THAT(screen.filteredListContent(), Contains("Österreich")) << typed;
    }
}

TEST_F(HolidayAdd, SearchListsMatchesInAnyCaseAndCancelReturnsToTheFullList) {
    Nations favorites{"Finland"};
    HolidayCountryAdd screen = add(favorites);
    const std::size_t sections = screen.numberOfSections();
    EXPECT_GT(sections, 20U);
    screen.searchBarTextDidBeginEditing();
    EXPECT_FALSE(screen.inSearchMode()); // nothing typed yet: still the full list
    EXPECT_EQ(screen.numberOfSections(), sections);
    // "LAND" finds every name containing it in any case, listed in one section with no header and
    // no index letters.
    screen.searchBarTextDidChange("LAND");
    ASSERT_TRUE(screen.inSearchMode());
    EXPECT_EQ(screen.numberOfSections(), 1U);
    EXPECT_EQ(screen.titleForHeaderInSection(0), "");
    EXPECT_THAT(screen.sectionIndexTitles(), IsEmpty());
    EXPECT_THAT(screen.filteredListContent(),
                ElementsAre("Finland", "Ireland", "Netherlands", "New Zealand", "Poland", "Réunion Island",
                            "Switzerland", "US Virgin Islands"));
    // Finland shows ticked because it is already a favorite.
    EXPECT_TRUE(screen.rowAt(0, 0).checked);
    screen.didSelectRow(0, 1); // Ireland
    EXPECT_TRUE(screen.rowAt(0, 1).checked);
    // Accents and width do not matter either.
    for (const char* typed : {"réUNION", "reunion", "ＲＥＵＮＩＯＮ"}) {
        screen.searchBarTextDidChange(typed);
        EXPECT_THAT(screen.filteredListContent(), ElementsAre("Réunion Island")) << typed;
    }
    screen.searchBarTextDidChange("xyz");
    // A search with no match still leaves one section, with no rows in it.
    EXPECT_EQ(screen.numberOfRowsInSection(0), 0U);
    // Cancelling restores the full sections and keeps the tick made while searching.
    screen.searchBarCancelButtonClicked();
    EXPECT_FALSE(screen.inSearchMode());
    EXPECT_EQ(screen.numberOfSections(), sections);
    screen.save();
    EXPECT_THAT(favorites, ElementsAre("Finland", "Ireland"));
}

TEST_F(HolidayAdd, TappingARowBeforeTypingSelectsFromTheFullList) {
    Nations favorites{"USA"};
    HolidayCountryAdd screen = add(favorites);
    // Beginning to edit without typing leaves row positions on the full list.
    screen.searchBarTextDidBeginEditing();
    screen.didSelectRow(0, 0); // "Argentina", the first row of "A"
    screen.save();
    EXPECT_THAT(favorites, ElementsAre("USA", "Argentina"));
}

TEST_F(HolidayAdd, IndexLettersJumpToTheirSection) {
    Nations favorites{"USA"};
    HolidayCountryAdd screen = add(favorites);
    const auto titles = screen.sectionIndexTitles();
    ASSERT_FALSE(titles.empty());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Each index title maps to its own section, whose header is that same letter.
        EXPECT_EQ(screen.sectionForSectionIndexTitle(titles[i], i), i);
        EXPECT_EQ(screen.titleForHeaderInSection(i), titles[i]);
    }
    // The index passed in does not decide the result: "J" maps to its own section even with 0
    // given.
    EXPECT_EQ(screen.sectionForSectionIndexTitle("J", 0),
              static_cast<std::size_t>(std::find(titles.begin(), titles.end(), "J") - titles.begin()));
}

TEST_F(HolidayAdd, AMissingDisplayListLeavesOneEmptySection) {
    Nations favorites{"USA"};
    // Both readers get a missing file and return empty data.
    HolidayCountryAdd screen(favorites, readHolidayDisplayList(folder / "missing.db"),
                             readHolidayIndexLetters(folder / "missing.db"));
    // Even with no data, the screen shows one empty section.
    EXPECT_EQ(screen.numberOfSections(), 1U);
    EXPECT_EQ(screen.numberOfRowsInSection(0), 0U);
    // Index lookups fall back to section 0.
    EXPECT_EQ(screen.sectionForSectionIndexTitle("A", 3), 0U);
    // Selecting a row that does not exist changes nothing.
    screen.didSelectRow(0, 0);
    screen.save();
    EXPECT_THAT(favorites, ElementsAre("USA"));
}

} // namespace
} // namespace vantro
