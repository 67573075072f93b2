// The screen each launcher button opens. A tool's screen replaces its placeholder entry here.
#include "Common/AppServices.hpp"
#include "Currency/CurrencyViewController.hpp"
#include "DDay/DaysUntilPhotoViewController.hpp"
#include "DateCalculator/DateCalcMainViewController.hpp"
#include "HolidayCalendar/NationalHolidayViewController.hpp"
#include "Inclinometer/InclinometerViewController.hpp"
#include "MyGirlsDay/MyGirlsDayCalendarViewController.hpp"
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
        {QStringLiteral("pressCurrency"), "Currency", true,
         [](RootViewController&) -> ViewController* { return new CurrencyViewController; }},
        {QStringLiteral("pressDDay"), "Days Until", true,
         [](RootViewController&) -> ViewController* { return new DaysUntilPhotoViewController; }},
        {QStringLiteral("pressDateCalculator"), "Date Calculator", true,
         [](RootViewController&) -> ViewController* { return new DateCalcMainViewController; }},
        {QStringLiteral("pressHolidayCalendar"), "Holidays", true,
         [](RootViewController&) { return new NationalHolidayViewController(); }},
        {QStringLiteral("pressInclinometer"), "Inclinometer", false,
         [](RootViewController&) -> ViewController* { return new InclinometerViewController; }},
        // The loan screen takes the launcher as its rootViewController (the report mail's delegate).
        {QStringLiteral("pressLoanCalculator"), "Loan Calculator", true, placeholder("Loan Calculator")},
        {QStringLiteral("pressMyGirlsDay"), "Period Calendar", true,
         [](RootViewController&) -> ViewController* { return new MyGirlsDayCalendarViewController; }},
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
