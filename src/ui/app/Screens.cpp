#include "Common/NavigationController.hpp"
#include "Common/ScreenRegistry.hpp"
#include "HomeScreen/AppSettingTableViewController.hpp"
#include "HomeScreen/RootViewController.hpp"

namespace vantro::ui {

namespace {
RootViewController* launcherOf(NavigationController& main) {
    main.popToRootViewControllerAnimated(false);
    return qobject_cast<RootViewController*>(main.rootViewController());
}
} // namespace

void registerAllScreens() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add({QStringLiteral("launcher"), QStringLiteral("the launcher with the tool buttons"),
                  [](NavigationController& main) { main.popToRootViewControllerAnimated(false); }});
    registry.add(
        {QStringLiteral("settings"), QStringLiteral("the settings screen"), [](NavigationController& main) {
             if (auto* launcher = launcherOf(main)) {
                 launcher->settingAction();
             }
         }});
    registry.add({QStringLiteral("display-order"),
                  QStringLiteral("the holiday display order (from the settings)"),
                  [](NavigationController& main) {
                      if (auto* launcher = launcherOf(main)) {
                          launcher->settingAction();
                          if (auto* settings =
                                  qobject_cast<AppSettingTableViewController*>(main.topViewController())) {
                              settings->loadViewIfNeeded();
                              settings->tableView()->selectRowAtIndexPath({2, 1});
                          }
                      }
                  }});
    registry.add(
        {QStringLiteral("info"), QStringLiteral("the information screen"), [](NavigationController& main) {
             if (auto* launcher = launcherOf(main)) {
                 launcher->informationPage();
             }
         }});
}

} // namespace vantro::ui
