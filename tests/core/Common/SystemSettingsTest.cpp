/*
 * Tests SystemSettings::load, which reads settings.plist from a list of folders in order and then
 * applies environment variables on top, so a later folder overrides an earlier one and a variable
 * overrides every file. The environment is passed in as a function, built here from a map, so each
 * test controls exactly which variables exist and none is read from the real process. Keys with no
 * known meaning, values that are not strings and missing folders are ignored, and a file that does
 * not parse is skipped with a short diagnostic on stderr. describe() prints each setting on one
 * line, showing only whether the SMTP password is set, never its value.
 */
#include "Common/Settings/SystemSettings.hpp"

#include "TempFolder.hpp"

#include <gtest/gtest.h>
#include <map>

using namespace vantro;
using test::TempFolder;
using test::writeText;

namespace fs = std::filesystem;

namespace {

// Returns nullopt only for names missing from the map, so a variable set to "" stays distinct from
// an unset one.
SystemSettings::Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        const auto it = variables.find(name);
        return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

// Wraps the given key/value XML in a plist dict and writes it to settings.plist, creating the
// folder first.
void writeSettings(const fs::path& folder, const std::string& entries) {
    fs::create_directories(folder);
    writeText(folder / "settings.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                  "</dict></plist>\n");
}

} // namespace

TEST(SystemSettings, LaterSourcesOverrideEarlierOnes) {
    TempFolder folder;
    writeSettings(folder / "etc", "<key>ratesServer</key><string>rates.etc.test</string>"
                                  "<key>probeHost</key><string>probe.etc.test</string>"
                                  "<key>supportMail</key><string>help@etc.test</string>"
                                  "<key>smtpPassword</key><string>etc-password</string>");
    writeSettings(folder / "user", "<key>ratesServer</key><string>rates.user.test</string>"
                                   "<key>smtpPassword</key><string>user-password</string>"
                                   "<key>unknownKey</key><string>ignored</string>");
    // Sources in order: etc, then user, then a folder that does not exist, which must be passed
    // over without error; the environment applies last.
    const auto settings = SystemSettings::load(
        {folder / "etc", folder / "user", folder / "absent"},
        environmentOf({{"VANTRO_PROBE_HOST", "probe.env.test"}, {"VANTRO_SUPPORT_MAIL", ""}}));
    EXPECT_EQ(settings.ratesServer, "rates.user.test");
    // probeHost comes from etc in the files, and the environment variable replaces it.
    EXPECT_EQ(settings.probeHost, "probe.env.test");
    EXPECT_EQ(settings.supportMail, ""); // a variable that is set wins even when empty
    EXPECT_EQ(settings.smtpPassword.reveal(), "user-password");
    // Set by no source at all, so it stays empty.
    EXPECT_EQ(settings.backupBaseURL, "");
}

TEST(SystemSettings, EveryNameReadsFromFileAndEnvironment) {
    struct Name {
        const char* key;
        const char* variable;
        std::string (*read)(const SystemSettings&);
    };
    // Each row joins a plist key, its environment variable and a reader for the matching field, so
    // every setting goes through the same two checks.
    const Name names[] = {
        {"ratesServer", "VANTRO_RATES_SERVER", [](const SystemSettings& s) { return s.ratesServer; }},
        {"backupBaseURL", "VANTRO_BACKUP_BASE_URL", [](const SystemSettings& s) { return s.backupBaseURL; }},
        {"smtpRelay", "VANTRO_SMTP_RELAY", [](const SystemSettings& s) { return s.smtpRelay; }},
        {"senderAddressPattern", "VANTRO_SENDER_ADDRESS_PATTERN",
         [](const SystemSettings& s) { return s.senderAddressPattern; }},
        {"smtpPassword", "VANTRO_SMTP_PASSWORD",
         [](const SystemSettings& s) { return s.smtpPassword.reveal(); }},
        {"smtpUser", "VANTRO_SMTP_USER", [](const SystemSettings& s) { return s.smtpUser; }},
        {"smtpCAFile", "VANTRO_SMTP_CA_FILE", [](const SystemSettings& s) { return s.smtpCAFile; }},
        {"storeLink", "VANTRO_STORE_LINK", [](const SystemSettings& s) { return s.storeLink; }},
        {"makerWebSite", "VANTRO_MAKER_WEB_SITE", [](const SystemSettings& s) { return s.makerWebSite; }},
        {"supportMail", "VANTRO_SUPPORT_MAIL", [](const SystemSettings& s) { return s.supportMail; }},
        {"probeHost", "VANTRO_PROBE_HOST", [](const SystemSettings& s) { return s.probeHost; }},
        {"adKey", "VANTRO_AD_KEY", [](const SystemSettings& s) { return s.adKey; }},
        {"makerNotice", "VANTRO_MAKER_NOTICE", [](const SystemSettings& s) { return s.makerNotice; }},
    };
    TempFolder folder;
    for (const Name& name : names) {
        // The file is rewritten each turn and holds only the current key, so no earlier key can
        // leak into this check.
        writeSettings(folder.path(), std::string("<key>") + name.key + "</key><string>from file</string>");
        EXPECT_EQ(name.read(SystemSettings::load({folder.path()}, environmentOf({}))), "from file")
            << name.key;
        EXPECT_EQ(
            name.read(SystemSettings::load({folder.path()}, environmentOf({{name.variable, "from env"}}))),
            "from env")
            << name.variable;
    }

    // Nothing points anywhere unless configured.
    const SystemSettings none = SystemSettings::load({}, environmentOf({}));
    for (const Name& name : names) {
        if (std::string(name.key) != "makerNotice") {
            EXPECT_EQ(name.read(none), "") << name.key;
        }
    }
    // makerNotice is the one setting with a built-in non-empty default.
    EXPECT_FALSE(none.makerNotice.empty());
}

TEST(SystemSettings, DescribeMasksThePassword) {
    const auto settings = SystemSettings::load({}, environmentOf({{"VANTRO_SMTP_PASSWORD", "hunter2-secret"},
                                                                  {"VANTRO_SMTP_RELAY", "relay.test:587"}}));
    const std::string text = settings.describe();
    // The password value must appear nowhere in the text, not even in part.
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_NE(text.find("smtpPassword = (set, hidden)\n"), std::string::npos);
    EXPECT_NE(text.find("smtpRelay = relay.test:587\n"), std::string::npos);
    // An unset password is reported as "(not set)", distinguishable from a set but hidden one.
    EXPECT_NE(SystemSettings::load({}, environmentOf({})).describe().find("smtpPassword = (not set)\n"),
              std::string::npos);
}

TEST(SystemSettings, AMalformedFileIsSkippedWithOneLine) {
    TempFolder folder;
    fs::create_directories(folder / "etc");
    // The etc file stops partway through a string, so it cannot parse and none of its values, the
    // password included, may be used.
    writeText(folder / "etc" / "settings.plist", "<plist><dict><key>smtpPassword</key><string>leaked-secret");
    writeSettings(folder / "user", "<key>ratesServer</key><string>rates.user.test</string>"
                                   "<key>probeHost</key><integer>8</integer>");
    // stderr is captured around load alone, so the counted lines are only its diagnostics.
    testing::internal::CaptureStderr();
    const auto settings = SystemSettings::load({folder / "etc", folder / "user"}, environmentOf({}));
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_EQ(settings.ratesServer, "rates.user.test");
    EXPECT_EQ(settings.probeHost, ""); // not a string: ignored
    EXPECT_TRUE(settings.smtpPassword.empty());
    // Exactly two lines in all; one of them names the malformed file's path, and none repeats the
    // secret that file held.
    EXPECT_EQ(std::count(diagnostics.begin(), diagnostics.end(), '\n'), 2) << diagnostics;
    EXPECT_NE(diagnostics.find((folder / "etc" / "settings.plist").string()), std::string::npos);
    EXPECT_EQ(diagnostics.find("leaked-secret"), std::string::npos);
}
