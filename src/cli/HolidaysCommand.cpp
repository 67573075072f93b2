// vantro-cli holidays: the holiday lists of chosen countries for a year, as TSV, JSON or iCalendar.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "HolidayCalendar/HolidayExport.hpp"
#include "HolidayCalendar/NationNamesForHoliday.hpp"
#include "HolidayCalendar/NationalHolidays.hpp"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vantro::cli {
namespace {

constexpr std::string_view kSynopsis =
    "holidays --year Y --nations LIST [--sort date|name] [--format tsv|json|ics] [--locale L]\n"
    "holidays --list-nations";

constexpr std::string_view kHelp =
    R"(usage: vantro-cli holidays --year Y --nations LIST [--sort date|name] [--format tsv|json|ics]
                             [--locale L]
       vantro-cli holidays --list-nations

Prints the holidays of the chosen countries and calendars for the Gregorian year Y
(1 to 9999), one country after the other in the order of LIST.

  --year Y         the year, a decimal number
  --nations LIST   comma-separated catalogue indexes (0-83) or codes (US, GB, AN, IL ...),
                   as --list-nations shows them; codes are case-insensitive
  --sort ORDER     date (earliest first) or name (alphabetical by title, case-insensitive,
                   by the rules of the language of LC_ALL / LANG); without it the preference
                   HolidaySortWithDate decides (YES, by date, unless the user chose otherwise)
  --format FORMAT  tsv (the default), json or ics
  --locale L       titles in the language of L (de_DE, ko_KR ...), and L's names of the
                   countries and order of names; without it the titles are the English
                   ones, whatever the language of LC_ALL / LANG, so that scripts can rely
                   on them
  --list-nations   prints INDEX<TAB>CODE<TAB>NAME for the 84 catalogue entries

tsv: one line per holiday: INDEX<TAB>NATION<TAB>TITLE<TAB>DATE<TAB>ACTUAL, DATE as
YYYY-MM-DD; ACTUAL is the unshifted date when an observance rule moved the holiday,
else empty. The Jewish calendar outside 2000-2049 has one entry whose DATE is "-".
json: an array of objects {"index", "nation", "title", "date", "actual"}; "date" and
"actual" are YYYY-MM-DD or null.
ics: an iCalendar (RFC 5545) file with one all-day event per dated holiday; DTSTAMP
is the current time, or SOURCE_DATE_EPOCH when that is set.

Exit status: 0 on success; 1 when the output could not be written, or when ics has
nothing to write (no dated holiday in the selection) or a date it cannot hold (outside
the years 1 to 9999); 2 for a malformed or missing argument (a year that is not a
number, an unknown code, an index outside 0-83, no --year or --nations).

Examples:
  vantro-cli holidays --year 2010 --nations US,GB
  vantro-cli holidays --year 2010 --nations 81 --sort name --format json
  vantro-cli holidays --year 2011 --nations DE --format ics > germany-2011.ics
)";

// Prefix for every message this command prints.
constexpr std::string_view kContext = "holidays";

enum class Format { Tsv, Json, Ics };

// Settings gathered by parse. An unset sortWithDate leaves the choice to the stored preference,
// and an unset locale keeps the current device context. Nations are kept in the order and number
// given.
struct Options {
    int year = 0;
    std::vector<int> nations;
    std::optional<bool> sortWithDate;
    Format format = Format::Tsv;
    std::optional<std::string> locale;
    bool listNations = false;
};

// The preference HolidaySortWithDate, registered as YES as the application registers it at launch.
bool sortPreference() {
    PreferenceStore& store = PreferenceStore::standard();
    store.registerDefault(kHolidaySortWithDate, "YES");
    return store.boolForKey(kHolidaySortWithDate);
}

std::optional<int> parseYear(std::string_view text) {
    // At most four digits, so the value stays within 1 to 9999 and cannot overflow. Leading zeros
    // are allowed ("0010" is 10), while "0" and "0000" are refused below.
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value < 1) {
        return std::nullopt;
    }
    return value;
}

// One LIST item: an index 0-83 or a catalogue code. Reports the problem and gives none otherwise.
std::optional<int> parseNation(std::string_view item, const NationNamesForHoliday& names) {
    if (item.empty()) {
        usageError(kContext, "empty entry in --nations");
        return std::nullopt;
    }
    // A leading '-' is split off so that "-3" is reported as an index outside the range rather
    // than as an unknown code.
    const std::string_view digits = item.front() == '-' ? item.substr(1) : item;
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        long long value = 0;
        for (char c : digits) {
            // The cap at 1000 stops overflow on long digit strings, and any capped value is above
            // 83. For example, "99999999999999999999" becomes 1000 and is refused.
            value = std::min(value * 10 + (c - '0'), 1000LL);
        }
        if (item.front() == '-' || value > 83) {
            usageError(kContext, "nation index " + quoted(item) + " outside 0-83");
            return std::nullopt;
        }
        return static_cast<int>(value);
    }
    // ASCII letters are upper-cased so "gb" finds "GB"; other characters pass through unchanged.
    std::string code(item);
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    // A code that is not in the catalogue gives kNotFound, and a hint to --list-nations is
    // printed.
    const long index = names.indexOfObject(code);
    if (index == NationNamesForHoliday::kNotFound) {
        usageError(kContext,
                   "unknown nation code " + quoted(item) + "; run 'vantro-cli holidays --list-nations'");
        return std::nullopt;
    }
    return static_cast<int>(index);
}

// Parses the arguments; gives the exit status instead when they are malformed or --help was asked.
std::variant<Options, int> parse(const Arguments& arguments, const NationNamesForHoliday& names) {
    Options options;
    std::optional<std::string_view> year, nations, sort, format, locale;
    // Each option takes its value only in the split form "--year 2010"; "--year=2010" is an
    // unknown option. --list-nations is a flag with no value, and repeating it is harmless.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--list-nations") {
            options.listNations = true;
            continue;
        }
        std::optional<std::string_view>* slot = argument == "--year"      ? &year
                                                : argument == "--nations" ? &nations
                                                : argument == "--sort"    ? &sort
                                                : argument == "--format"  ? &format
                                                : argument == "--locale"  ? &locale
                                                                          : nullptr;
        if (slot == nullptr) {
            return usageError(kContext, argument.starts_with("-")
                                            ? "unknown option " + quoted(argument)
                                            : "unexpected argument " + quoted(argument));
        }
        // A repeat is refused before its value is looked at.
        if (*slot) {
            return usageError(kContext, std::string(argument) + " given twice");
        }
        if (i + 1 >= arguments.size()) {
            return usageError(kContext, "missing value after " + std::string(argument));
        }
        *slot = arguments[++i];
    }
    // The locale is checked before --list-nations is handled, because it may accompany that flag:
    // it is the only other option the flag allows.
    if (locale) {
        if (locale->empty()) {
            return usageError(kContext, "--locale needs a locale ID");
        }
        options.locale = std::string(*locale);
    }
    if (options.listNations) {
        if (year || nations || sort || format) {
            return usageError(kContext, "--list-nations takes no other option");
        }
        return options;
    }
    // Year is checked before nations, so when both are missing "missing --year" is the message
    // shown.
    if (!year) {
        return usageError(kContext, "missing --year");
    }
    const auto parsedYear = parseYear(*year);
    if (!parsedYear) {
        return usageError(kContext, "bad year " + quoted(*year) + " (a number from 1 to 9999)");
    }
    options.year = *parsedYear;
    if (!nations) {
        return usageError(kContext, "missing --nations");
    }
    // The list is split on every comma. "US,,GB" or "US," gives an empty entry, which is refused.
    // A repeated entry such as "US,US" is kept twice.
    std::string_view rest = *nations;
    while (true) {
        const std::size_t comma = rest.find(',');
        const auto index = parseNation(rest.substr(0, comma), names);
        // parseNation has already printed the message, so only the status is returned.
        if (!index) {
            return kExitUsage;
        }
        options.nations.push_back(*index);
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    if (sort) {
        if (*sort != "date" && *sort != "name") {
            return usageError(kContext, "bad --sort " + quoted(*sort) + " (date or name)");
        }
        // An explicit --sort is stored as true for date and false for name.
        options.sortWithDate = *sort == "date";
    }
    if (format) {
        if (*format == "tsv") {
            options.format = Format::Tsv;
        } else if (*format == "json") {
            options.format = Format::Json;
        } else if (*format == "ics") {
            options.format = Format::Ics;
        } else {
            return usageError(kContext, "bad --format " + quoted(*format) + " (tsv, json or ics)");
        }
    }
    return options;
}

// --- run ---------------------------------------------------------------------------------------------

int run(const Arguments& arguments) {
    // parse runs before the locale is applied. Codes and indexes are therefore matched by the
    // names built here, before DeviceContext changes.
    const auto parsed = parse(arguments, NationNamesForHoliday(holidays::holidayTableLookup()));
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.locale) {
        // Only the locale changes; the current time zone is kept.
        DeviceContext::setCurrent(
            DeviceContext::forLocale(*options.locale, DeviceContext::current().timeZone));
    }
    // Built after the locale is set, and used for the listing and the exported rows.
    const NationNamesForHoliday names(holidays::holidayTableLookup());
    if (options.listNations) {
        for (long i = 0; i < names.count(); ++i) {
            std::cout << i << '\t' << names.codesAtIndex(i) << '\t' << names.objectAtIndex(i) << '\n';
        }
        return kExitOk;
    }

    HolidayContext context;
    // lookup is filled only when --locale is given. Otherwise HolidayContext's own default is
    // kept.
    if (options.locale) {
        context.lookup = holidays::holidayTableLookup();
    }
    // An explicit --sort wins. The preference is read only without one.
    context.sortWithDate = options.sortWithDate ? *options.sortWithDate : sortPreference();
    const NationalHolidays engine = NationalHolidays::initWithNations(options.nations, options.year, context);

    // Rows follow the order of options.nations, one nation after the other.
    const auto rows = exportRows(engine, options.nations, names);
    switch (options.format) {
    case Format::Tsv:
        std::cout << holidaysTsv(rows);
        break;
    case Format::Json:
        std::cout << holidaysJson(rows);
        break;
    case Format::Ics: {
        const auto ics = holidaysIcs(rows, icsStamp(), VANTRO_VERSION);
        // holidaysIcs gives either the file text or a problem. On a problem nothing goes to
        // standard output, and the status is kExitFailure.
        if (const IcsProblem* problem = std::get_if<IcsProblem>(&ics)) {
            std::cerr << "vantro-cli: " << kContext << ": no iCalendar file written: "
                      << (*problem == IcsProblem::NoDatedHoliday
                              ? "the chosen nations have no dated holiday in " + std::to_string(options.year)
                              : "a holiday falls outside the years 1 to 9999, which iCalendar cannot hold")
                      << '\n';
            return kExitFailure;
        }
        std::cout << std::get<std::string>(ics);
        break;
    }
    }
    return kExitOk;
}

// Registers the command while static objects are initialised.
[[maybe_unused]] const bool registered = registerCommand({"holidays", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
