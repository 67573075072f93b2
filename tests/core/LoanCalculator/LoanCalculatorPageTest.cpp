/*
 * Tests drive LoanCalculatorPage in amortization or comparison mode by touching fields and typing
 * keys. They check the displayed texts, computed outputs, alerts and stored preferences. The
 * fixture pins a locale, registers defaults and gives each page a fixed clock at kNow. The free
 * functions loanFigures, monthlyPayment and monthlyRate are checked against the annuity formula,
 * including cases where (1 + r)^n overflows. Further tests cover the 1200-month term cap, field
 * precision under different locales, restoring stored texts across locales and currencies, field
 * touches and the date picker, the charts, and the LoanCalculator container's tabs, help timer and
 * mail checks.
 */
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/StringTable.hpp"
#include "LoanCalculator/LoanCalculator.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"
#include "ToolTest.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace vantro;
using Page = LoanCalculatorPage;

namespace {

// Expected message each time a term goes past the cap, whether typed or found during a later
// computation.
const std::string kTermAlert = "Maximum term could be 100 years or 1200 months.";

// The payment as an annuity's present value gives it: P × r / (1 − (1 + r)^−n).
double annuityPayment(double principal, double annualPercent, int months) {
    // Annual percent to a monthly fraction: 6% gives 0.005.
    const double r = annualPercent / 1200;
    // A zero rate falls back to plain division, so 1200 over 12 months gives 100.
    return r == 0 ? principal / months : principal * r / (1 - std::pow(1 + r, -months));
}

class LoanPageTest : public test::ToolTest {
protected:
    // Each test starts in en_US, with "$" and comma grouping; a test calls pin again before
    // opening a page in another locale.
    void SetUp() override { pin("en_US"); }

    std::unique_ptr<Page> open(int mode) {
        // Defaults are registered against kNow before each page, so the start date and stored
        // texts are the same every time.
        LoanCalculatorPreferences(&store).registerDefaultsForLC(kNow);
        auto page = std::make_unique<Page>(mode, &store, effects.effects(), [] { return kNow; });
        page->loadView();
        return page;
    }

    // The field is touched before the keys are typed, as a user would do, so any reset that a
    // touch causes happens first.
    static void type(Page& page, LoanField field, const std::string& keys) {
        page.touchField(field);
        pressKeys(page, keys);
    }

    // 2010-01-05 10:00 UTC.
    static constexpr Instant kNow{284378400};
};

} // namespace

TEST_F(LoanPageTest, OutputsOfTheAmortizationPage) {
    struct Case {
        const char* amount;
        LoanField termField; // touching either term field zeroes both
        const char* term;
        const char* rate;
        const char* payment;
        const char* average;
        const char* interest;
        const char* total;
    };
    // First row: 599.55 × 360 ≈ 215,838.19 in total; minus 100,000 that is 115,838.19 of interest,
    // or 321.77 a month. Last row: 1000% / 1200 ≈ 0.8333 a month, so 833.33 a month, 1,000,000
    // over 1200 months, 999,000 of interest and 832.50 a month.
    const Case cases[] = {
        {"100000", LoanField::TermYear, "30", "6", "$599.55", "$321.77", "$115,838.19", "$215,838.19"},
        {"1200", LoanField::TermMonth, "12", "0", "$100.00", "$0.00", "$0.00", "$1,200.00"},
        {"5000", LoanField::TermMonth, "0", "7", "$0.00", "$0.00", "$0.00", "$0.00"}, // divisions by zero
        {"0", LoanField::TermYear, "0", "0", "$0.00", "$0.00", "$0.00", "$0.00"},
        // (1 + r)^1200 beyond doubles: the interest alone, 1000 × 1000 / 1200.
        {"1000", LoanField::TermYear, "100", "1000", "$833.33", "$832.50", "$999,000.00", "$1,000,000.00"},
    };
    for (const Case& c : cases) {
        auto page = open(Page::kAmortization);
        type(*page, LoanField::Amount, c.amount);
        type(*page, c.termField, c.term);
        type(*page, LoanField::AnnualInterestRate, c.rate);
        // outputs(0) holds the first loan's results; on this page it is the only loan.
        const LoanOutputs& out = page->outputs(0);
        EXPECT_EQ(out.monthlyPayment, c.payment) << c.amount;
        EXPECT_EQ(out.monthlyAvgInterest, c.average) << c.amount;
        EXPECT_EQ(out.totalInterest, c.interest) << c.amount;
        EXPECT_EQ(out.totalAmount, c.total) << c.amount;
    }
    EXPECT_TRUE(effects.alerts.empty());
}

TEST_F(LoanPageTest, PaymentAgreesWithTheAnnuityFormula) {
    struct Case {
        double principal;
        double rate;
        int months;
    };
    // The cases cover a near-zero rate over 1200 months, a single month at almost 100%, and a
    // principal of 1e19.
    const Case cases[] = {{100000, 6, 360},   {250000, 3.5, 180}, {5000, 12.75, 7},
                          {1e6, 0.001, 1200}, {1, 99.999, 1},     {1e19, 5, 1200}};
    for (const Case& c : cases) {
        const LoanFigures f = loanFigures(c.principal, c.rate, c.months);
        const double expected = annuityPayment(c.principal, c.rate, c.months);
        EXPECT_NEAR(f.payment, expected, 1e-9 * expected) << c.principal << " " << c.rate;
        // Exact equality: the total, interest and average must be derived from the payment in this
        // order, with no separate rounding.
        EXPECT_DOUBLE_EQ(f.total, f.payment * c.months);
        EXPECT_DOUBLE_EQ(f.interest, f.total - c.principal);
        EXPECT_DOUBLE_EQ(f.average, f.interest / c.months);
    }
    // (1 + r)^n beyond doubles: the payment is the interest alone, never a zero or not-a-number.
    EXPECT_DOUBLE_EQ(monthlyPayment(1000, monthlyRate(1000), 1200), 1000 * monthlyRate(1000));
    // For zero months the free function may give NaN or infinity; the page's third row above shows
    // such a case as $0.00.
    EXPECT_TRUE(std::isnan(monthlyPayment(0, 0.01, 0)) || std::isinf(monthlyPayment(0, 0.01, 0)));
}

TEST_F(LoanPageTest, TermCapAlertsAndCorrectsTheField) {
    {
        auto page = open(Page::kAmortization);
        type(*page, LoanField::Amount, "1200");
        // 101 years is cut to 100, and 1200 months of 1200 gives $1.00.
        type(*page, LoanField::TermYear, "101");
        EXPECT_EQ(page->text(LoanField::TermYear), "100");
        EXPECT_EQ(page->outputs(0).monthlyPayment, "$1.00");
        ASSERT_FALSE(effects.alerts.empty());
        EXPECT_EQ(effects.alerts.back(), (AlertRequest{"Loan", kTermAlert, "OK", {}}));
    }
    {
        effects.alerts.clear();
        auto page = open(Page::kAmortization);
        type(*page, LoanField::TermMonth, "1500");
        EXPECT_EQ(page->text(LoanField::TermMonth), "1200");
        EXPECT_EQ(effects.alerts.size(), 1u);
    }
    {
        // 100 years and 5 months: the months stay, and every computation alerts again.
        effects.alerts.clear();
        auto page = open(Page::kAmortization);
        type(*page, LoanField::TermYear, "100");
        // typeText sets the text without a touch, so the 100 years survive alongside the 5 months.
        page->typeText(LoanField::TermMonth, "5"); // touching the months would zero the years
        EXPECT_EQ(page->text(LoanField::TermMonth), "5");
        const auto before = effects.alerts.size();
        page->calculateAmortizationSchedule();
        EXPECT_EQ(effects.alerts.size(), before + 1);
        // The schedule uses the capped 1200 months, not 1205.
        EXPECT_EQ(page->scheduleButton().numberOfMonth, 1200);
    }
    {
        effects.alerts.clear();
        auto page = open(Page::kComparison);
        type(*page, LoanField::Amount, "1200");
        type(*page, LoanField::TermMonth, "12");
        // The cap on the second loan's term leaves the first loan's 12 months and its $100.00
        // payment alone.
        type(*page, LoanField::TermMonth2, "2000");
        EXPECT_EQ(page->text(LoanField::TermMonth2), "1200");
        EXPECT_EQ(page->text(LoanField::TermMonth), "12");
        EXPECT_EQ(page->outputs(0).monthlyPayment, "$100.00");
        EXPECT_EQ(effects.alerts.size(), 1u);
    }
    {
        // 309 nines lie beyond the double range: the field shows "-", and the number is not taken as 0.
        const std::string huge(309, '9');
        auto page = open(Page::kAmortization);
        type(*page, LoanField::Amount, "1200");
        type(*page, LoanField::TermMonth, "1"); // touching a term field zeroes both
        effects.alerts.clear();
        // A number too large for a double is still over the cap, so it becomes 1200 with one
        // alert, just like 1500.
        page->typeText(LoanField::TermMonth, huge);
        EXPECT_EQ(page->text(LoanField::TermMonth), "1200");
        EXPECT_EQ(effects.alerts.size(), 1u);
        page->typeText(LoanField::AnnualInterestRate, huge);
        EXPECT_EQ(page->text(LoanField::AnnualInterestRate), "-");
        EXPECT_EQ(page->outputs(0).monthlyPayment, "-");
        EXPECT_EQ(page->outputs(0).totalAmount, "-");
        // With the rate back at 0, only the amount is out of range, and the payment still shows
        // "-".
        page->typeText(LoanField::AnnualInterestRate, "0");
        page->typeText(LoanField::Amount, huge);
        EXPECT_EQ(page->outputs(0).monthlyPayment, "-");
    }
}

TEST_F(LoanPageTest, TypingKeepsEachFieldsPrecision) {
    auto page = open(Page::kAmortization);
    // The amount is cut to cents rather than rounded (…567 gives .56), the months become a whole
    // number, and the rate keeps three decimals.
    type(*page, LoanField::Amount, "1234.567");
    EXPECT_EQ(page->text(LoanField::Amount), "$1,234.56");
    type(*page, LoanField::TermMonth, "12.5");
    EXPECT_EQ(page->text(LoanField::TermMonth), "12");
    EXPECT_EQ(page->termValue(LoanField::TermMonth), 12);
    type(*page, LoanField::AnnualInterestRate, "7.12345");
    EXPECT_EQ(page->text(LoanField::AnnualInterestRate), "7.123");
    // amountBackup holds the same text as the rate just typed.
    EXPECT_EQ(page->amountBackup(), "7.123");

    // The German locale shows a decimal comma but parses the value back as 7.5.
    pin("de_DE");
    auto german = open(Page::kAmortization);
    type(*german, LoanField::AnnualInterestRate, "7.5");
    EXPECT_EQ(german->text(LoanField::AnnualInterestRate), "7,5");
    EXPECT_DOUBLE_EQ(german->rateValue(LoanField::AnnualInterestRate), 7.5);
}

TEST_F(LoanPageTest, StoredTextsComeBackAndAnotherCurrencyResets) {
    {
        auto page = open(Page::kComparison);
        type(*page, LoanField::Amount, "100000");
        type(*page, LoanField::AnnualInterestRate, "6");
        type(*page, LoanField::AnnualInterestRate2, "7.5");
    }
    // These checks run after the page is gone, so the texts must already be in the store, in the
    // style they were shown in.
    EXPECT_EQ(store.stringForKey(kLoanCalculatorAmount1), "$100,000.00");
    EXPECT_EQ(store.stringForKey(kLoanCalculatorAnnualInterest2), "7.5");
    EXPECT_EQ(store.stringForKey(kLCDefaultsLastCurrencySymbol), "$");
    {
        auto page = open(Page::kComparison);
        EXPECT_EQ(page->text(LoanField::Amount), "$100,000.00");
        EXPECT_EQ(page->text(LoanField::AnnualInterestRate), "6");
        EXPECT_EQ(page->text(LoanField::AnnualInterestRate2), "7.5");
        EXPECT_EQ(page->text(LoanField::Amount2), "$0.00"); // "0" through initCurrency
    }
    // The German symbol "€" differs from the stored "$", so every text resets to zero and the new
    // symbol is stored.
    pin("de_DE");
    auto page = open(Page::kComparison);
    EXPECT_EQ(page->text(LoanField::Amount), "0,00\u00A0€");
    EXPECT_EQ(page->text(LoanField::AnnualInterestRate2), "0");
    EXPECT_EQ(store.stringForKey(kLCDefaultsLastCurrencySymbol), "€");
}

// A change of region that keeps the symbol: the texts are read in the style they were stored in.
TEST_F(LoanPageTest, StoredTextsAreReadInTheStyleTheyWereShownIn) {
    pin("en_CA");
    {
        auto page = open(Page::kAmortization);
        type(*page, LoanField::Amount, "100000");
        type(*page, LoanField::TermYear, "30");
        type(*page, LoanField::AnnualInterestRate, "7.5");
    }
    EXPECT_EQ(store.stringForKey(kLoanCalculatorAmount), "$100,000.00");
    pin("fr_CA");
    auto page = open(Page::kAmortization);
    const NumberFormatter dollars = NumberFormatter::create(NumberFormatter::Style::Currency);
    // The formatter is built under fr_CA, so the expected texts use that style. The payment for
    // 100,000 at 7.5% over 360 months is about 699.21.
    EXPECT_EQ(page->text(LoanField::Amount), dollars.format(100000));
    EXPECT_EQ(page->text(LoanField::TermYear), "30");
    EXPECT_EQ(page->text(LoanField::AnnualInterestRate), "7,5");
    EXPECT_EQ(page->outputs(0).monthlyPayment, dollars.format(annuityPayment(100000, 7.5, 360)));
}

TEST_F(LoanPageTest, ResetAndFieldTouches) {
    auto page = open(Page::kAmortization);
    type(*page, LoanField::Amount, "1200");
    type(*page, LoanField::TermMonth, "12");
    EXPECT_EQ(page->outputs(0).monthlyPayment, "$100.00");

    // Touching the years resets both terms; the outputs wait for the next key.
    page->touchField(LoanField::TermYear);
    EXPECT_EQ(page->text(LoanField::TermMonth), "0");
    // The payment still shows the earlier $100.00.
    EXPECT_EQ(page->outputs(0).monthlyPayment, "$100.00");
    EXPECT_TRUE(page->numPadShown());

    page->touchField(LoanField::StartDate);
    EXPECT_TRUE(page->datePickerShown());
    EXPECT_FALSE(page->numPadShown());
    // The point (200, 20) lies inside the amount field and (160, 360) inside no field.
    page->touchesBegan({200, 20}); // the amount field
    EXPECT_FALSE(page->datePickerShown());
    EXPECT_TRUE(page->numPadShown());
    EXPECT_EQ(page->currentField(), LoanField::Amount);
    page->touchesBegan({160, 360}); // nothing there
    EXPECT_FALSE(page->numPadShown());

    page->clearBtn();
    EXPECT_EQ(page->text(LoanField::Amount), "$0.00");
    EXPECT_EQ(page->outputs(0).totalAmount, "$0.00");
    EXPECT_EQ(page->currentInput(), 0u);
    EXPECT_TRUE(page->numPadShown());
    // One month after now, same time of day.
    EXPECT_DOUBLE_EQ(page->startDate().seconds, kNow.seconds + 31 * 86400);
    // Thirty-one days from Jan 5 is Feb 5, shown in en_US medium style, and the stored date
    // matches.
    EXPECT_EQ(page->text(LoanField::StartDate), "Feb 5, 2010");
    EXPECT_EQ(store.dateForKey(kLoanCalculatorStartDate), page->startDate());

    // One day after kNow gives Jan 6, and the indicator moves to the date field.
    page->dateChanged(Instant{kNow.seconds + 86400});
    EXPECT_EQ(page->text(LoanField::StartDate), "Jan 6, 2010");
    EXPECT_EQ(page->indicatorField(), LoanField::StartDate);
}

TEST_F(LoanPageTest, ChartsFollowTheFields) {
    auto page = open(Page::kComparison);
    type(*page, LoanField::Amount, "100000");
    type(*page, LoanField::Amount2, "50000");
    type(*page, LoanField::TermMonth, "1200");
    type(*page, LoanField::TermMonth2, "600");
    // Twelve hundred months are shown with grouping.
    EXPECT_EQ(page->text(LoanField::TermMonth), "1,200");
    const LoanBarChart chart = page->barChart();
    // Each pair shares a baseline: 38 + 32 and 54 + 16 both end at 70. The heights keep the 2:1
    // ratio of the amounts and, for bar 1, of the terms.
    ASSERT_TRUE(chart.barsA[0] && chart.barsB[0]);
    EXPECT_EQ(*chart.barsA[0], (Rect{140, 38, 20, 32}));
    EXPECT_EQ(*chart.barsB[0], (Rect{160, 54, 20, 16}));
    EXPECT_FLOAT_EQ(chart.barsA[1]->height, 32);
    EXPECT_FLOAT_EQ(chart.barsB[1]->height, 16);
    EXPECT_FLOAT_EQ(chart.barsA[1]->y + chart.barsA[1]->height, 117);
    EXPECT_FALSE(chart.barsA[2]); // rates of 0
    EXPECT_FALSE(chart.barsA[3]);
    EXPECT_FLOAT_EQ(chart.barsA[7]->y + chart.barsA[7]->height, 324);
    EXPECT_FLOAT_EQ(chart.barsA[7]->height, 22);
    // No interest: no pie.
    EXPECT_FALSE(page->pie(0).drawn());
    // A nonzero rate creates interest, so the first loan's pie appears and carries the 100,000
    // principal.
    type(*page, LoanField::AnnualInterestRate, "5");
    EXPECT_TRUE(page->pie(0).drawn());
    EXPECT_DOUBLE_EQ(page->pie(0).principal, 100000);
}

TEST_F(LoanPageTest, ContainerTabsHelpAndNetwork) {
    // Building the container stores kNow as the start date.
    LoanCalculator loan(&store, effects.effects(), [] { return kNow; });
    EXPECT_EQ(loan.selectedIndex(), 0u);
    EXPECT_EQ(store.dateForKey(kLoanCalculatorStartDate), kNow);
    // Selecting tab 1 stores it as the last view and starts the help timer. A touch on that page
    // stops the timer.
    loan.didSelectViewController(1);
    EXPECT_EQ(store.integerForKey(kLCDefaultsLastView), 1);
    EXPECT_EQ(loan.selectedIndex(), 1u);
    EXPECT_TRUE(effects.isRunning(ScreenTimer::Help));
    loan.vc2().loadView();
    loan.vc2().touchesBegan({50, 50});
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help));

    loan.showHelpMessage();
    EXPECT_EQ(effects.alerts.back(),
              (AlertRequest{"Loan Help", "Touch each amount in order to make changes.", "OK", {"Dismiss"}}));
    // Button 1 of the help alert is pressed; after switching back to tab 0 the timer is still not
    // running.
    loan.alertViewClickedButtonAtIndex(1);
    loan.didSelectViewController(0);
    EXPECT_FALSE(effects.isRunning(ScreenTimer::Help));

    // With a relay assumed set up, the result follows the network flag, and an unavailable network
    // raises an alert.
    EXPECT_TRUE(loan.sendmailButton(true));
    EXPECT_FALSE(loan.sendmailButton(false));
    EXPECT_EQ(effects.alerts.back().message,
              "Network is not available. Check your network configuration and try again.");
    // No relay in the settings: said so, whatever the network.
    EXPECT_FALSE(loan.sendmailButton(true, false));
    EXPECT_EQ(effects.alerts.back().message, StringTable::lookup("MailRelayNotSetUp", "common"));
    // The lookup must give real text, not the key itself.
    EXPECT_NE(effects.alerts.back().message, "MailRelayNotSetUp");
}
