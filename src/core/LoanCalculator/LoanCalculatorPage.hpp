// One page of the loan calculator, the state and operations behind `LoanCalculatorSubViewController`.
//
// `viewMode` 1 is the amortization page (one loan: amount, term in years and months, annual rate in
// percent, start date); 2 the comparison page (Loan A and Loan B: amount, term in months, rate). Every
// input is held as the text its field shows and parsed again for each computation: amounts with the
// locale's currency formatter, terms and rates with its decimal style; text that does not parse counts
// as 0. Outputs are currency texts; a value that is not finite (a zero term divides by zero) shows as
// the currency's zero.
//
// Editing: touching a field resets it and makes it current; the keypad then edits the raw text
// (`amountBackup`: digits and "."), cut to the field's precision (amounts: the currency's decimals,
// rates: 3, terms: none), and each key recomputes the page and stores its texts. A term over 1200 months
// shows the alert "Maximum term could be 100 years or 1200 months.", corrects the field and computes
// with 1200 months.
//
//     LoanCalculatorPage page(LoanCalculatorPage::kAmortization, &store, effects, clock);
//     page.loadView();
//     page.touchField(LoanField::Amount);
//     page.pressKey("1"); ...
//     page.outputs(0).monthlyPayment;                 // "$599.55"
#pragma once

#include "Common/Keypad/KeypadTool.hpp"
#include "Common/Text/CommonUI.hpp"
#include "LoanCalculatorPreferences.hpp"
#include "LoanSchedule.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantro {

enum class LoanField : std::size_t {
    Amount,             // amountInput (Loan A on the comparison page)
    TermYear,           // termYearInput (amortization only)
    TermMonth,          // termMonthInput (Loan A's whole term on the comparison page)
    AnnualInterestRate, // annualInterestRateInput
    StartDate,          // startDateInput (amortization only)
    Amount2,            // amountInput2 (comparison only, Loan B)
    TermMonth2,         // termMonthInput2
    AnnualInterestRate2 // annualInterestRateInput2
};
inline constexpr std::size_t kLoanFieldCount = 8;

// The four outputs of one loan, as shown.
struct LoanOutputs {
    std::string monthlyPayment, monthlyAvgInterest, totalInterest, totalAmount;
};

// What a `PieChartView` draws.
struct LoanPie {
    double principal = 0;
    double interest = 0;
    // Nothing is drawn unless the interest is a normal non-zero number and the principal is not 0.
    bool drawn() const;
};

// What `BarChartView` draws: for rows 0 (amounts), 1 (terms), 2 (rates), 4 (payments), 5 (average
// interests), 6 (total interests) and 7 (total amounts), a bar for Loan A at x 140 and one for Loan B at
// x 160, each 20 wide; the larger value of a row gets the row's full height, the other its share; a value
// of 0 gets no bar.
struct LoanBarChart {
    std::array<std::optional<Rect>, 8> barsA{};
    std::array<std::optional<Rect>, 8> barsB{};

    static constexpr float kBarAX = 140;
    static constexpr float kBarBX = 160;
    static constexpr float kBarWidth = 20;
    static float fullHeight(int row) { return row <= 2 ? 32.0f : 22.0f; }
    // The bottom line of a row, in points from the top.
    static float bottom(int row) {
        return row <= 2 ? 47.0f * static_cast<float>(row) + 70 : 40.0f * static_cast<float>(row - 4) + 204;
    }
};
LoanBarChart loanBarChart(const std::array<double, 8>& valuesA, const std::array<double, 8>& valuesB);

class LoanCalculatorPage final : public KeypadTool {
public:
    static constexpr int kAmortization = 1;
    static constexpr int kComparison = 2;

    using Clock = std::function<Instant()>;

    // `store` may be null (nothing is stored then). `clock` gives the current moment (the system's when
    // empty). The device's locale is read now.
    LoanCalculatorPage(int viewMode, PreferenceStore* store, ScreenEffects effects = {}, Clock clock = {});
    LoanCalculatorPage(const LoanCalculatorPage&) = delete;
    LoanCalculatorPage& operator=(const LoanCalculatorPage&) = delete;

    int viewMode() const { return m_viewMode; }
    bool isAmortization() const { return m_viewMode == kAmortization; }
    // Called whenever the user touches the page or presses a key (the container's help timer stops).
    void setActivityHandler(std::function<void()> handler) { m_activity = std::move(handler); }

    // --- lifecycle ---
    // Restores the stored texts, places the indicator on the amount, resets the page when the stored
    // amounts were shown in another currency symbol, and computes.
    void loadView();

    // --- operations ---
    void calculateAmortizationSchedule();
    void writeToStorage();
    void clearBtn();
    // "0" → the currency's zero; any other text unchanged.
    std::string initCurrency(const std::string& text) const;
    void alertMaximumTerm();
    // The values the schedule screen and the report take (the term capped at 1200 months).
    LoanScheduleInput scheduleButton() const;

    // --- keypad ---
    // The field becomes current and takes `raw` (digits and ".") as if it had just been typed there:
    // cut to the field's precision, shown in its style, and the page recomputed. Other fields keep
    // their texts.
    void typeText(LoanField field, const std::string& raw);
    void willCareInput(NumPadModel& numPad) override;
    void keyPressed(NumPadModel& numPad) override;
    void dataChanged(NumPadModel& numPad) override;
    void commitAllClear(NumPadModel& numPad) override;

    // --- touches and the date picker ---
    void touchesBegan(Point point);
    void touchField(LoanField field);
    void dateChanged(Instant date);
    void closeDatePicker();

    // --- indicator, shake ---
    void moveIndicatorToControl(LoanField field);
    void clearByShake() override { clearBtn(); }

    // --- the keyboard: the inputs in touch order, by their place in `arrayOfInputs` ---
    std::vector<std::size_t> focusFields() const override;
    std::optional<std::size_t> focusedField() const override { return m_currentInput; }
    void touchFocusField(std::size_t input) override;
    bool fieldTakesKeys(std::size_t input) const override;
    bool pasteDay(std::size_t input, Day day) override;
    bool keypadShown() const override { return m_numPadShown; }
    // The monthly payment (Loan A's on the comparison page).
    std::string mainResult() const override { return m_outputs[0].monthlyPayment; }
    void writePreferences() override { m_preferences.save(); }

    // --- state ---
    // The inputs in touch order.
    const std::vector<LoanField>& arrayOfInputs() const { return m_inputs; }
    std::size_t currentInput() const { return m_currentInput; }
    LoanField currentField() const { return m_inputs[m_currentInput]; }
    const std::string& text(LoanField field) const { return m_fields[index(field)].textRef(); }
    const std::string& amountBackup() const { return m_amountBackup; }
    Instant startDate() const { return m_startDate; }
    // 0: the single loan or Loan A; 1: Loan B.
    const LoanOutputs& outputs(int loan) const { return m_outputs[loan == 0 ? 0 : 1]; }
    const LoanPie& pie(int loan) const { return m_pies[loan == 0 ? 0 : 1]; }
    // The figures of the last computation (zero after a reset).
    const LoanFigures& figures(int loan) const { return m_figures[loan == 0 ? 0 : 1]; }
    // Read from the fields as the computation reads them.
    LoanBarChart barChart() const;
    bool numPadShown() const { return m_numPadShown; }
    bool datePickerShown() const { return m_datePickerShown; }
    LoanField indicatorField() const { return m_indicatorField; }
    // The field's frame moved 15 left and 10 down, 30 wider.
    Rect indicatorFrame() const;

    // Field frames in page coordinates (320 x 367 points); an empty frame for a field the page lacks.
    static Rect fieldFrame(int viewMode, LoanField field);
    // Output frames: loan 0 or 1, output 0 payment, 1 average interest, 2 total interest, 3 total amount.
    static Rect outputFrame(int viewMode, int loan, int output);
    static Rect pieFrame(int viewMode, int loan);

    // Parsing as the computation does. A typed number too large to show shows "-" and reads as +infinity
    // (a term beyond the cap, outputs "-"), never as 0.
    double amountValue(LoanField field) const;
    std::int64_t termValue(LoanField field) const;
    double rateValue(LoanField field) const;

private:
    class FieldText final : public NumPadReceiver {
    public:
        std::string text() const override { return m_text; }
        void setText(std::string text) override { m_text = std::move(text); }
        const std::string& textRef() const { return m_text; }

    private:
        std::string m_text;
    };

    static std::size_t index(LoanField field) { return static_cast<std::size_t>(field); }
    FieldText& field(LoanField f) { return m_fields[index(f)]; }
    static bool isAmount(LoanField f) { return f == LoanField::Amount || f == LoanField::Amount2; }
    void activity();
    void showNumpad(LoanField field);
    void hideNumpad();
    void setCurrent(std::size_t input);
    LoanOutputs showFigures(const LoanFigures& figures) const;
    double fieldNumber(const NumberFormatter& formatter, LoanField field) const;
    std::string currencyZero() const;
    void computeLoan(int loan, LoanField amount, std::int64_t months, LoanField rate);

    int m_viewMode;
    LoanCalculatorPreferences m_preferences;
    Clock m_clock;
    std::function<void()> m_activity;
    NumberFormatter m_currency;
    NumberFormatter m_decimal;
    std::array<FieldText, kLoanFieldCount> m_fields{};
    std::vector<LoanField> m_inputs;
    std::size_t m_currentInput = 0;
    std::string m_amountBackup;
    Instant m_startDate{};
    std::array<LoanOutputs, 2> m_outputs{};
    std::array<LoanPie, 2> m_pies{};
    std::array<LoanFigures, 2> m_figures{};
    bool m_numPadShown = false;
    bool m_datePickerShown = false;
    LoanField m_indicatorField = LoanField::Amount;
};

} // namespace vantro
