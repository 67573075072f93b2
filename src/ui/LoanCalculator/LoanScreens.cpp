/*
 * Registers named loan calculator screens in a ScreenRegistry; each one opens on a
 * NavigationController with sample values typed in. openLoan switches AppServices to a private
 * preference store and stores the page to show. It then pushes a new LoanCalculatorViewController,
 * types a sample loan into both pages of its model as keypad input, presses "Done" on both and
 * refreshes both page controllers. The other entries build on openLoan: a comparison with long
 * amounts, the opened date plate, the pushed schedule and the mail address screen.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "LoanCalculator/LoanCalculator.hpp"
#include "LoanCalculator/LoanCalculatorSubViewController.hpp"
#include "LoanCalculator/LoanCalculatorViewController.hpp"
#include "LoanCalculator/LoanScheduleViewController.hpp"
#include "LoanCalculator/SendMailViewController.hpp"

#include <QTemporaryDir>
#include <memory>

namespace vantro::ui {
namespace {

// The loan screens show a sample loan from a store of their own, so a snapshot leaves the user's
// stored loan alone.
void useSampleStore() {
    // Both are static, so the temporary folder and the store last for the whole run. Later calls
    // reuse the same store, and the pointer handed to AppServices stays valid.
    static QTemporaryDir folder;
    static std::unique_ptr<PreferenceStore> store;
    if (!store) {
        store = std::make_unique<PreferenceStore>(std::filesystem::path(folder.path().toStdString()) /
                                                  "preferences.plist");
    }
    AppServices::setPreferences(store.get());
}

LoanCalculatorViewController* openLoan(NavigationController& main, std::size_t tab) {
    useSampleStore();
    // The tab is stored before the controller is created. The registry entries pass 0 for the
    // amortization page and 1 for the comparison page.
    AppServices::preferences().setInteger("kLCDefaultsLastView", static_cast<std::int64_t>(tab));
    auto* loan = new LoanCalculatorViewController;
    // The controller is pushed without animation, so it is in place before the sample values are
    // typed.
    main.pushViewController(loan, false);
    // Typed as on the keypad, the amounts last so that the indicator rests on them.
    LoanCalculatorPage& amortization = loan->model().vc1();
    amortization.dateChanged(startOfDay(makeDay(2010, 1, 31)));
    amortization.typeText(LoanField::AnnualInterestRate, "6");
    amortization.typeText(LoanField::TermYear, "30");
    amortization.typeText(LoanField::Amount, "100000");
    LoanCalculatorPage& comparison = loan->model().vc2();
    comparison.typeText(LoanField::TermMonth, "360");
    comparison.typeText(LoanField::TermMonth2, "180");
    comparison.typeText(LoanField::AnnualInterestRate, "6");
    comparison.typeText(LoanField::AnnualInterestRate2, "4.5");
    comparison.typeText(LoanField::Amount2, "50000");
    comparison.typeText(LoanField::Amount, "100000");
    // "Done": the keypad slides out and the outputs show.
    amortization.pressKey("Done");
    comparison.pressKey("Done");
    // Each page controller is refreshed after its model page has the new values.
    loan->vc1()->refresh();
    loan->vc2()->refresh();
    return loan;
}

// The comparison page with amounts too long for Helvetica 18 beside the bars, Loan A's current.
void openLongComparison(NavigationController& main) {
    // Reopens on the comparison page and overwrites the first loan's term, rate and amount and the
    // second loan's amount. Amount2 is typed before Amount, so the indicator ends on the first
    // loan's amount.
    auto* loan = openLoan(main, 1);
    LoanCalculatorPage& comparison = loan->model().vc2();
    comparison.typeText(LoanField::TermMonth, "1200");
    comparison.typeText(LoanField::AnnualInterestRate, "12.345");
    comparison.typeText(LoanField::Amount2, "98765432109");
    comparison.typeText(LoanField::Amount, "123456789012.34");
    // "Done" again, so the long values are taken in before the refresh.
    comparison.pressKey("Done");
    loan->vc2()->refresh();
}

} // namespace

void registerLoanScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("loan"), QStringLiteral("the loan calculator, amortization page"),
                  [](NavigationController& main) { openLoan(main, 0); }});
    registry.add({QStringLiteral("loan-comparison"), QStringLiteral("the loan calculator, comparison page"),
                  [](NavigationController& main) { openLoan(main, 1); }});
    registry.add({QStringLiteral("loan-comparison-long"),
                  QStringLiteral("the loan comparison page with very long amounts"), openLongComparison});
    registry.add(
        {QStringLiteral("loan-date"), QStringLiteral("the loan's start-date plate, opened"),
         [](NavigationController& main) {
             auto* loan = openLoan(main, 0);
             // The touch lands at the centre of the start-date field's frame, as a finger would.
             const Rect field = LoanCalculatorPage::fieldFrame(1, LoanField::StartDate);
             loan->model().vc1().touchesBegan({field.x + field.width / 2, field.y + field.height / 2});
             loan->vc1()->refresh();
         }});
    registry.add({QStringLiteral("loan-schedule"), QStringLiteral("the loan's month-by-month schedule"),
                  [](NavigationController& main) {
                      auto* loan = openLoan(main, 0);
                      // The schedule screen is built from the input returned by the amortization
                      // page's scheduleButton and is pushed on top of the calculator.
                      main.pushViewController(
                          new LoanScheduleViewController(loan->model().vc1().scheduleButton()), false);
                  }});
    registry.add({QStringLiteral("loan-mail"), QStringLiteral("the loan report's address screen"),
                  [](NavigationController& main) {
                      auto* loan = openLoan(main, 0);
                      // The address screen is built over the amortization page of the same model.
                      main.pushViewController(new SendMailViewController(loan->model().vc1(), nullptr),
                                              false);
                  }});
}

} // namespace vantro::ui
