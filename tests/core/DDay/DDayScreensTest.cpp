// The photo view's and the editor's rules, without a window.
#include "Common/Files/FileNotices.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "DDay/DDayEditor.hpp"
#include "DDay/DDayTable.hpp"
#include "DDay/DaysUntilPhoto.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"

#include <gtest/gtest.h>

using namespace vantro;
using test::TempFolder;

namespace {

Instant at(int year, int month, int day, int hour = 0) {
    return Instant{startOfDay(makeDay(year, month, day)).seconds + hour * 3600.0};
}

class DDayScreensTest : public ::testing::Test {
protected:
    // The data store and the photo view read the same clock member through lambdas, so changing
    // clock moves both; data and effects are declared before photo because photo is built from
    // them.
    ScopedDeviceContext context{DeviceContext::forLocale("en_US", "UTC")};
    TempFolder folder;
    Instant clock = at(2010, 2, 10, 9);
    DDayData data{folder.path(), [this] { return clock; }};
    test::RecordingEffects effects;
    DaysUntilPhoto photo{data, effects.effects(), [this] { return clock; }};
};

TEST_F(DDayScreensTest, PhotoViewPagesThroughTheListWithItsArrows) {
    // With no data file written yet, the list holds one entry, Valentine's Day, four days ahead.
    photo.viewWillAppear();
    EXPECT_EQ(photo.counter(), -4);
    EXPECT_EQ(photo.titleText(), "Valentine's Day");
    EXPECT_EQ(photo.dateText(), "February 14, 2010");
    // A single entry: both arrows off.
    EXPECT_FALSE(photo.leftArrowEnabled());
    EXPECT_FALSE(photo.rightArrowEnabled());
    EXPECT_FALSE(photo.nextItem());

    // The new entries show only after viewWillAppear runs again; the list then has three entries,
    // Today first and Yesterday (counter 1) second.
    data.insertDDay("Yesterday", at(2010, 2, 9), std::nullopt);
    data.insertDDay("Today", at(2010, 2, 10, 23), std::nullopt);
    photo.viewWillAppear();
    EXPECT_EQ(photo.titleText(), "Today");
    EXPECT_FALSE(photo.leftArrowEnabled());
    EXPECT_TRUE(photo.rightArrowEnabled());
    // nextItem answers with the direction of the turn, and with a value that tests false when
    // there is no further page.
    EXPECT_EQ(photo.nextItem(), PageTurn::Up);
    EXPECT_EQ(photo.counter(), 1);
    EXPECT_TRUE(photo.leftArrowEnabled());
    EXPECT_EQ(photo.nextItem(), PageTurn::Up);
    EXPECT_FALSE(photo.rightArrowEnabled());
    EXPECT_FALSE(photo.nextItem());
    EXPECT_EQ(photo.prevItem(), PageTurn::Down);
    EXPECT_EQ(photo.index(), 1u);
    // Coming back on screen starts again at the top.
    photo.viewWillAppear();
    EXPECT_EQ(photo.index(), 0u);
    EXPECT_TRUE(effects.alerts.empty());
}

TEST_F(DDayScreensTest, AnEmptyListAsksForDays) {
    // An empty plist array is a readable, empty list, unlike a missing file, which gave the
    // one-entry list above.
    ASSERT_TRUE(PropertyList::writeFile(data.getDataPath(), PlistValue(PlistArray{})));
    photo.viewWillAppear();
    EXPECT_TRUE(photo.isEmpty());
    EXPECT_EQ(photo.titleText(), "");
    // The empty state puts its prompt in the date text and leaves the title empty and the count at
    // 0.
    EXPECT_EQ(photo.dateText(), "Tell me your days");
    EXPECT_EQ(photo.counter(), 0);
    EXPECT_FALSE(photo.leftArrowEnabled());
    EXPECT_FALSE(photo.rightArrowEnabled());
    EXPECT_FALSE(photo.prevItem());
}

// Told once, by the shared notice of a file kept aside: the tool adds no alert of its own.
TEST_F(DDayScreensTest, AnUnreadableFileIsToldOnce) {
    std::vector<FileNotice> notices;
    setFileNoticeListener([&notices](const FileNotice& notice) { notices.push_back(notice); });
    // A truncated plist cannot be read; the file is moved aside under its name plus ".damaged",
    // and the list comes up empty.
    test::writeText(data.getDataPath(), "<plist><array><string>x");
    photo.viewWillAppear();
    EXPECT_TRUE(effects.alerts.empty());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, FileNotice::Kind::KeptAside);
    EXPECT_EQ(notices[0].aside.filename(), "DDayData.db.damaged");
    EXPECT_TRUE(photo.isEmpty());
    // The second appearance raises no new notice, since the damaged file has already been moved
    // aside.
    photo.viewWillAppear();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_TRUE(effects.alerts.empty());
    // Clears the listener so later tests do not push into this test's vector.
    setFileNoticeListener({});
}

TEST_F(DDayScreensTest, EditorSavesNewAndEditedEntries) {
    // The default entry is loaded first; the new one then lands at index 0, ahead of it.
    data.readDataFromFile();
    DDayEditor added = DDayEditor::forNewEntry(clock);
    EXPECT_EQ(added.heading(), "New D-Day");
    EXPECT_EQ(added.dday(), clock);
    added.setTitle("Exam");
    added.setDate(at(2010, 3, 1, 15));
    // The photo bytes are stored as given: the test reads the same text back from the file named
    // by the entry.
    added.setPhoto("png-1");
    ASSERT_TRUE(added.save(data));
    const DDayEntry entry = data.ddayArray()[0];
    EXPECT_EQ(entry.title, "Exam");
    EXPECT_EQ(test::readText(folder / entry.imageFilename), "png-1");

    // Unchanged with its picture: the same file, written again.
    DDayEditor edited = DDayEditor::forEntry(entry, 0, true);
    EXPECT_EQ(edited.heading(), "Edit D-Day");
    edited.setShownPhoto("png-1 again");
    ASSERT_TRUE(edited.save(data));
    EXPECT_EQ(data.ddayArray()[0].imageFilename, entry.imageFilename);
    EXPECT_EQ(test::readText(folder / entry.imageFilename), "png-1 again");

    // Without a picture, saved without choosing one: still none (the default picture is not stored).
    DDayEditor plain = DDayEditor::forEntry(data.ddayArray()[1], 1, false);
    ASSERT_TRUE(plain.save(data));
    EXPECT_EQ(data.ddayArray()[1].imageFilename, "");

    // A picture file that could not be shown stays as it is.
    test::writeText(folder / entry.imageFilename, "not a picture");
    // Passed false: the picture could not be shown, so saving a new title leaves the file and its
    // name untouched.
    DDayEditor unreadable = DDayEditor::forEntry(data.ddayArray()[0], 0, false);
    unreadable.setTitle("Exam 2");
    ASSERT_TRUE(unreadable.save(data));
    EXPECT_EQ(data.ddayArray()[0].imageFilename, entry.imageFilename);
    EXPECT_EQ(test::readText(folder / entry.imageFilename), "not a picture");

    // Delete: the entry and its picture.
    EXPECT_FALSE(DDayEditor::forNewEntry(clock).deleteItem(data));
    ASSERT_TRUE(DDayEditor::forEntry(data.ddayArray()[0], 0, true).deleteItem(data));
    EXPECT_EQ(data.count(), 1u);
    // Only the data file remains, so the picture file went with the entry.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"DDayData.db"});
}

TEST_F(DDayScreensTest, ListRowsShowTheCountAndTheFullDateInTheDevicesLanguage) {
    const DDayEntry entry{"Exam", at(2010, 2, 13, 23), ""};
    // Three days ahead gives orange; seven days past gives grey (line below).
    EXPECT_EQ(ddayRow(entry, clock),
              (DDayRow{"Exam", "D -3", DDayTint::Orange, "Saturday, February 13, 2010"}));
    // This scope replaces the fixture's context for the rest of the test, so the date text follows
    // German.
    ScopedDeviceContext german(DeviceContext::forLocale("de_DE", "UTC"));
    EXPECT_EQ(ddayRow(entry, at(2010, 2, 20)).dateText, "Samstag, 13. Februar 2010");
    EXPECT_EQ(ddayRow(entry, at(2010, 2, 20)).label, "D +7");
    EXPECT_EQ(ddayRow(entry, at(2010, 2, 20)).tint, DDayTint::Grey);
}

// The source is the centred square whose side is the shorter edge: 640x480 gives side 480 and x
// offset (640-480)/2 = 80; 3000x4000 gives y offset 500; a zero edge gives an empty rect.
TEST(SquareFill, ThePictureFillsTheSquareFromItsMiddle) {
    struct Case {
        float width, height;
        Rect source;
    } cases[] = {
        {640, 480, {80, 0, 480, 480}}, {480, 640, {0, 80, 480, 480}},      {480, 480, {0, 0, 480, 480}},
        {240, 120, {60, 0, 120, 120}}, {3000, 4000, {0, 500, 3000, 3000}}, {0, 100, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(squareFillSourceRect(c.width, c.height), c.source) << c.width << 'x' << c.height;
    }
}

} // namespace
