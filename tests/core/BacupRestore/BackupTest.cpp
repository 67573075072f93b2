// The backup's switches, identifier, payload, upload form and server addresses.
#include "BacupRestore/BackupPayload.hpp"
#include "BacupRestore/BackupServer.hpp"
#include "BacupRestore/BackupSwitches.hpp"
#include "BacupRestore/DeviceIdentifier.hpp"
#include "TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vantro {
namespace {

using test::TempFolder;

// Flattens a form into one comparable list: plain fields by name first, then each file as
// "name=fileName", so a test checks the form's whole shape and order at once.
std::vector<std::string> fieldNames(const HttpForm& form) {
    std::vector<std::string> names;
    for (const auto& field : form.fields) {
        names.push_back(field.name);
    }
    for (const auto& file : form.files) {
        names.push_back(file.name + "=" + file.fileName);
    }
    return names;
}

// Binary mode writes the text byte for byte, used for the damaged property list and the fake
// picture files.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Builds one Days Until entry with title, date and picture name; an empty picture name stands for
// an entry without a photo.
PlistDictionary dday(const std::string& title, const std::string& picture) {
    return PlistDictionary{{"kKeyForDDayTitle", title},
                           {"kKeyForDDayDate", Instant{287798400}},
                           {"kKeyForDDayImageFilename", picture}};
}

// Registered defaults read back equal to default-constructed switches, and the photo switch is
// only enabled while Days Until is on.
TEST(BackupSwitches, RegisteredOnAndThePhotosFollowDaysUntil) {
    TempFolder folder;
    PreferenceStore store(folder / "preferences.plist");
    registerBackupDefaults(store);
    BackupSwitches on = readBackupSwitches(store);
    EXPECT_EQ(on, BackupSwitches{});
    EXPECT_TRUE(on.photoEnabled());

    on.daysUntil = false;
    // switchOnOff returns the adjusted switches and stores them: turning Days Until off also
    // forces the photo switch off.
    on = switchOnOff(on, store);
    EXPECT_FALSE(on.photo);
    EXPECT_FALSE(on.photoEnabled());
    on.daysUntil = true;
    on = switchOnOff(on, store);
    EXPECT_TRUE(on.photoEnabled());
    EXPECT_FALSE(on.photo) << "turning Days Until on again leaves the photographs off";

    on.currencyList = false;
    on = switchOnOff(on, store);
    PreferenceStore reread(folder / "preferences.plist");
    // A fresh store on the same file shows the switches were persisted, in the order of the
    // BackupSwitches fields.
    EXPECT_EQ(readBackupSwitches(reread), (BackupSwitches{false, true, false, true, true}));
    EXPECT_EQ(reread.objectForKey(kDefaultBackupAndRestoreTransferPhoto), PlistValue(false));
}

TEST(DeviceIdentifier, MadeOnceRandomAndKept) {
    TempFolder folder;
    PreferenceStore store(folder / "preferences.plist");
    const std::string id = deviceIdentifier(store);
    // A random identifier in UUID text form; index 14 holds the version digit, which is 4 for
    // random UUIDs.
    EXPECT_TRUE(isUUIDText(id)) << id;
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(deviceIdentifier(store), id);
    // Kept in the store's file: a second store opened on the same path returns the same
    // identifier.
    EXPECT_EQ(deviceIdentifier(*std::make_unique<PreferenceStore>(folder / "preferences.plist")), id);
    EXPECT_NE(makeRandomUUID(), makeRandomUUID());

    // A stored value that is not UUID text, such as a path, is replaced by a fresh identifier
    // rather than used.
    store.setString(kBackupDeviceIdentifier, "../../etc");
    const std::string fresh = deviceIdentifier(store);
    EXPECT_TRUE(isUUIDText(fresh));
    EXPECT_NE(fresh, id);
    // Rejected in turn: empty, one digit short, a wrong separator, and a non-hex digit.
    for (const char* text :
         {"", "3F2504E0-4F89-41D3-9A0C-0305E82C330", "3F2504E0x4F89-41D3-9A0C-0305E82C3301",
          "3F2504E0-4F89-41D3-9A0C-0305E82C330G"}) {
        EXPECT_FALSE(isUUIDText(text)) << text;
    }
}

// The data folder holds one readable file for the currency and Days Until switches each, a
// truncated holidays file, a file whose root is an array, and two of the three pictures the Days
// Until entries name.
class BackupPayloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            PropertyList::writeFile(folder / "currencyCodesData.db", PlistArray{PlistArray{"USD", "1"}}));
        ASSERT_TRUE(PropertyList::writeFile(folder / "DDayData.db",
                                            PlistArray{dday("a", "ddayimage2024-01-01010101"), dday("b", ""),
                                                       dday("c", "ddayimage2024-01-03010101")}));
        writeText(folder / "holidayNations.db", "<plist><array><string>KR");              // damaged
        ASSERT_TRUE(PropertyList::writeFile(folder / "myGirlsDayData.db", PlistArray{})); // wrong root
        writeText(folder / "ddayimage2024-01-01010101", "png a");
        writeText(folder / "ddayimage2024-01-03010101", "png c");
    }
    TempFolder folder;
    const Instant moment{787654321};
};

// The payload holds only the switched-on files that read as property lists, unchanged, plus the
// date and the app name; the damaged and wrong-root files are left out, not repaired.
TEST_F(BackupPayloadTest, CarriesTheReadableSwitchedOnFilesAsTheyAre) {
    const auto damaged = test::readText(folder / "holidayNations.db");
    const BackupPayload payload = makeBackupPayload(BackupSwitches{}, folder.path(), moment);
    EXPECT_EQ(payload.dictionary.keys(),
              (std::vector<std::string>{"kBackupDataKeyCurrencyList", "kBackupDataKeyDaysUntilList",
                                        "kZentrixBackupDate", "kBackupDataKeyApplicationName"}));
    EXPECT_EQ(*payload.dictionary.get(kBackupDataKeyCurrencyList),
              *PropertyList::readFile(folder / "currencyCodesData.db"));
    EXPECT_EQ(payload.dictionary.get(kZentrixBackupDate)->asDate(), moment);
    EXPECT_EQ(payload.dictionary.get(kBackupDataKeyApplicationName)->asString(), "Zentrix");
    ASSERT_TRUE(payload.daysUntilList);
    EXPECT_EQ(payload.daysUntilList->size(), 3U);
    EXPECT_EQ(test::readText(folder / "holidayNations.db"), damaged) << "a data file is never written";

    const auto file = folder / "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    // The written payload reads back as the same dictionary, and backupDateOf finds the date in
    // its text.
    ASSERT_TRUE(writeBackupPayload(file, payload));
    EXPECT_EQ(PropertyList::readFile(file), PlistValue(payload.dictionary));
    EXPECT_EQ(backupDateOf(*test::readText(file)), moment);
}

// With every switch off only the date and the name remain, and there is no Days Until list for
// pictures.
TEST_F(BackupPayloadTest, EverySwitchOffLeavesTheDateAndTheName) {
    const BackupPayload payload =
        makeBackupPayload(BackupSwitches{false, false, false, false, false}, folder.path(), moment);
    EXPECT_EQ(payload.dictionary.keys(),
              (std::vector<std::string>{"kZentrixBackupDate", "kBackupDataKeyApplicationName"}));
    EXPECT_FALSE(payload.daysUntilList);
}

// The uuid field comes first, photos[0] is the payload file named by the identifier, and picture i
// goes as photos[i+1]: entry "b" has no picture, so photos[2] is missing.
TEST_F(BackupPayloadTest, FormNamesFollowTheListWithGaps) {
    const std::string id = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    const BackupPayload payload = makeBackupPayload(BackupSwitches{}, folder.path(), moment);
    const HttpForm form = backupUploadForm(id, folder.path(), payload, true);
    EXPECT_EQ(fieldNames(form),
              (std::vector<std::string>{"uuid", "photos[0]=" + id, "photos[1]=ddayimage2024-01-01010101",
                                        "photos[3]=ddayimage2024-01-03010101"}));
    EXPECT_EQ(form.fields[0].value, id);
    EXPECT_EQ(form.files[0].path, folder / id);
    // With the photo flag false, only the uuid and the payload file are sent.
    EXPECT_EQ(fieldNames(backupUploadForm(id, folder.path(), payload, false)),
              (std::vector<std::string>{"uuid", "photos[0]=" + id}));
}

// Of ten entries only the last, index 9, goes as photos[10]; missing files, paths with separators,
// absolute paths, other names, "..", a link leading out of the folder, a FIFO, a non-string name
// and a non-dictionary entry are all skipped.
TEST_F(BackupPayloadTest, OnlyPlainPictureNamesInsideTheFolderGo) {
    writeText(folder / "secret", "x");
    TempFolder outside;
    writeText(outside / "private", "a file from elsewhere");
    std::filesystem::create_symlink(outside / "private", folder / "ddayimage-link");
    ASSERT_EQ(::mkfifo((folder / "ddayimage-fifo").c_str(), 0600), 0);
    BackupPayload payload;
    payload.daysUntilList = PlistArray{dday("missing", "ddayimage2030-01-01000000"),
                                       dday("up", "ddayimage/../../secret"),
                                       dday("absolute", (folder / "secret").string()),
                                       dday("other name", "secret"),
                                       dday("dots", "ddayimage.."),
                                       dday("link", "ddayimage-link"),
                                       dday("fifo", "ddayimage-fifo"),
                                       PlistDictionary{{"kKeyForDDayImageFilename", 12}},
                                       PlistValue("not an entry"),
                                       dday("fine", "ddayimage2024-01-03010101")};
    EXPECT_EQ(fieldNames(backupUploadForm("id", folder.path(), payload, true)),
              (std::vector<std::string>{"uuid", "photos[0]=id", "photos[10]=ddayimage2024-01-03010101"}));
}

TEST_F(BackupPayloadTest, ThePayloadIsPrivateNeverWrittenThroughALinkAndRemoved) {
    namespace fs = std::filesystem;
    const BackupPayload payload = makeBackupPayload(BackupSwitches{}, folder.path(), moment);
    const fs::path file = folder / "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    // A permissive umask is set so the 0600 result shows the payload's mode is set explicitly, not
    // inherited from the umask.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(writeBackupPayload(file, payload));
    ::umask(mask);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    removeBackupPayload(file);
    // symlink_status is used so that a dangling link left at the path would also count as
    // existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));

    TempFolder outside;
    writeText(outside / "target", "not the payload");
    fs::create_symlink(outside / "target", file);
    // A link at the payload's path is replaced by a regular file; its target keeps its contents.
    ASSERT_TRUE(writeBackupPayload(file, payload));
    EXPECT_EQ(test::readText(outside / "target"), "not the payload");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(PropertyList::readFile(file), PlistValue(payload.dictionary));

    fs::remove(file);
    fs::create_directory(file);
    // A folder at the path makes the write fail, and removal leaves anything that is not a regular
    // file alone.
    EXPECT_FALSE(writeBackupPayload(file, payload));
    removeBackupPayload(file); // not a file: left alone
    EXPECT_TRUE(fs::is_directory(file));
}

TEST(BackupServer, Addresses) {
    const std::string id = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    // Each case pairs a server base and an identifier with the expected last-backup and upload
    // addresses; nullopt means no address can be made.
    struct Case {
        std::string base, identifier;
        std::optional<std::string> last, upload;
    } cases[] = {
        {"https://b.example.org", id, "https://b.example.org/zentrixbackup/3/" + id + "/" + id,
         "https://b.example.org/upload_data.php"},
        {"https://b.example.org/app/", "a/../b c",
         "https://b.example.org/app/zentrixbackup/a/a%2F..%2Fb%20c/a%2F..%2Fb%20c",
         "https://b.example.org/app/upload_data.php"},
        {"https://b.example.org", "é", "https://b.example.org/zentrixbackup/%C3/%C3%A9/%C3%A9",
         "https://b.example.org/upload_data.php"},
        // Without a scheme, like every server setting: https.
        {"b.example.org/", id, "https://b.example.org/zentrixbackup/3/" + id + "/" + id,
         "https://b.example.org/upload_data.php"},
        {"", id, std::nullopt, std::nullopt},
        {"https://b.example.org", "", std::nullopt, "https://b.example.org/upload_data.php"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lastBackupURL(c.base, c.identifier), c.last) << c.base << " " << c.identifier;
        EXPECT_EQ(backupUploadURL(c.base), c.upload) << c.base;
    }
}

// backupDateOf accepts only a dictionary whose date key holds a date value; a date as a string, an
// array root, HTML or an empty body give no date.
TEST(BackupServer, DateOfTheLastPayload) {
    const auto xml = [](const PlistValue& value) { return *PropertyList::toXml(value); };
    struct Case {
        std::string body;
        std::optional<Instant> date;
    } cases[] = {
        {xml(PlistDictionary{{"kZentrixBackupDate", Instant{700000000}},
                             {"kBackupDataKeyApplicationName", "Zentrix"}}),
         Instant{700000000}},
        {xml(PlistDictionary{{"kBackupDataKeyApplicationName", "Zentrix"}}), std::nullopt},
        {xml(PlistDictionary{{"kZentrixBackupDate", "2024-01-01T00:00:00Z"}}), std::nullopt},
        {xml(PlistArray{Instant{700000000}}), std::nullopt},
        {"<html>not found</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backupDateOf(c.body), c.date) << c.body;
    }
    // A date from outside that cannot be read is no date: never the epoch or a day shifted into range.
    const auto body = [](const std::string& date) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>kZentrixBackupDate</key>" +
               date + "</dict></plist>";
    };
    // A well-formed date in the server's XML converts exactly; the cases after it are an
    // unparsable word, empty dates, five-digit years, 30 February and year zero.
    EXPECT_EQ(backupDateOf(body("<date>2024-03-01T12:00:00Z</date>")), Instant{730987200});
    for (const char* bad : {"<date>yesterday</date>", "<date></date>", "<date/>",
                            "<date>99999-01-01T00:00:00Z</date>", "<date>-99999-01-01T00:00:00Z</date>",
                            "<date>2026-02-30T00:00:00Z</date>", "<date>0000-01-01T00:00:00Z</date>"}) {
        EXPECT_EQ(backupDateOf(body(bad)), std::nullopt) << bad;
    }
}

TEST(BackupServer, NothingAnsweringIsNoStatus) {
    HttpForm form;
    form.fields.push_back({"uuid", "x"});
    // Each failed upload gives no status at all: an empty base, plain http to a non-loopback host,
    // and a loopback port with nothing listening.
    EXPECT_FALSE(uploadBackup("", form));
    EXPECT_FALSE(uploadBackup("http://backup.example.org", form)) << "plain http only to loopback";
    EXPECT_FALSE(uploadBackup("http://127.0.0.1:9", form)) << "nothing listens on the discard port";
    EXPECT_FALSE(fetchLastBackupDate("http://127.0.0.1:9", "x"));
    // The tested 2xx statuses count as stored; the informational, redirect and error statuses
    // around them do not.
    for (long status : {200L, 201L, 299L}) {
        EXPECT_TRUE(isBackupStored(status));
    }
    for (long status : {100L, 199L, 300L, 404L, 500L}) {
        EXPECT_FALSE(isBackupStored(status));
    }
}

} // namespace
} // namespace vantro
