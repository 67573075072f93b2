/*
 * Resolves each application service to a replacement installed through a setter, or to the
 * process's own default when none is set. The URL and sound defaults are local objects created on
 * first use; the others come from their own shared accessors. Configured links are read from the
 * current settings on each call, so a replaced SystemSettings changes them at once.
 */
#include "AppServices.hpp"

#include "Common/Files/Resources.hpp"
#include "Common/Network/Reachability.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Settings/SettingLinks.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "SoundOutput.hpp"

#include <QDesktopServices>

namespace vantro::ui {

namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

class EffectSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& name, const QString& type) override {
        SoundOutput* output = soundOutput();
        // Without an audio output the request is dropped; a sound that Resources cannot find is
        // ignored too.
        if (output == nullptr) {
            return;
        }
        if (const auto path = Resources::soundPath(name.toStdString(), type.toStdString())) {
            output->play(QString::fromStdString(path->string()));
        }
    }
};

// Replacement pointers, not owned; null selects the default on the next call to the matching
// accessor.
PreferenceStore* g_preferences = nullptr;
const SystemSettings* g_settings = nullptr;
Reachability* g_reachability = nullptr;
UrlOpener* g_urlOpener = nullptr;
SoundPlayer* g_soundPlayer = nullptr;

} // namespace

PreferenceStore& AppServices::preferences() {
    return g_preferences ? *g_preferences : PreferenceStore::standard();
}

const SystemSettings& AppServices::settings() {
    return g_settings ? *g_settings : SystemSettings::standard();
}

Reachability& AppServices::reachability() {
    return g_reachability ? *g_reachability : Reachability::shared();
}

UrlOpener& AppServices::urlOpener() {
    static DesktopUrlOpener desktop;
    return g_urlOpener ? *g_urlOpener : desktop;
}

SoundPlayer& AppServices::soundPlayer() {
    static EffectSoundPlayer effects;
    return g_soundPlayer ? *g_soundPlayer : effects;
}

namespace {
// The setting's own check runs first. A link it accepts still yields none when Qt's strict parse
// finds it invalid.
std::optional<QUrl> checkedWebLink(const std::string& setting) {
    const std::optional<std::string> link = webLinkSetting(setting);
    if (!link) {
        return std::nullopt;
    }
    QUrl url(QString::fromStdString(*link), QUrl::StrictMode);
    return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
}
} // namespace

std::optional<QUrl> AppServices::storeLink() {
    return checkedWebLink(settings().storeLink);
}

std::optional<QUrl> AppServices::makerWebSite() {
    return checkedWebLink(settings().makerWebSite);
}

std::optional<QString> AppServices::supportAddress() {
    const std::optional<std::string> address = mailAddressSetting(settings().supportMail);
    // The support mail address is returned as plain text, not as a URL.
    return address ? std::optional<QString>(QString::fromStdString(*address)) : std::nullopt;
}

bool AppServices::openLink(const std::optional<QUrl>& link) {
    // The validity check covers links built by callers as well as those from the settings
    // accessors.
    if (!link || !link->isValid()) {
        return false;
    }
    // Opening goes through urlOpener(), so an installed replacement receives the link instead of
    // the desktop.
    urlOpener().openUrl(*link);
    return true;
}

void AppServices::setPreferences(PreferenceStore* store) {
    g_preferences = store;
}
void AppServices::setSettings(const SystemSettings* settings) {
    g_settings = settings;
}
void AppServices::setReachability(Reachability* reachability) {
    g_reachability = reachability;
}
void AppServices::setUrlOpener(UrlOpener* opener) {
    g_urlOpener = opener;
}
void AppServices::setSoundPlayer(SoundPlayer* player) {
    g_soundPlayer = player;
}

} // namespace vantro::ui
