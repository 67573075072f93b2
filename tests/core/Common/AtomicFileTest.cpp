#include "Common/Files/AtomicFile.hpp"

#include "TempFolder.hpp"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace vantro;
using test::readText;
using test::TempFolder;
using test::writeText;

namespace fs = std::filesystem;

namespace {

// Caps the size of files this process may write, as a full disk would; SIGXFSZ is ignored meanwhile so
// that the write fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndKeepsItsMode) {
    TempFolder folder;
    const fs::path file = folder / "DDayData.db";
    ASSERT_TRUE(writeFileAtomically(file, "first version, rather long"));
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(writeFileAtomically(file, "second"));
    EXPECT_EQ(readText(file), "second");
    struct stat info {};
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"DDayData.db"});

    // Through a symbolic link: the link stays, its target changes.
    ASSERT_TRUE(fs::create_directory(folder / "real"));
    writeText(folder / "real" / "data.db", "old");
    fs::create_symlink("real/data.db", folder / "link.db");
    ASSERT_TRUE(writeFileAtomically(folder / "link.db", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.db"));
    EXPECT_EQ(readText(folder / "real" / "data.db"), "new");
}

TEST(AtomicFile, GivenPermissionsAreTheFilesExactBits) {
    TempFolder folder;
    const fs::path fresh = folder / "fresh.db";
    const fs::path wide = folder / "wide.db";
    writeText(wide, "old");
    ::chmod(wide.c_str(), 0644);
    for (const fs::path& file : {fresh, wide}) {
        ASSERT_TRUE(writeFileAtomically(file, "private", fs::perms::owner_read | fs::perms::owner_write));
        struct stat info {};
        ::stat(file.c_str(), &info);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
        EXPECT_EQ(readText(file), "private");
    }
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    const fs::path file = folder / "currencyCodesData.db";
    writeText(file, "old contents");
    writeText(folder / "plain", "a file, not a folder");
    ASSERT_TRUE(fs::create_directory(folder / "taken.db"));
    const std::string big(64 * 1024, 'x');

    EXPECT_FALSE(writeFileAtomically(folder / "plain" / "x.db", "data"));   // parent is a file
    EXPECT_FALSE(writeFileAtomically(folder / "missing" / "x.db", "data")); // no such folder
    EXPECT_FALSE(writeFileAtomically(folder / "taken.db", "data"));         // a folder in the way
    EXPECT_FALSE(writeFileAtomically("/proc/vantro-atomic-test.db", "data"));
    EXPECT_FALSE(writeFileAtomically(folder.path() / "", "data"));
    {
        const FileSizeLimit fullDisk(4096);
        EXPECT_FALSE(writeFileAtomically(file, big));
    }
    EXPECT_EQ(readText(file), "old contents");
    EXPECT_TRUE(fs::is_directory(folder / "taken.db"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"currencyCodesData.db", "plain", "taken.db"}));

    EXPECT_TRUE(writeFileAtomically(file, big)); // and it works again once there is room
    EXPECT_EQ(readText(file), big);
}

TEST(AtomicFile, LeftoversOfInterruptedWritesGoAtTheNextWrite) {
    TempFolder folder;
    // What killed writers leave behind, in any process, for any file of the folder.
    const std::vector<std::string> leftovers = {
        ".holidayNations.db.k3x9a0zq.tmp", ".DDayData.db.00000000.tmp", ".unitConverterData.db.zzzzzzzz.tmp"};
    for (const std::string& name : leftovers) {
        writeText(folder / name, "half a property list");
    }
    // Names that are not ours stay, and so does a temporary file whose writer still holds it.
    const std::vector<std::string> others = {".holidayNations.db.k3x9a0z.tmp", ".x.ABCDEFGH.tmp", "notes.tmp",
                                             ".hidden", ".busy.db.abcdefgh.tmp"};
    for (const std::string& name : others) {
        writeText(folder / name, "keep");
    }
    const int busy = ::open((folder / ".busy.db.abcdefgh.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    ASSERT_TRUE(writeFileAtomically(folder / "holidayNations.db", "new"));
    ::close(busy);

    std::vector<std::string> expected = others;
    expected.push_back("holidayNations.db");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.entries(), expected);
}
