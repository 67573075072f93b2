/*
 * Tests StringTable lookups against throwaway locale folders whose .mo catalogues are compiled by
 * msgfmt during each test. The fixture points StringTable at a fresh temporary folder before each
 * test and clears that setting afterwards, and a test that rewrites a catalogue calls
 * StringTable::reload before looking anything up again. Lookups follow the current
 * ScopedDeviceContext: the full locale's language folder, then the bare language, then English,
 * and the key itself when no catalogue has a usable entry. MessageCatalogue::fromBytes is also
 * driven directly with truncated and patched bytes, to check that damaged catalogues are refused
 * rather than read.
 */
#include "Common/Text/StringTable.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace vantro;
namespace fs = std::filesystem;

namespace {

// Sizes the string from fs::file_size before reading, so the whole file comes back in one read,
// including any zero bytes inside the catalogue.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Creates the parent folders first, so a path under a language folder that does not exist yet can
// still be written.
void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh locale directory with catalogues compiled by msgfmt, as the build does.
class StringTableTest : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of a std::string
    // rather than a literal; on failure the test stops before any catalogue is written.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vantro-strings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        StringTable::setLocaleDirectory(m_dir);
    }
    void TearDown() override {
        // Clears the folder setting so a later test does not look in a folder that is about to be
        // deleted.
        StringTable::setLocaleDirectory({});
        fs::remove_all(m_dir);
    }

    // Compiles `entries` (the body of a .po file) into <dir>/<lang>/LC_MESSAGES/<table>.mo.
    fs::path compile(const std::string& lang, const std::string& table, const std::string& entries,
                     const std::string& options = {}) {
        const fs::path po = m_dir / (lang + "-" + table + ".po");
        // The empty msgid's entry is the catalogue header; declaring UTF-8 there lets msgfmt
        // accept non-ASCII texts such as "Währung".
        writeBytes(po, "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + entries);
        const fs::path mo = m_dir / lang / "LC_MESSAGES" / (table + ".mo");
        fs::create_directories(mo.parent_path());
        // Both paths are put in single quotes for the shell; extra msgfmt flags, such as an
        // endianness, go in through options.
        const std::string command = "msgfmt " + options + " -o '" + mo.string() + "' '" + po.string() + "'";
        // EXPECT rather than ASSERT: a failing msgfmt is reported, yet the path is still returned
        // to the caller.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return mo;
    }

    fs::path m_dir;
};

} // namespace

TEST_F(StringTableTest, MissingEntriesShowTheKey) {
    compile("en", "vantro", "msgid \"OK\"\nmsgstr \"Okay\"\n");
    const ScopedDeviceContext english(DeviceContext::forLocale("en_US"));
    EXPECT_EQ(StringTable::lookup("OK"), "Okay");
    EXPECT_EQ(StringTable::lookup("OK", "vantro"), "Okay");
    EXPECT_EQ(StringTable::lookup("Cancel"), "Cancel");     // no entry
    // A table with no .mo file gives the key, not an empty string.
    EXPECT_EQ(StringTable::lookup("OK", "holidays"), "OK"); // no catalogue
    // A table name that would climb out of the language folder into the real English catalogue
    // finds nothing, although that catalogue holds "OK".
    EXPECT_EQ(StringTable::lookup("OK", "../en/LC_MESSAGES/vantro"), "OK");
    // In a .mo file the empty key maps to the header text, so the lookup must not hand that header
    // back.
    EXPECT_EQ(StringTable::lookup(""), ""); // not the catalogue header
    EXPECT_EQ(StringTable::lookup("CANNOT REMOVE WARN"), "CANNOT REMOVE WARN");
}

TEST_F(StringTableTest, FollowsTheDeviceLanguageWithFallbacks) {
    compile("en", "vantro",
            "msgid \"Currency\"\nmsgstr \"Currency\"\n"
            "msgid \"Info\"\nmsgstr \"Information\"\n"
            "msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"file\"\nmsgstr[1] \"files\"\n");
    compile("de", "vantro",
            "msgid \"Currency\"\nmsgstr \"Währung\"\n"
            "msgid \"file\"\nmsgid_plural \"files\"\nmsgstr[0] \"Datei\"\nmsgstr[1] \"Dateien\"\n"
            "msgid \"Untranslated\"\nmsgstr \"\"\n");
    compile("de_AT", "vantro", "msgid \"Currency\"\nmsgstr \"Währung (AT)\"\n");
    compile("de", "holidays", "msgid \"Currency\"\nmsgstr \"Feiertagswährung\"\n");
    // msgfmt writes this one catalogue big-endian, so the reader has to work out the byte order
    // from the magic number instead of assuming the host's.
    compile("ko", "vantro", "msgid \"Currency\"\nmsgstr \"통화\"\n", "--endianness=big");

    struct Case {
        const char* locale;
        const char* table;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"de_DE", "", "Currency", "Währung"},
        {"de_DE", "holidays", "Currency", "Feiertagswährung"},
        {"de_DE", "", "Info", "Information"}, // only in English
        {"de_DE", "", "file", "Datei"},       // a plural entry, by its singular
        {"de_DE", "", "Untranslated", "Untranslated"},
        {"de_AT", "", "Currency", "Währung (AT)"},
        {"de_AT", "", "file", "Datei"},
        {"ko_KR", "", "Currency", "통화"}, // a big-endian catalogue
        {"en_US", "", "Currency", "Currency"},
        {"ja_JP", "", "Info", "Information"},
        {"en_US", "", "Currency", "Currency"}, // back again after other languages
        {"de_DE", "", "Currency", "Währung"},
    };
    // Cases repeat locales after switching away, so a language's catalogue must still be found
    // after other languages were loaded in between.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.key);
        const ScopedDeviceContext context(DeviceContext::forLocale(c.locale));
        EXPECT_EQ(StringTable::lookup(c.key, c.table), c.text);
    }
}

// One English word with two meanings: an entry made for a context wins in any language of the chain, and
// a key without one falls back to its plain entry.
TEST_F(StringTableTest, AnEntryForAContextComesFirst) {
    compile("de", "vantro",
            "msgid \"To\"\nmsgstr \"Bis\"\n"
            "msgctxt \"mail\"\nmsgid \"To\"\nmsgstr \"An\"\n"
            "msgid \"From\"\nmsgstr \"Von\"\n");
    // de_AT has only a plain "To", yet de's "To" for the "mail" context still wins over it in the
    // check below.
    compile("de_AT", "vantro", "msgid \"To\"\nmsgstr \"Bis (AT)\"\n");
    const ScopedDeviceContext austrian(DeviceContext::forLocale("de_AT"));
    EXPECT_EQ(StringTable::lookup("To", {}, "mail"), "An");
    EXPECT_EQ(StringTable::lookup("To"), "Bis (AT)");
    // No "From" exists for the "mail" context, so the plain German entry is used.
    EXPECT_EQ(StringTable::lookup("From", {}, "mail"), "Von");
    // A key found nowhere, with or without a context, gives the key itself and never the context.
    EXPECT_EQ(StringTable::lookup("Cancel", {}, "mail"), "Cancel");
}

TEST_F(StringTableTest, MalformedCataloguesGiveTheKey) {
    const fs::path good = compile("en", "vantro",
                                  "msgid \"Hello\"\nmsgstr \"Hello there\"\n"
                                  "msgid \"Bye\"\nmsgstr \"Goodbye\"\n");
    const std::string bytes = readBytes(good);
    // A .mo header is seven 32-bit words, 28 bytes, so the patches below at offsets up to 16 and
    // the table reads stay inside the file.
    ASSERT_GT(bytes.size(), 28U);
    ASSERT_TRUE(MessageCatalogue::fromBytes(bytes).has_value());

    // Every truncation, read under the sanitizers, must stay inside the bytes and never make up a text.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto catalogue = MessageCatalogue::fromBytes(std::string_view(bytes).substr(0, length));
        // A truncated catalogue may still be accepted; whatever it answers for "Hello" must be the
        // real text, never bytes from past the cut.
        if (catalogue && catalogue->find("Hello") != nullptr) {
            EXPECT_EQ(*catalogue->find("Hello"), "Hello there") << length;
        }
    }

    // Reads a little-endian 32-bit word; these offsets hold only while msgfmt wrote the catalogue
    // little-endian.
    const auto word = [&bytes](std::size_t offset) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
        }
        return value;
    };
    // Header words 3 and 4 give where the originals table and the translations table start; each
    // table entry is a length word followed by an offset word.
    const std::size_t originals = word(12);
    const std::size_t translations = word(16);

    // Returns a copy of the good bytes with one little-endian word overwritten, so each broken
    // case damages exactly one field.
    const auto patched = [&bytes](std::size_t offset, std::uint32_t value) {
        std::string b = bytes;
        for (std::size_t i = 0; i < 4; ++i) {
            b[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        return b;
    };
    const std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
    const struct {
        const char* fault;
        std::string bytes;
    } broken[] = {
        {"bad magic", patched(0, 0x12345678)},
        {"unknown major revision", patched(4, 0x00020000)},
        {"huge count", patched(8, 0xFFFFFFFF)},
        {"originals past the end", patched(12, size)},
        {"translations past the end", patched(16, 0xFFFFFFF0)},
        {"key length past the end", patched(originals + 8, 0xFFFFFFFF)},
        {"text offset past the end", patched(translations + 12, size + 100)},
        {"text offset wrapping around", patched(translations + 12, 0xFFFFFFFF)},
        {"empty", ""},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.fault);
        EXPECT_FALSE(MessageCatalogue::fromBytes(b.bytes).has_value());
        // The damaged bytes replace the real catalogue on disk, and reload makes StringTable read
        // the file again, so "Bye" must fall back to its key.
        writeBytes(good, b.bytes);
        StringTable::reload();
        const ScopedDeviceContext english(DeviceContext::forLocale("en_US"));
        EXPECT_EQ(StringTable::lookup("Bye"), "Bye");
    }

    // A folder where a catalogue should be.
    fs::remove(good);
    // A folder with the catalogue's name must be read as no catalogue, without failing the lookup.
    fs::create_directories(good);
    StringTable::reload();
    EXPECT_EQ(StringTable::lookup("Bye"), "Bye");
}

TEST_F(StringTableTest, LocaleDirectoryComesFromTheEnvironmentUnlessSet) {
    EXPECT_EQ(StringTable::localeDirectory(), m_dir);
    // The variable's value is saved before it is overwritten, so it can be put back at the end.
    const char* previous = std::getenv("VANTRO_LOCALE_DIR");
    const std::string saved = previous != nullptr ? previous : "";
    // Clearing the explicit folder is what lets the environment variable decide at all.
    StringTable::setLocaleDirectory({});
    ::setenv("VANTRO_LOCALE_DIR", m_dir.c_str(), 1);
    EXPECT_EQ(StringTable::localeDirectory(), m_dir);
    compile("en", "other", "msgid \"Price\"\nmsgstr \"Unit price\"\n");
    const ScopedDeviceContext english(DeviceContext::forLocale("en_US"));
    EXPECT_EQ(StringTable::lookup("Price", "other"), "Unit price");
    ::unsetenv("VANTRO_LOCALE_DIR");
    // With neither the explicit folder nor the variable set, the folder is "locale" under the
    // build folder given by VANTRO_BINARY_DIR.
    EXPECT_EQ(StringTable::localeDirectory(), fs::path(VANTRO_BINARY_DIR) / "locale");
    if (previous != nullptr) {
        ::setenv("VANTRO_LOCALE_DIR", saved.c_str(), 1);
    }
}

// The English catalogues built with the application hold the texts of the symbolic keys, in the tables
// the screens look them up in; other languages fall back to them.
TEST(StringTable, ShippedEnglishTablesHoldTheSymbolicKeys) {
    // Uses the catalogues the build writes under VANTRO_BINARY_DIR rather than a temporary folder.
    StringTable::setLocaleDirectory(fs::path(VANTRO_BINARY_DIR) / "locale");
    const struct {
        const char* table;
        const char* key;
    } symbolic[] = {
        {"", "CANNOT REMOVE WARN"},
        {"", "mailto:tellafriend"},
        {"common", "NetworkNotAvailable"},
        {"common", "NoNetworkBackup"},
        {"inclinometer", "Calibrate1Msg"},
        {"inclinometer", "Calibrate2Msg"},
        {"inclinometer", "CalibrateSurface1Msg"},
        {"inclinometer", "CalibrateSurface2Msg"},
        {"inclinometer", "Calibrate1Button"},
        {"inclinometer", "Calibrate2Button"},
        {"inclinometer", "CalibrationDone"},
    };
    // ko_KR is checked too: any key its own catalogue lacks must still get the English text
    // instead of the key.
    for (const char* locale : {"en_US", "ko_KR"}) {
        const ScopedDeviceContext context(DeviceContext::forLocale(locale));
        for (const auto& s : symbolic) {
            const std::string text = StringTable::lookup(s.key, s.table);
            EXPECT_FALSE(text.empty()) << s.key;
            // Not equal to the key is the test: a missing entry would show the symbolic key
            // itself.
            EXPECT_NE(text, s.key) << locale << " " << s.table << " " << s.key;
        }
    }
    // The expectation here is the key itself, so any English text for "Christmas Day" in the
    // shipped holidays table must equal its key.
    EXPECT_EQ(StringTable::lookup("Christmas Day", "holidays"), "Christmas Day");
    StringTable::setLocaleDirectory({});
}
