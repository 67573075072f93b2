/*
 * Checks how documentsDirectory chooses its folder and that documentPath keeps a name inside it.
 * The folder set with setDocumentsDirectory wins over VANTRO_DOCUMENTS, which wins over
 * XDG_DATA_HOME's vantro-lite/Documents. Whichever is chosen is created on the way. Tests change
 * environment variables through ScopedEnvironment and reset the option with an empty path before
 * they end.
 */
#include "Common/Files/Documents.hpp"

#include "TempFolder.hpp"

#include <gtest/gtest.h>

using namespace vantro;
using test::ScopedEnvironment;
using test::TempFolder;

namespace fs = std::filesystem;

TEST(Documents, FolderPrecedenceAndCreation) {
    TempFolder folder;
    const ScopedEnvironment data("XDG_DATA_HOME", (folder / "data").string());
    {
        // With the variable unset, the folder falls back to the data home and exists afterwards.
        const ScopedEnvironment none("VANTRO_DOCUMENTS", std::nullopt);
        EXPECT_EQ(documentsDirectory(), folder / "data" / "vantro-lite" / "Documents");
        EXPECT_TRUE(fs::is_directory(folder / "data" / "vantro-lite" / "Documents"));
    }
    const ScopedEnvironment environment("VANTRO_DOCUMENTS", (folder / "from-env").string());
    EXPECT_EQ(documentsDirectory(), folder / "from-env");
    EXPECT_TRUE(fs::is_directory(folder / "from-env"));

    setDocumentsDirectory(folder / "from-option" / "nested");
    EXPECT_EQ(documentsDirectory(), folder / "from-option" / "nested");
    EXPECT_TRUE(fs::is_directory(folder / "from-option" / "nested"));
    // An empty path clears the option, and the environment's folder applies again.
    setDocumentsDirectory({});
    EXPECT_EQ(documentsDirectory(), folder / "from-env");

    // The option's relative folder lies in the working directory, as any path given on a command line.
    const fs::path started = fs::current_path();
    fs::create_directories(folder / "cwd");
    fs::current_path(folder / "cwd");
    // The relative option is resolved against the working directory at the moment it is set: after
    // the directory is restored it still points into "cwd".
    setDocumentsDirectory("mine");
    fs::current_path(started);
    EXPECT_EQ(documentsDirectory(), folder / "cwd" / "mine");
    setDocumentsDirectory({});

    // A relative folder lies in the home folder, wherever the program was started.
    const ScopedEnvironment home("HOME", (folder / "home").string());
    // A relative variable is resolved against HOME, which is pointed into the temporary folder
    // here.
    const ScopedEnvironment relative("VANTRO_DOCUMENTS", "relative/docs");
    EXPECT_EQ(documentsDirectory(), folder / "home" / "relative" / "docs");
    EXPECT_TRUE(fs::is_directory(folder / "home" / "relative" / "docs"));
}

TEST(Documents, AFileNameNeverLeavesTheFolder) {
    TempFolder folder;
    setDocumentsDirectory(folder.path());
    EXPECT_EQ(documentPath("holidayNations.db"), folder / "holidayNations.db");
    EXPECT_EQ(documentPath("ddayimage3.png"), folder / "ddayimage3.png");
    EXPECT_EQ(documentPath("5F0C2A4E-6A3B-4C1D-9E2F-0123456789AB"),
              folder / "5F0C2A4E-6A3B-4C1D-9E2F-0123456789AB");
    // A name must be a single plain entry. Refused are empty, "." and "..", any separator, an
    // absolute path, any ".." inside it ("a..b" too) and an embedded NUL, built with length 3 so
    // the NUL survives.
    for (const std::string& bad :
         {std::string(""), std::string("."), std::string(".."), std::string("../x.db"), std::string("a/b.db"),
          std::string("/etc/passwd"), std::string("x/.."), std::string("a..b"), std::string("x\0y", 3)}) {
        EXPECT_EQ(documentPath(bad), std::nullopt) << bad;
    }
    // Clears the option so that later tests see the environment again.
    setDocumentsDirectory({});
}
