/*
 * Computes Price Grab's two unit prices, its verdict and its bar chart from four keypad-edited
 * fields, and stores them. Every key press runs `keyPressed` and then
 * `updateResultForPriceChecker`, which recomputes everything and writes all texts to the
 * preferences. `m_numberBackup` holds the raw text of the focused field. `willCareInput` puts that
 * text back into the receiver before the keypad edits it, and `keyPressed` saves the trimmed raw
 * text there and shows its localized form. Touching a different field zeroes that field and makes
 * it the keypad's receiver.
 */
#include "PriceComparison.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/StringTable.hpp"

#include <algorithm>
#include <cmath>

namespace vantro {
namespace {

constexpr std::string_view kOtherTable = "other";

NumberFormatter decimalFormatter() {
    return NumberFormatter::create(NumberFormatter::Style::Decimal);
}

// Equal within a relative 1e-9: what is left of two equal prices after binary division.
bool nearlyEqual(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return a == b;
    }
    return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// The larger value of the pair gets the full `kBarHeight`, and the other value is scaled against
// it. Example: 2 against 4 gives heights 17 and 34. A zero, negative or NaN value gives no bar.
std::optional<Rect> bar(float x, int row, double value, double larger) {
    if (!(value > 0)) {
        return std::nullopt;
    }
    float height = PriceCheckerBarChart::kBarHeight;
    // If `larger` is infinite and `value` is finite, the share is 0 and no bar is drawn; two equal
    // infinities both take the full height.
    if (value != larger) {
        const double share = value / larger;
        if (!(share > 0) || !std::isfinite(share)) {
            return std::nullopt;
        }
        height = static_cast<float>(share * PriceCheckerBarChart::kBarHeight);
    }
    // Bars grow upward from the row's bottom line. Example: row 1's bottom is 143, so a full bar
    // spans y 109 to 143.
    const float bottom = PriceCheckerBarChart::bottom(row);
    return Rect{x, bottom - height, PriceCheckerBarChart::kBarWidth, height};
}

} // namespace

// Each row is scaled on its own; when neither flag is set, both discs keep the large radius.
PriceCheckerBarChart priceCheckerBarChart(const std::array<double, 3>& valuesA,
                                          const std::array<double, 3>& valuesB, bool cheaperA,
                                          bool cheaperB) {
    PriceCheckerBarChart chart;
    for (int row = 0; row < 3; ++row) {
        const double a = valuesA[static_cast<std::size_t>(row)];
        const double b = valuesB[static_cast<std::size_t>(row)];
        const double larger = std::max(a, b);
        chart.barsA[static_cast<std::size_t>(row)] = bar(PriceCheckerBarChart::kBarAX, row, a, larger);
        chart.barsB[static_cast<std::size_t>(row)] = bar(PriceCheckerBarChart::kBarBX, row, b, larger);
    }
    chart.discA = {{PriceCheckerBarChart::kDiscAX, PriceCheckerBarChart::kDiscY},
                   cheaperA ? PriceCheckerBarChart::kSmallRadius : PriceCheckerBarChart::kLargeRadius};
    chart.discB = {{PriceCheckerBarChart::kDiscBX, PriceCheckerBarChart::kDiscY},
                   cheaperB ? PriceCheckerBarChart::kSmallRadius : PriceCheckerBarChart::kLargeRadius};
    return chart;
}

PriceComparison::PriceComparison(PreferenceStore* store, ScreenEffects effects, ShakeDetector::Clock clock)
    : KeypadTool(effects, {.useAllClear = true, .autoDeleteDot = true},
                 IdleHelp(
                     effects,
                     {"Price Grab Help",
                      "Enter two prices for products with their quantities for a unit price comparison."},
                     [this] { return m_preferences.showHelpOnIdle(); },
                     [this](bool on) { m_preferences.setShowHelpOnIdle(on); }),
                 std::move(clock)),
      m_preferences(store) {
    // Both the inputs and the result texts start as the locale's zero; `loadView` later replaces
    // them with the stored values.
    const std::string zero = getZeroString();
    for (NumPadText& input : m_inputs) {
        input.setText(zero);
    }
    m_unitPriceA = m_unitPriceB = m_resultCompare = zero;
}

std::string PriceComparison::title() const {
    return StringTable::lookup("Price Grab");
}

Rect PriceComparison::fieldFrame(std::size_t field) {
    static constexpr Rect kFrames[] = {
        {10, 52, 115, 30},   // priceA
        {195, 52, 115, 30},  // priceB
        {10, 111, 115, 30},  // sizeA
        {195, 111, 115, 30}, // sizeB
        {10, 170, 115, 30},  // unitPriceA
        {195, 170, 115, 30}, // unitPriceB
        {100, 205, 120, 30}, // resultCompare
    };
    // Any index past the seven frames gives an empty rect, which no touch can hit.
    return field < std::size(kFrames) ? kFrames[field] : Rect{};
}

// --- lifecycle ---

void PriceComparison::loadView() {
    // Defaults are registered before reading, so keys never written read back as zero strings.
    m_preferences.registerDefaults();
    const PriceGrabSavedValues saved = m_preferences.read();
    // Each stored text is passed along with the locale it was stored under, so it can be
    // re-expressed for the current locale.
    m_inputs[kPriceA].setText(relocalizedTypedNumber(saved.priceA, saved.lastLocale));
    m_inputs[kPriceB].setText(relocalizedTypedNumber(saved.priceB, saved.lastLocale));
    m_inputs[kSizeA].setText(relocalizedTypedNumber(saved.sizeA, saved.lastLocale));
    m_inputs[kSizeB].setText(relocalizedTypedNumber(saved.sizeB, saved.lastLocale));
    // These restored texts are recomputed by `updateResultForPriceChecker` a few lines below.
    m_unitPriceA = saved.unitPriceA;
    m_unitPriceB = saved.unitPriceB;
    m_resultCompare = saved.compare;
    m_currentInput = kPriceA;
    numPad().setReceiver(&m_inputs[kPriceA]);
    moveIndicatorToControl(kPriceA);
    // The backup must match the focused field before the first key is pressed.
    m_numberBackup = rawText(m_inputs[kPriceA].text());
    updateResultForPriceChecker();
    startHelpTimer();
    shake().startListening(m_preferences.useShakeToAllClear());
}

void PriceComparison::viewWillAppear() {
    shake().startListening(m_preferences.useShakeToAllClear());
}

void PriceComparison::viewWillDisappear() {
    shake().stopListening();
    stopHelpTimer();
}

// --- computation ---

// The leading number of a field's text read in the locale (its digits, grouping and decimal separator).
double PriceComparison::readField(const std::string& text) const {
    return readLocalNumber(text);
}

// What the keypad edits: ASCII digits and "." whatever the locale shows ("٠" in ar_EG is "0").
std::string PriceComparison::rawText(const std::string& shown) const {
    return getPlainNumber(shown);
}

std::optional<double> PriceComparison::unitPrice(std::size_t price, std::size_t size,
                                                 std::string& shown) const {
    // A zero price is checked before a zero size, so an offer with neither shows "Enter price".
    // Example: 2.50 / 3 shows "0.833", but the exact 0.8333… is what gets returned for the
    // verdict.
    const double p = readField(m_inputs[price].text());
    const double s = readField(m_inputs[size].text());
    if (p == 0) {
        shown = StringTable::lookup("Enter price", kOtherTable);
        return std::nullopt;
    }
    if (s == 0) {
        shown = StringTable::lookup(price == kPriceA ? "Tell me quantity  " : "  Tell me quantity  ",
                                    kOtherTable);
        return std::nullopt;
    }
    const double exact = p / s;
    const double rounded = std::round(exact * 1000) / 1000;
    // A rounded value that is not finite is shown as "-", while the exact value is still returned.
    shown = std::isfinite(rounded) ? decimalFormatter().format(rounded) : "-";
    return exact;
}

void PriceComparison::updateResultForPriceChecker() {
    const auto a = unitPrice(kPriceA, kSizeA, m_unitPriceA);
    const auto b = unitPrice(kPriceB, kSizeB, m_unitPriceB);
    bool cheaperA = false;
    bool cheaperB = false;
    // With either unit price missing, the discs are decided by reading back the shown unit-price
    // texts instead.
    if (!a || !b || std::isnan(*a) || std::isnan(*b)) {
        m_resultCompare = StringTable::lookup("No Data", kOtherTable);
        const double shownA = readField(m_unitPriceA);
        const double shownB = readField(m_unitPriceB);
        cheaperA = shownA < shownB;
        cheaperB = shownB < shownA;
    } else if (nearlyEqual(*a, *b)) {
        m_resultCompare = "A = B";
    } else if (*a > *b) {
        m_resultCompare = "A > B";
        cheaperB = true;
    } else {
        m_resultCompare = "A < B";
        cheaperA = true;
    }
    // Moving the indicator restarts the blink, so the indicator is visible after every change.
    moveIndicatorToControl(m_currentInput);
    const auto value = [&](std::size_t input) { return readField(m_inputs[input].text()); };
    // The unit-price row uses the shown (rounded) text read back, while the other rows read the
    // inputs.
    m_chart =
        priceCheckerBarChart({value(kPriceA), value(kSizeA), readField(m_unitPriceA)},
                             {value(kPriceB), value(kSizeB), readField(m_unitPriceB)}, cheaperA, cheaperB);
    // Every text is written on each recompute, together with the current locale, so the next
    // `loadView` can relocalize them.
    m_preferences.writeData({m_inputs[kPriceA].text(), m_inputs[kPriceB].text(), m_inputs[kSizeA].text(),
                             m_inputs[kSizeB].text(), m_unitPriceA, m_unitPriceB, m_resultCompare,
                             DeviceContext::current().localeId()});
    // The store is written once the typing pauses.
    preferencesChanged();
}

// --- keypad ---

void PriceComparison::willCareInput(NumPadModel& numPad) {
    stopHelpTimer();
    if (NumPadReceiver* receiver = numPad.receiver()) {
        // The keypad edits the raw digits-and-"." text, not the localized form.
        receiver->setText(m_numberBackup);
    }
}

void PriceComparison::keyPressed(NumPadModel& numPad) {
    NumPadReceiver* receiver = numPad.receiver();
    if (receiver == nullptr) {
        return;
    }
    std::string typed = receiver->text();
    // Truncates to three decimals rather than rounding: "1.23456" becomes "1.234".
    if (const auto point = typed.find('.'); point != std::string::npos && typed.size() - point - 1 > 3) {
        typed.resize(point + 4);
    }
    m_numberBackup = typed;
    receiver->setText(getLocalTypedNumber(typed));
    updateResultForPriceChecker();
}

void PriceComparison::commitAllClear(NumPadModel& /*numPad*/) {
    commitAllClear();
}

// All four inputs are zeroed and recomputed, and only then does focus return to priceA.
void PriceComparison::commitAllClear() {
    const std::string zero = getZeroString();
    for (NumPadText& input : m_inputs) {
        input.setText(zero);
    }
    updateResultForPriceChecker();
    m_currentInput = kPriceA;
    numPad().setReceiver(&m_inputs[kPriceA]);
    moveIndicatorToControl(kPriceA);
    m_numberBackup = rawText(m_inputs[kPriceA].text());
}

// --- touches ---

void PriceComparison::touchesBegan(Point point) {
    stopHelpTimer();
    // The hit area reaches 20 beyond the field on the left, right and top and 10 below. Only the
    // four inputs are tested, and the first match wins.
    for (std::size_t input = 0; input < kInputCount; ++input) {
        const Rect f = fieldFrame(input);
        if (point.x >= f.x - 20 && point.x < f.x + f.width + 20 && point.y >= f.y - 20 &&
            point.y < f.y + f.height + 10) {
            touchInput(input);
            return;
        }
    }
}

void PriceComparison::touchInput(std::size_t input) {
    stopHelpTimer();
    // Touching the focused field keeps its text; touching any other input discards that input's
    // content.
    if (input >= kInputCount || input == m_currentInput) {
        return;
    }
    m_inputs[input].setText(getZeroString());
    m_currentInput = input;
    numPad().setReceiver(&m_inputs[input]);
    moveIndicatorToControl(input);
    m_numberBackup = rawText(m_inputs[input].text());
}

// --- indicator, timers, alert, shake ---

Rect PriceComparison::indicatorFrame() const {
    // `m_currentInput` is clamped to the inputs, so this always finds a real frame.
    const Rect f = fieldFrame(m_currentInput);
    return {f.x - 15, f.y + 10, f.width + 30, f.height};
}

void PriceComparison::moveIndicatorToControl(std::size_t input) {
    stopTimer();
    // The index is clamped to the last input, and the timer is restarted so the indicator shows at
    // once.
    m_currentInput = std::min(input, kInputCount - 1);
    setIndicatorVisible(true);
    startTimer();
}

} // namespace vantro
