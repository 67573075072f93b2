// Price Grab: the state and operations behind `PriceCompareViewController`.
//
// Two offers, A and B, each with a price and a size (quantity, count). The four inputs, in this order:
// priceA, priceB, sizeA, sizeB. Each key recomputes both unit prices (price ÷ size, shown rounded half
// away from zero to three decimals), the verdict and the chart, and stores every text as shown (the store's
// file is written once the typing pauses).
//
//     "Enter price"              the offer has no price
//     "Tell me quantity  "       offer A has a price but no size (B: "  Tell me quantity  ")
//     "A > B"                    A costs more per unit; "A < B", "A = B"; "No Data" until both have one
//
// The verdict compares the exact unit prices (equal within a relative 1e-9), so two offers whose unit
// prices differ only beyond the third decimal still get a verdict.
//
// Field texts follow the locale (a decimal comma in de_DE); the keypad edits the raw number text
// (`numberBackup`, digits and "."). Texts are read back with the locale's grouping removed and its
// decimal separator taken as ".".
//
//     PriceComparison price(&PreferenceStore::standard(), effects);
//     price.loadView();
//     price.pressKey("2"); ...                     // types into priceA
//     price.touchInput(PriceComparison::kSizeA);
#pragma once

#include "Common/Keypad/KeypadTool.hpp"
#include "Common/Text/CommonUI.hpp"
#include "PriceGrabPreferences.hpp"

#include <array>
#include <optional>
#include <string>

namespace vantro {

// What `PriceCheckerBarChartView` draws (320 × 416 points).
struct PriceCheckerBarChart {
    struct Bar {
        Rect frame; // filled in the offer's colour with a white outline
    };
    struct Disc {
        Point centre;
        float radius = 0;
    };
    // Rows 0 prices, 1 sizes, 2 unit prices; none where the value is 0.
    std::array<std::optional<Rect>, 3> barsA{};
    std::array<std::optional<Rect>, 3> barsB{};
    Disc discA;
    Disc discB;

    static constexpr float kBarAX = 140;
    static constexpr float kBarBX = 160;
    static constexpr float kBarWidth = 20;
    static constexpr float kBarHeight = 34;
    static constexpr float kDiscY = 220;
    static constexpr float kDiscAX = 60;
    static constexpr float kDiscBX = 260;
    static constexpr float kLargeRadius = 25;
    static constexpr float kSmallRadius = 12.5f;
    // The bottom line of a row's bars.
    static constexpr float bottom(int row) { return 59.0f * static_cast<float>(row) + 84; }
};

// Pure geometry: the values of the three rows of each offer; `cheaperA` / `cheaperB` say whose unit price
// is strictly lower (that disc is the small one).
PriceCheckerBarChart priceCheckerBarChart(const std::array<double, 3>& valuesA,
                                          const std::array<double, 3>& valuesB, bool cheaperA, bool cheaperB);

class PriceComparison final : public KeypadTool {
public:
    static constexpr std::size_t kPriceA = 0;
    static constexpr std::size_t kPriceB = 1;
    static constexpr std::size_t kSizeA = 2;
    static constexpr std::size_t kSizeB = 3;
    static constexpr std::size_t kInputCount = 4;

    // `store` may be null (nothing is stored then). The device's locale is read now.
    explicit PriceComparison(PreferenceStore* store, ScreenEffects effects = {},
                             ShakeDetector::Clock clock = {});
    PriceComparison(const PriceComparison&) = delete;
    PriceComparison& operator=(const PriceComparison&) = delete;

    std::string title() const; // "Price Grab"

    // --- lifecycle ---
    void loadView();
    void viewWillAppear();
    void viewWillDisappear();

    // --- computation ---
    void updateResultForPriceChecker();

    // --- keypad ---
    void willCareInput(NumPadModel& numPad) override;
    void keyPressed(NumPadModel& numPad) override;
    void dataChanged(NumPadModel& /*numPad*/) override {}
    void commitAllClear(NumPadModel& numPad) override;
    void commitAllClear();

    // --- touches, in view coordinates ---
    void touchesBegan(Point point);
    // What a touch on an input does.
    void touchInput(std::size_t input);

    // --- indicator, shake ---
    void moveIndicatorToControl(std::size_t input);
    // A shake clears the inputs.
    void clearByShake() override { commitAllClear(); }

    // --- the keyboard: the four inputs in their order ---
    std::vector<std::size_t> focusFields() const override { return {kPriceA, kPriceB, kSizeA, kSizeB}; }
    std::optional<std::size_t> focusedField() const override { return m_currentInput; }
    void touchFocusField(std::size_t field) override { touchInput(field); }
    std::string mainResult() const override { return m_resultCompare; }

    // --- state ---
    std::string inputText(std::size_t input) const { return m_inputs.at(input).text(); }
    const std::string& unitPriceA() const { return m_unitPriceA; }
    const std::string& unitPriceB() const { return m_unitPriceB; }
    const std::string& resultCompare() const { return m_resultCompare; }
    const std::string& numberBackup() const { return m_numberBackup; }
    std::size_t currentInput() const { return m_currentInput; }
    // The indicator's frame: the field's frame moved 15 left and 10 down, 30 wider.
    Rect indicatorFrame() const;
    const PriceCheckerBarChart& chart() const { return m_chart; }

    // Field frames in view coordinates: the four inputs, then unit prices A and B and the verdict.
    static Rect fieldFrame(std::size_t field);

protected:
    void writePreferences() override { m_preferences.save(); }

private:
    double readField(const std::string& text) const;
    std::string rawText(const std::string& shown) const;
    std::optional<double> unitPrice(std::size_t price, std::size_t size, std::string& shown) const;

    PriceGrabPreferences m_preferences;
    std::array<NumPadText, kInputCount> m_inputs;
    std::string m_unitPriceA;
    std::string m_unitPriceB;
    std::string m_resultCompare;
    std::string m_numberBackup;
    std::size_t m_currentInput = kPriceA;
    PriceCheckerBarChart m_chart;
};

} // namespace vantro
