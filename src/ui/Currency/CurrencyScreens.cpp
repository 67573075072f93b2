/*
 * Registers three named entry points that rebuild the currency screens from the root: the
 * converter alone, the converter with its arrange screen, or both with the add screen on top. Each
 * deeper screen is built on the favourite list that the screen below it exposes, so the stack
 * works on one list from bottom to top.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "Currency/CurrencyAddViewController.hpp"
#include "Currency/CurrencySettingViewController.hpp"
#include "Currency/CurrencyViewController.hpp"

namespace vantro::ui {

namespace {
// The converter, then its arrange screen, then its add screen, as far as `depth` says.
void openCurrencyScreens(NavigationController& main, int depth) {
    // Each open starts again from the root screen, so opening the same entry twice does not pile
    // up copies of these screens.
    main.popToRootViewControllerAnimated(false);
    auto* converter = new CurrencyViewController();
    main.pushViewController(converter, false);
    if (depth < 1) {
        return;
    }
    // Depth 1 or more: the arrange screen is built on the converter's own favourite list.
    auto* setting = new CurrencySettingViewController(converter->converter().myFavoriteCodes());
    main.pushViewController(setting, false);
    if (depth < 2) {
        return;
    }
    // Depth 2: the add screen gets the list that the arrange screen's model exposes, not the
    // converter's list directly.
    main.pushViewController(new CurrencyAddViewController(setting->model().myFavoriteCodes()), false);
}
} // namespace

// Each entry pairs a key and a description with an opener. The number passed to the opener is how
// many screens go above the converter (0, 1 or 2).
void registerCurrencyScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("currency"), QStringLiteral("the currency converter"),
                  [](NavigationController& main) { openCurrencyScreens(main, 0); }});
    registry.add({QStringLiteral("currency-settings"),
                  QStringLiteral("the favourite currencies, for reordering and deleting"),
                  [](NavigationController& main) { openCurrencyScreens(main, 1); }});
    registry.add({QStringLiteral("currency-add"),
                  QStringLiteral("every currency with check marks and a search field"),
                  [](NavigationController& main) { openCurrencyScreens(main, 2); }});
}

} // namespace vantro::ui
