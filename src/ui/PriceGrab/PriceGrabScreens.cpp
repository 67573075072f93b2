/*
 * Registers three named Price Grab screens: a fresh comparison, and two that open it cleared and
 * then type values key by key through the comparison, as a user would. The last two reach the
 * prompt and compared states directly, one with two prices only and one with two prices and two
 * sizes. Each entry pushes its controller onto the main navigation without animation.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"
#include "PriceGrab/PriceComparison.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace vantro::ui {

namespace {

// Opens Price Grab cleared, then types `entries` (input, keys) as a user would.
void openTyped(NavigationController& main,
               std::initializer_list<std::pair<std::size_t, std::string_view>> entries) {
    auto* screen = new PriceCompareViewController;
    main.pushViewController(screen, false);
    PriceComparison& price = screen->comparison();
    // Clearing first means the keys below build each value from empty instead of adding to an
    // earlier one.
    price.commitAllClear();
    for (const auto& [input, keys] : entries) {
        price.touchInput(input);
        for (const char key : keys) {
            // Each char goes in as a one-character key, so "12.5" is the presses 1, 2, ., 5.
            price.pressKey(std::string_view(&key, 1));
        }
    }
    // The key presses change only the model; refresh puts its new state on the screen.
    screen->refresh();
}

} // namespace

void registerPriceGrabScreens(ScreenRegistry& registry) {
    registry.add(
        {QStringLiteral("price"), QStringLiteral("Price Grab, the unit price comparison"),
         [](NavigationController& main) { main.pushViewController(new PriceCompareViewController, false); }});
    registry.add({QStringLiteral("price-prompts"), QStringLiteral("Price Grab with prices and no quantities"),
                  [](NavigationController& main) {
                      // Only the two prices are typed, so both sizes stay empty.
                      openTyped(main, {{PriceComparison::kPriceA, "10"}, {PriceComparison::kPriceB, "12.5"}});
                  }});
    registry.add({QStringLiteral("price-compare"), QStringLiteral("Price Grab comparing two offers"),
                  [](NavigationController& main) {
                      openTyped(main, {{PriceComparison::kPriceA, "2.99"},
                                       {PriceComparison::kSizeA, "12"},
                                       {PriceComparison::kPriceB, "4.99"},
                                       {PriceComparison::kSizeB, "24"}});
                  }});
}

} // namespace vantro::ui
