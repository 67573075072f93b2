/*
 * Gathers every tool's screen registration into one call: registerAllScreens takes the shared
 * ScreenRegistry and hands it to each tool's own register function in a fixed order, home first
 * and backup last, so the registry is filled before anything reads it.
 */
#include "Common/Navigation/ScreenRegistry.hpp"

namespace vantro::ui {

// Each tool registers its own screens (in its folder); this list only calls them.
void registerHomeScreens(ScreenRegistry& registry);
void registerHolidayScreens(ScreenRegistry& registry);
void registerTipsScreens(ScreenRegistry& registry);
void registerPriceGrabScreens(ScreenRegistry& registry);
void registerUnitConverterScreens(ScreenRegistry& registry);
void registerDateCalculatorScreens(ScreenRegistry& registry);
void registerCurrencyScreens(ScreenRegistry& registry);
void registerInclinometerScreens(ScreenRegistry& registry);
void registerDDayScreens(ScreenRegistry& registry);
void registerPeriodScreens(ScreenRegistry& registry);
void registerLoanScreens(ScreenRegistry& registry);
void registerBackupScreens(ScreenRegistry& registry);

void registerAllScreens() {
    // The registry is the process-wide instance that main reads afterwards for --list-screens and
    // for the --snapshot lookup, so nothing needs to be returned.
    ScreenRegistry& registry = ScreenRegistry::instance();
    registerHomeScreens(registry);
    registerHolidayScreens(registry);
    registerTipsScreens(registry);
    registerPriceGrabScreens(registry);
    registerUnitConverterScreens(registry);
    registerDateCalculatorScreens(registry);
    registerCurrencyScreens(registry);
    registerInclinometerScreens(registry);
    registerDDayScreens(registry);
    registerPeriodScreens(registry);
    registerLoanScreens(registry);
    registerBackupScreens(registry);
}

} // namespace vantro::ui
