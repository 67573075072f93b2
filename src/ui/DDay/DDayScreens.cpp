/*
 * Registers three named entry points into the Days Until tool. Each one rebuilds the navigation
 * stack from the root down to a chosen depth: 0 is the photo view, 1 adds the list, and 2 adds an
 * editor. Every screen above the photo view is given the photo view's own DDayData, so all of them
 * work on one list.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "DDay/DDayEditView.hpp"
#include "DDay/DDayPicture.hpp"
#include "DDay/DDayTableViewController.hpp"
#include "DDay/DaysUntilPhotoViewController.hpp"

namespace vantro::ui {

namespace {
// The photo view, then the list, then the editor of the first entry (a new one when the list is empty),
// as far as `depth` says.
void openDDayScreens(NavigationController& main, int depth) {
    // Pops without animation, so the stack is rebuilt at once before anything is pushed.
    main.popToRootViewControllerAnimated(false);
    auto* photo = new DaysUntilPhotoViewController();
    main.pushViewController(photo, false);
    if (depth < 1) {
        return;
    }
    auto* list = new DDayTableViewController(photo->data());
    main.pushViewController(list, false);
    if (depth < 2) {
        return;
    }
    DDayData& data = photo->data();
    if (data.count() == 0) {
        // An empty list has no first entry, so the editor opens for a new entry at the current
        // time, with no picture.
        main.pushViewController(new DDayEditView(*list, DDayEditor::forNewEntry(now()), {}), false);
        return;
    }
    // The editor gets the first entry's own picture, which is null when it is unreadable, together
    // with a flag saying whether that picture exists.
    const QImage picture = entryPicture(data, 0);
    main.pushViewController(
        new DDayEditView(*list, DDayEditor::forEntry(data.ddayArray()[0], 0, !picture.isNull()), picture),
        false);
}
} // namespace

void registerDDayScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("dday"),
                  QStringLiteral("Days Until: one day with its picture and flip counter"),
                  [](NavigationController& main) { openDDayScreens(main, 0); }});
    registry.add({QStringLiteral("dday-list"), QStringLiteral("Days Until: the list of days, for editing"),
                  [](NavigationController& main) { openDDayScreens(main, 1); }});
    registry.add({QStringLiteral("dday-edit"), QStringLiteral("Days Until: the editor of the first day"),
                  [](NavigationController& main) { openDDayScreens(main, 2); }});
}

} // namespace vantro::ui
