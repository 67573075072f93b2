/*
 * Runs one loan page. Each field holds the text it shows, and every computation parses those texts
 * again into amount, term and rate for loanFigures. The results become currency texts, pie inputs
 * and bar rectangles. An edit flows from touchField (reset and select) through keyPressed (trim
 * decimals, restyle) into calculateAmortizationSchedule, which caps the term, computes each loan
 * and writes the texts to preferences. m_inputs fixes which fields the page has and their touch
 * order, and m_currentInput indexes into it. loadView restores the stored texts and routes the
 * numpad to Amount before editing starts.
 */
#include "LoanCalculatorPage.hpp"

#include "Common/Text/StringTable.hpp"

#include <algorithm>
#include <cmath>

namespace vantro {
namespace {

// Passed through StringTable::lookup, so this English text is also the lookup key.
constexpr const char* kTermAlert = "Maximum term could be 100 years or 1200 months.";

// A parsed term as a whole number of months (truncated), kept within a range the sum cannot overflow.
std::int64_t wholeNumber(double value) {
    if (!std::isfinite(value)) {
        return value > 0 ? kLoanMaximumTerm * 1000 : 0;
    }
    // Clamping before the cast keeps the conversion defined, and 12 × 1e12 + 1e12 still fits
    // easily in int64.
    return static_cast<std::int64_t>(std::clamp(value, -1e12, 1e12));
}

// Decimal places kept after the point while typing. For a currency with 2 fraction digits the
// amount limit is 2, and a negative formatter value becomes 0. Terms and any other field get 0.
std::size_t fractionLimit(LoanField field, const NumberFormatter& currency) {
    switch (field) {
    case LoanField::Amount:
    case LoanField::Amount2:
        return static_cast<std::size_t>(std::max(0, currency.maximumFractionDigits()));
    case LoanField::AnnualInterestRate:
    case LoanField::AnnualInterestRate2:
        return 3;
    default:
        return 0;
    }
}

// Builds one bar of a row, sized against the row's larger value. Example for row 4 with values 600
// and 300: the 600 bar is the full 22 tall with bottom(4) = 204, so it spans y 182–204. The 300
// bar is 11 tall at y 193.
std::optional<Rect> bar(float x, int row, double value, double larger) {
    // Zero, negative, NaN and infinite values get no bar.
    if (!(value > 0) || !std::isfinite(value)) {
        return std::nullopt;
    }
    const float full = LoanBarChart::fullHeight(row);
    float height = full;
    if (value != larger) {
        const double share = value / larger;
        // The share can underflow to 0 when the larger value is vastly bigger, or when it is
        // infinite. Such a bar is dropped rather than drawn with zero height.
        if (!(share > 0)) {
            return std::nullopt;
        }
        height = static_cast<float>(share * full);
    }
    return Rect{x, LoanBarChart::bottom(row) - height, LoanBarChart::kBarWidth, height};
}

} // namespace

bool LoanPie::drawn() const {
    // isnormal rules out zero, subnormal, infinite and NaN interest.
    return std::isnormal(interest) && principal != 0;
}

LoanBarChart loanBarChart(const std::array<double, 8>& valuesA, const std::array<double, 8>& valuesB) {
    LoanBarChart chart;
    for (int row = 0; row < 8; ++row) {
        // Row 3 is a gap between the input rows and the output rows, so it always stays empty.
        if (row == 3) {
            continue;
        }
        const auto i = static_cast<std::size_t>(row);
        const double larger = std::max(valuesA[i], valuesB[i]);
        chart.barsA[i] = bar(LoanBarChart::kBarAX, row, valuesA[i], larger);
        chart.barsB[i] = bar(LoanBarChart::kBarBX, row, valuesB[i], larger);
    }
    return chart;
}

// Any viewMode other than kComparison becomes the amortization page. An empty clock falls back to
// now. The currency and decimal formatters are taken at construction, so later locale changes are
// not seen by this page.
LoanCalculatorPage::LoanCalculatorPage(int viewMode, PreferenceStore* store, ScreenEffects effects,
                                       Clock clock)
    : KeypadTool(effects, {.useAllClear = true, .useDone = true, .autoDeleteDot = true}, std::nullopt, {}),
      m_viewMode(viewMode == kComparison ? kComparison : kAmortization), m_preferences(store),
      m_clock(clock ? std::move(clock) : Clock(now)), m_currency(CommonUI::getCurrencyFormatterWithCode()),
      m_decimal(NumberFormatter::create(NumberFormatter::Style::Decimal)) {
    // This order is the touch order and the keyboard focus order. The comparison page has no
    // TermYear or StartDate, so those fields stay empty and unused there.
    if (isAmortization()) {
        m_inputs = {LoanField::Amount, LoanField::TermYear, LoanField::TermMonth,
                    LoanField::AnnualInterestRate, LoanField::StartDate};
    } else {
        m_inputs = {LoanField::Amount,
                    LoanField::Amount2,
                    LoanField::TermMonth,
                    LoanField::TermMonth2,
                    LoanField::AnnualInterestRate,
                    LoanField::AnnualInterestRate2};
    }
    // Outputs start as the currency's zero. The field texts stay empty until loadView.
    const std::string zero = currencyZero();
    for (LoanOutputs& outputs : m_outputs) {
        outputs = {zero, zero, zero, zero};
    }
}

std::string LoanCalculatorPage::currencyZero() const {
    return m_currency.format(0);
}

// The handler is optional, so an unset one is skipped.
void LoanCalculatorPage::activity() {
    if (m_activity) {
        m_activity();
    }
}

// --- lifecycle ---

void LoanCalculatorPage::loadView() {
    // The texts were stored as shown, in the style of the locale of that moment.
    const std::string shownIn = m_preferences.lastLocale();
    // A stored "0" first becomes the current currency zero. It is then relocalized from the locale
    // the texts were stored in into the current formatter's style.
    const auto amount = [&](const std::string& stored) {
        return relocalizedCurrencyText(initCurrency(stored), shownIn, m_currency);
    };
    const auto number = [&](const std::string& stored) { return relocalizedNumberText(stored, shownIn); };
    if (isAmortization()) {
        const LoanAmortizationValues saved = m_preferences.amortization();
        field(LoanField::Amount).setText(amount(saved.amount));
        field(LoanField::TermYear).setText(number(saved.termYear));
        field(LoanField::TermMonth).setText(number(saved.termMonth));
        field(LoanField::AnnualInterestRate).setText(number(saved.annualInterest));
        // The start date is kept as an instant, and its text is formatted again in the current
        // locale.
        m_startDate = saved.startDate;
        field(LoanField::StartDate).setText(DateFormatter::medium().format(m_startDate));
    } else {
        const LoanComparisonValues saved = m_preferences.comparison();
        field(LoanField::Amount).setText(amount(saved.amount1));
        field(LoanField::TermMonth).setText(number(saved.termMonth1));
        field(LoanField::AnnualInterestRate).setText(number(saved.annualInterest1));
        field(LoanField::Amount2).setText(amount(saved.amount2));
        field(LoanField::TermMonth2).setText(number(saved.termMonth2));
        field(LoanField::AnnualInterestRate2).setText(number(saved.annualInterest2));
    }
    // After a restore, Amount is current and receives numpad keys, and the backup is seeded from
    // its shown text.
    m_currentInput = 0;
    numPad().setReceiver(&field(LoanField::Amount));
    moveIndicatorToControl(LoanField::Amount);
    m_amountBackup = text(LoanField::Amount);
    // If the currency symbol differs from the one stored with the texts, the page is reset to
    // zeros instead of reinterpreting amounts shown in the other symbol.
    if (m_currency.currencySymbol() != m_preferences.lastCurrencySymbol()) {
        clearBtn();
    }
    // Also writes the restored texts back to storage.
    calculateAmortizationSchedule();
}

// --- computation ---

double LoanCalculatorPage::fieldNumber(const NumberFormatter& formatter, LoanField f) const {
    // Unparsable text reads as 0, for example "". The formatter's no-number text reads as
    // +infinity, so an oversized entry never counts as zero.
    const std::string& shown = text(f);
    if (const auto value = formatter.parse(shown)) {
        return *value;
    }
    return shown == NumberFormatter::kNoNumberText ? HUGE_VAL : 0;
}

double LoanCalculatorPage::amountValue(LoanField f) const {
    return fieldNumber(m_currency, f);
}

std::int64_t LoanCalculatorPage::termValue(LoanField f) const {
    return wholeNumber(fieldNumber(m_decimal, f));
}

double LoanCalculatorPage::rateValue(LoanField f) const {
    return fieldNumber(m_decimal, f);
}

LoanOutputs LoanCalculatorPage::showFigures(const LoanFigures& figures) const {
    const auto show = [this](double value) {
        // A non-finite figure, such as one from a zero term, shows as the currency's zero.
        return std::isfinite(value) ? m_currency.format(value) : currencyZero();
    };
    return {show(figures.payment), show(figures.average), show(figures.interest), show(figures.total)};
}

void LoanCalculatorPage::computeLoan(int loan, LoanField amount, std::int64_t months, LoanField rate) {
    const double principal = amountValue(amount);
    const double percent = rateValue(rate);
    // Figures and the pie are stored even when the inputs are infinite, so figures(loan) may then
    // hold non-finite values. LoanPie::drawn screens the pie.
    const LoanFigures figures = loanFigures(principal, percent, months);
    // An infinite principal or rate sets all four outputs of the loan to the no-number text.
    if (std::isfinite(principal) && std::isfinite(percent)) {
        m_outputs[static_cast<std::size_t>(loan)] = showFigures(figures);
    } else {
        // An amount or rate too large to show: no figure is known (the currency zero would claim one).
        const std::string none = NumberFormatter::kNoNumberText;
        m_outputs[static_cast<std::size_t>(loan)] = {none, none, none, none};
    }
    m_figures[static_cast<std::size_t>(loan)] = figures;
    m_pies[static_cast<std::size_t>(loan)] = {principal, figures.interest};
}

void LoanCalculatorPage::calculateAmortizationSchedule() {
    // On the amortization page the term is 12 × years + months. For example, 30 years and 6 months
    // gives 366.
    std::int64_t months = termValue(LoanField::TermMonth);
    if (isAmortization()) {
        months += 12 * termValue(LoanField::TermYear);
    }
    // Over the cap: if the year text differs from the decimal zero, the year field becomes "100"
    // and the month field keeps its text. Otherwise the month field becomes "1200". The
    // computation uses 1200 months either way.
    if (months > kLoanMaximumTerm) {
        alertMaximumTerm();
        if (isAmortization() && text(LoanField::TermYear) != m_decimal.format(0)) {
            field(LoanField::TermYear).setText("100");
        } else {
            field(LoanField::TermMonth).setText("1200");
        }
        months = kLoanMaximumTerm;
    }
    computeLoan(0, LoanField::Amount, months, LoanField::AnnualInterestRate);
    if (!isAmortization()) {
        // Loan B is checked on its own, so one pass can show the alert twice.
        std::int64_t monthsB = termValue(LoanField::TermMonth2);
        if (monthsB > kLoanMaximumTerm) {
            field(LoanField::TermMonth2).setText("1200");
            alertMaximumTerm();
            monthsB = kLoanMaximumTerm;
        }
        computeLoan(1, LoanField::Amount2, monthsB, LoanField::AnnualInterestRate2);
    }
    // Every computation writes the texts to the preferences.
    writeToStorage();
}

void LoanCalculatorPage::writeToStorage() {
    // The symbol is stored with the texts so that loadView can detect a currency change.
    const std::string symbol = m_currency.currencySymbol();
    if (isAmortization()) {
        m_preferences.writeAmortization({text(LoanField::Amount), text(LoanField::TermYear),
                                         text(LoanField::TermMonth), text(LoanField::AnnualInterestRate),
                                         m_startDate},
                                        symbol);
    } else {
        m_preferences.writeComparison({text(LoanField::Amount), text(LoanField::TermMonth),
                                       text(LoanField::AnnualInterestRate), text(LoanField::Amount2),
                                       text(LoanField::TermMonth2), text(LoanField::AnnualInterestRate2)},
                                      symbol);
    }
    // The store is written once the typing pauses.
    preferencesChanged();
}

void LoanCalculatorPage::clearBtn() {
    const std::string zero = currencyZero();
    const std::string decimalZero = m_decimal.format(0);
    // Amounts get the currency zero and terms and rates the decimal zero. The start date is
    // handled below.
    for (const LoanField f : m_inputs) {
        if (isAmount(f)) {
            field(f).setText(zero);
        } else if (f != LoanField::StartDate) {
            field(f).setText(decimalZero);
        }
    }
    if (isAmortization()) {
        // One calendar month after the current moment, at the same time of day.
        const Instant moment = m_clock();
        const Instant today = startOfDay(dayOf(moment));
        m_startDate =
            Instant{startOfDay(addMonths(dayOf(moment), 1)).seconds + (moment.seconds - today.seconds)};
        field(LoanField::StartDate).setText(DateFormatter::medium().format(m_startDate));
    }
    // Outputs, pies and figures are reset directly instead of recomputed, so figures(loan) reads
    // zero after a reset.
    for (LoanOutputs& outputs : m_outputs) {
        outputs = {zero, zero, zero, zero};
    }
    writeToStorage();
    m_pies = {};
    m_figures = {};
    // Selection returns to the first input, Amount, and the numpad is shown on it.
    setCurrent(0);
    m_amountBackup = text(LoanField::Amount);
    showNumpad(LoanField::Amount);
}

std::string LoanCalculatorPage::initCurrency(const std::string& stored) const {
    return stored == "0" ? currencyZero() : stored;
}

void LoanCalculatorPage::alertMaximumTerm() {
    // A null alerts sink only skips the message. The caller still caps the term.
    if (effects().alerts != nullptr) {
        effects().alerts->showAlert(
            {StringTable::lookup("Loan"), StringTable::lookup(kTermAlert), StringTable::lookup("OK"), {}});
    }
}

// Uses the Loan A fields only. Unlike calculateAmortizationSchedule, it clamps the term to 0–1200
// without alerting or correcting fields.
LoanScheduleInput LoanCalculatorPage::scheduleButton() const {
    LoanScheduleInput input;
    input.startDate = m_startDate;
    input.principal = amountValue(LoanField::Amount);
    input.numberOfMonth = termValue(LoanField::TermMonth);
    if (isAmortization()) {
        input.numberOfMonth += 12 * termValue(LoanField::TermYear);
    }
    input.numberOfMonth = std::clamp<std::int64_t>(input.numberOfMonth, 0, kLoanMaximumTerm);
    input.interestPerMonth = monthlyRate(rateValue(LoanField::AnnualInterestRate));
    input.monthlyPayment = monthlyPayment(input.principal, input.interestPerMonth, input.numberOfMonth);
    // Example: a 599.55 payment over 360 months gives a total of 215,838.
    input.totalPayment = input.monthlyPayment * static_cast<double>(input.numberOfMonth);
    return input;
}

// --- keypad ---

void LoanCalculatorPage::typeText(LoanField f, const std::string& raw) {
    const auto found = std::find(m_inputs.begin(), m_inputs.end(), f);
    // Fields this page lacks, and StartDate, are ignored.
    if (found == m_inputs.end() || f == LoanField::StartDate) {
        return;
    }
    setCurrent(static_cast<std::size_t>(found - m_inputs.begin()));
    showNumpad(f);
    field(f).setText(raw);
    // keyPressed trims the raw text to the field's precision, restyles it and recomputes.
    keyPressed(numPad());
}

void LoanCalculatorPage::willCareInput(NumPadModel& numPad) {
    activity();
    if (NumPadReceiver* receiver = numPad.receiver()) {
        // Before a key edits, the receiver gets the raw backup, so digits are appended to plain
        // text rather than to formatted text. Amounts also lose their currency sign.
        receiver->setText(isAmount(currentField()) ? clearCurrencySign(m_amountBackup) : m_amountBackup);
    }
}

void LoanCalculatorPage::keyPressed(NumPadModel& numPad) {
    // With no receiver, for example after hideNumpad, keys are ignored.
    NumPadReceiver* receiver = numPad.receiver();
    if (receiver == nullptr) {
        return;
    }
    const LoanField f = currentField();
    std::string typed = receiver->text();
    const std::size_t limit = fractionLimit(f, m_currency);
    // Example with limit 2: "12.3456" has its point at 2 and 4 decimals, so it is cut to size 5,
    // "12.34". With limit 0, "12.5" becomes "12." and keeps the point.
    if (const auto point = typed.find('.'); point != std::string::npos && typed.size() - point - 1 > limit) {
        typed.resize(point + limit + 1);
    }
    // The backup keeps the raw typed text, while the field shows the styled version.
    m_amountBackup = typed;
    receiver->setText(isAmount(f) ? addCurrencySign(typed) : getLocalFormatNumber(typed));
    calculateAmortizationSchedule();
    moveIndicatorToControl(f);
}

// The Done key recomputes and closes the keypad.
void LoanCalculatorPage::dataChanged(NumPadModel& /*numPad*/) {
    calculateAmortizationSchedule();
    hideNumpad();
}

void LoanCalculatorPage::commitAllClear(NumPadModel& /*numPad*/) {
    clearBtn();
}

void LoanCalculatorPage::showNumpad(LoanField f) {
    numPad().setReceiver(&field(f));
    m_numPadShown = true;
}

void LoanCalculatorPage::hideNumpad() {
    numPad().setReceiver(nullptr);
    m_numPadShown = false;
}

// --- touches ---

void LoanCalculatorPage::touchesBegan(Point point) {
    activity();
    // Each field's hit area extends 20 points left, right and above, and 10 below. The first match
    // in m_inputs order wins. For example, the amortization Amount frame {120, 6, 182, 30} accepts
    // x 100–322 and y −14–46.
    for (const LoanField f : m_inputs) {
        const Rect r = fieldFrame(m_viewMode, f);
        if (point.x >= r.x - 20 && point.x < r.x + r.width + 20 && point.y >= r.y - 20 &&
            point.y < r.y + r.height + 10) {
            touchField(f);
            return;
        }
    }
    // A touch outside every field closes both the date picker and the keypad.
    m_datePickerShown = false;
    hideNumpad();
}

void LoanCalculatorPage::setCurrent(std::size_t input) {
    // Clamped to the last input. m_inputs always holds 5 or 6 fields.
    m_currentInput = std::min(input, m_inputs.size() - 1);
}

void LoanCalculatorPage::touchField(LoanField f) {
    activity();
    const auto found = std::find(m_inputs.begin(), m_inputs.end(), f);
    if (found == m_inputs.end()) {
        return;
    }
    setCurrent(static_cast<std::size_t>(found - m_inputs.begin()));
    const std::string decimalZero = m_decimal.format(0);
    // On the amortization page, touching either term field clears both, because they are summed.
    // StartDate keeps its text.
    if (isAmortization()) {
        switch (f) {
        case LoanField::Amount:
            field(f).setText(currencyZero());
            break;
        case LoanField::TermYear:
        case LoanField::TermMonth:
            field(LoanField::TermYear).setText(decimalZero);
            field(LoanField::TermMonth).setText(decimalZero);
            break;
        case LoanField::AnnualInterestRate:
            field(f).setText(decimalZero);
            break;
        default:
            break;
        }
    } else {
        field(f).setText(isAmount(f) ? currencyZero() : decimalZero);
    }
    // Typing then starts from the reset text rather than the old value.
    m_amountBackup = text(f);
    // StartDate is edited with the date picker, so the numpad is detached.
    if (f == LoanField::StartDate) {
        m_datePickerShown = true;
        hideNumpad();
    } else {
        m_datePickerShown = false;
        showNumpad(f);
    }
    moveIndicatorToControl(f);
}

void LoanCalculatorPage::dateChanged(Instant date) {
    // This neither recomputes nor writes storage. The new date is stored by the next
    // writeToStorage.
    m_startDate = date;
    field(LoanField::StartDate).setText(DateFormatter::medium().format(date));
    moveIndicatorToControl(LoanField::StartDate);
}

void LoanCalculatorPage::closeDatePicker() {
    m_datePickerShown = false;
}

// --- the keyboard ---

std::vector<std::size_t> LoanCalculatorPage::focusFields() const {
    // Indices 0 to n−1, in m_inputs order.
    std::vector<std::size_t> inputs(m_inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i] = i;
    }
    return inputs;
}

void LoanCalculatorPage::touchFocusField(std::size_t input) {
    if (input < m_inputs.size()) {
        touchField(m_inputs[input]);
    }
}

bool LoanCalculatorPage::pasteDay(std::size_t input, Day day) {
    // Only the StartDate input accepts a pasted day, which is set to midnight of that day.
    if (input >= m_inputs.size() || m_inputs[input] != LoanField::StartDate) {
        return false;
    }
    dateChanged(startOfDay(day));
    return true;
}

bool LoanCalculatorPage::fieldTakesKeys(std::size_t input) const {
    return input < m_inputs.size() && m_inputs[input] != LoanField::StartDate;
}

// --- indicator ---

void LoanCalculatorPage::moveIndicatorToControl(LoanField f) {
    // Stopping, then starting, restarts the blink on the new field.
    stopTimer();
    m_indicatorField = f;
    setIndicatorVisible(true);
    startTimer();
}

Rect LoanCalculatorPage::indicatorFrame() const {
    const Rect f = fieldFrame(m_viewMode, m_indicatorField);
    // Example: the amortization Amount frame {120, 6, 182, 30} gives an indicator of {105, 16,
    // 212, 30}.
    return {f.x - 15, f.y + 10, f.width + 30, f.height};
}

LoanBarChart LoanCalculatorPage::barChart() const {
    const auto output = [this](int loan, std::string LoanOutputs::*member) {
        // Outputs are parsed back from their shown texts, so "-" or any unparsable text becomes 0
        // and draws no bar.
        const auto value = m_currency.parse(m_outputs[static_cast<std::size_t>(loan)].*member);
        return value ? *value : 0.0;
    };
    const auto values = [&](int loan, LoanField amount, LoanField term, LoanField rate) {
        // The term bars use the month field only, so an amortization page's years are left out.
        // That page's Loan B fields are empty and read as 0.
        return std::array<double, 8>{amountValue(amount),
                                     static_cast<double>(termValue(term)),
                                     rateValue(rate),
                                     0,
                                     output(loan, &LoanOutputs::monthlyPayment),
                                     output(loan, &LoanOutputs::monthlyAvgInterest),
                                     output(loan, &LoanOutputs::totalInterest),
                                     output(loan, &LoanOutputs::totalAmount)};
    };
    return loanBarChart(values(0, LoanField::Amount, LoanField::TermMonth, LoanField::AnnualInterestRate),
                        values(1, LoanField::Amount2, LoanField::TermMonth2, LoanField::AnnualInterestRate2));
}

// --- geometry ---

Rect LoanCalculatorPage::fieldFrame(int viewMode, LoanField field) {
    if (viewMode == kComparison) {
        switch (field) {
        case LoanField::Amount:
            return {18, 40, 112, 30};
        case LoanField::Amount2:
            return {190, 40, 112, 30};
        case LoanField::TermMonth:
            return {18, 87, 112, 30};
        case LoanField::TermMonth2:
            return {190, 87, 112, 30};
        case LoanField::AnnualInterestRate:
            return {18, 134, 112, 30};
        case LoanField::AnnualInterestRate2:
            return {190, 134, 112, 30};
        default:
            return {};
        }
    }
    switch (field) {
    case LoanField::Amount:
        return {120, 6, 182, 30};
    case LoanField::TermYear:
        return {30, 62, 87, 30};
    case LoanField::TermMonth:
        return {165, 62, 85, 30};
    case LoanField::AnnualInterestRate:
        return {220, 100, 82, 30};
    case LoanField::StartDate:
        return {120, 136, 182, 30};
    default:
        return {};
    }
}

Rect LoanCalculatorPage::outputFrame(int viewMode, int loan, int output) {
    if (viewMode == kComparison) {
        // Comparison outputs sit above bar rows 4–7. For example, output 0 ends at bottom(4) =
        // 204, so its frame starts at y 180. Loan A is at x 10 and Loan B at x 190.
        const float bottom = LoanBarChart::bottom(output + 4);
        return {loan == 0 ? 10.0f : 190.0f, bottom - 24, 120, 24};
    }
    // Amortization outputs are stacked 30 points apart from y 176. For example, output 3 is at y
    // 266.
    return {150, 176 + 30.0f * static_cast<float>(output), 160, 28};
}

Rect LoanCalculatorPage::pieFrame(int viewMode, int loan) {
    if (viewMode == kComparison) {
        return {loan == 0 ? 100.0f : 175.0f, 322, 45, 45};
    }
    return {258, 302, 55, 55};
}

} // namespace vantro
