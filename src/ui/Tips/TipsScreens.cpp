#include "Common/NavigationController.hpp"
#include "Common/ScreenRegistry.hpp"
#include "Tips/TipsSettingTableViewController.hpp"
#include "Tips/TipsViewController.hpp"

namespace vantro::ui {

void registerTipsScreens(ScreenRegistry& registry) {
    registry.add(
        {QStringLiteral("tips"), QStringLiteral("the tip calculator"),
         [](NavigationController& main) { main.pushViewController(new TipsViewController, false); }});
    registry.add({QStringLiteral("tips-options"), QStringLiteral("the tip calculator's options"),
                  [](NavigationController& main) {
                      auto* tips = new TipsViewController;
                      main.pushViewController(tips, false);
                      main.pushViewController(new TipsSettingTableViewController(tips), false);
                  }});
}

} // namespace vantro::ui
