/*
 * Checks that file events reach the listener set with setFileNoticeListener. Writing a new file
 * tells nothing. keepAside reports the kept-aside file and where it went, and a save that cannot
 * be written reports its failure.
 */
#include "Common/Files/FileNotices.hpp"

#include "Common/Files/DamagedFile.hpp"
#include "Common/Files/PropertyList.hpp"
#include "TempFolder.hpp"

#include <gtest/gtest.h>
#include <vector>

using namespace vantro;
using test::TempFolder;
using test::writeText;

namespace fs = std::filesystem;

namespace {

// Installs a listener that collects every notice for its lifetime and removes it on destruction,
// so no later notice reaches the destroyed vector.
struct RecordedNotices {
    RecordedNotices() {
        setFileNoticeListener([this](const FileNotice& notice) { notices.push_back(notice); });
    }
    ~RecordedNotices() { setFileNoticeListener({}); }
    std::vector<FileNotice> notices;
};

} // namespace

TEST(FileNotices, KeepingAsideAndFailedSavesAreReported) {
    TempFolder folder;
    RecordedNotices recorded;
    const fs::path file = folder / "unitConverterData.db";

    // A plain successful write adds no notice.
    ASSERT_TRUE(PropertyList::writeFile(file, PlistArray{PlistValue("0")}));
    EXPECT_TRUE(recorded.notices.empty());

    // The returned path is where the file was moved; the notice carries both it and the original
    // path.
    const auto aside = keepAside(file);
    ASSERT_TRUE(aside);
    ASSERT_EQ(recorded.notices.size(), 1u);
    EXPECT_EQ(recorded.notices[0].kind, FileNotice::Kind::KeptAside);
    EXPECT_EQ(recorded.notices[0].file, file);
    EXPECT_EQ(recorded.notices[0].aside, *aside);
    // A second call finds no file, returns nothing and reports nothing.
    EXPECT_FALSE(keepAside(file)); // nothing there: nothing to tell
    EXPECT_EQ(recorded.notices.size(), 1u);

    writeText(folder / "plain", "a file where the folder should be");
    // The parent of this path is a regular file, so the write must fail and be reported as
    // SaveFailed.
    const fs::path unwritable = folder / "plain" / "holidayNations.db";
    EXPECT_FALSE(PropertyList::writeFile(unwritable, PlistArray{}));
    ASSERT_EQ(recorded.notices.size(), 2u);
    EXPECT_EQ(recorded.notices[1].kind, FileNotice::Kind::SaveFailed);
    EXPECT_EQ(recorded.notices[1].file, unwritable);
}
