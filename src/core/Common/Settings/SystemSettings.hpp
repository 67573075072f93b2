// Settings of the system: server addresses, the mail relay and its login, links and keys, fixed per
// installation rather than chosen by the user.
//
// Each setting is read from settings.plist in /etc/vantro-lite/, then in $XDG_CONFIG_HOME/vantro-lite/
// (a later file overrides the keys it has), then from the environment variable VANTRO_<NAME> (highest;
// a variable that is set overrides even when empty). Nothing has a built-in value that points at a host.
// A settings file that is not a readable property-list dictionary is skipped with one line on stderr.
// Settings are never written back, and the SMTP password never appears in `describe()`.
//
//     const SystemSettings& settings = SystemSettings::standard();
//     settings.ratesServer;                 // "" when not configured
//     settings.smtpPassword.reveal();       // only where the relay needs it
//
//     <dict><key>ratesServer</key><string>rates.example.org</string></dict>   (settings.plist)
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantro {

// A text that does not print: it has no stream output, and `describe` masks it.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string value) : m_value(std::move(value)) {}
    const std::string& reveal() const { return m_value; }
    bool empty() const { return m_value.empty(); }
    friend bool operator==(const SecretText&, const SecretText&) = default;

private:
    std::string m_value;
};

struct SystemSettings {
    std::string ratesServer;                 // ratesServer, VANTRO_RATES_SERVER
    std::string backupBaseURL;               // backupBaseURL, VANTRO_BACKUP_BASE_URL
    std::string smtpRelay;                   // smtpRelay (host:port), VANTRO_SMTP_RELAY
    std::string senderAddressPattern;        // senderAddressPattern, VANTRO_SENDER_ADDRESS_PATTERN
    SecretText smtpPassword;                 // smtpPassword, VANTRO_SMTP_PASSWORD
    std::string smtpUser;                    // smtpUser, VANTRO_SMTP_USER
    std::string smtpCAFile;                  // smtpCAFile, VANTRO_SMTP_CA_FILE (an extra CA, PEM)
    std::string storeLink;                   // storeLink, VANTRO_STORE_LINK
    std::string makerWebSite;                // makerWebSite, VANTRO_MAKER_WEB_SITE
    std::string supportMail;                 // supportMail, VANTRO_SUPPORT_MAIL
    std::string probeHost;                   // probeHost, VANTRO_PROBE_HOST
    std::string adKey;                       // adKey, VANTRO_AD_KEY
    std::string makerNotice = "Vantro Lite"; // makerNotice, VANTRO_MAKER_NOTICE

    // Looks up an environment variable by name; none when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // /etc/vantro-lite, then $XDG_CONFIG_HOME/vantro-lite.
    static std::vector<std::filesystem::path> defaultFolders();
    static Environment processEnvironment();

    // Reads settings.plist in each folder in order, then the environment.
    static SystemSettings load(const std::vector<std::filesystem::path>& folders,
                               const Environment& environment);
    static SystemSettings load();
    // The process's settings, loaded at first use.
    static const SystemSettings& standard();

    // One "name = value" line per setting, the password masked; for diagnostics.
    std::string describe() const;

    friend bool operator==(const SystemSettings&, const SystemSettings&) = default;
};

} // namespace vantro
