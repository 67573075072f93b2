/*
 * Checks the period calendar end to end: building predictions and day lists from recorded periods,
 * the sort, cycle and date-string helpers, the calendar object that loads, saves and classifies
 * days from a data file, and the editor that validates a typed entry before saving it. Fixture
 * tests run in a fresh temporary folder holding the data file and a preference store, with effects
 * recorded; open() builds and loads a new calendar from the file each time, so comparing two opens
 * shows what was actually written. Alerts and timers are read back from the recorded effects.
 */
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"
#include "MyGirlsDay/MyGirlsDayEditor.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantro;
using test::readText;
using test::TempFolder;
using test::writeText;

namespace {

Day day(int y, int m, int d) {
    return makeDay(y, m, d);
}
// Midnight at the start of the day in the current device zone, the form in which period starts are
// stored.
Instant midnight(int y, int m, int d) {
    return startOfDay(day(y, m, d));
}

// Reads a day list as calendar days; the key must exist and every item must be a date.
std::vector<Day> daysIn(const PlistDictionary& d, std::string_view key) {
    std::vector<Day> days;
    for (const PlistValue& item : *d.get(key)->asArray()) {
        days.push_back(dayOf(*item.asDate()));
    }
    return days;
}

// One history entry as kind, first and last day and cycle text, so whole lists compare with ==.
struct Period {
    std::string kind;
    Day start;
    Day end;
    std::string cycle;
    friend bool operator==(const Period&, const Period&) = default;
};

std::vector<Period> periods(const MyGirlsDayCalendar& calendar) {
    std::vector<Period> out;
    for (const PeriodEntry& e : calendar.getMyGirlsDayArray()) {
        out.push_back({e.kind, dayOf(e.start), dayOf(e.end), e.cycle});
    }
    return out;
}

class PCalendarTest : public ::testing::Test {
protected:
    // The zone defaults to UTC; members are built in declaration order, so the folder exists
    // before the preference store is placed inside it.
    explicit PCalendarTest(const char* zone = "UTC")
        : context(DeviceContext::forLocale("en_US", zone)), store(folder / "preferences.plist") {}

    std::filesystem::path path() const { return folder / "myGirlsDayData.db"; }

    // Builds a new calendar on the same file and loads it, so a later call shows only what was
    // saved.
    std::unique_ptr<MyGirlsDayCalendar> open() {
        auto calendar = std::make_unique<MyGirlsDayCalendar>(path(), &store, effects.effects());
        calendar->loadView();
        return calendar;
    }

    // Declared first so it is set up before store, which lives inside it.
    TempFolder folder;
    ScopedDeviceContext context;
    PreferenceStore store;
    test::RecordingEffects effects;
};

} // namespace

// 1-5 March 2015 (February has 28 days), cycle "28", in zones with and without a March clock change.
class PredictionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PredictionTest, OneRecordedPeriodGivesThreePredictionsAndTheDayLists) {
    ScopedDeviceContext zone(DeviceContext::forLocale("en_US", GetParam()));
    PlistDictionary d;
    // buildPCalendarData adds the predictions and day lists to a dictionary holding only a
    // history.
    d.set("history", PlistArray{composeNewItem(midnight(2015, 3, 1), midnight(2015, 3, 5), "28")});
    buildPCalendarData(d);

    std::vector<Period> history;
    for (const PeriodEntry& e : historyEntries(d)) {
        history.push_back({e.kind, dayOf(e.start), dayOf(e.end), e.cycle});
        EXPECT_EQ(e.start, startOfDay(dayOf(e.start))) << "starts are local midnights";
    }
    EXPECT_EQ(history, (std::vector<Period>{{"input", day(2015, 3, 1), day(2015, 3, 5), "28"},
                                            {"predict", day(2015, 3, 29), day(2015, 4, 2), "28"},
                                            {"predict", day(2015, 4, 26), day(2015, 4, 30), "28"},
                                            {"predict", day(2015, 5, 24), day(2015, 5, 28), "28"}}));
    // Ovulation falls 14 days before each period start, the recorded one included: 1 March − 14 =
    // 15 February, 29 March − 14 = 15 March.
    EXPECT_EQ(daysIn(d, "ovulation"),
              (std::vector<Day>{day(2015, 2, 15), day(2015, 3, 15), day(2015, 4, 12), day(2015, 5, 10)}));
    const std::vector<Day> pregnancy = daysIn(d, "probablePregnancy");
    // Nine days around each ovulation day, four before and five after it, for four periods: 36.
    ASSERT_EQ(pregnancy.size(), 36u);
    EXPECT_EQ(std::vector<Day>(pregnancy.begin(), pregnancy.begin() + 9),
              (std::vector<Day>{day(2015, 2, 11), day(2015, 2, 12), day(2015, 2, 13), day(2015, 2, 14),
                                day(2015, 2, 16), day(2015, 2, 17), day(2015, 2, 18), day(2015, 2, 19),
                                day(2015, 2, 20)}));
    const std::vector<Day> bleeding = daysIn(d, "bleeding");
    // Five days a period, first and last included, for one recorded and three predicted periods:
    // 20.
    ASSERT_EQ(bleeding.size(), 20u);
    EXPECT_EQ(bleeding.front(), day(2015, 3, 1));
    EXPECT_EQ(bleeding[4], day(2015, 3, 5));
    EXPECT_EQ(bleeding[5], day(2015, 3, 29));
    EXPECT_EQ(bleeding.back(), day(2015, 5, 28));
    // After building, the keys come out in this fixed order.
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"history", "bleeding", "ovulation", "probablePregnancy"}));
}

INSTANTIATE_TEST_SUITE_P(Zones, PredictionTest,
                         ::testing::Values("UTC", "America/New_York", "Asia/Seoul", "America/Sao_Paulo"));

TEST(PCalendarUtil, DateSortOrdersByStartAscendingWithAContextDescendingWithout) {
    ScopedDeviceContext zone(DeviceContext::forLocale("en_US", "UTC"));
    const PlistValue early = composeNewItem(midnight(2015, 1, 1), midnight(2015, 1, 5), "28");
    const PlistValue late = composeNewItem(midnight(2015, 2, 1), midnight(2015, 2, 5), "28");
    int context = 1;
    // A non-null context sorts by start ascending, null sorts descending, and a value that is not
    // an entry compares equal.
    EXPECT_EQ(dateSort(early, late, &context), -1);
    EXPECT_EQ(dateSort(late, early, &context), 1);
    EXPECT_EQ(dateSort(early, late, nullptr), 1);
    EXPECT_EQ(dateSort(early, early, nullptr), 0);
    EXPECT_EQ(dateSort(early, PlistValue("x"), &context), 0);
}

TEST(PCalendarUtil, CycleTexts) {
    EXPECT_EQ(cycleValue("28"), 28);
    // Leading spaces are skipped and reading stops at the first non-digit; text without digits is
    // 0 and an overflowing number clamps to kMaxCycle.
    EXPECT_EQ(cycleValue(" 30abc"), 30);
    EXPECT_EQ(cycleValue("x"), 0);
    EXPECT_EQ(cycleValue("99999999999999999999"), pcalendar::kMaxCycle);
    for (const char* good : {"0", "28", "365", "007"}) {
        EXPECT_TRUE(isValidCycleText(good)) << good;
    }
    // Valid cycle text is one to three digits from 0 to 365, so 007 passes while 0028, signs,
    // spaces and decimals fail.
    for (const char* bad : {"", "366", "99999999999999999999", "-1", "2 8", "28.5", "0028"}) {
        EXPECT_FALSE(isValidCycleText(bad)) << bad;
    }
}

TEST_F(PCalendarTest, AnEarlierSecondPeriodKeepsPredictingFromTheLatestStart) {
    auto calendar = open();
    // Inserting an earlier period keeps entries sorted by start; predictions still come from the
    // latest start, 1 March, with its cycle 28, not the January cycle of 30.
    ASSERT_TRUE(calendar->addEntry(composeNewItem(midnight(2015, 3, 1), midnight(2015, 3, 5), "28")));
    ASSERT_TRUE(calendar->addEntry(composeNewItem(midnight(2015, 1, 20), midnight(2015, 1, 23), "30")));
    const auto history = periods(*calendar);
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history[0], (Period{"input", day(2015, 1, 20), day(2015, 1, 23), "30"}));
    EXPECT_EQ(history[1], (Period{"input", day(2015, 3, 1), day(2015, 3, 5), "28"}));
    EXPECT_EQ(history[2], (Period{"predict", day(2015, 3, 29), day(2015, 4, 2), "28"}));

    // The file holds what the screen shows, readable by its owner only.
    const auto reopened = open();
    EXPECT_EQ(periods(*reopened), history);
    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    // Only the owner's read and write bits are set on the data file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PCalendarTest, DeletingTheOnlyPeriodEmptiesTheDictionaryAndTheFile) {
    auto calendar = open();
    ASSERT_TRUE(calendar->addEntry(composeNewItem(midnight(2015, 3, 1), midnight(2015, 3, 5), "28")));
    // DayMark pairs the kind of day with whether it lies on or before the latest recorded end.
    EXPECT_EQ(calendar->dayMark(day(2015, 3, 2)), (DayMark{DayKind::Bleeding, true}));
    ASSERT_TRUE(calendar->deleteEntry(0));
    // Deleting the last recorded period also drops its predictions and day lists, leaving an empty
    // dictionary, which is saved as such.
    EXPECT_TRUE(calendar->myGirlsData().empty());
    EXPECT_TRUE(calendar->rows().empty());
    EXPECT_EQ(calendar->dayMark(day(2015, 3, 2)), DayMark{});
    const auto file = PropertyList::readFile(path());
    ASSERT_TRUE(file && file->asDictionary());
    EXPECT_TRUE(file->asDictionary()->empty());
    const auto summary = calendar->summary();
    // With nothing recorded the summary shows placeholder texts.
    EXPECT_EQ(summary.lastPeriodDate, "Add day");
    EXPECT_EQ(summary.nextPeriodDate, "Estimate");
    EXPECT_EQ(summary.lastPeriodDuration, "");
    EXPECT_FALSE(calendar->deleteEntry(0)) << "nothing left to delete";
}

TEST_F(PCalendarTest, DaysAreClassifiedByPrecedenceAndRecordedUpToTheLatestEnd) {
    auto calendar = open();
    ASSERT_TRUE(calendar->addEntry(composeNewItem(midnight(2015, 3, 1), midnight(2015, 3, 5), "28")));
    const struct {
        Day day;
        DayMark mark;
    } cases[] = {
        {day(2015, 3, 5), {DayKind::Bleeding, true}},
        {day(2015, 2, 15), {DayKind::Ovulation, true}},
        {day(2015, 2, 14), {DayKind::ProbablePregnancy, true}},
        {day(2015, 2, 28), {}},
        {day(2015, 3, 6), {}},
        {day(2015, 3, 15), {DayKind::Ovulation, false}},
        {day(2015, 3, 11), {DayKind::ProbablePregnancy, false}},
        {day(2015, 3, 29), {DayKind::Bleeding, false}},
    };
    // Days on or before 5 March, the latest recorded end, are flagged recorded, as 15 February and
    // 14 February are; 15 March and 11 March come from the 29 March prediction and are not.
    for (const auto& c : cases) {
        EXPECT_EQ(calendar->dayMark(c.day), c.mark) << isoDate(c.day);
    }
    // A cycle of 10 puts predicted pregnancy days onto the recorded period: bleeding wins.
    ASSERT_TRUE(calendar->replaceEntry(0, composeNewItem(midnight(2015, 3, 1), midnight(2015, 3, 5), "10")));
    // With cycle 10 the predictions start 11, 21 and 31 March; 21 March has ovulation on 7 March,
    // so its pregnancy days 3 to 12 March cover 3 March, where bleeding wins, and 6 March, which
    // lies after the recorded end.
    EXPECT_EQ(calendar->dayMark(day(2015, 3, 3)), (DayMark{DayKind::Bleeding, true}));
    EXPECT_EQ(calendar->dayMark(day(2015, 3, 6)), (DayMark{DayKind::ProbablePregnancy, false}));
}

TEST_F(PCalendarTest, SummaryAndRowsShowTheLatestPeriodAndTheFirstPrediction) {
    auto calendar = open();
    ASSERT_TRUE(calendar->addEntry(composeNewItem(midnight(2015, 3, 1), midnight(2015, 3, 5), "28")));
    const auto summary = calendar->summary();
    EXPECT_EQ(summary.lastPeriodDate, "March 1, 2015");
    // The duration lines show the cycle text, and the next period adds a two-day margin.
    EXPECT_EQ(summary.lastPeriodDuration, "Dur 28 days");
    EXPECT_EQ(summary.nextPeriodDate, "March 29, 2015");
    EXPECT_EQ(summary.nextPeriodDuration, "Dur 28 days +/- 2days");
    const auto rows = calendar->rows();
    // One row per entry: the recorded period first, then its three predictions.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].recorded);
    EXPECT_FALSE(rows[1].recorded);
    EXPECT_EQ(rows[0].date, "Sunday, March 1, 2015");
}

TEST_F(PCalendarTest, TheDisclaimerIsShownOnce) {
    auto calendar = open();
    // Opening leaves NO under the disclaimer key.
    EXPECT_EQ(store.stringForKey(kDefaultPCalendarWarningMessageSigned), "NO");
    calendar->viewDidAppear();
    // The second appearance shows nothing more; after the one alert the key reads YES, so a
    // calendar opened later stays quiet too.
    calendar->viewDidAppear();
    ASSERT_EQ(effects.alerts.size(), 1u);
    EXPECT_EQ(effects.alerts[0].title, "Disclaimer");
    EXPECT_EQ(
        effects.alerts[0].message,
        "The following predictions are based on the calendar method. They are not 100% accurate. There "
        "is no guarantee of success and should not be used solely as a tool for natural family planning.");
    EXPECT_EQ(effects.alerts[0].cancelButton, "I Agree");
    EXPECT_TRUE(effects.alerts[0].otherButtons.empty());
    EXPECT_EQ(store.stringForKey(kDefaultPCalendarWarningMessageSigned), "YES");
    open()->viewDidAppear();
    EXPECT_EQ(effects.alerts.size(), 1u);
}

TEST_F(PCalendarTest, StringDatesAreMigratedAndTheFileRewritten) {
    // Dates written as text with a zone offset are read, including an entry that mixes one text
    // date with one real date, and the file is rewritten with date elements.
    writeText(path(), R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>history</key><array>
<array><string>input</string><string>2015-03-01 00:00:00 +0000</string><string>2015-03-05 00:00:00 +0000</string><string>28</string></array>
<array><string>predict</string><string>2015-03-29 00:00:00 +0000</string><date>2015-04-02T00:00:00Z</date><string>28</string></array>
</array><key>bleeding</key><array/><key>ovulation</key><array/><key>probablePregnancy</key><array/></dict></plist>)");
    ::chmod(path().c_str(), 0644);
    auto calendar = open();
    EXPECT_EQ(periods(*calendar),
              (std::vector<Period>{{"input", day(2015, 3, 1), day(2015, 3, 5), "28"},
                                   {"predict", day(2015, 3, 29), day(2015, 4, 2), "28"}}));
    EXPECT_TRUE(effects.alerts.empty());
    const auto text = readText(path());
    EXPECT_EQ(text->find("<string>2015-"), std::string::npos);
    EXPECT_NE(text->find("<date>2015-03-01T00:00:00Z</date>"), std::string::npos);
    struct stat info {};
    ::stat(path().c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The rewrite leaves no temporary or backup file beside the data file.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"myGirlsDayData.db"}));
}

TEST_F(PCalendarTest, MissingOrWrongDayListsAreRebuiltFromTheHistory) {
    // A history without the ovulation and pregnancy lists and with a bleeding list holding a
    // string is not treated as damage: no alert and no .damaged copy.
    writeText(path(), R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>history</key><array>
<array><string>input</string><date>2015-03-01T00:00:00Z</date><date>2015-03-05T00:00:00Z</date><string>28</string></array>
</array><key>bleeding</key><array><string>x</string></array></dict></plist>)");
    auto calendar = open();
    EXPECT_TRUE(effects.alerts.empty());
    EXPECT_EQ(calendar->dayMark(day(2015, 3, 2)), (DayMark{DayKind::Bleeding, true}));
    EXPECT_EQ(calendar->dayMark(day(2015, 3, 15)), (DayMark{DayKind::Ovulation, false}));
    // One recorded period and three rebuilt predictions.
    EXPECT_EQ(calendar->getMyGirlsDayArray().size(), 4u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"myGirlsDayData.db"}));
    const auto file = PropertyList::readFile(path());
    ASSERT_TRUE(file && file->asDictionary());
    EXPECT_EQ(historyEntries(*file->asDictionary()).size(), 4u) << "written back";
}

TEST(MyGirlsDayData, DateWithStringReadsTheZoneOffset) {
    ScopedDeviceContext zone(DeviceContext::forLocale("en_US", "UTC"));
    const Instant utc = startOfDay(day(2010, 3, 1));
    EXPECT_EQ(MyGirlsDayData::dateWithString("2010-03-01 00:00:00 +0000"), utc);
    // The offset is subtracted to get UTC: midnight at +0900 is 9 hours earlier, and 09:30 at
    // −0130 is 11:00 UTC, 11 hours after midnight.
    EXPECT_EQ(MyGirlsDayData::dateWithString("2010-03-01 00:00:00 +0900"), Instant{utc.seconds - 9 * 3600});
    EXPECT_EQ(MyGirlsDayData::dateWithString("2010-03-01 09:30:00 -0130"), Instant{utc.seconds + 11 * 3600});
    // A missing time, an impossible day, a T separator, an unsigned offset, a non-numeric year and
    // empty text all fail.
    for (const char* bad : {"2010-03-01", "2010-02-30 00:00:00 +0000", "2010-03-01T00:00:00 +0000",
                            "2010-03-01 00:00:00 0900", "yyyy-03-01 00:00:00 +0000", ""}) {
        EXPECT_FALSE(MyGirlsDayData::dateWithString(bad)) << bad;
    }
}

TEST_F(PCalendarTest, ADamagedFileIsKeptAsideWhatCanBeReadIsKeptAndTheUserIsTold) {
    const std::string good =
        "<array><string>input</string><date>2015-03-01T00:00:00Z</date><date>2015-03-05T00:00:00Z</date>"
        "<string>28</string></array>";
    const auto wrap = [](const std::string& body) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
    };
    const struct {
        const char* name;
        std::string text;
        std::size_t keptEntries; // recorded periods kept (their predictions are rebuilt)
    } cases[] = {
        {"not a property list", "garbage \x01", 0},
        {"not a dictionary", wrap("<array>" + good + "</array>"), 0},
        {"history not an array", wrap("<dict><key>history</key><string>x</string></dict>"), 0},
        {"day lists without a history",
         wrap("<dict><key>bleeding</key><array><date>2015-03-01T00:00:00Z</date></array></dict>"), 0},
        {"an entry of wrong types",
         wrap("<dict><key>history</key><array>" + good +
              "<array><string>input</string><integer>3</integer><date>2015-04-05T00:00:00Z</date><string>28"
              "</string></array></array></dict>"),
         1},
        {"an entry missing its cycle",
         wrap(
             "<dict><key>history</key><array>" + good +
             "<array><string>input</string><date>2015-04-01T00:00:00Z</date><date>2015-04-05T00:00:00Z</date>"
             "</array></array></dict>"),
         1},
        {"a cycle of twenty digits",
         wrap(
             "<dict><key>history</key><array>" + good +
             "<array><string>input</string><date>2015-04-01T00:00:00Z</date><date>2015-04-05T00:00:00Z</date>"
             "<string>99999999999999999999</string></array></array></dict>"),
         1},
        {"a period of years",
         wrap(
             "<dict><key>history</key><array>" + good +
             "<array><string>input</string><date>2015-04-01T00:00:00Z</date><date>2030-04-05T00:00:00Z</date>"
             "<string>28</string></array></array></dict>"),
         1},
        {"a date far outside the calendar",
         wrap(
             "<dict><key>history</key><array>" + good +
             "<array><string>input</string><date>9000-04-01T00:00:00Z</date><date>9000-04-05T00:00:00Z</date>"
             "<string>28</string></array></array></dict>"),
         1},
    };
    // Each case starts from a folder holding only the written file: the damaged bytes are moved
    // aside unchanged to myGirlsDayData.db.damaged, one alert names that file, and recorded
    // entries that pass every check survive while the broken one is dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder / "myGirlsDayData.db");
        for (const auto& name : folder.entries()) {
            std::filesystem::remove(folder / name);
        }
        writeText(path(), c.text);
        effects.alerts.clear();
        auto calendar = open();
        EXPECT_EQ(readText(folder / "myGirlsDayData.db.damaged"), c.text);
        ASSERT_EQ(effects.alerts.size(), 1u);
        EXPECT_EQ(effects.alerts[0].title, "pCalendar");
        EXPECT_NE(effects.alerts[0].message.find("myGirlsDayData.db.damaged"), std::string::npos);
        const auto entries = calendar->getMyGirlsDayArray();
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [](const PeriodEntry& e) { return e.isRecorded(); }),
                  static_cast<long>(c.keptEntries));
        // What is shown is what the file now holds; the next open is quiet.
        effects.alerts.clear();
        auto again = open();
        EXPECT_EQ(again->getMyGirlsDayArray(), entries);
        EXPECT_TRUE(effects.alerts.empty());
        ASSERT_TRUE(again->addEntry(composeNewItem(midnight(2015, 5, 1), midnight(2015, 5, 3), "28")));
        EXPECT_EQ(readText(folder / "myGirlsDayData.db.damaged"), c.text) << "the kept copy stays";
    }
}

TEST_F(PCalendarTest, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "a read-only folder does not stop root";
    }
    writeText(path(), "garbage");
    // With only read and search rights on the folder the damaged file cannot be moved aside, and
    // the calendar then refuses to save over it.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto calendar = open();
    EXPECT_FALSE(calendar->addEntry(composeNewItem(midnight(2015, 5, 1), midnight(2015, 5, 3), "28")));
    // Full rights are restored so the folder can be written again before the checks.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readText(path()), "garbage");
    ASSERT_EQ(effects.alerts.size(), 2u);
    EXPECT_EQ(effects.alerts[1].message, "The periods could not be saved.");
}

// A save that fails leaves the list as it is on disk: saving the same period again adds it once.
TEST_F(PCalendarTest, AFailedSaveLeavesTheListAsOnDisk) {
    auto calendar = open();
    ASSERT_TRUE(calendar->addEntry(composeNewItem(midnight(2015, 3, 1), midnight(2015, 3, 5), "28")));
    const auto onDisk = periods(*calendar);
    // A folder in the file's place: the write's final rename fails, even for root.
    std::filesystem::remove(path());
    std::filesystem::create_directories(path() / "blocker");
    const auto april = composeNewItem(midnight(2015, 4, 1), midnight(2015, 4, 5), "28");
    // Each failed change leaves the in-memory list as it was before the call, so the shown list
    // still matches the file.
    EXPECT_FALSE(calendar->addEntry(april));
    EXPECT_EQ(periods(*calendar), onDisk);
    EXPECT_FALSE(calendar->replaceEntry(0, april));
    EXPECT_FALSE(calendar->deleteEntry(0));
    EXPECT_EQ(periods(*calendar), onDisk);
    EXPECT_EQ(effects.alerts.back().message, "The periods could not be saved.");

    std::filesystem::remove_all(path());
    // With the blocker gone the same period is added exactly once, in memory and on disk: four
    // entries become five.
    ASSERT_TRUE(calendar->addEntry(april));
    EXPECT_EQ(calendar->getMyGirlsDayArray().size(), onDisk.size() + 1);
    EXPECT_EQ(open()->getMyGirlsDayArray().size(), onDisk.size() + 1);
}

// ---- the editor --------------------------------------------------------------------------------------

namespace {

class EditorTest : public PCalendarTest {
protected:
    // The calendar is opened before the editor is built on it, which the member order below
    // ensures; today is fixed at 1 March 2015.
    EditorTest() : calendar(open()), editor(*calendar, effects.effects(), day(2015, 3, 1)) {}

    // Types a new entry and saves it.
    MyGirlsDayEditor::SaveResult save(Day start, Day end, const std::string& cycle,
                                      std::optional<std::size_t> row = std::nullopt) {
        // A null row starts a new entry; after init the start has the focus and picking it also
        // moves the end, so the end is picked after it.
        editor.init(row);
        editor.dateChanged(start);
        editor.touchInput(MyGirlsDayEditor::kEndDate);
        editor.dateChanged(end);
        // Touching the cycle resets it to 0 and the first key replaces that 0, so typing 28 gives
        // 28.
        editor.touchInput(MyGirlsDayEditor::kCycleLength);
        for (const char key : cycle) {
            editor.numPad().pressKey(std::string(1, key));
        }
        return editor.save();
    }

    std::unique_ptr<MyGirlsDayCalendar> calendar;
    MyGirlsDayEditor editor;
};

} // namespace

TEST_F(EditorTest, ANewEntryStartsTodayForFourDaysWithCycle28) {
    editor.init(std::nullopt);
    EXPECT_EQ(editor.dateStartDate(), day(2015, 3, 1));
    // The end defaults to four days after the start and the next period to start plus cycle: 1
    // March + 28 = 29 March.
    EXPECT_EQ(editor.dateEndDate(), day(2015, 3, 5));
    EXPECT_EQ(editor.cycleText(), "28");
    EXPECT_EQ(editor.startDateText(), "Mar 1, 2015");
    EXPECT_EQ(editor.nextPeriodText(), "Mar 29, 2015");
    EXPECT_FALSE(editor.isDeleteButtonVisible());

    // The end moves with the start; touching the cycle starts it at "0" with the keypad.
    editor.dateChanged(day(2015, 3, 10));
    EXPECT_EQ(editor.dateEndDate(), day(2015, 3, 14));
    editor.touchInput(MyGirlsDayEditor::kCycleLength);
    EXPECT_EQ(editor.cycleText(), "0");
    EXPECT_TRUE(editor.isNumPadShown());
    editor.numPad().pressKey("3");
    editor.numPad().pressKey("0");
    EXPECT_EQ(editor.cycleText(), "30");
    // The next period is the new start plus the typed cycle: 10 March + 30 = 9 April.
    EXPECT_EQ(editor.nextPeriodText(), "Apr 9, 2015");
    editor.numPad().pressKey("Done");
    EXPECT_FALSE(editor.isNumPadShown());
    // A picked day while the cycle has the focus moves the focus to the start.
    editor.touchInput(MyGirlsDayEditor::kCycleLength);
    editor.dateChanged(day(2015, 4, 1));
    EXPECT_EQ(editor.currentInput(), MyGirlsDayEditor::kStartDate);
    EXPECT_FALSE(editor.isNumPadShown());
    EXPECT_EQ(editor.dateStartDate(), day(2015, 4, 1));
}

TEST_F(EditorTest, BadEntriesAreRejectedWithTheirAlert) {
    const struct {
        const char* name;
        Day start;
        Day end;
        std::string cycle;
        std::string message;
    } cases[] = {
        {"same day", day(2015, 3, 1), day(2015, 3, 1), "28", "Start date shoud be earlier than end date."},
        {"end first", day(2015, 3, 5), day(2015, 3, 1), "28", "Start date shoud be earlier than end date."},
        {"32 days", day(2015, 3, 1), day(2015, 4, 1), "28", "A period can last at most 31 days."},
        {"years long", day(2015, 3, 1), day(2040, 3, 1), "28", "A period can last at most 31 days."},
        {"twenty digits", day(2015, 3, 1), day(2015, 3, 5), "99999999999999999999",
         "The cycle length should be from 0 to 365 days."},
        {"366", day(2015, 3, 1), day(2015, 3, 5), "366", "The cycle length should be from 0 to 365 days."},
        {"far past", day(1800, 3, 1), day(1800, 3, 5), "28",
         "Dates should lie between the years 1900 and 2100."},
        {"far future", day(2101, 3, 1), day(2101, 3, 5), "28",
         "Dates should lie between the years 1900 and 2100."},
    };
    // The span is counted inclusively, so 1 March to 1 April is 32 days and rejected while 1 to 31
    // March passes; each rejection raises one OK alert and saves nothing, not even an empty file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effects.alerts.clear();
        EXPECT_EQ(save(c.start, c.end, c.cycle), MyGirlsDayEditor::SaveResult::Rejected);
        ASSERT_EQ(effects.alerts.size(), 1u);
        EXPECT_EQ(effects.alerts[0], (AlertRequest{"pCalendar", c.message, "OK", {}}));
        EXPECT_TRUE(calendar->getMyGirlsDayArray().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(path()));

    // A cycle of 0 is accepted: the predictions fall on the period itself.
    EXPECT_EQ(save(day(2015, 3, 1), day(2015, 3, 31), "0"), MyGirlsDayEditor::SaveResult::Saved);
    EXPECT_EQ(periods(*calendar)[1], (Period{"predict", day(2015, 3, 1), day(2015, 3, 31), "0"}));
}

TEST_F(EditorTest, AnOverlapAsksAndContinueSavesCancelDoesNot) {
    ASSERT_EQ(save(day(2015, 3, 1), day(2015, 3, 5), "28"), MyGirlsDayEditor::SaveResult::Saved);
    const struct {
        Day start;
        bool overlaps;
    } cases[] = {
        {day(2015, 3, 11), true},  // 10 days after: s + 26 reaches past the other's start + 26
        {day(2015, 3, 28), false}, // 27 days after
        {day(2015, 2, 10), true},  // 19 days before: reaches past the other's start
        {day(2015, 2, 1), false},  // 28 days before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(isoDate(c.start));
        effects.alerts.clear();
        const auto result = save(c.start, addDays(c.start, 3), "28");
        if (!c.overlaps) {
            EXPECT_EQ(result, MyGirlsDayEditor::SaveResult::Saved);
            EXPECT_TRUE(effects.alerts.empty());
            // The saved period is removed again: it sorts first when it starts before 1 March,
            // otherwise second after the original.
            ASSERT_TRUE(calendar->deleteEntry(c.start < day(2015, 3, 1) ? 0 : 1));
            continue;
        }
        EXPECT_EQ(result, MyGirlsDayEditor::SaveResult::Asking);
        ASSERT_EQ(effects.alerts.size(), 1u);
        EXPECT_EQ(
            effects.alerts[0],
            (AlertRequest{"pCalendar", "New date overlaps with the previous date.", "Cancel", {"Continue"}}));
        // Button 0 is Cancel: nothing is saved and the list stays at one period and its three
        // predictions.
        EXPECT_FALSE(editor.alertViewClickedButtonAtIndex(0));
        EXPECT_EQ(calendar->getMyGirlsDayArray().size(), 4u);
    }
    // Continue saves as if there were no overlap.
    ASSERT_EQ(save(day(2015, 3, 11), day(2015, 3, 14), "28"), MyGirlsDayEditor::SaveResult::Asking);
    // Button 1 is Continue; 11 March becomes the latest start, so predictions now run from it: 11
    // March + 28 = 8 April, four days long like the period.
    EXPECT_TRUE(editor.alertViewClickedButtonAtIndex(1));
    EXPECT_EQ(periods(*calendar)[1], (Period{"input", day(2015, 3, 11), day(2015, 3, 14), "28"}));
    EXPECT_EQ(periods(*calendar)[2], (Period{"predict", day(2015, 4, 8), day(2015, 4, 11), "28"}));
}

TEST_F(EditorTest, EditingAPredictionRecordsItAndThePredictionsMoveOn) {
    ASSERT_EQ(save(day(2015, 3, 1), day(2015, 3, 5), "28"), MyGirlsDayEditor::SaveResult::Saved);
    // Row 1 is the first prediction: showDeleteButton reports true, yet the button stays hidden
    // and btnDelete returns false for it.
    editor.init(1);
    EXPECT_TRUE(editor.showDeleteButton());
    EXPECT_FALSE(editor.isDeleteButtonVisible()) << "a prediction has no Delete";
    EXPECT_EQ(editor.dateStartDate(), day(2015, 3, 29));
    EXPECT_FALSE(editor.btnDelete());
    // The edited row itself is no overlap; saved unchanged, it becomes a recorded period.
    ASSERT_EQ(editor.save(), MyGirlsDayEditor::SaveResult::Saved);
    // Saving the prediction unchanged turns it into a recorded period, and new predictions follow
    // from 29 March every 28 days.
    EXPECT_EQ(periods(*calendar),
              (std::vector<Period>{{"input", day(2015, 3, 1), day(2015, 3, 5), "28"},
                                   {"input", day(2015, 3, 29), day(2015, 4, 2), "28"},
                                   {"predict", day(2015, 4, 26), day(2015, 4, 30), "28"},
                                   {"predict", day(2015, 5, 24), day(2015, 5, 28), "28"},
                                   {"predict", day(2015, 6, 21), day(2015, 6, 25), "28"}}));
    editor.init(0);
    EXPECT_TRUE(editor.isDeleteButtonVisible());
    // Deleting row 0 removes the 1 March period, leaving 29 March first.
    EXPECT_TRUE(editor.btnDelete());
    EXPECT_EQ(periods(*calendar)[0], (Period{"input", day(2015, 3, 29), day(2015, 4, 2), "28"}));
}

TEST_F(EditorTest, TheFocusArrowsBlink) {
    editor.startBlinking();
    ASSERT_TRUE(effects.isRunning(ScreenTimer::Blink));
    // The focus arrows blink on a repeating 0.6-second timer; each tick toggles the indicator, and
    // stopping cancels the timer.
    EXPECT_EQ(effects.running[ScreenTimer::Blink].seconds, 0.6);
    EXPECT_TRUE(effects.running[ScreenTimer::Blink].repeats);
    EXPECT_TRUE(editor.isIndicatorVisible());
    editor.animateIndicator();
    EXPECT_FALSE(editor.isIndicatorVisible());
    editor.stopBlinking();
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Blink));
}
