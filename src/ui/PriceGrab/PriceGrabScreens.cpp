#include "Common/NavigationController.hpp"
#include "Common/ScreenRegistry.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"

namespace vantro::ui {

void registerPriceGrabScreens(ScreenRegistry& registry) {
    registry.add(
        {QStringLiteral("price"), QStringLiteral("Price Grab, the unit price comparison"),
         [](NavigationController& main) { main.pushViewController(new PriceCompareViewController, false); }});
}

} // namespace vantro::ui
