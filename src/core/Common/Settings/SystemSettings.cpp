/*
 * Loads the system settings from one table of plist key, environment variable and member, so the
 * file reader, the environment pass and `describe` walk the same entries in the same order. `load`
 * starts from the member defaults, applies each folder's settings.plist in turn, then applies
 * every variable the lookup returns. Later sources overwrite earlier ones entry by entry. The
 * password entry has no member pointer, and `assign` sends it into `SecretText`. `standard()`
 * loads once, at first use.
 */
#include "SystemSettings.hpp"

#include "Common/Files/PropertyList.hpp"
#include "Common/Files/UserFolders.hpp"
#include "Common/Text/MessageText.hpp"

#include <cstdlib>
#include <iostream>

namespace vantro {
namespace {

// The member pointer lets one loop assign and print every plain text setting; only the password
// entry has it null.
struct Field {
    const char* key;
    const char* variable;
    std::string SystemSettings::*text; // null for the password
};

// The table's order is also the line order of `describe()`.
constexpr Field kFields[] = {
    {"ratesServer", "VANTRO_RATES_SERVER", &SystemSettings::ratesServer},
    {"backupBaseURL", "VANTRO_BACKUP_BASE_URL", &SystemSettings::backupBaseURL},
    {"smtpRelay", "VANTRO_SMTP_RELAY", &SystemSettings::smtpRelay},
    {"senderAddressPattern", "VANTRO_SENDER_ADDRESS_PATTERN", &SystemSettings::senderAddressPattern},
    {"smtpPassword", "VANTRO_SMTP_PASSWORD", nullptr},
    {"smtpUser", "VANTRO_SMTP_USER", &SystemSettings::smtpUser},
    {"smtpCAFile", "VANTRO_SMTP_CA_FILE", &SystemSettings::smtpCAFile},
    {"storeLink", "VANTRO_STORE_LINK", &SystemSettings::storeLink},
    {"makerWebSite", "VANTRO_MAKER_WEB_SITE", &SystemSettings::makerWebSite},
    {"supportMail", "VANTRO_SUPPORT_MAIL", &SystemSettings::supportMail},
    {"probeHost", "VANTRO_PROBE_HOST", &SystemSettings::probeHost},
    {"adKey", "VANTRO_AD_KEY", &SystemSettings::adKey},
    {"makerNotice", "VANTRO_MAKER_NOTICE", &SystemSettings::makerNotice},
};

void assign(SystemSettings& settings, const Field& field, std::string value) {
    if (field.text != nullptr) {
        settings.*field.text = std::move(value);
    } else {
        settings.smtpPassword = SecretText(std::move(value));
    }
}

void readFile(SystemSettings& settings, const std::filesystem::path& file) {
    std::error_code ec;
    // An absent file is skipped without a message. When existence cannot be checked, the read is
    // still tried, and its failure is reported below.
    if (!std::filesystem::exists(file, ec) && !ec) {
        return;
    }
    const auto content = PropertyList::readFile(file);
    const PlistDictionary* dictionary = content ? content->asDictionary() : nullptr;
    if (dictionary == nullptr) {
        std::cerr << "SystemSettings: skipped " << escapedForMessage(file.native(), 512)
                  << ": not a readable property-list dictionary\n";
        return;
    }
    // Only keys listed in the table are read; other keys are ignored without a message. A value
    // that is not a string is reported, and the earlier value stays.
    for (const Field& field : kFields) {
        const PlistValue* value = dictionary->get(field.key);
        if (value == nullptr) {
            continue;
        }
        if (auto text = value->asString()) {
            assign(settings, field, std::move(*text));
        } else {
            std::cerr << "SystemSettings: " << escapedForMessage(file.native(), 512) << ": " << field.key
                      << " is not a string; ignored\n";
        }
    }
}

} // namespace

std::vector<std::filesystem::path> SystemSettings::defaultFolders() {
    return {"/etc/vantro-lite", configHome() / "vantro-lite"};
}

SystemSettings::Environment SystemSettings::processEnvironment() {
    // A variable that is set but empty yields "" rather than none, so it still overrides the
    // files.
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
}

SystemSettings SystemSettings::load(const std::vector<std::filesystem::path>& folders,
                                    const Environment& environment) {
    SystemSettings settings;
    for (const auto& folder : folders) {
        readFile(settings, folder / "settings.plist");
    }
    for (const Field& field : kFields) {
        // An empty lookup function skips the environment pass, leaving the file values alone.
        if (auto value = environment ? environment(field.variable) : std::nullopt) {
            assign(settings, field, std::move(*value));
        }
    }
    return settings;
}

SystemSettings SystemSettings::load() {
    return load(defaultFolders(), processEnvironment());
}

const SystemSettings& SystemSettings::standard() {
    // Loaded once per process; later changes to the files or the environment are not seen through
    // this reference.
    static const SystemSettings settings = load();
    return settings;
}

std::string SystemSettings::describe() const {
    std::string out;
    for (const Field& field : kFields) {
        out += field.key;
        out += " = ";
        if (field.text != nullptr) {
            out += this->*field.text;
        } else {
            // An empty password shows "(not set)"; any other value shows only "(set, hidden)".
            out += smtpPassword.empty() ? "(not set)" : "(set, hidden)";
        }
        out += '\n';
    }
    return out;
}

} // namespace vantro
