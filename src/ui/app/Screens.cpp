#include "Common/NavigationController.hpp"
#include "Common/ScreenRegistry.hpp"

namespace vantro::ui {

void registerAllScreens() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add({QStringLiteral("launcher"), QStringLiteral("the launcher with the tool buttons"),
                  [](NavigationController& main) { main.popToRootViewControllerAnimated(false); }});
}

} // namespace vantro::ui
