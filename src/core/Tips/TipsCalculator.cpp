/*
 * Implements the tip calculator's arithmetic, screen layout, keypad handling and touch handling,
 * and stores every input through TipsPreferences. Input texts are kept as the screen shows them,
 * with currency sign, "%" or locale digits. Each computation reads the texts back, rewrites them
 * in canonical form and sets the tip, total and person total labels. A key press goes through
 * keyPressed, which trims decimals and reformats the typed text. It then calls precalculation to
 * keep the with-tax and pre-tax amounts consistent, then calculateTip, and each calculateTip ends
 * in writeData. m_currentInput, m_lastEnteredValue and m_backup (the raw text the keypad edits)
 * link the focus, keypad and computation steps.
 */
#include "TipsCalculator.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/SharedFormatters.hpp"
#include "Common/Text/StringTable.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vantro {
namespace {

// Used for the round-mode strip's top: 416 − 44 − 4 = 368.
constexpr float kViewHeight = 416;
constexpr float kInputX = 150;
constexpr float kInputWidth = 150;
constexpr float kRowHeight = 30;
constexpr float kStripX = 20;

// Rounds away what binary arithmetic adds below the ninth decimal (0.7 + 0.1 = 0.7999999999999999),
// so that rounding toward minus infinity afterwards cuts real digits only.
double denoise(double value) {
    // Infinities and NaN pass through, as do magnitudes of 1e15 and beyond, where a double no
    // longer holds nine decimals.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        return value;
    }
    // Formatting at nine decimals and reading the text back drops the noise: 0.7999999999999999 →
    // "0.800000000" → 0.8.
    return leadingNumber(formatFixed(value, 9));
}

// A failed parse (no value), an infinity or NaN all give 0. Only the "-" text maps to
// kBeyondRange.
double finiteOr0(std::optional<double> value) {
    return value && std::isfinite(*value) ? *value : 0;
}

std::string withoutPercent(std::string text) {
    std::erase(text, '%');
    return text;
}

// "-" is how a value beyond the double range shows (a 400-digit amount); it reads back as beyond the range,
// so that everything computed from it shows "-" too.
constexpr double kBeyondRange = std::numeric_limits<double>::infinity();

bool showsBeyondRange(const std::string& shown) {
    return withoutPercent(shown) == "-";
}

double readPercent(const std::string& shown, const NumberFormatter& d) {
    return showsBeyondRange(shown) ? kBeyondRange : finiteOr0(d.parse(withoutPercent(shown)));
}

// A percent number as shown: "12.5" → "12.5%"; beyond the range just "-".
std::string percentShown(const std::string& number) {
    return number == "-" ? number : number + "%";
}

const NumberFormatter& floorCurrencyFormatter() {
    return sharedNumberFormatter(NumberFormatter::Style::Currency, {}, RoundingMode::Floor);
}

const NumberFormatter& decimalFormatter() {
    return sharedNumberFormatter(NumberFormatter::Style::Decimal);
}

// "1,234.5%" → "1234.5": the plain text the keypad edits (ASCII digits, "."), no "%".
std::string rawNumberText(const std::string& shown) {
    // A text whose leading number is 0 becomes exactly "0", so "0.00" or "0%" hands the keypad
    // "0".
    const std::string out = getPlainNumber(withoutPercent(shown));
    return leadingNumber(out) == 0 ? std::string("0") : out;
}

// Rounds by the round mode when the value is not a whole number: up to the next step (1, or 10 for
// currencies with at most one decimal) or down to the whole units.
double roundByMode(double value, int mode, double step) {
    // The whole-number test runs on the denoised value, so 23.000000000001 counts as whole and is
    // returned unchanged. Formatting denoises it later.
    const double clean = denoise(value);
    if (!std::isfinite(clean) || clean == std::trunc(clean)) {
        return value;
    }
    // With step 1: 23.4 rounds up to 24 and down to 23. A value of 0.7999999999999999 is denoised
    // to 0.8 first, so it rounds up to 1.
    if (mode == TipsCalculator::kRoundUp) {
        return std::trunc(clean) + step;
    }
    if (mode == TipsCalculator::kRoundDown) {
        return std::trunc(clean);
    }
    // Exact, and any mode outside 1 and 2 (loadView lets -1 and 3 through), leaves the value as
    // computed.
    return value;
}

} // namespace

// Registers the store's defaults, then seeds every input with the TipsSavedValues defaults, so a
// calculator shows these values before loadView reads the store.
TipsCalculator::TipsCalculator(PreferenceStore* store, ScreenEffects effects, ShakeDetector::Clock clock)
    : KeypadTool(effects, {.useAllClear = true, .useDone = true, .autoDeleteDot = true},
                 IdleHelp(
                     effects,
                     {"Tip Calc Help", "Touch amount to change the values. All rounding "
                                       "methods will be applied to person total."},
                     [this] { return m_preferences.showHelpOnIdle(); },
                     [this](bool on) { m_preferences.setShowHelpOnIdle(on); }),
                 std::move(clock)),
      m_preferences(store) {
    m_preferences.registerDefaultValue();
    const TipsSavedValues defaults;
    setInput(kTaxValue, defaults.taxValue);
    setInput(kTaxRate, defaults.taxRate);
    setInput(kAmount, defaults.amount);
    setInput(kTipPercent, defaults.tipPercent);
    setInput(kSplit, defaults.split);
    m_tipLabel = m_totalLabel = m_personTotalLabel =
        formatTipAmount(0); // the region's zero, "0,00 €" in de_DE
    // Centre of the first round segment (Exact): 280 / 3 / 2 ≈ 46.7.
    m_roundMarkerX = kRoundMarkerWidth / 2;
    // Centre of segment 1 (15 %): 65 × 1 + 41.5 = 106.5.
    m_tipMarkerX = tipMarkerStop(1);
}

std::string TipsCalculator::title() const {
    return StringTable::lookup("Tip Calc");
}

// --- lifecycle ---

void TipsCalculator::loadView() {
    // A null store gives the TipsSavedValues defaults here.
    const TipsSavedValues stored = m_preferences.read();
    m_useTax = stored.useTax;
    m_useSplit = stored.useSplit;
    setInput(kTaxValue, stored.taxValue);
    setInput(kAmount, stored.amount);
    // Stored in the number style of the locale of the last visit: the same values in today's.
    setInput(kTaxRate, relocalizedNumberText(stored.taxRate, stored.lastLocale));
    setInput(kTipPercent, relocalizedNumberText(stored.tipPercent, stored.lastLocale));
    setInput(kSplit, relocalizedNumberText(stored.split, stored.lastLocale));
    // A stored 7 becomes 3. setRoundModeTo also writes the mode back and synchronizes the store,
    // but moves the marker only for 0 to 2.
    setRoundModeTo(static_cast<int>(std::clamp<std::int64_t>(stored.roundMode, -1, 3)));
    m_tipLabel = m_totalLabel = m_personTotalLabel =
        formatTipAmount(0); // the region's zero, "0,00 €" in de_DE
    // layoutSubviews ends in calculateTip, so the restored texts are normalized, the outputs are
    // computed and everything is written back to the store.
    layoutSubviews();
    moveIndicatorToControl(firstAmountInput());
    m_numPadShown = false;
    // The segment is derived from the restored text's value, not stored on its own.
    m_tipPercentSelection = indexOfTipPercent();
    m_tipMarkerX = tipMarkerStop(m_tipPercentSelection);
    // A different currency symbol means the stored amounts belong to another currency.
    // commitAllClear zeroes them and shows the keypad again, undoing the hide above.
    if (floorCurrencyFormatter().currencySymbol() != stored.lastCurrencySymbol) {
        commitAllClear();
    }
}

void TipsCalculator::viewWillAppear() {
    layoutSubviews();
    moveIndicatorToControl(firstAmountInput());
    // Writes the current values to the store before the shake listener and help timer start.
    writeData();
    shake().startListening(m_preferences.useShakeToAllClear());
    startHelpTimer();
}

void TipsCalculator::viewWillDisappear() {
    shake().stopListening();
    stopHelpTimer();
}

void TipsCalculator::settingAction() {
    hideNumpad();
}

void TipsCalculator::layoutSubviews() {
    TipsLayout layout;
    // Rows are packed tighter only when both tax and split rows are shown.
    const float amountStep = m_useTax && m_useSplit ? 43 : 50;
    const float outputStep = m_useSplit ? 33 : 45;
    float y = 8;
    // The layout is built fresh, so an input never placed here stays invisible. Touch hit tests
    // and focusFields depend on this.
    const auto place = [&](std::size_t input, const char* caption) {
        layout.inputs[input] = {kInputX, y, kInputWidth, kRowHeight};
        layout.inputVisible[input] = true;
        layout.captions.push_back({StringTable::lookup(caption), y, false});
        y += amountStep;
    };
    if (m_useTax) {
        place(kTaxValue, "Amount");
        place(kTaxRate, "Tax Rate");
        place(kAmount, "Pre-Tax Amount");
    } else {
        place(kAmount, "Amount");
    }
    place(kTipPercent, "Tip Percent");
    // Puts the strip 12 points below the tip-percent row. With tax and split: row at 137, y = 180
    // − (43 − 30 − 12) = 179 = 137 + 30 + 12.
    y -= amountStep - kRowHeight - 12;
    layout.tipPercentStrip = {kStripX, y, kStripWidth, kStripHeight};
    // With tax and split, the split row lands at 227 and the outputs at 270, 303 and 336, above
    // the round strip at 368.
    y += kStripHeight + 4;
    if (m_useSplit) {
        place(kSplit, "Split");
    } else {
        y += 12; // the outputs keep clear of the strip as they do of the split row
    }
    const char* outputs[] = {"Tip", "Total", "Person Total"};
    const std::size_t outputCount = m_useSplit ? 3 : 2;
    for (std::size_t i = 0; i < outputCount; ++i) {
        layout.outputs[i] = {kInputX, y, kInputWidth, kRowHeight - 2};
        layout.captions.push_back({StringTable::lookup(outputs[i]), y, true});
        y += outputStep;
    }
    layout.personTotalVisible = m_useSplit;
    layout.roundModeStrip = {kStripX, kViewHeight - kStripHeight - 4, kStripWidth, kStripHeight};
    m_layout = std::move(layout);
    // Recomputes so the outputs follow the new rows and options. This also stores the values.
    calculateTip();
}

// --- computation ---

std::string formatTipAmount(double value) {
    // NaN, which a "-" split count produces, shows "-" as well.
    if (!std::isfinite(value)) {
        return "-";
    }
    const double clean = denoise(value);
    return floorCurrencyFormatter().format(clean == 0 ? 0.0 : clean); // noise below zero is no "-$0.00"
}

// An amount text with the currency symbol is read by the currency formatter; otherwise the amount
// before tax as a plain number and the with-tax amount in the locale's decimal style.
double TipsCalculator::readAmount(std::size_t input) const {
    // Only kAmount and kTaxValue are read here. A "$12.50" text, with the symbol present, goes
    // through the currency formatter and gives 12.5.
    const std::string shown = text(input);
    if (showsBeyondRange(shown)) {
        return kBeyondRange;
    }
    const NumberFormatter& f = floorCurrencyFormatter();
    const std::string symbol = f.currencySymbol();
    if (!symbol.empty() && shown.find(symbol) != std::string::npos) {
        return finiteOr0(f.parse(shown));
    }
    if (input == kAmount) {
        // The pre-tax amount is kept as raw keypad text ("12.5"), so its leading number is read
        // directly.
        const double value = leadingNumber(shown);
        return std::isfinite(value) ? value : 0;
    }
    return finiteOr0(decimalFormatter().parse(shown));
}

void TipsCalculator::precalculation() {
    // Only with tax on and an input focused. Editing the rate, tip or split changes neither amount
    // here.
    if (!m_useTax || !m_currentInput) {
        return;
    }
    const double rate = readPercent(text(kTaxRate), decimalFormatter());
    // A rate of 5 gives a factor of 1.05.
    const double factor = 1 + rate / 100;
    const auto plainAmount = [this](std::size_t input) {
        return showsBeyondRange(text(input)) ? kBeyondRange : leadingNumber(clearCurrencySign(text(input)));
    };
    // Keeps the other amount in step with the one being typed: an amount of 100 at 5 % sets the
    // with-tax amount to 105, and a with-tax 105 sets the amount back to 100.
    if (*m_currentInput == kAmount) {
        const double amount = plainAmount(kAmount);
        setInput(kTaxValue, formatTipAmount(amount * factor));
    } else if (*m_currentInput == kTaxValue) {
        const double taxed = plainAmount(kTaxValue);
        setInput(kAmount, formatTipAmount(taxed / factor));
    }
}

void TipsCalculator::calculateTip() {
    const NumberFormatter& f = floorCurrencyFormatter();
    // Round up steps by 10 for currencies with at most one decimal, otherwise by 1.
    const double step = f.maximumFractionDigits() <= 1 ? 10 : 1;
    const NumberFormatter& d = decimalFormatter();

    double amount = readAmount(kAmount);
    // Rewrites the raw or localized amount text in currency form.
    setInput(kAmount, formatTipAmount(amount));

    double taxed = 0;
    if (m_useTax) {
        const std::string rateText = withoutPercent(text(kTaxRate));
        const double rate = readPercent(rateText, d);
        setInput(kTaxRate, percentShown(rateText));
        taxed = readAmount(kTaxValue);
        setInput(kTaxValue, formatTipAmount(taxed));
        // True only when an input is focused and it is the tax rate.
        if (m_currentInput == kTaxRate) {
            const double factor = 1 + rate / 100;
            // m_lastEnteredValue is 0 after the with-tax amount was focused, 2 after the pre-tax
            // amount was focused, and 1 if neither has been focused. Either the with-tax amount or
            // an unfocused, zero amount is kept, and the other amount is derived from it. Example:
            // amount 100, last entered 2, rate changed to 8 → with-tax 108.
            if (m_lastEnteredValue == 0 || (m_lastEnteredValue == 1 && amount == 0)) {
                amount = taxed / factor;
                setInput(kAmount, formatTipAmount(amount));
            } else {
                taxed = amount * factor;
                setInput(kTaxValue, formatTipAmount(taxed));
            }
        }
    }

    const std::string tipText = text(kTipPercent);
    const double percent = readPercent(tipText, d);
    // The check runs on the unstripped text: "15" becomes "15%", and "15%" is left alone.
    if (tipText.empty() || tipText.back() != '%') {
        setInput(kTipPercent, percentShown(tipText));
    }

    const double base = m_useTax ? taxed : amount;
    // The tip is taken on the pre-tax amount, while the total starts from the with-tax amount. 100
    // at 5 % tax and 15 % tip: 105 + 15 = 120.
    double total = base + amount * percent / 100;
    if (!m_useSplit) {
        total = roundByMode(total, m_roundMode, step);
        m_totalLabel = formatTipAmount(total);
        // The tip is derived from the rounded total, so rounding lands in the tip. 120.4 rounded
        // down gives a total of 120 and a tip of 15.
        m_tipLabel = formatTipAmount(total - base);
    } else {
        // Read in the locale: "1,000" is a thousand, "٣" three.
        const bool beyond = showsBeyondRange(text(kSplit));
        double persons = beyond ? kBeyondRange : readLocalNumber(text(kSplit));
        // Zero or unreadable person counts fall back to one person.
        if (persons == 0 || std::isnan(persons)) {
            persons = 1;
        }
        const double person = beyond ? std::numeric_limits<double>::quiet_NaN()
                                     : roundByMode(total / persons, m_roundMode, step);
        // The total is rebuilt from the rounded share. 121 over 3, rounded up, gives 40.33 → 41
        // per person, a total of 123 and, with a with-tax amount of 105, a tip of 18.
        total = persons * person;
        m_totalLabel = formatTipAmount(total);
        m_tipLabel = formatTipAmount(total - base);
        m_personTotalLabel = formatTipAmount(person);
    }
    writeData();
}

void TipsCalculator::closeInput() {
    precalculation();
    hideNumpad();
    calculateTip();
}

void TipsCalculator::writeData() {
    TipsSavedValues values;
    values.useTax = m_useTax;
    values.useSplit = m_useSplit;
    values.taxValue = text(kTaxValue);
    values.taxRate = text(kTaxRate);
    values.amount = text(kAmount);
    values.tipPercent = text(kTipPercent);
    values.split = text(kSplit);
    values.roundMode = m_roundMode;
    values.lastCurrencySymbol = floorCurrencyFormatter().currencySymbol();
    // Stored so that loadView can reread the number texts in the locale they were written in.
    values.lastLocale = DeviceContext::current().localeId();
    m_preferences.writeData(values);
    // The store is written once the typing pauses.
    preferencesChanged();
}

// --- strips, focus and keypad ---

void TipsCalculator::setTipPercent(int index) {
    // Indices 0 to 2 are the presets and 3 is the custom value. Anything else is ignored.
    if (index < 0 || index > 3) {
        return;
    }
    m_tipPercentSelection = index;
    m_tipMarkerX = tipMarkerStop(index);
    static const char* const kPercents[] = {"10%", "15%", "20%"};
    if (index < 3) {
        // The preset text comes from the string table, so it can be localized.
        setInput(kTipPercent, StringTable::lookup(kPercents[index]));
    } else {
        // Custom: the keypad opens on the current value's raw text, for example "12.5%" → "12.5".
        m_backup = rawNumberText(text(kTipPercent));
        showNumpad(kTipPercent);
    }
    calculateTip();
    moveIndicatorToControl(kTipPercent);
}

// By value, so that a typed 15 selects the 15 % segment in every locale ("١٥%" in ar_EG).
int TipsCalculator::indexOfTipPercent() const {
    const std::string shown = text(kTipPercent);
    // A text still being typed, without its "%", counts as custom.
    if (shown.empty() || shown.back() != '%') {
        return 3;
    }
    const double percent = readLocalNumber(withoutPercent(shown));
    // Only exact values select a preset: 12.5 → 3.
    if (percent == 10) {
        return 0;
    }
    if (percent == 15) {
        return 1;
    }
    if (percent == 20) {
        return 2;
    }
    return 3;
}

void TipsCalculator::setTipPercentChoiceByValue() {
    setTipPercent(indexOfTipPercent());
}

void TipsCalculator::setRoundModeTo(int mode) {
    m_roundMode = mode;
    // Stored and synchronized immediately, unlike the other values.
    m_preferences.setRoundMode(mode);
    // Modes -1 and 3 keep the marker where it was.
    if (mode >= 0 && mode <= 2) {
        m_roundMarkerX = kRoundMarkerWidth * static_cast<float>(mode) + kRoundMarkerWidth / 2;
    }
}

void TipsCalculator::moveIndicatorToControl(std::size_t input) {
    if (input >= kInputCount) {
        return;
    }
    stopTimer();
    m_currentInput = input;
    // Only the two amount inputs are recorded. calculateTip uses this to pick which amount
    // survives a tax-rate change.
    if (input == kTaxValue || input == kAmount) {
        m_lastEnteredValue = static_cast<unsigned>(input);
    }
    setIndicatorVisible(true);
    // The keypad receiver follows the focus even while the keypad is hidden.
    numPad().setReceiver(&m_inputs[input]);
    startTimer();
}

void TipsCalculator::showNumpad(std::size_t input) {
    if (input < kInputCount) {
        numPad().setReceiver(&m_inputs[input]);
    }
    m_numPadShown = true;
}

void TipsCalculator::hideNumpad() {
    m_numPadShown = false;
}

std::optional<Rect> TipsCalculator::indicatorFrame() const {
    if (!m_currentInput) {
        return std::nullopt;
    }
    return m_layout.inputs[*m_currentInput];
}

// --- keypad ---

void TipsCalculator::willCareInput(NumPadModel& numPad) {
    // Restores the receiver to m_backup, so the keypad edits the raw number rather than the
    // formatted text.
    stopHelpTimer();
    if (NumPadReceiver* receiver = numPad.receiver()) {
        receiver->setText(m_backup);
    }
}

void TipsCalculator::keyPressed(NumPadModel& numPad) {
    // The edited input is found by the receiver's address. A receiver that is none of the inputs
    // is ignored.
    const auto found = std::find_if(m_inputs.begin(), m_inputs.end(),
                                    [&](const NumPadText& input) { return &input == numPad.receiver(); });
    if (found == m_inputs.end()) {
        return;
    }
    const auto input = static_cast<std::size_t>(found - m_inputs.begin());
    // Amounts keep the currency's fraction digits (a negative count counts as 0), the person count
    // keeps none and percents keep 3. With 2 digits, "12.345" → "12.34".
    std::size_t decimals = 3;
    if (input == kTaxValue || input == kAmount) {
        decimals = static_cast<std::size_t>(std::max(0, floorCurrencyFormatter().maximumFractionDigits()));
    } else if (input == kSplit) {
        decimals = 0;
    }
    std::string typed = found->text();
    if (const auto point = typed.find('.');
        point != std::string::npos && typed.size() - point - 1 > decimals) {
        typed.resize(point + decimals + 1);
    }
    // The trimmed raw text becomes the keypad's text the next time willCareInput runs.
    m_backup = typed;
    if (input == kTaxValue || input == kAmount) {
        setInput(input, addCurrencySign(typed));
    } else {
        setInput(input, getLocalFormatNumber(typed));
    }
    precalculation();
    calculateTip();
    // Runs after the computation, so that a typed amount also records m_lastEnteredValue.
    moveIndicatorToControl(input);
}

void TipsCalculator::dataChanged(NumPadModel& /*numPad*/) {
    // When leaving tip-percent editing, the strip segment is matched to the typed value before the
    // final computation.
    if (m_currentInput == kTipPercent) {
        setTipPercentChoiceByValue();
    }
    closeInput();
}

void TipsCalculator::commitAllClear(NumPadModel& /*numPad*/) {
    commitAllClear();
}

void TipsCalculator::commitAllClear() {
    // Only the amounts and the person count are reset. The tax rate, tip percent and round mode
    // stay.
    setInput(kAmount, formatTipAmount(0));
    // Copies the amount's zero text, so both amounts show the same currency zero.
    setInput(kTaxValue, text(kAmount));
    setInput(kSplit, "1");
    precalculation();
    calculateTip();
    const std::size_t first = firstAmountInput();
    numPad().setReceiver(&m_inputs[first]);
    // The keypad starts from the zero amount without its currency sign.
    m_backup = clearCurrencySign(text(first));
    moveIndicatorToControl(first);
    showNumpad(first);
}

// --- touches ---

bool TipsCalculator::hits(const Rect& frame, Point point) const {
    // Enlarges the frame by 20 points left, right and above, and by 10 below. The input at (150,
    // 8, 150, 30) hits for x 130 to 320 and y −12 to 48.
    return point.x >= frame.x - 20 && point.x < frame.x - 20 + frame.width + 40 && point.y >= frame.y - 20 &&
           point.y < frame.y - 20 + frame.height + 30;
}

float TipsCalculator::followX(float x, float markerWidth) const {
    // Keeps the whole marker on the strip: the tip marker's centre stays between 41.5 and 238.5.
    return std::clamp(x, markerWidth / 2, kStripWidth - markerWidth / 2);
}

void TipsCalculator::touchesBegan(Point point) {
    stopHelpTimer();
    // Checks run in order and the first hit wins. With tax and split, the tip strip (hit from y
    // 159 to 233) takes touches that also fall in the tip-percent input's area (117 to 177) or the
    // split input's area (207 to 267).
    if (m_layout.inputVisible[kTaxValue] && hits(m_layout.inputs[kTaxValue], point)) {
        touchInput(kTaxValue);
        return;
    }
    if (hits(m_layout.tipPercentStrip, point)) {
        m_tipPercentTouchOn = true;
        // Remembered so that a cancelled touch can restore the previous choice.
        m_oldIndexOfChoiceView = m_tipPercentSelection;
        m_tipMarkerX = followX(point.x - m_layout.tipPercentStrip.x, kTipMarkerWidth);
        return;
    }
    if (hits(m_layout.roundModeStrip, point)) {
        m_roundModeTouchOn = true;
        m_oldIndexOfChoiceView = m_roundMode;
        m_roundMarkerX = followX(point.x - m_layout.roundModeStrip.x, kRoundMarkerWidth);
        return;
    }
    for (std::size_t input = kTaxRate; input < kInputCount; ++input) {
        if (m_layout.inputVisible[input] && hits(m_layout.inputs[input], point)) {
            touchInput(input);
            return;
        }
    }
    // A touch outside every target closes the keypad.
    hideNumpad();
}

void TipsCalculator::touchesMoved(Point point) {
    if (m_tipPercentTouchOn) {
        m_tipMarkerX = followX(point.x - m_layout.tipPercentStrip.x, kTipMarkerWidth);
    }
    if (m_roundModeTouchOn) {
        m_roundMarkerX = followX(point.x - m_layout.roundModeStrip.x, kRoundMarkerWidth);
    }
}

void TipsCalculator::touchesEnded(std::optional<Point> point) {
    if (m_tipPercentTouchOn) {
        m_tipPercentTouchOn = false;
        if (point) {
            const float x = point->x - m_layout.tipPercentStrip.x;
            // The tip strip is cut into 70-point segments: x 100 → segment 1 (15 %), and x 210 or
            // more → custom.
            if (x < kTipSegmentWidth) {
                setTipPercent(0);
            } else if (x < 2 * kTipSegmentWidth) {
                setTipPercent(1);
            } else if (x < 3 * kTipSegmentWidth) {
                setTipPercent(2);
            } else {
                // Custom starts from zero, so setTipPercent backs up "0" and opens the keypad on
                // it.
                setInput(kTipPercent, "0%");
                setTipPercent(3);
            }
        } else {
            setTipPercent(m_oldIndexOfChoiceView);
        }
    }
    if (m_roundModeTouchOn) {
        m_roundModeTouchOn = false;
        if (point) {
            const double x = point->x - m_layout.roundModeStrip.x;
            // The round strip is cut into thirds of 280 points: below 93.3 → Exact, below 186.7 →
            // Round up, otherwise Round down.
            setRoundModeTo(x < 280.0 / 3 ? kRoundExact : x < 560.0 / 3 ? kRoundUp : kRoundDown);
        } else {
            setRoundModeTo(m_oldIndexOfChoiceView);
        }
        // Recomputes after both a choice and a cancel, so the outputs match the mode now set.
        calculateTip();
    }
}

// Follows the row order layoutSubviews uses for the same options.
std::vector<std::size_t> TipsCalculator::focusFields() const {
    std::vector<std::size_t> fields;
    if (m_useTax) {
        fields = {kTaxValue, kTaxRate};
    }
    fields.push_back(kAmount);
    fields.push_back(kTipPercent);
    if (m_useSplit) {
        fields.push_back(kSplit);
    }
    return fields;
}

void TipsCalculator::touchInput(std::size_t input) {
    if (input >= kInputCount) {
        return;
    }
    stopHelpTimer();
    // When focus leaves the tip percent, the strip segment is synced to its value.
    if (m_currentInput && *m_currentInput != input && *m_currentInput == kTipPercent) {
        setTipPercentChoiceByValue();
    }
    // Touching an input replaces its value with zero in that input's own form, so typing starts
    // fresh.
    if (input == kTaxValue || input == kAmount) {
        setInput(input, formatTipAmount(0));
    } else if (input == kSplit) {
        setInput(input, "0");
    } else {
        setInput(input, "0%");
    }
    m_backup = std::string(1, '0'); // GCC 12 warns falsely (-Wrestrict) on assigning a literal here
    showNumpad(input);
    moveIndicatorToControl(input);
}

} // namespace vantro
