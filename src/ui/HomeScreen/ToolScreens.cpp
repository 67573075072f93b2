// The screen each launcher button opens. A tool's screen replaces its placeholder entry here.
#include "Common/AppServices.hpp"
#include "HolidayCalendar/NationalHolidayViewController.hpp"
#include "PlaceholderViewController.hpp"
#include "RootViewController.hpp"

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
        {QStringLiteral("pressLoanCalculator"), "Loan Calculator", true, placeholder("Loan Calculator")},
        {QStringLiteral("pressMyGirlsDay"), "Period Calendar", true, placeholder("Period Calendar")},
        {QStringLiteral("pressTips"), "Tips", true, placeholder("Tips")},
        {QStringLiteral("pressUnitConverter"), "Unit Converter", true, placeholder("Unit Converter")},
        {QStringLiteral("pressPriceGrab"), "Price Grab", true, placeholder("Price Grab")},
    };
    return tools;
}

} // namespace vantro::ui
