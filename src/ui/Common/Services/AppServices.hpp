// The services a screen reaches beyond itself: the preference store, the system settings, reachability,
// opening a web or mail address, short sounds and pictures. Each is the process's own by default; tests
// hand in their own (a store on a temporary file, a recording URL opener, a silent sound player).
//
//     AppServices::preferences().boolForKey("kDefaultUseShakeToAllClear");
//     AppServices::openLink(AppServices::makerWebSite());   // nothing when it is not configured
//     localized("Settings");                 // Common/NamedResources.hpp: the default string table
//     imageNamed("bg_num.png");              // null pixmap when there is no such picture
#pragma once

#include "Common/NamedResources.hpp"

#include <QString>
#include <QUrl>
#include <optional>

namespace vantro {
class PreferenceStore;
struct SystemSettings;
class Reachability;
} // namespace vantro

namespace vantro::ui {

// Opens a web or mail address in the system's browser or mail program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QUrl& url) = 0;
};

// Plays a short sound resource ("Erase" of type "caf"); silent where there is no audio output.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& name, const QString& type) = 0;
};

class AppServices {
public:
    static PreferenceStore& preferences();
    static const SystemSettings& settings();
    static Reachability& reachability();
    static UrlOpener& urlOpener();
    static SoundPlayer& soundPlayer();

    // Destinations named by settings of the system, checked (see Common/Settings/SettingLinks.hpp): none when
    // the setting is empty or not safe to open (not https, a second address ...). Such a destination counts
    // as not configured: the controls that lead there are shown disabled.
    static std::optional<QUrl> storeLink();
    static std::optional<QUrl> makerWebSite();
    static std::optional<QString> supportAddress();
    // The one place that opens links: a web or mail address in the system's browser or mail program;
    // false, and nothing opened, for none or an invalid address.
    static bool openLink(const std::optional<QUrl>& link);

    // Replacements, not owned; null restores the process's own.
    static void setPreferences(PreferenceStore* store);
    static void setSettings(const SystemSettings* settings);
    static void setReachability(Reachability* reachability);
    static void setUrlOpener(UrlOpener* opener);
    static void setSoundPlayer(SoundPlayer* player);
};

} // namespace vantro::ui
