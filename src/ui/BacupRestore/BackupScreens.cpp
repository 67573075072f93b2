#include "BacupRestore/BackupRestoreViewController.hpp"
#include "Common/NavigationController.hpp"
#include "Common/ScreenRegistry.hpp"
#include "HomeScreen/AppSettingTableViewController.hpp"

namespace vantro::ui {

void registerBackupScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("backup"), QStringLiteral("the backup to server, opened from the settings"),
                  [](NavigationController& main) {
                      main.popToRootViewControllerAnimated(false);
                      main.pushViewController(new AppSettingTableViewController(), false);
                      main.pushViewController(new BackupRestoreViewController(), false);
                  }});
}

} // namespace vantro::ui
