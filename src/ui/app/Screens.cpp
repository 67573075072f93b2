#include "Common/NavigationController.hpp"
#include "Common/ScreenRegistry.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"
#include "Tips/TipsSettingTableViewController.hpp"
#include "Tips/TipsViewController.hpp"
#include "UnitConverter/UnitConverterViewController.hpp"

namespace vantro::ui {

void registerAllScreens() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add({QStringLiteral("launcher"), QStringLiteral("the launcher with the tool buttons"),
                  [](NavigationController& main) { main.popToRootViewControllerAnimated(false); }});
    registry.add(
        {QStringLiteral("tips"), QStringLiteral("the tip calculator"),
         [](NavigationController& main) { main.pushViewController(new TipsViewController, false); }});
    registry.add({QStringLiteral("tips-options"), QStringLiteral("the tip calculator's options"),
                  [](NavigationController& main) {
                      auto* tips = new TipsViewController;
                      main.pushViewController(tips, false);
                      main.pushViewController(new TipsSettingTableViewController(tips), false);
                  }});
    registry.add(
        {QStringLiteral("price"), QStringLiteral("Price Grab, the unit price comparison"),
         [](NavigationController& main) { main.pushViewController(new PriceCompareViewController, false); }});
    registry.add(
        {QStringLiteral("units"), QStringLiteral("the unit converter"), [](NavigationController& main) {
             main.pushViewController(new UnitConverterViewController, false);
         }});
}

} // namespace vantro::ui
