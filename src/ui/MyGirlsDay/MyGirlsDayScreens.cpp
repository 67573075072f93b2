/*
 * Registers three named entry points that rebuild the period screens from the bottom: each pops
 * the navigation stack to its root, then pushes the calendar and, as far as `depth` allows, the
 * history list and the editor, all without animation. The later screens get the same calendar
 * controller by reference, so they read and change one model.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"
#include "MyGirlsDay/MyGirlsDayCalendarViewController.hpp"
#include "MyGirlsDay/MyGirlsDayEditViewController.hpp"
#include "MyGirlsDay/MyGirlsDayViewController.hpp"

namespace vantro::ui {

namespace {
// The calendar, then its history list, then the editor of the latest recorded period (a new one when there
// is none), as far as `depth` says.
void openPeriodScreens(NavigationController& main, int depth) {
    main.popToRootViewControllerAnimated(false);
    auto* calendar = new MyGirlsDayCalendarViewController();
    main.pushViewController(calendar, false);
    if (depth < 1) {
        return;
    }
    main.pushViewController(new MyGirlsDayViewController(*calendar), false);
    if (depth < 2) {
        return;
    }
    // The loop keeps overwriting `row`, so it ends on the last recorded entry in the array. When
    // nothing is recorded, `row` stays empty and the editor opens for a new period.
    std::optional<std::size_t> row;
    const auto entries = calendar->calendar().getMyGirlsDayArray();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isRecorded()) {
            row = i;
        }
    }
    main.pushViewController(new MyGirlsDayEditViewController(*calendar, row), false);
}
} // namespace

void registerPeriodScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("period"), QStringLiteral("the period calendar's month plates and summary"),
                  [](NavigationController& main) { openPeriodScreens(main, 0); }});
    registry.add({QStringLiteral("period-list"), QStringLiteral("the period history with its predictions"),
                  [](NavigationController& main) { openPeriodScreens(main, 1); }});
    registry.add({QStringLiteral("period-edit"),
                  QStringLiteral("the period editor on the latest recorded period"),
                  [](NavigationController& main) { openPeriodScreens(main, 2); }});
}

} // namespace vantro::ui
