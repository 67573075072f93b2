/*
 * Tests drive UnitConverter the way its screen does and check what it shows and what its data file
 * keeps. open builds a converter on the test folder's file with a pinned locale. convert then
 * picks a category, the from and to picker rows by symbol, and keys to type. stored reads the file
 * back as seven strings. In the cases below, items 0 to 5 are each category's "from,to" rows and
 * item 6 is "category,number". Each open rereads the same file, so reopening shows what survived.
 */
#include "UnitConverter/UnitConverter.hpp"

#include "Catalogues.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"
#include "ToolTest.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>
#include <sstream>

using namespace vantro;

namespace {

class UnitsTest : public test::ToolTest {
protected:
    // Pins the locale before construction so unit names and number separators follow it, then
    // calls loadView and viewWillAppear in the order the screen would. Each call makes a new
    // converter on the same file.
    std::unique_ptr<UnitConverter> open(const char* locale = "en_US") {
        pin(locale);
        auto units = std::make_unique<UnitConverter>(path(), &store, effects.effects());
        units->loadView();
        units->viewWillAppear();
        return units;
    }
    std::filesystem::path path() const { return folder / UnitConverterData::kFileName; }

    // Returns nullopt when the file is unreadable, not an array, or not exactly seven items. A
    // non-string item becomes "?", so it compares unequal to any real pair instead of making the
    // whole read fail.
    std::optional<UnitConverterList> stored() const {
        const auto root = PropertyList::readFile(path());
        const PlistArray* array = root ? root->asArray() : nullptr;
        if (array == nullptr || array->size() != 7) {
            return std::nullopt;
        }
        UnitConverterList list;
        for (std::size_t i = 0; i < 7; ++i) {
            list[i] = (*array)[i].asString().value_or("?");
        }
        return list;
    }

    // Searches the current category's list, so the category must be selected first. A symbol that
    // is not there gives the list's size.
    static std::size_t row(const UnitConverter& units, const std::string& symbol) {
        const auto& list = units.arrayOfUnits()[units.currentUnit()];
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), symbol) - list.begin());
    }

    static void convert(UnitConverter& units, std::size_t category, const std::string& from,
                        const std::string& to, const std::string& keys) {
        // The category goes first because row looks up symbols in the current category. Picker
        // component 0 is the from unit and 1 is the to unit.
        units.unitSelector(category);
        units.pickerDidSelectRow(row(units, from), 0);
        units.pickerDidSelectRow(row(units, to), 1);
        if (keys.size() > 20) {
            units.enterNumber(keys); // as if typed, without hundreds of file writes
            return;
        }
        // "C" clears the number so the keys start from nothing. '-' maps to the "P" key.
        units.pressKey("C");
        for (const char key : keys) {
            units.pressKey(key == '-' ? "P" : std::string(1, key));
        }
    }
};

} // namespace

// Examples: 37 °C gives 37 × 9/5 + 32 = 98.6 °F. The rate line converts 1 with the offset
// included, so 1 °C = 33.8 °F. Any input below absolute zero shows "-". In de_DE, 1 m = 0,001 km
// shows a decimal comma, while en_US groups thousands with commas: 1.5 m³ gives 1,500,000 cm³.
TEST_F(UnitsTest, ResultsAndTitleLines) {
    struct Case {
        const char* locale;
        std::size_t category;
        const char* from;
        const char* to;
        const char* keys; // '-' is the sign-change key
        const char* result;
        const char* title;
    };
    const Case cases[] = {
        {"en_US", kUnitLength, "m", "inch", "1", "39.37",
         "Length ( m \u25B6  inch ), 1 m = 39.3700787401575 inch"},
        {"en_US", kUnitLength, "inch", "m", "100", "2.54", "Length ( inch \u25B6  m ), 1 inch = 0.0254 m"},
        {"en_US", kUnitWeight, "lb(US)", "kg", "1", "0.45359237",
         "Weight ( lb(US) \u25B6  kg ), 1 lb(US) = 0.45359237 kg"},
        {"en_US", kUnitWeight, "kg", "lb(US)", "1", "2.204622622", nullptr},
        {"en_US", kUnitTemperature, "\u00B0C", "\u00B0F", "37", "98.6",
         "Temperature ( \u00B0C \u25B6  \u00B0F ), 1 \u00B0C = 33.8 \u00B0F"},
        {"en_US", kUnitTemperature, "\u00B0F", "\u00B0C", "212", "100", nullptr},
        {"en_US", kUnitTemperature, "K", "\u00B0F", "100", "-279.67",
         "Temperature ( K \u25B6  \u00B0F ), 1 K = -457.87 \u00B0F"},
        {"en_US", kUnitTemperature, "K", "\u00B0C", "0", "-273.15",
         "Temperature ( K \u25B6  \u00B0C ), 1 K = -272.15 \u00B0C"},
        {"en_US", kUnitTemperature, "\u00B0C", "K", "5-", "268.15", nullptr}, // below zero by the sign key
        // Below absolute zero there is no temperature.
        {"en_US", kUnitTemperature, "\u00B0F", "K", "500-", "-", nullptr},
        {"en_US", kUnitTemperature, "\u00B0C", "\u00B0F", "274-", "-", nullptr},
        {"en_US", kUnitTemperature, "K", "\u00B0C", "1-", "-", nullptr},
        {"en_US", kUnitTemperature, "\u00B0C", "K", "273.15-", "0", nullptr},
        {"en_US", kUnitPressure, "Pa", "psi", "1000", "0.14503774",
         "Pressure ( Pa \u25B6  psi ), 1 Pa = 0.000145037739946 psi"},
        {"en_US", kUnitVolume, "gallon(US,liquid)", "l", "1", "3.785411784", nullptr},
        {"en_US", kUnitArea, "acre", "m\u00B2", "1", "4,046.86", nullptr},
        {"en_US", kUnitVolume, "m\u00B3", "cm\u00B3", "1.5", "1,500,000",
         "Volume ( m\u00B3 \u25B6  cm\u00B3 ), 1 m\u00B3 = 1,000,000 cm\u00B3"},
        {"en_US", kUnitLength, "m", "m", "0", "0", nullptr},
        // The number is the typed text: 2.5 in German is 2,5 on screen and still 2.5.
        // Titles and unit names in the device's language.
        {"de_DE", kUnitLength, "m", "cm", "2.5", "250", "L\u00E4nge ( m \u25B6  cm ), 1 m = 100 cm"},
        {"de_DE", kUnitLength, "m", "km", "2.5", "0,0025", "L\u00E4nge ( m \u25B6  km ), 1 m = 0,001 km"},
        {"ko_KR", kUnitArea, "m\u00B2", "\uD3C9", "1", "0.302498639",
         "\uB113\uC774 ( m\u00B2 \u25B6  \uD3C9 ), 1 m\u00B2 = 0.302498638756126 \uD3C9"},
        {"ja_JP", kUnitWeight, "g", "grain", "1", "15.43", nullptr},
    };
    // Each case opens a fresh converter in its own locale. The title is compared only when the
    // case gives one.
    for (const Case& c : cases) {
        auto units = open(c.locale);
        convert(*units, c.category, c.from, c.to, c.keys);
        // The streamed locale, unit and keys name the failing case.
        EXPECT_EQ(units->resultField(), c.result) << c.locale << " " << c.from << " " << c.keys;
        if (c.title != nullptr) {
            EXPECT_EQ(units->unitTitle(), c.title);
        }
        EXPECT_EQ(units->fromUnit(), c.from);
        EXPECT_EQ(units->toUnit(), c.to);
    }
}

// The cases show the digit rule: below 10 in magnitude up to nine fraction digits (1.23456789),
// from 10 up two (12.35, -10.12). Negative zero shows "0" and infinity shows "-".
TEST_F(UnitsTest, ResultDigitsAndOutOfRangeValues) {
    struct Case {
        double value;
        const char* shown;
    };
    for (const Case c : {Case{12.345678, "12.35"}, Case{1.23456789012, "1.23456789"},
                         Case{9.9999999991, "9.999999999"}, Case{-9.5, "-9.5"}, Case{-10.123, "-10.12"},
                         Case{-0.0, "0"}, Case{1e25, "10,000,000,000,000,000,000,000,000"},
                         Case{std::numeric_limits<double>::infinity(), "-"}}) {
        EXPECT_EQ(formatUnitResult(c.value), c.shown) << c.value;
    }
    auto units = open();
    // 306 nines is about 1e306, and times 1,000,000 cm³ per m³ it overflows the double range, so
    // the result shows "-".
    convert(*units, kUnitVolume, "m\u00B3", "cm\u00B3", std::string(306, '9'));
    EXPECT_EQ(units->resultField(), "-"); // beyond the double range
    // 400 nines cannot even be read as a double, so the number field shows "-" as well.
    convert(*units, kUnitVolume, "m\u00B3", "cm\u00B3", std::string(400, '9'));
    EXPECT_EQ(units->resultField(), "-");
    EXPECT_EQ(units->numberField(), "-");
    // 12345678901234567890 / 1000 is about 1.2345678901234568e16. A double holds no fraction at
    // that size, so no fraction digits show.
    convert(*units, kUnitLength, "m", "km", "12345678901234567890");
    EXPECT_EQ(units->resultField(), "12,345,678,901,234,568");
}

// The seventeenth fraction digit, 7, is dropped while typing, leaving sixteen. The sign key then
// negates 12.5 in the number, the field and the result alike.
TEST_F(UnitsTest, TypingCutsTheSeventeenthDecimal) {
    auto units = open();
    convert(*units, kUnitLength, "m", "m", "0.12345678901234567");
    EXPECT_EQ(units->numberBackup(), "0.1234567890123456");
    convert(*units, kUnitLength, "m", "m", "12.5");
    units->pressKey("P");
    EXPECT_EQ(units->numberBackup(), "-12.5");
    EXPECT_EQ(units->numberField(), "-12.5");
    EXPECT_EQ(units->resultField(), "-12.5");
}

// A fresh file starts on Area with yd² to yd² and number 0. The current category's button is
// disabled, and the defaults are written at once.
TEST_F(UnitsTest, FreshStartAndWhatTheFileKeeps) {
    auto units = open();
    EXPECT_EQ(units->currentUnit(), kUnitArea);
    EXPECT_EQ(units->fromUnit(), "yd\u00B2");
    EXPECT_EQ(units->toUnit(), "yd\u00B2");
    EXPECT_EQ(units->numberField(), "0");
    EXPECT_EQ(units->resultField(), "0");
    EXPECT_FALSE(units->categoryButtonEnabled(kUnitArea));
    EXPECT_EQ(UnitConverter::categoryButtonImage(kUnitArea, true), "bt_area_on.png");
    EXPECT_EQ(units->arrayOfUnits()[kUnitArea].size(), 6u);
    EXPECT_EQ(stored(), (UnitConverterList{"2,2", "4,4", "2,2", "1,1", "2,2", "4,4", "0,0"}));

    convert(*units, kUnitLength, "km", "feet", "3");
    convert(*units, kUnitWeight, "g", "oz(US)", "7");
    units->unitSelector(kUnitLength);
    EXPECT_EQ(units->fromUnit(), "km");
    EXPECT_EQ(units->toUnit(), "feet");
    EXPECT_EQ(units->resultField(), "22,965.88"); // the number stays 7
    // "1,6" is km at row 1 and feet at row 6 for Length. "2,5" is the Weight pair. "1,7" is Length
    // with number 7, which carried across the category change: 7 km = 22,965.88 feet.
    EXPECT_EQ(stored(), (UnitConverterList{"2,2", "1,6", "2,2", "1,1", "2,2", "2,5", "1,7"}));

    // A German number is stored as typed.
    units = open("de_DE");
    EXPECT_EQ(units->currentUnit(), kUnitLength);
    EXPECT_EQ(units->resultField(), "22.965,88");
    convert(*units, kUnitLength, "m", "m", "2.5");
    EXPECT_EQ(units->numberField(), "2,5");
    // The typed 2.5 is stored with a point ("1,2.5") while the field shows "2,5".
    EXPECT_EQ(stored()->at(6), "1,2.5");
    units = open("de_DE");
    EXPECT_EQ(units->numberBackup(), "2.5");
    EXPECT_EQ(units->numberField(), "2,5");
    EXPECT_EQ(units->resultField(), "2,5");
}

TEST_F(UnitsTest, TheFileIsWrittenOnlyWhenWhatItKeepsChanges) {
    // The first open creates the file, so the marker below is appended to what the converter
    // wrote.
    open();
    // A comment the program never writes shows whether the file was written again.
    std::ofstream(path(), std::ios::app) << "<!-- as stored -->\n";
    const auto text = [this] {
        std::ostringstream out;
        out << std::ifstream(path()).rdbuf();
        return out.str();
    };
    const std::string stored = text();
    auto units = open();
    // Reselecting the category already shown changes nothing kept, so the marker must still be
    // there.
    units->unitSelector(kUnitArea); // already shown
    EXPECT_EQ(text(), stored);

    units->pressKey("5");
    // this-> is needed because the local string named stored hides the member function. Pressing 5
    // changes item 6 to "0,5", which is Area with number 5.
    EXPECT_EQ(this->stored()->at(6), "0,5");
}

// Korea's Area list has a seventh unit, and choosing it for both rows stores "6,6". Under en_US
// the list has six rows, and the stored 6,6 shows as rows 5,5, "ha".
TEST_F(UnitsTest, PyungOnlyInKorea) {
    auto units = open("ko_KR");
    EXPECT_EQ(units->arrayOfUnits()[kUnitArea].size(), 7u);
    convert(*units, kUnitArea, "\uD3C9", "\uD3C9", "3"); // "pyung", in Korean
    units->unitSelector(kUnitLength);
    EXPECT_EQ(stored()->at(0), "6,6");

    units = open("en_US");
    units->unitSelector(kUnitArea);
    EXPECT_EQ(units->from(), 5u);
    EXPECT_EQ(units->to(), 5u);
    EXPECT_EQ(units->fromUnit(), "ha");
    EXPECT_EQ(units->numberOfRowsInComponent(0), 6u);
}

// Each text is broken in one way: not a property list, too few or too many items, a non-string
// item, an unreadable or negative pair, a row beyond its category, a category beyond the count, or
// a number that is not one ("abc", "1.2.3", no comma). Each must fall back to the defaults.
TEST_F(UnitsTest, DamagedFilesGiveTheDefaultsAndAreKeptAside) {
    const std::string head = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTD/PropertyList-1.0.dtd">
<plist version="1.0"><array>)";
    const auto strings = [&](std::vector<std::string> items) {
        std::string xml = head;
        for (const auto& item : items) {
            xml += "<string>" + item + "</string>";
        }
        return xml + "</array></plist>";
    };
    const std::vector<std::string> good = {"2,2", "4,4", "2,2", "1,1", "2,2", "4,4", "1,7"};
    // Copies the good list and replaces only one item, so each damaged case differs from a
    // readable file in exactly that item.
    auto with = [&](std::size_t index, std::string text) {
        auto items = good;
        items[index] = std::move(text);
        return strings(items);
    };
    const std::string damaged[] = {
        "not a property list",
        strings({"2,2", "4,4"}),
        strings({"2,2", "4,4", "2,2", "1,1", "2,2", "4,4", "1,7", "0,0"}),
        head + "<integer>1</integer><string>4,4</string><string>2,2</string><string>1,1</string><string>2,2"
               "</string><string>4,4</string><string>1,7</string></array></plist>",
        with(1, "x,y"),
        with(3, "3,1"), // Temperature has three rows
        with(0, "-1,2"),
        with(6, "6,5"),
        with(6, "1,abc"),
        with(6, "1,1.2.3"),
        with(6, "17"),
    };
    int copies = 0;
    for (const std::string& text : damaged) {
        test::writeText(path(), text);
        auto units = open();
        EXPECT_EQ(units->currentUnit(), kUnitArea) << text;
        EXPECT_EQ(units->resultField(), "0") << text;
        // Every damaged file keeps its own copy: a later one never overwrites an earlier one.
        ++copies;
        // Example: the third damaged file goes to "unitConverterData.db.damaged-3".
        const std::string aside = copies == 1 ? "unitConverterData.db.damaged"
                                              : "unitConverterData.db.damaged-" + std::to_string(copies);
        EXPECT_EQ(test::readText(folder / aside), text);
        // After the fallback, the defaults are written back over the damaged file.
        EXPECT_EQ(stored()->at(6), "0,0");
    }
    // A good file is read as written: Length, with number 7.
    test::writeText(path(), strings(good));
    auto units = open();
    EXPECT_EQ(units->currentUnit(), kUnitLength);
    EXPECT_EQ(units->numberBackup(), "7");
}

TEST_F(UnitsTest, ShakeSetsTheNumberToZero) {
    // Shake-to-clear acts only with this preference on, so it is set before open.
    store.setBool("kDefaultUseShakeToAllClear", true);
    auto units = open();
    convert(*units, kUnitLength, "m", "cm", "4");
    // A -3 z acceleration counts as a shake. It zeroes the number, stores "1,0" and plays
    // Erase.caf.
    EXPECT_TRUE(units->accelerometerDidAccelerate({0, 0, -3}));
    EXPECT_EQ(units->numberField(), "0");
    EXPECT_EQ(units->resultField(), "0");
    EXPECT_EQ(stored()->at(6), "1,0");
    EXPECT_EQ(effects.sounds, std::vector<std::string>{"Erase.caf"});
    units->viewWillDisappear();
    // Once the view disappears, even a much larger shake is not taken.
    EXPECT_FALSE(units->accelerometerDidAccelerate({0, 0, 30}));
}

// Whatever the keypad leaves in the number is written, read back unchanged, and keeps the user's choices.
TEST_F(UnitsTest, EveryKeypadTextSurvivesTheFile) {
    {
        // The block ends this converter's life before the file is reopened.
        auto units = open();
        // Empty keys only clear the number and pick Length's rows.
        convert(*units, kUnitLength, "m", "inch", "");
        convert(*units, kUnitWeight, "kg", "lb(US)", "5");
        units->pressKey("P");
        units->pressKey("B"); // "-5" → "-"
        EXPECT_EQ(units->numberBackup(), "-");
    }
    auto units = open();
    // A lone "-" is read back as a number and not treated as damage.
    EXPECT_FALSE(std::filesystem::exists(folder / "unitConverterData.db.damaged"));
    EXPECT_EQ(units->currentUnit(), kUnitWeight);
    EXPECT_EQ(units->numberBackup(), "-");
    units->unitSelector(kUnitLength);
    EXPECT_EQ(units->fromUnit(), "m");
    EXPECT_EQ(units->toUnit(), "inch");

    // Each text is a state the keypad can leave: a bare sign, a trailing point, trailing zeros, or
    // twenty digits negated.
    for (const std::string keys : {"-", "-.", "-.5", "0.", "-0", "-0.", "0.0000100", "12345678912345678912-",
                                   "0.00001-", "1.2345678901234567-"}) {
        units = open();
        units->pressKey("C");
        for (const char key : keys) {
            units->pressKey(key == '-' ? "P" : std::string(1, key));
        }
        // The typed text and the written list are taken from the first converter. Reopening must
        // give back both unchanged.
        const std::string typed = units->numberBackup();
        const UnitConverterList written = stored().value();
        units = open();
        EXPECT_FALSE(std::filesystem::exists(folder / "unitConverterData.db.damaged")) << keys;
        EXPECT_EQ(units->numberBackup(), typed) << keys;
        EXPECT_EQ(stored(), written) << keys;
    }
}

// The sign change of a twenty-digit number stays that number, negated; no exponent to cut.
TEST_F(UnitsTest, SignChangeOfLongNumbersStaysExact) {
    // Nineteen digits plus "2" make twenty. Negating keeps plain digits with no exponent, rounded
    // to double precision: -12345678912345680000.
    auto units = open();
    convert(*units, kUnitLength, "m", "m", "1234567891234567891");
    units->pressKey("2");
    units->pressKey("P");
    EXPECT_EQ(units->numberBackup(), "-12345678912345680000");
    EXPECT_EQ(units->resultField(), "-12,345,678,912,345,680,000");
    convert(*units, kUnitLength, "m", "m", "0.00001-");
    EXPECT_EQ(units->numberBackup(), "-0.00001");
    EXPECT_EQ(units->resultField(), "-0.00001");
}

// Float noise of a ratio never shows in the rate line: at most 15 significant digits.
TEST_F(UnitsTest, RateLineShowsNoFloatNoise) {
    struct Case {
        std::size_t category;
        const char* from;
        const char* to;
        const char* rate;
    };
    const Case cases[] = {
        {kUnitLength, "mile", "yard", "1,760"},
        {kUnitLength, "yard", "feet", "3"},
        {kUnitLength, "feet", "inch", "12"},
        {kUnitVolume, "l", "ml", "1,000"},
        {kUnitArea, "ft\u00B2", "yd\u00B2", "0.111111111111111"},
        {kUnitPressure, "Pa", "atm", "0.000009869232667"}, // the fraction-digit rule still holds
    };
    // Each case converts 1 on a fresh converter. Only the end of the title line, "1 from = rate
    // to", is compared.
    for (const Case& c : cases) {
        auto units = open();
        convert(*units, c.category, c.from, c.to, "1");
        const std::string line = units->unitTitle();
        const std::string tail = std::string("1 ") + c.from + " = " + c.rate + " " + c.to;
        // std::min keeps substr in range when the line is shorter than the expected tail.
        EXPECT_EQ(line.substr(line.size() - std::min(line.size(), tail.size())), tail) << line;
    }
}

// A unit named by a word reads in the user's language ("Meile", "마일"); a symbol is the same everywhere.
TEST(UnitNames, EveryUnitWordHasAGermanAndAKoreanName) {
    // Symbols read the same in every language. Every other entry of the unit lists is a word that
    // needs a German and a Korean catalogue entry.
    const std::set<std::string> kSymbols = {
        "m\u00B2", "ft\u00B2", "yd\u00B2", "a",       "ha",       "m",          "km",
        "cm",      "mm",       "Pa",       "kPa",     "psi",      "atm",        "bar",
        "K",       "m\u00B3",  "cm\u00B3", "bbl",     "ft\u00B3", "dl",         "ml",
        "l",       "in\u00B3", "yd\u00B3", "cc",      "kg",       "g",          "mg",
        "lb(US)",  "oz(US)",   "\u00B0F",  "\u00B0C", "mmHg",     "mmH\u2082O", "kgf/cm\u00B2"};
    std::set<std::string> words;
    for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
        for (const std::string& symbol : unitSymbols(category, true)) {
            if (!kSymbols.contains(symbol)) {
                words.insert(symbol);
            }
        }
    }
    // Checks that words were found at all, so an empty set cannot pass the catalogue check by
    // having nothing to look up.
    ASSERT_TRUE(words.contains("mile"));
    // An empty string means both catalogues have every unit word.
    EXPECT_EQ(test::keysWithoutEntry(words, "vantro"), "");
}
