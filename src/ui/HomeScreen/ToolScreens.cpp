// The screen each launcher button opens: one entry per tool (action name, tool name, animated push, factory).
#include "Common/Services/AppServices.hpp"
#include "Currency/CurrencyViewController.hpp"
#include "DDay/DaysUntilPhotoViewController.hpp"
#include "DateCalculator/DateCalcMainViewController.hpp"
#include "HolidayCalendar/NationalHolidayViewController.hpp"
#include "Inclinometer/InclinometerViewController.hpp"
#include "LoanCalculator/LoanCalculatorViewController.hpp"
#include "MyGirlsDay/MyGirlsDayCalendarViewController.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"
#include "RootViewController.hpp"
#include "Tips/TipsViewController.hpp"
#include "UnitConverter/UnitConverterViewController.hpp"

namespace vantro::ui {

// Returns the launcher's tool table. It is built once, on the first call, as a function-local
// static, so every caller shares the same ten entries in this order. Each factory call allocates a
// new controller. Only the Loan Calculator factory uses the RootViewController it is given; the
// others ignore it.
const std::vector<ToolScreen>& toolScreens() {
    // The Inclinometer entry is the only one whose third field is false, so it is the only tool
    // pushed without animation.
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
        {QStringLiteral("pressLoanCalculator"), "Loan Calculator", true,
         [](RootViewController& launcher) -> ViewController* {
             // The address comes from the reference handed to the factory, so the caller decides
             // which launcher the loan screen is tied to.
             return new LoanCalculatorViewController(&launcher);
         }},
        {QStringLiteral("pressMyGirlsDay"), "Period Calendar", true,
         [](RootViewController&) -> ViewController* { return new MyGirlsDayCalendarViewController; }},
        {QStringLiteral("pressTips"), "Tips", true,
         [](RootViewController&) -> ViewController* { return new TipsViewController; }},
        {QStringLiteral("pressUnitConverter"), "Unit Converter", true,
         [](RootViewController&) -> ViewController* { return new UnitConverterViewController; }},
        {QStringLiteral("pressPriceGrab"), "Price Grab", true,
         [](RootViewController&) -> ViewController* { return new PriceCompareViewController; }},
    };
    // The reference stays valid after return because the vector is static and is never rebuilt.
    return tools;
}

} // namespace vantro::ui
