/*
 * Adds the unit converter to the screen registry under "units"; its action pushes a new
 * UnitConverterViewController onto the main navigation controller without animation.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "UnitConverter/UnitConverterViewController.hpp"

namespace vantro::ui {

void registerUnitConverterScreens(ScreenRegistry& registry) {
    registry.add(
        {QStringLiteral("units"), QStringLiteral("the unit converter"), [](NavigationController& main) {
             main.pushViewController(new UnitConverterViewController, false);
         }});
}

} // namespace vantro::ui
