// The screen each launcher button opens. A tool's screen replaces its placeholder entry here.
#include "Common/AppServices.hpp"
#include "HolidayCalendar/NationalHolidayViewController.hpp"
#include "LoanCalculator/LoanCalculatorViewController.hpp"
#include "PlaceholderViewController.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"
#include "RootViewController.hpp"
#include "Tips/TipsViewController.hpp"
#include "UnitConverter/UnitConverterViewController.hpp"

namespace vantro::ui {

namespace {
std::function<ViewController*(RootViewController&)> placeholder(const char* name) {
    return [name](RootViewController&) { return new PlaceholderViewController(localized(name)); };
}
} // namespace

const std::vector<ToolScreen>& toolScreens() {
    static const std::vector<ToolScreen> tools = {
        {QStringLiteral("pressCurrency"), "Currency", true, placeholder("Currency")},
        {QStringLiteral("pressDDay"), "Days Until", true, placeholder("Days Until")},
        {QStringLiteral("pressDateCalculator"), "Date Calculator", true, placeholder("Date Calculator")},
        {QStringLiteral("pressHolidayCalendar"), "Holidays", true,
         [](RootViewController&) { return new NationalHolidayViewController(); }},
        {QStringLiteral("pressInclinometer"), "Inclinometer", false, placeholder("Inclinometer")},
        // The loan screen takes the launcher as its rootViewController (the report mail's delegate).
        {QStringLiteral("pressLoanCalculator"), "Loan Calculator", true,
         [](RootViewController& launcher) -> ViewController* { return new LoanCalculatorViewController(&launcher); }},
        {QStringLiteral("pressMyGirlsDay"), "Period Calendar", true, placeholder("Period Calendar")},
        {QStringLiteral("pressTips"), "Tips", true,
         [](RootViewController&) -> ViewController* { return new TipsViewController; }},
        {QStringLiteral("pressUnitConverter"), "Unit Converter", true,
         [](RootViewController&) -> ViewController* { return new UnitConverterViewController; }},
        {QStringLiteral("pressPriceGrab"), "Price Grab", true,
         [](RootViewController&) -> ViewController* { return new PriceCompareViewController; }},
    };
    return tools;
}

} // namespace vantro::ui
