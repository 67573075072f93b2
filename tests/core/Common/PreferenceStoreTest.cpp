/*
 * Tests PreferenceStore, a plist file of typed preferences. Registered defaults live only in
 * memory as fallbacks. Set and remove take effect at once and reach the file only through
 * synchronize, which writes only when the file would change, and not over a file the store could
 * not read. A new store on the same file stands for a restart. Typed getters convert between
 * stored kinds, boolFromText reads text as a boolean, and defaultPath comes from XDG_CONFIG_HOME
 * or HOME.
 */
#include "Common/Settings/PreferenceStore.hpp"

#include "TempFolder.hpp"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace vantro;
using test::readText;
using test::ScopedEnvironment;
using test::TempFolder;
using test::writeText;

namespace fs = std::filesystem;

TEST(PreferenceStore, RegistrationNeverWritesAndAStoredValueWins) {
    TempFolder folder;
    // The config folder does not exist yet; the later synchronize creates it along with the file.
    const fs::path file = folder / "config" / "preferences.plist";
    {
        PreferenceStore store(file);
        store.registerDefault("HolidayShowLunarDate", "NO");
        store.registerDefault("HolidaySortWithDate", "YES");
        store.registerDefaults({{"kDefaultUseShakeToAllClear", "YES"}, {"kDefaultLastViewDateCalc", 0}});
        // Defaults alone give nothing to write, so synchronize succeeds without creating the file.
        EXPECT_TRUE(store.synchronize());
        EXPECT_FALSE(fs::exists(file));

        EXPECT_FALSE(store.boolForKey("HolidayShowLunarDate"));
        EXPECT_TRUE(store.boolForKey("HolidaySortWithDate"));
        store.setBool("HolidaySortWithDate", false); // seen at once, before any write
        store.setInteger("kDefaultLastViewDateCalc", 3);
        EXPECT_FALSE(store.boolForKey("HolidaySortWithDate"));
        EXPECT_TRUE(store.synchronize());
        EXPECT_TRUE(fs::exists(file));
    }
    // A restart: a new store on the same file, defaults registered again.
    PreferenceStore store(file);
    store.registerDefault("HolidaySortWithDate", "YES");
    store.registerDefault("kDefaultLastViewDateCalc", 0);
    // The stored NO beats the default registered again.
    EXPECT_FALSE(store.boolForKey("HolidaySortWithDate"));
    EXPECT_EQ(store.integerForKey("kDefaultLastViewDateCalc"), 3);
    EXPECT_FALSE(store.objectForKey("HolidayShowLunarDate")); // registration lives in memory only

    // Removing the stored value brings back the registered default.
    store.removeObjectForKey("HolidaySortWithDate");
    EXPECT_TRUE(store.boolForKey("HolidaySortWithDate"));
    ASSERT_TRUE(store.synchronize());
    // The removal reached the file: a fresh store without registrations finds no value.
    EXPECT_FALSE(PreferenceStore(file).objectForKey("HolidaySortWithDate"));
}

TEST(PreferenceStore, EveryTypeSurvivesARestart) {
    TempFolder folder;
    const fs::path file = folder / "preferences.plist";
    // An array of mixed kinds checks that nested values round-trip too.
    const PlistValue list = PlistArray{PlistValue("USD"), PlistValue(1.5)};
    {
        PreferenceStore store(file);
        store.setString("CurrencyConversionValue", "1,234.50 원");
        store.setInteger("kLCDefaultsLastView", -2);
        store.setDouble("kCalibrationOffsetKeyForBubble", -0.0123);
        store.setBool("kDefaultCurrencyUpdateRatesAuto", true);
        store.setDate("currencyConversionLastUpdate", Instant{265248000});
        store.setObject("list", list);
        ASSERT_TRUE(store.synchronize());
    }
    const PreferenceStore store(file);
    EXPECT_FALSE(store.fileWasUnreadable());
    EXPECT_EQ(store.stringForKey("CurrencyConversionValue"), "1,234.50 원");
    EXPECT_EQ(store.integerForKey("kLCDefaultsLastView"), -2);
    EXPECT_EQ(store.doubleForKey("kCalibrationOffsetKeyForBubble"), -0.0123);
    // floatForKey narrows the stored double, so it equals the float literal rather than the
    // double.
    EXPECT_EQ(store.floatForKey("kCalibrationOffsetKeyForBubble"), -0.0123f);
    EXPECT_TRUE(store.boolForKey("kDefaultCurrencyUpdateRatesAuto"));
    EXPECT_EQ(store.dateForKey("currencyConversionLastUpdate"), Instant{265248000});
    EXPECT_EQ(store.objectForKey("list"), list);
}

TEST(PreferenceStore, WritesOnlyWhatTheFileDoesNotHoldYet) {
    TempFolder folder;
    const fs::path file = folder / "preferences.plist";
    {
        PreferenceStore store(file);
        store.setString("kUIDefaultTipsAmount", "$12.00");
        ASSERT_TRUE(store.synchronize());
    }
    // The file is dated long ago before each case; a write makes a new one, dated now.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    PreferenceStore store(file);
    // The cases share one store and run in order, each starting from the state the previous one
    // left; the file holds $13.00 from the third case on.
    const struct {
        const char* what;
        std::function<void()> change;
        bool written;
    } cases[] = {
        {"the value read from the file", [&] { store.setString("kUIDefaultTipsAmount", "$12.00"); }, false},
        {"a value changed and changed back",
         [&] {
             store.setString("kUIDefaultTipsAmount", "$13.00");
             store.setString("kUIDefaultTipsAmount", "$12.00");
         },
         false},
        {"a new value", [&] { store.setString("kUIDefaultTipsAmount", "$13.00"); }, true},
        {"the value just written", [&] { store.setString("kUIDefaultTipsAmount", "$13.00"); }, false},
        {"the same value with the file gone",
         [&] {
             // The value is unchanged but the file no longer holds it, so it must be written: the
             // store judges by the file, not by whether the value changed.
             fs::remove(file);
             store.setString("kUIDefaultTipsAmount", "$13.00");
         },
         true},
        {"a key removed", [&] { store.removeObjectForKey("kUIDefaultTipsAmount"); }, true},
    };
    for (const auto& c : cases) {
        fs::last_write_time(file, longAgo);
        c.change();
        ASSERT_TRUE(store.synchronize()) << c.what;
        EXPECT_EQ(fs::last_write_time(file) != longAgo, c.written) << c.what;
    }
    // The last case's removal reached the file.
    EXPECT_FALSE(PreferenceStore(file).objectForKey("kUIDefaultTipsAmount"));
}

TEST(PreferenceStore, StringsReadAsBooleansAsThePlatformReadsThem) {
    struct Case {
        const char* text;
        bool expected;
    };
    // YES, yes, true, a single Y or T, and text with a leading nonzero integer after optional
    // spaces and sign read true. Zero, a fraction below one, empty text and other words read
    // false.
    for (const Case c : {Case{"YES", true},
                         {"NO", false},
                         {"yes", true},
                         {"no", false},
                         {"true", true},
                         {"false", false},
                         {"1", true},
                         {"0", false},
                         {"Y", true},
                         {"T", true},
                         {"  Yes", true},
                         {"-1", true},
                         {"+0009", true},
                         {"000", false},
                         {"0.5", false},
                         {"", false},
                         {"maybe", false},
                         {"7 days", true}}) {
        EXPECT_EQ(boolFromText(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(PreferenceStore, TypedReadsConvertBetweenKinds) {
    TempFolder folder;
    PreferenceStore store(folder / "p.plist");
    // One default of each kind lets every getter be tried on every kind without touching the file.
    store.registerDefaults({{"text", "12.75abc"},
                            {"negativeText", "  -7"},
                            {"word", "abc"},
                            {"hugeText", "99999999999999999999"},
                            {"tinyText", "1e-400"},
                            {"nanText", "nan"},
                            {"real", -2.9},
                            {"tenth", 0.1},
                            {"integer", 42},
                            {"yes", true},
                            {"date", Instant{100}},
                            {"zero", 0}});

    // integerForKey reads a leading integer from text after spaces and gives 0 for text without
    // one. It saturates at the int64 maximum, truncates reals toward zero, maps true to 1, and
    // gives 0 for a date or a missing key.
    EXPECT_EQ(store.integerForKey("text"), 12);
    EXPECT_EQ(store.integerForKey("negativeText"), -7);
    EXPECT_EQ(store.integerForKey("word"), 0);
    EXPECT_EQ(store.integerForKey("hugeText"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(store.integerForKey("real"), -2);
    EXPECT_EQ(store.integerForKey("yes"), 1);
    EXPECT_EQ(store.integerForKey("date"), 0);
    EXPECT_EQ(store.integerForKey("missing"), 0);

    // doubleForKey reads the leading number of text, so 12.75abc gives 12.75.
    EXPECT_EQ(store.doubleForKey("text"), 12.75);
    EXPECT_EQ(store.doubleForKey("negativeText"), -7);
    EXPECT_EQ(store.doubleForKey("word"), 0);
    EXPECT_EQ(store.doubleForKey("tinyText"), 0); // too small: zero, not infinity
    EXPECT_EQ(store.doubleForKey("nanText"), 0);  // not a number text
    EXPECT_EQ(store.doubleForKey("integer"), 42);
    EXPECT_EQ(store.doubleForKey("yes"), 1);
    EXPECT_EQ(store.doubleForKey("missing"), 0);

    // stringForKey prints numbers in their short form and true as 1, and gives empty text for a
    // date or a missing key.
    EXPECT_EQ(store.stringForKey("integer"), "42");
    EXPECT_EQ(store.stringForKey("tenth"), "0.1");
    EXPECT_EQ(store.stringForKey("yes"), "1");
    EXPECT_EQ(store.stringForKey("date"), "");
    EXPECT_EQ(store.stringForKey("missing"), "");

    // boolForKey is true for any nonzero number, -2.9 included, and false for a date.
    EXPECT_TRUE(store.boolForKey("real"));
    EXPECT_TRUE(store.boolForKey("integer"));
    EXPECT_FALSE(store.boolForKey("zero"));
    EXPECT_FALSE(store.boolForKey("date"));
    EXPECT_FALSE(store.boolForKey("missing"));

    EXPECT_EQ(store.dateForKey("date"), Instant{100});
    // Only a stored date reads as a date; text gives none.
    EXPECT_EQ(store.dateForKey("text"), std::nullopt);
}

TEST(PreferenceStore, AnUnreadableFileIsNeverReplaced) {
    TempFolder folder;
    const fs::path file = folder / "preferences.plist";
    // Contents the store must refuse: text that is no plist, plists whose root is not a
    // dictionary, an unclosed one and a short binary one. The explicit size 10 keeps the bytes
    // after the header.
    for (const std::string& content :
         {std::string("secret-value garbage"),
          std::string("<plist><array><string>a</string></array></plist>"),
          std::string("<plist><dict><key>secret-value</key><string>x</string>"),
          std::string("bplist00\x01\xff", 10), std::string("<plist><string>secret-value</string></plist>")}) {
        writeText(file, content);
        // stderr is captured to check that the store reports the file in one line without echoing
        // its contents, which carry the secret-value marker.
        testing::internal::CaptureStderr();
        PreferenceStore store(file);
        const std::string diagnostics = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.fileWasUnreadable()) << content;
        EXPECT_EQ(std::count(diagnostics.begin(), diagnostics.end(), '\n'), 1) << diagnostics;
        EXPECT_EQ(diagnostics.find("secret-value"), std::string::npos);

        store.registerDefault("HolidaySortWithDate", "YES");
        EXPECT_TRUE(store.boolForKey("HolidaySortWithDate")); // the store still works in memory
        store.setString("CurrencyCodeConvertFrom", "KRW");
        EXPECT_EQ(store.stringForKey("CurrencyCodeConvertFrom"), "KRW");
        // synchronize refuses to write and leaves the file as it was, while the store keeps
        // working in memory.
        EXPECT_FALSE(store.synchronize());
        EXPECT_EQ(readText(file), content);
    }

    // A missing file is simply empty; a failed write is reported.
    writeText(folder / "plain", "");
    PreferenceStore unwritable(folder / "plain" / "preferences.plist");
    EXPECT_FALSE(unwritable.fileWasUnreadable());
    unwritable.setBool("key", true);
    EXPECT_FALSE(unwritable.synchronize());
}

TEST(PreferenceStore, DefaultPathFollowsTheConfigFolder) {
    TempFolder folder;
    {
        // An absolute XDG_CONFIG_HOME is used directly, with the app folder under it.
        const ScopedEnvironment config("XDG_CONFIG_HOME", folder.path().string());
        EXPECT_EQ(PreferenceStore::defaultPath(), folder / "vantro-lite" / "preferences.plist");
    }
    const ScopedEnvironment home("HOME", folder.path().string());
    // An unset, empty or relative XDG_CONFIG_HOME falls back to .config under HOME.
    for (const std::optional<std::string>& config :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"relative/path"}}) {
        const ScopedEnvironment unset("XDG_CONFIG_HOME", config);
        EXPECT_EQ(PreferenceStore::defaultPath(),
                  folder.path() / ".config" / "vantro-lite" / "preferences.plist");
    }
}
