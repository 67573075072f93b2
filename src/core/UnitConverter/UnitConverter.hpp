// The unit converter: six categories of units, their factors and formulas, and the state and operations
// behind `UnitConverterViewController`.
//
// Categories, in button order: 0 Area, 1 Length, 2 Pressure, 3 Temperature, 4 Volume, 5 Weight. For Area,
// Length, Pressure and Volume a factor is the number of units per base unit (m², m, Pa, m³), so
// rate = factor[to] / factor[from]; for Weight it is kilograms per unit, so rate = factor[from] /
// factor[to]. Temperatures convert by formula, and the rate is the formula applied to 1. "pyung" (Area
// row 6) is offered only where the device's region is "KR"; elsewhere a stored row 6 becomes row 5 (ha).
//
//     Length ( m ▶  inch ), 1 m = 39.3700787401575 inch        the title line
//     39.37                                                     the result of 1 m → inch
//
// The number is the raw keypad text (`numberBackup`); the result shows at most 9 fraction digits when its
// whole part lies within −9..9, else at most 2. Every result is kept in unitConverterData.db
// (UnitConverterData), written once the typing or the picker pauses.
//
//     UnitConverter units(documentPath(UnitConverterData::kFileName), &PreferenceStore::standard());
//     units.loadView();
//     units.unitSelector(1);                       // Length
//     units.pickerDidSelectRow(0, 0);              // from m
//     units.pickerDidSelectRow(7, 1);              // to inch
//     units.enterNumber("1");
//     units.resultField();                         // "39.37"
#pragma once

#include "Common/Keypad/KeypadTool.hpp"
#include "UnitConverterData.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vantro {

class PreferenceStore;

inline constexpr std::size_t kUnitCategoryCount = 6;
inline constexpr std::size_t kUnitArea = 0;
inline constexpr std::size_t kUnitLength = 1;
inline constexpr std::size_t kUnitPressure = 2;
inline constexpr std::size_t kUnitTemperature = 3;
inline constexpr std::size_t kUnitVolume = 4;
inline constexpr std::size_t kUnitWeight = 5;

// The English title of a category ("Area" ...), the key of its looked-up text; empty out of range.
std::string unitCategoryTitle(std::size_t category);
// The rows of the factor table (Area counts "pyung"); 0 out of range.
std::size_t unitFactorCount(std::size_t category);
// The factor of a row; none for Temperature and out of range.
std::optional<double> unitFactor(std::size_t category, std::size_t row);
// The English unit symbols offered in the picker ("m²" ...); Area has "pyung" only when `korea`.
std::vector<std::string> unitSymbols(std::size_t category, bool korea);

struct UnitConversion {
    double result = 0;
    double rate = 0;
};
// Converts x between two rows of a category; none for rows or a category out of range.
std::optional<UnitConversion> convertUnit(std::size_t category, std::size_t from, std::size_t to, double x);

// The result as the screen shows it: decimal style, at most 9 fraction digits when the result cut toward
// zero lies within −9..9, else 2; 0 as "0", a result beyond the double range as "-".
std::string formatUnitResult(double result);
// The number as the screen shows it once typed: decimal style with at most 16 fraction digits.
std::string formatUnitNumber(const std::string& typed);
// The rate in decimal style with at most 15 fraction digits and at most 15 significant digits, so that
// the noise of binary division never shows (1 mile = 1,760 yard, not 1,760.0000000000002).
std::string formatConversionRate(double rate);
// "Length ( m ▶  inch ), 1 m = 39.3700787401575 inch".
std::string unitTitleLine(const std::string& categoryTitle, const std::string& fromUnit,
                          const std::string& toUnit, const std::string& rateText);

class UnitConverter final : public KeypadTool {
public:
    // `dataPath` none: nothing is read or written; `store` may be null (no shake then).
    UnitConverter(std::optional<std::filesystem::path> dataPath, PreferenceStore* store,
                  ScreenEffects effects = {}, ShakeDetector::Clock clock = {});
    UnitConverter(const UnitConverter&) = delete;
    UnitConverter& operator=(const UnitConverter&) = delete;

    std::string title() const; // "Unit"

    // --- lifecycle ---
    // Reads the data file, builds the unit lists and the buttons' state, restores the picker and shows
    // the result.
    void loadView();
    void viewWillAppear();
    void viewWillDisappear();

    void readDataFromFile();
    void writeDataToFile();
    void createPicker();
    void unitSelector(std::size_t category); // a category button
    void setPickerComponents();
    void showResult();

    // --- picker ---
    static constexpr int numberOfComponentsInPickerView() { return 2; }
    std::size_t numberOfRowsInComponent(int component) const;
    std::string titleForRow(std::size_t row, int component) const;
    void pickerDidSelectRow(std::size_t row, int component);

    // --- keypad (the number is always the receiver) ---
    void willCareInput(NumPadModel& numPad) override;
    void keyPressed(NumPadModel& numPad) override;
    void dataChanged(NumPadModel& numPad) override;
    // The number as if typed (digits, ".", a leading "-"), then what a key press does.
    void enterNumber(const std::string& text);

    // --- shake ---
    void clearInput(); // what a shake does: the number becomes 0
    void clearByShake() override { clearInput(); }
    std::string mainResult() const override { return m_resultField; }

    // --- state ---
    std::size_t currentUnit() const { return m_currentUnit; }
    std::size_t from() const { return m_from; }
    std::size_t to() const { return m_to; }
    const std::string& numberBackup() const { return m_numberBackup; }
    const UnitConverterList& arrayOfLastUnits() const { return m_arrayOfLastUnits; }
    std::string numberField() const { return m_numberField.text(); }
    const std::string& resultField() const { return m_resultField; }
    const std::string& fromUnit() const { return m_fromUnit; }
    const std::string& toUnit() const { return m_toUnit; }
    const std::string& unitTitle() const { return m_unitTitle; }
    // The looked-up category titles and unit symbols (the picker's rows).
    const std::array<std::string, kUnitCategoryCount>& arrayOfTitles() const { return m_arrayOfTitles; }
    const std::array<std::vector<std::string>, kUnitCategoryCount>& arrayOfUnits() const {
        return m_arrayOfUnits;
    }
    // The current category's button is disabled (and shows its "_on" picture).
    bool categoryButtonEnabled(std::size_t category) const { return category != m_currentUnit; }
    // "bt_area.png", or "bt_area_on.png" with `on`.
    static std::string categoryButtonImage(std::size_t category, bool on);
    const UnitConverterData& data() const { return m_data; }

protected:
    void writePreferences() override { writeDataToFile(); }

private:
    std::string rowsText() const;

    UnitConverterData m_data;
    PreferenceStore* m_store;
    NumPadText m_numberField;
    std::size_t m_currentUnit = 0;
    std::size_t m_from = 0;
    std::size_t m_to = 0;
    std::string m_numberBackup = "0";
    UnitConverterList m_arrayOfLastUnits;
    std::string m_resultField;
    std::string m_fromUnit;
    std::string m_toUnit;
    std::string m_unitTitle;
    std::array<std::string, kUnitCategoryCount> m_arrayOfTitles;
    std::array<std::vector<std::string>, kUnitCategoryCount> m_arrayOfUnits;
};

} // namespace vantro
