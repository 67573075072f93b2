/*
 * Registers three named tip-calculator screens. The first is the plain calculator and the second
 * has its options table pushed on top. The third has a bill typed in key by key, round-up chosen
 * and the input closed. Every push is without animation.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "Tips/TipsCalculator.hpp"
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
                      // The options table is built from the calculator's controller, so the
                      // controller is pushed first and stays under the table.
                      main.pushViewController(new TipsSettingTableViewController(tips), false);
                  }});
    registry.add({QStringLiteral("tips-result"),
                  QStringLiteral("the tip calculator with a bill typed in and the keypad away"),
                  [](NavigationController& main) {
                      auto* tips = new TipsViewController;
                      main.pushViewController(tips, false);
                      // 100 before a 10 % tax, 15 % tip, shared by three and rounded up.
                      TipsCalculator& calc = tips->calculator();
                      // Focuses the input, then presses each character as a one-key string, as a
                      // user typing would.
                      const auto type = [&calc](std::size_t input, std::string_view keys) {
                          calc.touchInput(input);
                          for (const char key : keys) {
                              calc.pressKey(std::string_view(&key, 1));
                          }
                      };
                      // Tax rate 10, amount 100 and split 3 are typed; the tip percent is left as
                      // the calculator has it.
                      type(TipsCalculator::kTaxRate, "10");
                      type(TipsCalculator::kAmount, "100");
                      type(TipsCalculator::kSplit, "3");
                      calc.setRoundModeTo(TipsCalculator::kRoundUp);
                      // Closing the input after typing is what this screen relies on to put the
                      // keypad away.
                      calc.closeInput();
                      // The model changed without a refresh; this brings the keypad and the view
                      // in line with it, where they exist yet.
                      tips->refresh();
                  }});
}

} // namespace vantro::ui
