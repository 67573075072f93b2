/*
 * Tests DDayData, which keeps dated entries with optional pictures in one folder: the list in
 * DDayData.db, each picture in its own file named from the local clock. The fixture fixes the zone
 * to Seoul and the clock to 09:30:05 on 10 February 2010 through the lambda given to DDayData, so
 * tests move time by changing clock. The tests cover the default entry, writes on every change,
 * picture naming and replacement, and names that lead outside the folder or to non-regular files.
 * They also cover damaged lists kept aside, a folder that cannot be written, and removal of
 * leftover pictures.
 */
#include "DDay/DDayData.hpp"

#include "Common/Files/PropertyList.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "TempFolder.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantro;
using test::TempFolder;

namespace {

// Local time in Seoul, where midnight and UTC midnight differ.
Instant at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // Seconds are added too, since picture names carry them.
    return Instant{startOfDay(makeDay(year, month, day)).seconds + hour * 3600.0 + minute * 60.0 + second};
}

class DDayDataTest : public ::testing::Test {
protected:
    // Declared first, so the Seoul zone is in force before clock and data are initialised.
    ScopedDeviceContext context{DeviceContext::forLocale("en_US", "Asia/Seoul")};
    TempFolder folder;
    Instant clock = at(2010, 2, 10, 9, 30, 5);
    // The lambda reads clock on every call, so assigning clock later moves the time data sees.
    DDayData data{folder.path(), [this] { return clock; }};

    PlistValue stored() const {
        // Gives "none" when the file cannot be read, so a missing file fails comparisons instead
        // of throwing.
        return PropertyList::readFile(data.getDataPath()).value_or(PlistValue("none"));
    }
    std::vector<DDayEntry> reread() const {
        // Reads the file apart from data, to show what was written rather than what is held in
        // memory.
        return DDayData::readContents(data.getDataPath(), clock).entries;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
};

TEST_F(DDayDataTest, FirstStartCreatesValentinesDayOfThisOrNextYear) {
    struct Case {
        Instant today;
        int year;
    } cases[] = {
        {at(2010, 2, 10), 2010},  {at(2010, 2, 13, 23, 59, 59), 2010},
        {at(2010, 2, 14), 2011},  {at(2010, 3, 1), 2011},
        {at(2010, 12, 31), 2011}, {at(2010, 1, 1), 2010},
    };
    for (const Case& c : cases) {
        // Before 14 February the default is this year's date; from 14 February on it is next
        // year's.
        EXPECT_EQ(DDayData::defaultDate(c.today), startOfDay(makeDay(c.year, 2, 14)));
    }

    // No file yet, so reading creates one holding the default entry.
    EXPECT_EQ(data.readDataFromFile(), DDayData::LoadResult::Created);
    const std::vector<DDayEntry> expected{{"Valentine's Day", startOfDay(makeDay(2010, 2, 14)), ""}};
    EXPECT_EQ(data.ddayArray(), expected);
    // Written at once, with the keys as the file spells them.
    const PlistValue file = stored();
    const PlistDictionary* entry = file.at(0) ? file.at(0)->asDictionary() : nullptr;
    ASSERT_NE(entry, nullptr);
    // The keys keep the order in which the file lists them.
    EXPECT_EQ(entry->keys(),
              (std::vector<std::string>{"kKeyForDDayTitle", "kKeyForDDayDate", "kKeyForDDayImageFilename"}));
    EXPECT_EQ(entry->get("kKeyForDDayDate")->asDate(), startOfDay(makeDay(2010, 2, 14)));
    EXPECT_EQ(reread(), expected);
}

TEST_F(DDayDataTest, PictureNamesFollowTheLocalClockAndSkipTakenSeconds) {
    // The name is ddayimage plus local date and time as YYYY-MM-DDhhmmss, so 09:03:05 on 14
    // February 2010 gives 2010-02-14090305.
    EXPECT_EQ(DDayData::imageFilenameAt(at(2010, 2, 14, 9, 3, 5)), "ddayimage2010-02-14090305");
    EXPECT_EQ(data.getImageFilename(), "ddayimage2010-02-10093005");

    data.readDataFromFile();
    ASSERT_TRUE(data.insertDDay("A", at(2010, 5, 1), std::string("png-a")));
    ASSERT_TRUE(data.insertDDay("B", at(2010, 5, 2), std::string("png-b")));
    // Both pictures came at the same clock. The first took 093005; the second found it taken and
    // moved one second on to 093006. New entries go first, so B is at index 0.
    EXPECT_EQ(data.ddayArray()[1].imageFilename, "ddayimage2010-02-10093005");
    EXPECT_EQ(data.ddayArray()[0].imageFilename, "ddayimage2010-02-10093006");
    // The picture's bytes go into a file of that name in the folder.
    EXPECT_EQ(test::readText(folder / "ddayimage2010-02-10093006"), "png-b");
}

TEST_F(DDayDataTest, ChangesAreWrittenAtOnceInListOrder) {
    data.readDataFromFile();
    // No picture leaves the image name empty.
    data.insertDDay("Exam", at(2010, 6, 1, 23, 59), std::nullopt);
    data.insertDDay("Trip", at(2010, 7, 1), std::nullopt);
    // New entries go on top.
    EXPECT_EQ(data.ddayArray()[0].title, "Trip");
    EXPECT_EQ(reread(), data.ddayArray());
    EXPECT_EQ(reread()[1].imageFilename, "");

    // The third row moved to the top stays there after reopening.
    ASSERT_TRUE(data.moveItem(2, 0));
    DDayData reopened(folder.path(), [this] { return clock; });
    EXPECT_EQ(reopened.readDataFromFile(), DDayData::LoadResult::Read);
    std::vector<std::string> titles;
    for (const DDayEntry& entry : reopened.ddayArray()) {
        titles.push_back(entry.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Valentine's Day", "Trip", "Exam"}));
    // Index 3 is past the last of three entries, so the move is refused.
    EXPECT_FALSE(reopened.moveItem(0, 3));

    // Deleting every entry leaves an empty array, and no default list comes back.
    while (reopened.count() > 0) {
        ASSERT_TRUE(reopened.deleteItemAtIndexPath(0));
    }
    // The file holds an empty array, and reading it again keeps zero entries instead of recreating
    // the default.
    EXPECT_EQ(stored(), PlistValue(PlistArray{}));
    EXPECT_EQ(reopened.readDataFromFile(), DDayData::LoadResult::Read);
    EXPECT_EQ(reopened.count(), 0u);
}

TEST_F(DDayDataTest, PicturesAreReplacedInPlaceRemovedAndDeletedWithTheirEntry) {
    data.readDataFromFile();
    data.insertDDay("Trip", at(2010, 7, 1), std::string("first"));
    const std::string name = data.ddayArray()[0].imageFilename;
    // Moving the clock a minute shows that replacing keeps the old name instead of taking one from
    // the new time.
    clock.seconds += 60;

    // Replacing keeps the name and rewrites the file.
    ASSERT_TRUE(data.replaceDDay("Trip!", at(2010, 7, 2), std::string("second"), 0));
    EXPECT_EQ(data.ddayArray()[0].imageFilename, name);
    EXPECT_EQ(test::readText(folder / name), "second");
    // Title and date only: the picture stays.
    ASSERT_TRUE(data.replaceDDayKeepingPicture("Trip?", at(2010, 7, 3), 0));
    EXPECT_EQ(data.ddayArray()[0], (DDayEntry{"Trip?", at(2010, 7, 3), name}));
    // No picture: the file goes and the name is cleared.
    ASSERT_TRUE(data.replaceDDay("Trip", at(2010, 7, 1), std::nullopt, 0));
    EXPECT_EQ(data.ddayArray()[0].imageFilename, "");
    EXPECT_FALSE(exists(name));
    // A picture for an entry that had none gets a new name.
    ASSERT_TRUE(data.replaceDDay("Trip", at(2010, 7, 1), std::string("third"), 0));
    const std::string again = data.ddayArray()[0].imageFilename;
    // The new name comes from the clock, now 09:31:05.
    EXPECT_EQ(again, "ddayimage2010-02-10093105");
    // Deleting the entry deletes its picture.
    ASSERT_TRUE(data.deleteItemAtIndexPath(0));
    EXPECT_FALSE(exists(again));
    // Only the list file is left in the folder.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"DDayData.db"});
}

TEST_F(DDayDataTest, NamesFromTheFileNeverLeaveTheFolder) {
    const std::filesystem::path outside = folder / "outside";
    std::filesystem::create_directory(outside);
    test::writeText(outside / "ddayimage1", "keep");
    test::writeText(folder / "notes", "keep");
    // A relative path out of the folder, a name without the picture prefix, an absolute path and a
    // prefixed name that climbs out: none yields a picture path.
    const std::string crafted[] = {"../outside/ddayimage1", "notes", outside.string() + "/ddayimage1",
                                   "ddayimage/../../notes"};
    PlistArray list;
    for (const std::string& name : crafted) {
        list.emplace_back(PlistDictionary{{"kKeyForDDayTitle", "x"},
                                          {"kKeyForDDayDate", at(2010, 1, 1)},
                                          {"kKeyForDDayImageFilename", name}});
    }
    ASSERT_TRUE(PropertyList::writeFile(data.getDataPath(), PlistValue(list)));
    ASSERT_EQ(data.readDataFromFile(), DDayData::LoadResult::Read);
    for (std::size_t i = 0; i < data.count(); ++i) {
        EXPECT_FALSE(data.imagePathAtIndex(i)) << crafted[i];
    }
    // Given a picture, such an entry gets a name of its own; without one, nothing is deleted.
    ASSERT_TRUE(data.replaceDDay("x", at(2010, 1, 1), std::string("png"), 0));
    EXPECT_TRUE(data.ddayArray()[0].imageFilename.starts_with("ddayimage2010"));
    ASSERT_TRUE(data.replaceDDay("x", at(2010, 1, 1), std::nullopt, 1));
    while (data.count() > 0) {
        data.deleteItemAtIndexPath(0);
    }
    // Files outside the folder and non-picture files survive every replace and delete.
    EXPECT_EQ(test::readText(outside / "ddayimage1"), "keep");
    EXPECT_EQ(test::readText(folder / "notes"), "keep");
}

TEST_F(DDayDataTest, AnUnreadableFileIsKeptAsideNeverReplacedByTheDefaultList) {
    const PlistDictionary good{{"kKeyForDDayTitle", "Good"}, {"kKeyForDDayDate", at(2010, 3, 3)}};
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> titles; // what stays readable
    } cases[] = {
        {"not a property list", "garbage", {}},
        {"a dictionary", *PropertyList::toXml(PlistValue(PlistDictionary{{"a", 1}})), {}},
        {"a title that is a number",
         *PropertyList::toXml(PlistValue(PlistArray{
             good, PlistDictionary{{"kKeyForDDayTitle", 5}, {"kKeyForDDayDate", at(2010, 1, 1)}}})),
         {"Good"}},
        {"a text for a date",
         *PropertyList::toXml(PlistValue(PlistArray{PlistDictionary{{"kKeyForDDayDate", "tomorrow"}}, good})),
         {"Good"}},
        {"an entry that is no dictionary", *PropertyList::toXml(PlistValue(PlistArray{"x", good})), {"Good"}},
    };
    // Each case gets its own folder, so one kept-aside copy cannot affect the next.
    for (const Case& c : cases) {
        TempFolder f;
        test::writeText(f / "DDayData.db", c.bytes);
        DDayData d(f.path(), [this] { return clock; });
        EXPECT_EQ(d.readDataFromFile(), DDayData::LoadResult::Damaged) << c.what;
        ASSERT_TRUE(d.keptAside()) << c.what;
        EXPECT_EQ(test::readText(*d.keptAside()), c.bytes) << c.what;
        std::vector<std::string> titles;
        // readContents still returns the entries it could read, so good ones survive next to bad
        // ones.
        for (const DDayEntry& entry : DDayData::readContents(d.getDataPath(), clock).entries) {
            titles.push_back(entry.title);
        }
        EXPECT_EQ(titles, c.titles) << c.what;
        // Read back whole the next time: nothing more to tell.
        EXPECT_EQ(d.readDataFromFile(), DDayData::LoadResult::Read) << c.what;
    }
}

TEST_F(DDayDataTest, AFileThatCannotBeMovedAsideIsNeverWritten) {
    const std::filesystem::path locked = folder / "locked";
    std::filesystem::create_directory(locked);
    test::writeText(locked / "DDayData.db", "garbage");
    // The folder stays readable but not writable, so the damaged file cannot be moved aside.
    std::filesystem::permissions(locked,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(locked.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    DDayData d(locked, [this] { return clock; });
    EXPECT_EQ(d.readDataFromFile(), DDayData::LoadResult::Damaged);
    EXPECT_FALSE(d.keptAside());
    // With no copy kept aside, data becomes read-only and the damaged file is never overwritten.
    EXPECT_TRUE(d.isReadOnly());
    // Inserting fails, and its picture is not left in the folder.
    EXPECT_FALSE(d.insertDDay("x", clock, std::string("png")));
    EXPECT_EQ(test::readText(locked / "DDayData.db"), "garbage");
    // No picture is left behind without a list naming it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);
}

} // namespace

// Picture reads accept only regular files inside the folder. A link to a file outside, a FIFO, a
// link to /dev/zero and a folder all give nothing, and none of them blocks the read.
TEST_F(DDayDataTest, PicturesAreReadOnlyAsRegularFilesInTheFolderWithoutWaiting) {
    namespace fs = std::filesystem;
    TempFolder outside;
    test::writeText(outside / "secret", "the user's secret");
    ASSERT_TRUE(data.readDataFromFile() == DDayData::LoadResult::Created);
    ASSERT_TRUE(data.insertDDay("own", clock, std::string("\x89PNG own")));
    const std::string own = data.ddayArray()[0].imageFilename;
    const std::string names[] = {"ddayimage-link", "ddayimage-fifo", "ddayimage-zero", "ddayimage-folder"};
    fs::create_symlink(outside / "secret", folder / names[0]);
    // A FIFO with no writer, where a plain open for reading would block.
    ASSERT_EQ(::mkfifo((folder / names[1]).c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / names[2]);
    fs::create_directory(folder / names[3]);
    // A list that names them, as one from elsewhere might.
    PlistArray array;
    // Four made-up names plus the entry's own picture, each entry titled with its picture name.
    for (const std::string& name : {names[0], names[1], names[2], names[3], own}) {
        PlistDictionary dictionary;
        dictionary.set(std::string(DDayData::kKeyForDDayTitle), name);
        dictionary.set(std::string(DDayData::kKeyForDDayDate), clock);
        dictionary.set(std::string(DDayData::kKeyForDDayImageFilename), name);
        array.emplace_back(std::move(dictionary));
    }
    ASSERT_TRUE(PropertyList::writeFile(data.getDataPath(), PlistValue(std::move(array))));
    ASSERT_EQ(data.readDataFromFile(), DDayData::LoadResult::Read);

    ASSERT_EQ(data.count(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(data.pictureAtIndex(i), std::nullopt) << data.ddayArray()[i].imageFilename;
    }
    EXPECT_EQ(data.pictureAtIndex(4), std::optional<std::string>("\x89PNG own"));
    // readPictureFile refuses a name that climbs out of the folder.
    EXPECT_EQ(DDayData::readPictureFile(folder.path(), "../secret"), std::nullopt);
}

TEST_F(DDayDataTest, PicturesOfAnInterruptedSaveAreRemovedOnceTheListIsNewer) {
    namespace fs = std::filesystem;
    ASSERT_EQ(data.readDataFromFile(), DDayData::LoadResult::Created);
    ASSERT_TRUE(data.insertDDay("kept", clock, std::string("\x89PNG kept")));
    const std::string kept = data.ddayArray()[0].imageFilename;
    // One hour back, so these files are older than the list written by the insert above.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Left by a save that stopped before the list was written, and files that are not pictures.
    for (const char* name : {"ddayimage2009-01-01000000", "ddayimageX", "notes.txt", "ddayimag"}) {
        test::writeText(folder / name, "left");
        fs::last_write_time(folder / name, past);
    }
    // A link and a folder with the picture prefix, which must be left alone.
    fs::create_symlink(folder / "notes.txt", folder / "ddayimage-link");
    fs::create_directory(folder / "ddayimage-folder");
    fs::last_write_time(folder / "ddayimage-folder", past);
    // Newer than the list: perhaps a save in progress.
    test::writeText(folder / "ddayimage2099-01-01000000", "new");
    fs::last_write_time(folder / "ddayimage2099-01-01000000",
                        fs::file_time_type::clock::now() + std::chrono::hours(1));

    DDayData again{folder.path(), [this] { return clock; }};
    EXPECT_EQ(again.readDataFromFile(), DDayData::LoadResult::Read);
    // Old regular files with the ddayimage prefix that the list does not name are removed:
    // ddayimage2009-01-01000000 and ddayimageX go. The short "ddayimag", the link, the folder, the
    // newer file and notes.txt stay.
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"DDayData.db", "ddayimag", "ddayimage-folder", "ddayimage-link", kept,
                                        "ddayimage2099-01-01000000", "notes.txt"}));
}

TEST_F(DDayDataTest, PicturesADamagedListMentionsStay) {
    namespace fs = std::filesystem;
    // An hour old, so it would count as a leftover if the list were read whole.
    test::writeText(folder / "ddayimage2009-01-01000000", "named by the damaged list");
    fs::last_write_time(folder / "ddayimage2009-01-01000000",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    // A list cut off mid-entry is damaged, yet it still names the picture.
    test::writeText(
        data.getDataPath(),
        "<plist><array><dict><key>kKeyForDDayImageFilename</key><string>ddayimage2009-01-01000000");
    EXPECT_EQ(data.readDataFromFile(), DDayData::LoadResult::Damaged);
    // A damaged read removes no pictures.
    EXPECT_TRUE(exists("ddayimage2009-01-01000000"));
    // Read whole the next time: the copy kept aside still mentions it.
    EXPECT_EQ(data.readDataFromFile(), DDayData::LoadResult::Read);
    // The damaged copy is kept beside the list as DDayData.db.damaged.
    EXPECT_TRUE(exists("DDayData.db.damaged"));
    EXPECT_TRUE(exists("ddayimage2009-01-01000000"));
}
