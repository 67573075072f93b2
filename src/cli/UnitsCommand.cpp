// vantro-cli units: the unit converter's result and title line for one number.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/NumberText.hpp"
#include "Common/Text/TextSearch.hpp"
#include "UnitConverter/UnitConverter.hpp"

#include <algorithm>
#include <iostream>

namespace vantro::cli {
namespace {

// Two forms in one string, split at the "\n"; the main help prints each on its own line.
constexpr std::string_view kSynopsis = "units [--locale ID] --category NAME --from UNIT --to UNIT NUMBER\n"
                                       "units [--locale ID] --list";

// Printed as it stands for "--help" or "-h" anywhere after "units"; its example has to match the
// converter's actual output.
constexpr std::string_view kHelp =
    R"(usage: vantro-cli units [--locale ID] --category NAME --from UNIT --to UNIT NUMBER
       vantro-cli units [--locale ID] --list

Converts NUMBER from one unit to another as the unit converter does, and prints
two lines: the result as the screen shows it, then the screen's title line with
the conversion rate.

  --category NAME  Area, Length, Pressure, Temperature, Volume or Weight, in any case;
                   units too are matched without regard to case where that is unique.
  --from UNIT      the unit symbol as --list shows it ("m", "inch", "°C", "m²").
  --to UNIT
  NUMBER           digits with at most one ".", optionally a leading "-"
                   (what the keypad types); digits past the 16th decimal are
                   cut off as on the screen.
  --list           prints each category, a colon and its units, one category a
                   line.
  --locale ID      the locale whose number style is used ("de_DE"); the
                   environment's (LC_ALL, LANG) by default. The unit "pyung"
                   exists only for the region KR ("ko_KR").

The result shows at most 9 decimals when its whole part lies within -9..9 and
at most 2 otherwise; "-" for a result beyond the range of the numbers.
Nothing is stored.

Exit status: 0 on success, 2 for an unknown category or unit, a malformed
NUMBER, or a wrong option.

Example:
  vantro-cli units --locale en_US --category Length --from m --to inch 1
      39.37
      Length ( m ▶  inch ), 1 m = 39.3700787401575 inch
)";

// Decides whether the region's extra unit is offered; run calls it only after any --locale has
// been applied.
bool inKorea() {
    return DeviceContext::current().region == "KR";
}

// Puts the separator before every item except the first: {"m", "cm"} with " " gives "m cm", and an
// empty list gives "".
std::string joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (const auto& item : items) {
        out += (out.empty() ? "" : std::string(separator)) + item;
    }
    return out;
}

int run(const Arguments& arguments) {
    // Each slot is empty until its option appears; NUMBER is the only plain argument accepted.
    std::optional<std::string_view> category, from, to, number, locale;
    bool list = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--list") {
            list = true;
            continue;
        }
        bool missing = false;
        bool matched = false;
        // The first of these names that optionValue recognises at position i fills its slot; a
        // name reported as having no value ends the command with a usage error.
        for (auto [name, slot] : {std::pair{"--category", &category}, std::pair{"--from", &from},
                                  std::pair{"--to", &to}, std::pair{"--locale", &locale}}) {
            if (const auto value = optionValue(arguments, i, name, missing)) {
                *slot = *value;
                matched = true;
                break;
            }
            if (missing) {
                return usageError("units", std::string(name) + " needs a value");
            }
        }
        if (matched) {
            continue;
        }
        if (argument.starts_with("--")) {
            return usageError("units", "unknown option " + quoted(argument));
        }
        if (number) {
            return usageError("units", "one NUMBER expected, also got " + quoted(argument));
        }
        number = argument;
    }
    if (locale && !useLocale(*locale)) {
        return usageError("units", "unknown locale " + quoted(*locale));
    }
    // --list wins over everything except --locale: it prints every category and exits with status
    // 0, even when a conversion was also requested.
    if (list) {
        for (std::size_t c = 0; c < kUnitCategoryCount; ++c) {
            std::cout << unitCategoryTitle(c) << ": " << joined(unitSymbols(c, inKorea()), " ") << '\n';
        }
        return kExitOk;
    }
    if (!category || !from || !to || !number) {
        return usageError("units",
                          "needs --category, --from, --to and NUMBER; run 'vantro-cli units --help'");
    }
    std::optional<std::size_t> categoryIndex;
    std::vector<std::string> titles;
    // Compares by ASCII lowercase, so "length" and "LENGTH" both select Length; every title is
    // collected only for the error message.
    for (std::size_t c = 0; c < kUnitCategoryCount; ++c) {
        titles.push_back(unitCategoryTitle(c));
        if (asciiLowercase(unitCategoryTitle(c)) == asciiLowercase(*category)) {
            categoryIndex = c;
        }
    }
    if (!categoryIndex) {
        return usageError("units",
                          "unknown category " + quoted(*category) + " (" + joined(titles, ", ") + ")");
    }
    // The unit list depends on the region, so "pyung" is found only for KR.
    const std::vector<std::string> symbols = unitSymbols(*categoryIndex, inKorea());
    // The unit as written, else the one unit that matches it without regard to case.
    const auto rowOf = [&](std::string_view unit) -> std::optional<std::size_t> {
        if (const auto found = std::find(symbols.begin(), symbols.end(), unit); found != symbols.end()) {
            return static_cast<std::size_t>(found - symbols.begin());
        }
        // A unit written in a different case matches when exactly one symbol equals it after
        // lowercasing: "INCH" finds "inch".
        std::optional<std::size_t> row;
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            if (asciiLowercase(symbols[i]) == asciiLowercase(unit)) {
                if (row) {
                    return std::nullopt; // two units differ only in case: the case decides
                }
                row = i;
            }
        }
        return row;
    };
    const auto fromRow = rowOf(*from);
    const auto toRow = rowOf(*to);
    // From is checked before to, so when both are unknown only --from is reported, together with
    // the category's unit list.
    for (const auto& [unit, row] : {std::pair{*from, fromRow}, std::pair{*to, toRow}}) {
        if (!row) {
            return usageError("units", "unknown unit " + quoted(unit) + " for " + std::string(*category) +
                                           " (" + joined(symbols, " ") + ")");
        }
    }
    // Checked only after the category and both units have been resolved, so an unknown unit is
    // reported ahead of a malformed number.
    if (const auto problem = numberArgumentProblem("NUMBER", *number, true)) {
        return usageError("units", *problem);
    }
    // Driven like the screen: choose the category, then picker component 0 for the source unit and
    // 1 for the target, then type the number, and finally read the result field and the title
    // line.
    UnitConverter converter(std::nullopt, nullptr);
    converter.loadView();
    converter.unitSelector(*categoryIndex);
    converter.pickerDidSelectRow(*fromRow, 0);
    converter.pickerDidSelectRow(*toRow, 1);
    converter.enterNumber(std::string(*number));
    std::cout << converter.resultField() << '\n' << converter.unitTitle() << '\n';
    return kExitOk;
}

// Registers the command while the program starts, so the dispatcher finds "units" by name.
[[maybe_unused]] const bool registered = registerCommand({"units", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
