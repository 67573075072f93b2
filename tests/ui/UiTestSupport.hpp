// What every screen test needs: a preference store on a fresh file, a fresh document folder, recording URL
// opener and sound player, a reachability answer the test sets, fixed system settings, and no animations.
#pragma once

#include "Common/Files/Documents.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Network/Reachability.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Settings/SystemSettings.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <atomic>
#include <memory>
#include <vector>

namespace vantro::ui::test {

struct RecordingUrlOpener : UrlOpener {
    void openUrl(const QUrl& url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

struct RecordingSoundPlayer : SoundPlayer {
    void play(const QString& name, const QString&) override { played << name; }
    QStringList played;
};

class Services {
public:
    Services() {
        settings.probeHost = "probe.test";
        settings.supportMail = "support@example.org";
        settings.storeLink = "https://store.example.org/full";
        settings.makerWebSite = "https://maker.example.org";
        settings.adKey = "ad-key-123";
        restart();
        AppServices::setSettings(&settings);
        AppServices::setReachability(&reachability);
        AppServices::setUrlOpener(&urls);
        AppServices::setSoundPlayer(&sounds);
        NavigationController::setAnimationsEnabled(false);
        // Screens that keep data files write them here, never in the user's own folder.
        setDocumentsDirectory(std::filesystem::path(folder.path().toStdString()) / "Documents");
    }
    ~Services() {
        // Probes still out on workers read `online`.
        QThreadPool::globalInstance()->waitForDone();
        // An alert a test left open would stand over the next test's screens.
        delete AlertView::current();
        setDocumentsDirectory({});
        AppServices::setPreferences(nullptr);
        AppServices::setSettings(nullptr);
        AppServices::setReachability(nullptr);
        AppServices::setUrlOpener(nullptr);
        AppServices::setSoundPlayer(nullptr);
    }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // A new store on the same file, as after a restart of the application.
    PreferenceStore& restart() {
        preferences = std::make_unique<PreferenceStore>(preferencesFile());
        AppServices::setPreferences(preferences.get());
        return *preferences;
    }
    std::filesystem::path preferencesFile() const {
        return std::filesystem::path(folder.path().toStdString()) / "preferences.plist";
    }

    QTemporaryDir folder;
    std::unique_ptr<PreferenceStore> preferences;
    SystemSettings settings;
    std::atomic<bool> online = false; // read by probes on worker threads
    // Set when a probe ran on the main thread, where it would block the screen for its time-out.
    std::atomic<bool> probedOnMainThread = false;
    Reachability reachability{[this](const std::string&, int, std::chrono::milliseconds) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            probedOnMainThread = true;
        }
        return online.load();
    }};
    RecordingUrlOpener urls;
    RecordingSoundPlayer sounds;
};

} // namespace vantro::ui::test
