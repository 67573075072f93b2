/*
 * Tests the guarded file readers. readRegularFile, openRegularFile and PropertyList::readFile must
 * read only regular files within a byte limit, follow symbolic links unless FileLinks::Refuse is
 * given, and return without waiting on a FIFO. expectNoWait runs each read on another thread with
 * a three-second bound, so a blocking open fails the test instead of hanging it. plistOfSize
 * builds valid files just over and just under kMaxDataFileBytes, and PreferenceStore and
 * SystemSettings are checked to treat a FIFO as unreadable as well.
 */
#include "Common/Files/RegularFile.hpp"

#include "Common/Files/PropertyList.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "TempFolder.hpp"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantro;
using test::TempFolder;
using test::writeText;

namespace fs = std::filesystem;

namespace {

// Runs a read that must not wait on `fifo`; if it does, a writer is opened and closed so that the
// read ends, and the test fails instead of hanging.
template <typename Read>
void expectNoWait(const fs::path& fifo, Read read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << fifo << " waited for a writer";
        // Opening the write end without blocking lets a reader stuck in open return, so the get
        // below can finish.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // Waits for the read to end and rethrows anything it threw, including when the time bound was
    // exceeded.
    done.get();
}

// A valid property list of exactly `bytes` bytes.
std::string plistOfSize(std::size_t bytes) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><string>";
    const std::string tail = "</string></plist>\n";
    // Requires bytes to be at least the size of head and tail together, since the fill length is
    // their difference.
    return head + std::string(bytes - head.size() - tail.size(), 'a') + tail;
}

} // namespace

TEST(RegularFile, OnlyRegularFilesWithinTheLimitAreRead) {
    TempFolder folder;
    const fs::path fifo = folder / "fifo.db";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero reached through a link is not a regular file, and reading it without a limit would
    // never end.
    fs::create_symlink("/dev/zero", folder / "zero.db");
    fs::create_directory(folder / "folder.db");
    writeText(folder / "large.db", plistOfSize(kMaxDataFileBytes + 1));
    writeText(folder / "fits.db", plistOfSize(kMaxDataFileBytes - 1));
    fs::create_symlink(folder / "fits.db", folder / "link.db");

    for (const char* name : {"fifo.db", "zero.db", "folder.db", "large.db", "missing.db"}) {
        expectNoWait(folder / name, [&] { EXPECT_FALSE(PropertyList::readFile(folder / name)) << name; });
    }
    EXPECT_TRUE(PropertyList::readFile(folder / "fits.db"));
    EXPECT_TRUE(PropertyList::readFile(folder / "link.db"));
    // link.db leads to a file of nearly kMaxDataFileBytes, so a 10-byte limit refuses it even
    // through the link.
    EXPECT_EQ(readRegularFile(folder / "link.db", 10), std::nullopt);
}

TEST(RegularFile, TheSharedReadersTreatAFifoAsUnreadable) {
    TempFolder folder;
    const fs::path fifo = folder / "preferences.plist";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    expectNoWait(fifo, [&] {
        // stderr is captured and dropped around the failed read, keeping the test output quiet.
        testing::internal::CaptureStderr();
        PreferenceStore store(fifo);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.fileWasUnreadable());
    });

    fs::create_directory(folder / "settings");
    ASSERT_EQ(::mkfifo((folder / "settings" / "settings.plist").c_str(), 0600), 0);
    expectNoWait(folder / "settings" / "settings.plist", [&] {
        testing::internal::CaptureStderr();
        const SystemSettings settings = SystemSettings::load({folder / "settings"}, {});
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(settings, SystemSettings{});
    });
}

TEST(RegularFile, RefusedLinksAreNotFollowed) {
    TempFolder folder;
    writeText(folder / "own", "own");
    fs::create_symlink(folder / "own", folder / "link");
    EXPECT_EQ(readRegularFile(folder / "link"), std::optional<std::string>("own"));
    EXPECT_EQ(readRegularFile(folder / "link", kMaxDataFileBytes, FileLinks::Refuse), std::nullopt);
    EXPECT_EQ(readRegularFile(folder / "own", kMaxDataFileBytes, FileLinks::Refuse),
              std::optional<std::string>("own"));
    EXPECT_FALSE(openRegularFile(folder / "link", 100, FileLinks::Refuse));
    const auto file = openRegularFile(folder / "own", 100, FileLinks::Refuse);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 3u);
    // A 3-byte file is refused under a 2-byte limit.
    EXPECT_FALSE(openRegularFile(folder / "own", 2));
}
