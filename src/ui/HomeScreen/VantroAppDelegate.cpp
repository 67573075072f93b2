/*
 * Runs the start-up sequence. It creates the phone screen and the file-notice alerts, points
 * reachability at the configured probe host and registers two holiday-calendar preference
 * defaults. It then wraps a new launcher in the navigation controller that becomes the window's
 * root. The delegate holds the window and alerts itself and finds the launcher again as that
 * navigation stack's root.
 */
#include "VantroAppDelegate.hpp"

#include "Common/Network/Reachability.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "RootViewController.hpp"

namespace vantro::ui {

VantroAppDelegate::VantroAppDelegate() = default;

// The window is held by a raw pointer, so it is deleted here explicitly, before the alerts are
// released.
VantroAppDelegate::~VantroAppDelegate() {
    delete m_window;
    m_fileNotices.reset();
}

// Returns null before applicationDidFinishLaunching has built the stack, and also when the stack's
// root is not a RootViewController, because qobject_cast fails.
RootViewController* VantroAppDelegate::launcher() const {
    return m_navigationController
               ? qobject_cast<RootViewController*>(m_navigationController->rootViewController())
               : nullptr;
}

void VantroAppDelegate::applicationDidFinishLaunching(bool show) {
    // The window's status bar is black and opaque, and shown.
    m_window = new PhoneScreen();
    m_fileNotices = std::make_unique<FileNoticeAlerts>();
    AppServices::reachability().setHostName(AppServices::settings().probeHost);
    PreferenceStore& preferences = AppServices::preferences();
    preferences.registerDefault(kHolidayShowLunarDate, "NO");
    preferences.registerDefault(kHolidaySortWithDate, "YES");
    auto* launcher = new RootViewController();
    m_navigationController = new NavigationController(launcher);
    m_window->setRootNavigationController(m_navigationController);
    if (show) {
        m_window->show();
    }
    // This runs whether or not the window was shown, so offscreen snapshots go through the same
    // appearance call as a visible start.
    m_navigationController->notifyAppearance(true);
}

} // namespace vantro::ui
