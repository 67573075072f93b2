/*
 * Registers three named entry points into the holiday screens, each rebuilding the stack from the
 * root to a given depth: the list alone, the list with its country setting screen, or both plus
 * the add screen.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "HolidayCalendar/HolidayCountryAddViewController.hpp"
#include "HolidayCalendar/HolidayCountrySettingViewController.hpp"
#include "HolidayCalendar/NationalHolidayViewController.hpp"

namespace vantro::ui {

namespace {
// The holiday list, then its setting screen, then its add screen, as far as `depth` says.
void openHolidayScreens(NavigationController& main, int depth) {
    // Pops to the root without animation first, so the pushed stack is the same whatever was
    // showing before.
    main.popToRootViewControllerAnimated(false);
    auto* list = new NationalHolidayViewController();
    main.pushViewController(list, false);
    if (depth < 1) {
        return;
    }
    // Each deeper screen takes a reference into the one below it, so the screens are pushed in
    // this order and those references stay valid only while the lower screens remain on the stack.
    auto* setting = new HolidayCountrySettingViewController(list->model().nationsArray());
    main.pushViewController(setting, false);
    if (depth < 2) {
        return;
    }
    main.pushViewController(new HolidayCountryAddViewController(setting->model().favorites()), false);
}
} // namespace

void registerHolidayScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("holiday-list"), QStringLiteral("the holiday list of this year"),
                  [](NavigationController& main) { openHolidayScreens(main, 0); }});
    registry.add({QStringLiteral("holiday-countries"),
                  QStringLiteral("the chosen holiday countries, for reordering and deleting"),
                  [](NavigationController& main) { openHolidayScreens(main, 1); }});
    registry.add({QStringLiteral("holiday-add"),
                  QStringLiteral("the holiday country catalogue with check marks"),
                  [](NavigationController& main) { openHolidayScreens(main, 2); }});
}

} // namespace vantro::ui
