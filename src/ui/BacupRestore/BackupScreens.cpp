/*
 * Registers the "backup" screen entry, which rebuilds the navigation stack from the root to the
 * backup screen and then waits for that screen's first reachability probe.
 */
#include "BacupRestore/BackupRestoreViewController.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "HomeScreen/AppSettingTableViewController.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vantro::ui {

void registerBackupScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("backup"), QStringLiteral("the backup to server, opened from the settings"),
                  [](NavigationController& main) {
                      main.popToRootViewControllerAnimated(false);
                      main.pushViewController(new AppSettingTableViewController(), false);
                      auto* screen = new BackupRestoreViewController();
                      main.pushViewController(screen, false);
                      // The picture shows what the probe found (for at most its time-out).
                      QDeadlineTimer deadline(3000);
                      // processEvents lets the probe's answer reach the main thread; the loop ends
                      // as soon as no probe is out, or after 3000 ms, handling events in slices of
                      // at most 20 ms.
                      while (screen->isProbing() && !deadline.hasExpired()) {
                          QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                      }
                  }});
}

} // namespace vantro::ui
