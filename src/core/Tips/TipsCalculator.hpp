// The tip calculator: the state and operations behind `TipsViewController`.
//
// Five inputs, in this fixed order (the index is the input's number everywhere):
//
//     0 with-tax amount (tax on)   1 tax rate "5%" (tax on)   2 amount before tax
//     3 tip percent "15%"          4 persons "1" (split on)
//
// and three outputs: tip, total and, when splitting, the person total. Every text is kept as the screen
// shows it; the keypad edits the raw number text (`backup`) of the focused input and each key recomputes
// everything at once (`calculateTip`), which also stores every value (TipsPreferences; the store's file is
// written once the typing pauses).
//
// Amounts are shown with the currency formatter rounding toward minus infinity, so a shown amount is
// never more than the computed one; binary noise (0.7 + 0.1 = 0.7999999999999999) is rounded away at
// nine decimals first, so it never costs a cent. The round mode (Exact, RoundUp, RoundDown) rounds the
// total to whole currency units (steps of 10 for currencies with at most one decimal), or, when
// splitting, each person's share.
//
// The screen paints the state, forwards touches (view coordinates), keypad presses, the options screen's
// choice and timer firings; alerts, sounds and timers go out through `ScreenEffects`.
//
//     TipsCalculator tips(&PreferenceStore::standard(), effects);
//     tips.loadView();
//     tips.viewWillAppear();
//     tips.touchInput(TipsCalculator::kAmount);
//     tips.pressKey("1"); tips.pressKey("0"); tips.pressKey("0");
//     tips.totalText();              // "$120.00": 100 with the default 5 % tax, and 15 % of 100
#pragma once

#include "Common/Keypad/KeypadTool.hpp"
#include "Common/Text/CommonUI.hpp"
#include "TipsPreferences.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vantro {

// Where the screen's parts sit, in view coordinates (320 × 416 points).
struct TipsLayout {
    std::array<Rect, 5> inputs{};
    std::array<bool, 5> inputVisible{};
    Rect tipPercentStrip;
    Rect roundModeStrip;
    std::array<Rect, 3> outputs{}; // tip, total, person total
    bool personTotalVisible = false;
    struct Caption {
        std::string text; // looked up
        float y = 0;
        bool output = false; // drawn behind "icon_output.png" rather than "icon_input.png"
    };
    std::vector<Caption> captions;
};

// An amount as the tip screen shows it: the device currency's text rounded toward minus infinity, after
// rounding at nine decimals so that binary noise never costs a cent (0.7 + 0.1 shows 0.80, 1.999 shows
// 1.99); "-" for a value beyond the double range.
std::string formatTipAmount(double value);

class TipsCalculator final : public KeypadTool {
public:
    static constexpr std::size_t kTaxValue = 0;
    static constexpr std::size_t kTaxRate = 1;
    static constexpr std::size_t kAmount = 2;
    static constexpr std::size_t kTipPercent = 3;
    static constexpr std::size_t kSplit = 4;
    static constexpr std::size_t kInputCount = 5;

    static constexpr int kRoundExact = 0;
    static constexpr int kRoundUp = 1;
    static constexpr int kRoundDown = 2;

    static constexpr float kStripWidth = 280;
    static constexpr float kStripHeight = 44;
    static constexpr float kTipSegmentWidth = 70;
    static constexpr float kTipMarkerWidth = 83;
    static constexpr float kRoundMarkerWidth = kStripWidth / 3;
    static constexpr float kNumPadCover = 159; // points of the view's bottom the shown keypad covers
    // Where the tip marker stops for segment 0..3 (its centre, strip coordinates); the labels sit there too.
    static constexpr float tipMarkerStop(int index) { return 65.0f * static_cast<float>(index) + 41.5f; }

    // `store` may be null (nothing is stored then). The device's locale is read now.
    explicit TipsCalculator(PreferenceStore* store, ScreenEffects effects = {},
                            ShakeDetector::Clock clock = {});
    TipsCalculator(const TipsCalculator&) = delete;
    TipsCalculator& operator=(const TipsCalculator&) = delete;

    // --- lifecycle ---
    // Reads the stored values, lays the screen out, computes, focuses the first amount and clears the
    // amounts when the currency symbol changed since the last visit.
    void loadView();
    void viewWillAppear();
    void viewWillDisappear();
    // The Settings button: the options screen is pushed (by the screen) and the keypad hidden.
    void settingAction();

    // --- computation ---
    void precalculation();
    void calculateTip();
    void closeInput();
    void writeData();
    void layoutSubviews();

    // --- strips, focus and keypad ---
    void setTipPercent(int index);
    int indexOfTipPercent() const;
    void setTipPercentChoiceByValue();
    void setRoundModeTo(int mode);
    void moveIndicatorToControl(std::size_t input);
    void showNumpad(std::size_t input);
    void hideNumpad();

    // --- keypad (MyNumPadViewDelegate) ---
    void willCareInput(NumPadModel& numPad) override;
    void keyPressed(NumPadModel& numPad) override;
    void dataChanged(NumPadModel& numPad) override;
    void commitAllClear(NumPadModel& numPad) override;
    void commitAllClear();

    // --- touches, in view coordinates ---
    void touchesBegan(Point point);
    void touchesMoved(Point point);
    // None: the touch was cancelled (no position).
    void touchesEnded(std::optional<Point> point);
    // What a touch on a visible input does.
    void touchInput(std::size_t input);

    // A shake clears the amounts.
    void clearByShake() override { commitAllClear(); }

    // --- the keyboard: the visible inputs, top to bottom ---
    std::vector<std::size_t> focusFields() const override;
    std::optional<std::size_t> focusedField() const override { return m_currentInput; }
    void touchFocusField(std::size_t field) override { touchInput(field); }
    bool keypadShown() const override { return m_numPadShown; }
    std::string mainResult() const override { return m_totalLabel; }

    // --- options ---
    bool useTax() const { return m_useTax; }
    bool useSplit() const { return m_useSplit; }
    void setUseTax(bool useTax) { m_useTax = useTax; }
    void setUseSplit(bool useSplit) { m_useSplit = useSplit; }

    // --- state ---
    std::string inputText(std::size_t input) const { return m_inputs.at(input).text(); }
    const std::string& tipText() const { return m_tipLabel; }
    const std::string& totalText() const { return m_totalLabel; }
    const std::string& personTotalText() const { return m_personTotalLabel; }
    const std::string& backup() const { return m_backup; }
    std::optional<std::size_t> currentInput() const { return m_currentInput; }
    unsigned lastEnteredValue() const { return m_lastEnteredValue; }
    int roundMode() const { return m_roundMode; }
    bool numPadShown() const { return m_numPadShown; }
    // The frame the indicator's arrows go around (the focused input's), none before the first focus.
    std::optional<Rect> indicatorFrame() const;
    int tipPercentSelection() const { return m_tipPercentSelection; }
    float tipMarkerCentreX() const { return m_tipMarkerX; }     // strip coordinates
    float roundMarkerCentreX() const { return m_roundMarkerX; } // strip coordinates
    bool tipPercentTouchOn() const { return m_tipPercentTouchOn; }
    bool roundModeTouchOn() const { return m_roundModeTouchOn; }
    int oldIndexOfChoiceView() const { return m_oldIndexOfChoiceView; }
    const TipsLayout& layout() const { return m_layout; }
    std::string title() const;

protected:
    bool hasIndicator() const override { return m_currentInput.has_value(); }
    void writePreferences() override { m_preferences.save(); }

private:
    double readAmount(std::size_t input) const;
    void setInput(std::size_t input, std::string text) { m_inputs[input].setText(std::move(text)); }
    std::string text(std::size_t input) const { return m_inputs[input].text(); }
    bool hits(const Rect& frame, Point point) const;
    float followX(float x, float markerWidth) const;
    std::size_t firstAmountInput() const { return m_useTax ? kTaxValue : kAmount; }

    TipsPreferences m_preferences;
    std::array<NumPadText, kInputCount> m_inputs;
    std::string m_tipLabel;
    std::string m_totalLabel;
    std::string m_personTotalLabel;
    std::string m_backup;
    std::optional<std::size_t> m_currentInput;
    unsigned m_lastEnteredValue = 1;
    int m_roundMode = kRoundExact;
    bool m_useTax = true;
    bool m_useSplit = true;
    bool m_numPadShown = false;
    int m_tipPercentSelection = 1;
    float m_tipMarkerX = 0;
    float m_roundMarkerX = 0;
    bool m_tipPercentTouchOn = false;
    bool m_roundModeTouchOn = false;
    int m_oldIndexOfChoiceView = 0;
    TipsLayout m_layout;
};

} // namespace vantro
