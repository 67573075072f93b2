/*
 * Tests Resources lookups against a temporary folder set as the root. Images, sounds and data
 * files are found by name in their own subfolders. Missing names and names that would leave the
 * root find nothing. VANTRO_RESOURCES supplies the root when none is set, and property lists
 * prefer a copy in a folder for the device's language. The fixture builds the tree and sets the
 * root before each test, then clears the root and removes the tree afterwards.
 */
#include "Common/Files/Resources.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace vantro;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vantro-resources-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so the buffer then holds the new folder's path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        for (const char* file : {"images/bg_num.png", "images/num_..png", "sounds/Erase.wav",
                                 "data/HolidayIndexLetters.db", "secret.db"}) {
            fs::create_directories((m_root / file).parent_path());
            std::ofstream(m_root / file) << "x";
        }
        // A folder with an image's name, showing that only files are found.
        fs::create_directories(m_root / "images/folder.png");
        Resources::setRoot(m_root);
    }
    void TearDown() override {
        Resources::setRoot({});
        fs::remove_all(m_root);
    }

    fs::path m_root;
};

} // namespace

TEST_F(ResourcesTest, FindsFilesByNameAndType) {
    EXPECT_EQ(Resources::imagePath("bg_num.png"), m_root / "images/bg_num.png");
    EXPECT_EQ(Resources::imagePath("num_..png"), m_root / "images/num_..png"); // the "." key's picture
    // Asking for type caf finds the wav file, unlike caf2 below.
    EXPECT_EQ(Resources::soundPath("Erase", "caf"), m_root / "sounds/Erase.wav");
    EXPECT_EQ(Resources::soundPath("Erase", "wav"), m_root / "sounds/Erase.wav");
    EXPECT_EQ(Resources::propertyListResource("HolidayIndexLetters"), m_root / "data/HolidayIndexLetters.db");
    EXPECT_EQ(Resources::dataPath("HolidayIndexLetters", "db"), m_root / "data/HolidayIndexLetters.db");
}

TEST_F(ResourcesTest, MissingOrEscapingNamesFindNothing) {
    EXPECT_EQ(Resources::imagePath("num_7.png"), std::nullopt);
    EXPECT_EQ(Resources::imagePath("folder.png"), std::nullopt);
    EXPECT_EQ(Resources::soundPath("Erase", "caf2"), std::nullopt);
    EXPECT_EQ(Resources::propertyListResource("allCurrencyCodesData"), std::nullopt);
    // Empty, dot and parent names, absolute paths and backslashes are refused even when the target
    // exists, as ../secret.db does at the root.
    for (const char* name : {"", ".", "..", "../secret.db", "../images/bg_num.png", "/etc/passwd", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Resources::imagePath(name), std::nullopt);
        EXPECT_EQ(Resources::propertyListResource(name), std::nullopt);
        EXPECT_EQ(Resources::soundPath(name, "wav"), std::nullopt);
    }
    EXPECT_EQ(Resources::dataPath("secret", "../db"), std::nullopt);
    EXPECT_EQ(Resources::dataPath("..", ""), std::nullopt);
    // A NUL byte after a real name must not cut the name short and so find bg_num.png.
    EXPECT_EQ(Resources::imagePath(std::string_view("bg_num.png\0.txt", 15)), std::nullopt);
}

TEST_F(ResourcesTest, RootComesFromTheEnvironmentUnlessSet) {
    // The test changes the process environment, so the earlier value is saved and restored at the
    // end.
    const char* previous = std::getenv("VANTRO_RESOURCES");
    const std::string saved = previous != nullptr ? previous : "";
    Resources::setRoot({});
    ::setenv("VANTRO_RESOURCES", m_root.c_str(), 1);
    EXPECT_EQ(Resources::imagePath("bg_num.png"), m_root / "images/bg_num.png");
    ::unsetenv("VANTRO_RESOURCES");
    // With no root set and no variable, the root falls back to the resources folder in the source
    // tree.
    EXPECT_EQ(Resources::root(), fs::path(VANTRO_SOURCE_DIR) / "resources");
    if (previous != nullptr) {
        ::setenv("VANTRO_RESOURCES", saved.c_str(), 1);
    }
}

TEST_F(ResourcesTest, PropertyListsPreferTheDevicesLanguage) {
    for (const char* file : {"data/de/HolidayDisplayList.db", "data/ko_KR/HolidayDisplayList.db",
                             "data/HolidayDisplayList.db"}) {
        fs::create_directories((m_root / file).parent_path());
        std::ofstream(m_root / file) << "x";
    }
    // de_AT finds the de folder by language alone and ko_KR finds its exact folder. ko_KP has no
    // ko folder, so it gets the common copy.
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {{"de_AT", "data/de/HolidayDisplayList.db"},
                 {"ko_KR", "data/ko_KR/HolidayDisplayList.db"},
                 {"ko_KP", "data/HolidayDisplayList.db"},
                 {"en_US", "data/HolidayDisplayList.db"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ScopedDeviceContext device(DeviceContext::forLocale(c.locale));
        EXPECT_EQ(Resources::propertyListResource("HolidayDisplayList"), m_root / c.expected);
    }
    // A list with no copy for the language comes from the common folder.
    ScopedDeviceContext device(DeviceContext::forLocale("de_DE"));
    EXPECT_EQ(Resources::propertyListResource("HolidayIndexLetters"), m_root / "data/HolidayIndexLetters.db");
}
