// Small shared pieces of the tool subcommands (units, tip, price): "--name VALUE" / "--name=VALUE"
// options, the --locale option and number texts as the keypad types them.
#pragma once

#include "Command.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vantro::cli {

// Takes the value of option `name` at arguments[index]: "--name=VALUE", or "--name" followed by VALUE
// (then `index` moves past it). None when arguments[index] is not this option; `missing` is set when the
// option has no value.
std::optional<std::string_view> optionValue(const Arguments& arguments, std::size_t& index,
                                            std::string_view name, bool& missing);

// "--documents FOLDER" at arguments[index]: makes FOLDER the document folder for the rest of the run.
// `taken` tells whether arguments[index] was that option; the result is the exit status of the usage error
// already reported when its value is missing or empty.
std::optional<int> takeDocumentsOption(const Arguments& arguments, std::size_t& index,
                                       std::string_view context, bool& taken);

// An iCalendar DTSTAMP (YYYYMMDDTHHMMSSZ): now, or SOURCE_DATE_EPOCH when that is set (reproducible
// output).
std::string icsStamp();

// The most characters a number argument may have. A double ends at 309 digits and the tools cut the
// decimals, so no longer text means more; a keypad field never holds one (an amount of 400 digits still
// passes, and shows "-" as beyond the range).
inline constexpr std::size_t kMaxNumberArgumentLength = 1000;

// Checks a number argument as the keypad types it: digits with at most one "." and, with `allowMinus`,
// a leading "-"; at most kMaxNumberArgumentLength characters. None when it is good, else the message
// for usageError ("bad AMOUNT '1,5' (digits and one '.')").
std::optional<std::string> numberArgumentProblem(std::string_view what, std::string_view text,
                                                 bool allowMinus = false);

// Pins the device's locale for the rest of the run ("de_DE"); false for an id ICU does not know.
bool useLocale(std::string_view id);

} // namespace vantro::cli
