/*
 * Registers four named entry points, one per calculator page, each of which pushes a new date
 * calculator screen without animation and selects its page.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "DateCalculator/DateCalcMainViewController.hpp"

namespace vantro::ui {

void registerDateCalculatorScreens(ScreenRegistry& registry) {
    struct Page {
        const char* name;
        const char* description;
    };
    static constexpr Page kPages[] = {
        {"date-between", "the date calculator's days between two dates"},
        {"date-adding", "the date calculator's date plus days"},
        {"date-day", "the date calculator's day of the week"},
        {"date-lunar", "the date calculator's solar-lunar converter"},
    };
    // The bound matches the four entries of kPages, and each index serves both as the array slot
    // and as the page passed to selectPage.
    for (int index = 0; index < 4; ++index) {
        registry.add({QString::fromLatin1(kPages[index].name), QString::fromLatin1(kPages[index].description),
                      [index](NavigationController& main) {
                          auto* calculator = new DateCalcMainViewController;
                          main.pushViewController(calculator, false);
                          // Called after the push; it builds the view if needed and stores this
                          // page as the last one shown.
                          calculator->selectPage(index);
                      }});
    }
}

} // namespace vantro::ui
