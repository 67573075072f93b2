/*
 * Converts a typed number between units of six categories and keeps the converter screen's state.
 * Static tables hold each category's symbols and factors; convertUnit turns two rows into a rate
 * and a result, temperatures by formula, and the formatting functions turn these into the title
 * line and result text. The UnitConverter object holds the current category, the two picker rows
 * and the raw typed number, and every picker, keypad or category change ends in showResult, which
 * recomputes the texts and records the rows in the list that UnitConverterData stores. loadView
 * must run first: createPicker builds the looked-up unit lists that setPickerComponents and
 * showResult index into, and readDataFromFile restores the category and number before the rows are
 * picked.
 */
#include "UnitConverter.hpp"

#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/CommonUI.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Text/TextReplace.hpp"

#include <cmath>
#include <limits>
#include <span>

namespace vantro {
namespace {

// One picker row: the untranslated symbol, which createPicker also uses as the StringTable key,
// and its factor in the sense the header gives for its category.
struct UnitRow {
    const char* symbol;
    double factor;
};

// pyung must stay last and at kPyungRow, because unitSymbols drops the last Area row outside Korea
// and setPickerComponents maps row 6 to row 5.
constexpr UnitRow kArea[] = {
    {"m\u00B2", 1.0},
    {"ft\u00B2", 10.763910416709722},
    {"yd\u00B2", 1.1959900463010802},
    {"acre", 0.0002471053814671653},
    {"a", 0.01},
    {"ha", 0.0001},
    {"pyung", 0.3024986387561256},
};
constexpr UnitRow kLength[] = {
    {"m", 1.0},
    {"km", 0.001},
    {"cm", 100.0},
    {"mm", 1000.0},
    {"mile", 0.0006213711922373339},
    {"yard", 1.0936132983377078},
    {"feet", 3.280839895013123},
    {"inch", 39.37007874015748},
};
constexpr UnitRow kPressure[] = {
    {"Pa", 1.0},
    {"kPa", 0.001},
    {"psi", 0.0001450377399457192},
    {"atm", 9.869232667160129e-06},
    {"kgf/cm\u00B2", 1.0197162129779e-05},
    {"bar", 1e-05},
    {"mmHg", 0.0075006375541921},
    {"mmH\u2082O", 0.1019716212978041},
};
// Only the row count and symbols are used: unitFactor and convertUnit never read these factors,
// and temperature works by row index, so this order must match kKelvin, kFahrenheit and kCelsius.
constexpr UnitRow kTemperature[] = {
    {"K", 0},
    {"\u00B0F", 0},
    {"\u00B0C", 0},
};
constexpr UnitRow kVolume[] = {
    {"m\u00B3", 1.0},
    {"cm\u00B3", 1000000.0},
    {"gallon(US,liquid)", 264.17205235814845},
    {"bbl", 6.289810770432105},
    {"ft\u00B3", 35.31466672148859},
    {"dl", 10000.0},
    {"ml", 1000000.0},
    {"l", 1000.0},
    {"in\u00B3", 61023.74409473229},
    {"yd\u00B3", 1.3079506193143924},
    {"cc", 1000000.0},
};
// Kilograms per unit, the reverse sense of the other tables, which is why convertUnit divides from
// by to for Weight.
constexpr UnitRow kWeight[] = {
    {"tonne", 1000.0},
    {"kg", 1.0},
    {"g", 0.001},
    {"mg", 1e-06},
    {"lb(US)", 0.45359237},
    {"oz(US)", 0.028349523125},
    {"grain", 6.479891e-05},
};

// Indexed by the kUnit* constants, so the order must match them; kTitles are also StringTable keys
// and kButtonNames form the button picture names.
constexpr const char* kTitles[kUnitCategoryCount] = {"Area",        "Length", "Pressure",
                                                     "Temperature", "Volume", "Weight"};
constexpr const char* kButtonNames[kUnitCategoryCount] = {"area",        "length", "pressure",
                                                          "temperature", "volume", "weight"};
constexpr std::size_t kPyungRow = 6;
constexpr std::size_t kHaRow = 5;

// An empty span for an unknown category makes every size check fail, so callers out of range get 0
// rows or none.
std::span<const UnitRow> rowsOf(std::size_t category) {
    switch (category) {
    case kUnitArea:
        return kArea;
    case kUnitLength:
        return kLength;
    case kUnitPressure:
        return kPressure;
    case kUnitTemperature:
        return kTemperature;
    case kUnitVolume:
        return kVolume;
    case kUnitWeight:
        return kWeight;
    default:
        return {};
    }
}

constexpr std::size_t kKelvin = 0;
constexpr std::size_t kFahrenheit = 1;
constexpr std::size_t kCelsius = 2;

// Below absolute zero there is no temperature: not a number, shown as "-".
double temperature(std::size_t from, std::size_t to, double x) {
    // Kelvin of the input, used only for the absolute-zero test; 32 °F gives (32 + 459.67) ×
    // 0.5556 = 273.15, and −300 °C gives −26.85, so NaN.
    const double kelvin = from == kFahrenheit ? (x + 459.67) * 0.5555555555555556
                          : from == kCelsius  ? x + 273.15
                                              : x;
    if (kelvin < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Each pair of distinct rows has its own formula; from == to matches none and falls through to
    // return x unchanged, so the rate is 1.
    if (from == kKelvin && to == kFahrenheit) {
        return x / 0.5555555555555556 - 459.67;
    }
    if (from == kCelsius && to == kFahrenheit) {
        return x * 1.8 + 32;
    }
    if (from == kFahrenheit && to == kKelvin) {
        return (x + 459.67) * 0.5555555555555556;
    }
    if (from == kCelsius && to == kKelvin) {
        return x + 273.15;
    }
    if (from == kKelvin && to == kCelsius) {
        return x - 273.15;
    }
    if (from == kFahrenheit && to == kCelsius) {
        return (x - 32) / 1.8;
    }
    return x;
}

// Read on each call, so createPicker and setPickerComponents each see the region as it is at that
// moment.
bool inKorea() {
    return DeviceContext::current().region == "KR";
}

// "2,5" → {2, 5}; the list has been validated, so both numbers are there.
std::pair<std::size_t, std::size_t> rowsFrom(const std::string& text) {
    // A missing comma leaves `to` empty, and a missing or negative number gives {0, 0}, which
    // setPickerComponents then shows as the first row pair.
    const auto comma = text.find(',');
    const auto from = wholeNumber(std::string_view(text).substr(0, comma));
    const auto to =
        comma == std::string::npos ? std::nullopt : wholeNumber(std::string_view(text).substr(comma + 1));
    if (!from || !to || *from < 0 || *to < 0) {
        return {0, 0};
    }
    return {static_cast<std::size_t>(*from), static_cast<std::size_t>(*to)};
}

} // namespace

// --- the catalogue ---

std::string unitCategoryTitle(std::size_t category) {
    return category < kUnitCategoryCount ? kTitles[category] : "";
}

std::size_t unitFactorCount(std::size_t category) {
    return rowsOf(category).size();
}

std::optional<double> unitFactor(std::size_t category, std::size_t row) {
    const auto rows = rowsOf(category);
    // Temperature rows have no meaningful factor, so they report none even though the table has
    // three rows.
    if (category == kUnitTemperature || row >= rows.size()) {
        return std::nullopt;
    }
    return rows[row].factor;
}

std::vector<std::string> unitSymbols(std::size_t category, bool korea) {
    std::vector<std::string> symbols;
    for (const UnitRow& row : rowsOf(category)) {
        symbols.emplace_back(row.symbol);
    }
    // Drops the last symbol, which for Area is pyung, while unitFactorCount still counts it.
    if (category == kUnitArea && !korea) {
        symbols.pop_back();
    }
    return symbols;
}

std::optional<UnitConversion> convertUnit(std::size_t category, std::size_t from, std::size_t to, double x) {
    const auto rows = rowsOf(category);
    if (from >= rows.size() || to >= rows.size()) {
        return std::nullopt;
    }
    if (category == kUnitTemperature) {
        return UnitConversion{temperature(from, to, x), temperature(from, to, 1)};
    }
    // Example: m to inch gives 39.37… / 1; Weight lb to kg gives 0.45359237 / 1.
    const double rate =
        category == kUnitWeight ? rows[from].factor / rows[to].factor : rows[to].factor / rows[from].factor;
    return UnitConversion{rate * x, rate};
}

std::string formatUnitResult(double result) {
    if (!std::isfinite(result)) {
        return "-";
    }
    if (result == 0) {
        result = 0; // no "-0"
    }
    NumberFormatter formatter = NumberFormatter::create(NumberFormatter::Style::Decimal);
    const double whole = std::trunc(result);
    // Example: 39.3700787 truncates to 39, outside −9..9, so two digits show "39.37"; 0.0254
    // truncates to 0 and keeps up to nine digits.
    formatter.setMaximumFractionDigits(whole >= -9 && whole <= 9 ? 9 : 2);
    return formatter.format(result);
}

std::string formatUnitNumber(const std::string& typed) {
    const double value = leadingNumber(typed);
    // Only a non-finite parse shows "-"; otherwise the raw text is reshown with grouping and up to
    // 16 fraction digits, the same cut keyPressed applies.
    if (!std::isfinite(value)) {
        return "-";
    }
    NumberFormatter formatter = NumberFormatter::create(NumberFormatter::Style::Decimal);
    formatter.setMaximumFractionDigits(16);
    return formatter.format(value);
}

std::string formatConversionRate(double rate) {
    if (!std::isfinite(rate)) {
        return "-";
    }
    NumberFormatter formatter = NumberFormatter::create(NumberFormatter::Style::Decimal);
    formatter.setMaximumFractionDigits(15);
    formatter.setMaximumSignificantDigits(15); // the float noise of a ratio lies beyond them
    return formatter.format(rate);
}

std::string unitTitleLine(const std::string& categoryTitle, const std::string& fromUnit,
                          const std::string& toUnit, const std::string& rateText) {
    std::string line = " ( fromUnit \u25B6  toUnit ), 1 fromUnit = conversionRate toUnit";
    line = replaceAll(line, "fromUnit", fromUnit);
    line = replaceAll(line, "toUnit", toUnit);
    line = replaceAll(line, "conversionRate", rateText);
    return categoryTitle + line;
}

// --- the screen ---

UnitConverter::UnitConverter(std::optional<std::filesystem::path> dataPath, PreferenceStore* store,
                             ScreenEffects effects, ShakeDetector::Clock clock)
    : KeypadTool(effects, {.usePlusMinus = true, .autoDeleteDot = true}, std::nullopt, std::move(clock)),
      m_data(std::move(dataPath)), m_store(store), m_numberField("0"),
      m_arrayOfLastUnits(UnitConverterData::defaults()) {
    // The keypad writes into m_numberField; keyPressed then copies its text into m_numberBackup.
    numPad().setReceiver(&m_numberField);
}

std::string UnitConverter::title() const {
    return StringTable::lookup("Unit");
}

std::string UnitConverter::categoryButtonImage(std::size_t category, bool on) {
    if (category >= kUnitCategoryCount) {
        return {};
    }
    // Example: category 1 with `on` gives "bt_length_on.png".
    return std::string("bt_") + kButtonNames[category] + (on ? "_on.png" : ".png");
}

void UnitConverter::loadView() {
    createPicker();
    readDataFromFile();
    setPickerComponents();
}

void UnitConverter::viewWillAppear() {
    // Without a store shake detection stays off; with one it follows kDefaultUseShakeToAllClear
    // each time the screen appears.
    shake().startListening(m_store != nullptr && m_store->boolForKey(kDefaultUseShakeToAllClear));
}

void UnitConverter::viewWillDisappear() {
    shake().stopListening();
}

void UnitConverter::readDataFromFile() {
    m_arrayOfLastUnits = m_data.readDataFromFile();
    const std::string& last = m_arrayOfLastUnits[6];
    const auto comma = last.find(',');
    // Element 6 is "category,number"; appending ",0" lets rowsFrom parse the category as the first
    // of a pair, and the list is either validated or the defaults, so the comma is there.
    m_currentUnit = rowsFrom(last.substr(0, comma) + ",0").first;
    // The text after the comma is the raw typed number; the field shows it formatted while
    // m_numberBackup keeps it raw.
    m_numberBackup = last.substr(comma + 1);
    m_numberField.setText(formatUnitNumber(m_numberBackup));
}

void UnitConverter::writeDataToFile() {
    // Only element 6 is rebuilt here, because showResult already keeps elements 0..5 current.
    m_arrayOfLastUnits[6] = std::to_string(m_currentUnit) + "," + m_numberBackup;
    m_data.writeDataToFile(m_arrayOfLastUnits);
}

void UnitConverter::createPicker() {
    const bool korea = inKorea();
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        m_arrayOfTitles[category] = StringTable::lookup(kTitles[category]);
        m_arrayOfUnits[category].clear();
        for (const std::string& symbol : unitSymbols(category, korea)) {
            m_arrayOfUnits[category].push_back(StringTable::lookup(symbol));
        }
    }
}

std::string UnitConverter::rowsText() const {
    return std::to_string(m_from) + "," + std::to_string(m_to);
}

void UnitConverter::unitSelector(std::size_t category) {
    // Re-selecting the current category does nothing, so its remembered rows are not rewritten.
    if (category >= kUnitCategoryCount || category == m_currentUnit) {
        return;
    }
    // Stores the outgoing category's rows before switching, so returning to it restores the same
    // pair.
    m_arrayOfLastUnits[m_currentUnit] = rowsText();
    m_currentUnit = category;
    setPickerComponents();
}

void UnitConverter::setPickerComponents() {
    auto [from, to] = rowsFrom(m_arrayOfLastUnits[m_currentUnit]);
    const std::size_t rows = m_arrayOfUnits[m_currentUnit].size();
    // A row 6 stored while in Korea becomes ha outside it, because pyung is not in m_arrayOfUnits
    // there.
    if (m_currentUnit == kUnitArea && !inKorea()) {
        from = from == kPyungRow ? kHaRow : from;
        to = to == kPyungRow ? kHaRow : to;
    }
    // Any other row beyond the list falls back to row 0.
    m_from = from < rows ? from : 0;
    m_to = to < rows ? to : 0;
    showResult();
}

void UnitConverter::showResult() {
    const double x = leadingNumber(m_numberBackup);
    const auto conversion = convertUnit(m_currentUnit, m_from, m_to, x);
    // A conversion out of range shows as result 0 with rate 0.
    const UnitConversion value = conversion.value_or(UnitConversion{});
    const auto& units = m_arrayOfUnits[m_currentUnit];
    m_fromUnit = m_from < units.size() ? units[m_from] : std::string();
    m_toUnit = m_to < units.size() ? units[m_to] : std::string();
    m_unitTitle =
        unitTitleLine(m_arrayOfTitles[m_currentUnit], m_fromUnit, m_toUnit, formatConversionRate(value.rate));
    // Keeps this category's entry in the stored list current with the picker.
    m_arrayOfLastUnits[m_currentUnit] = rowsText();
    m_resultField = formatUnitResult(value.result);
    // Tells KeypadTool the state changed; its writePreferences hook here is writeDataToFile.
    preferencesChanged();
}

// --- picker ---

std::size_t UnitConverter::numberOfRowsInComponent(int component) const {
    // Both components list the same units of the current category; any other component has no
    // rows.
    return component == 0 || component == 1 ? m_arrayOfUnits[m_currentUnit].size() : 0;
}

std::string UnitConverter::titleForRow(std::size_t row, int component) const {
    return row < numberOfRowsInComponent(component) ? m_arrayOfUnits[m_currentUnit][row] : std::string();
}

void UnitConverter::pickerDidSelectRow(std::size_t row, int component) {
    if (row >= numberOfRowsInComponent(component)) {
        return;
    }
    (component == 0 ? m_from : m_to) = row;
    showResult();
}

// --- keypad ---

void UnitConverter::willCareInput(NumPadModel& /*numPad*/) {
    // While the keypad edits, the field shows the raw text rather than the formatted number, so
    // keys act on what was typed.
    m_numberField.setText(m_numberBackup);
}

void UnitConverter::keyPressed(NumPadModel& /*numPad*/) {
    std::string typed = m_numberField.text();
    // Keeps at most 16 digits after the point: "0." followed by 20 digits is cut to 18 characters.
    if (const auto point = typed.find('.'); point != std::string::npos && typed.size() - point - 1 > 16) {
        typed.resize(point + 17);
    }
    m_numberBackup = typed;
    showResult();
    // Runs after showResult so the conversion reads the raw text; the field then shows the
    // formatted number.
    m_numberField.setText(formatUnitNumber(m_numberBackup));
}

void UnitConverter::dataChanged(NumPadModel& /*numPad*/) {
    showResult();
}

void UnitConverter::enterNumber(const std::string& text) {
    // Goes through m_numberField as a key press would, so the same truncation and formatting
    // apply.
    m_numberField.setText(text);
    keyPressed(numPad());
}

// --- shake ---

void UnitConverter::clearInput() {
    // Resets both the field and the raw number, then keyPressed copies the field back and
    // recomputes the result.
    m_numberField.setText("0");
    m_numberBackup = "0";
    keyPressed(numPad());
}

} // namespace vantro
