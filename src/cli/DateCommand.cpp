// vantro-cli date: the date calculator's day arithmetic — days between two dates, a date plus days, the
// weekday of a date.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Calendar/CalendarDay.hpp"
#include "DateCalculator/DateCalcArithmetic.hpp"

#include <charconv>
#include <iostream>

namespace vantro::cli {
namespace {

// Status for a result outside the years 1 to 9999. Malformed arguments take usageError's status
// instead.
constexpr int kExitOutOfRange = 1;

constexpr std::string_view kSynopsis = "date between FROM TO\n"
                                       "date add DATE DAYS\n"
                                       "date weekday DATE [--locale ID]";

constexpr std::string_view kHelp =
    R"(usage: vantro-cli date between FROM TO
       vantro-cli date add DATE DAYS
       vantro-cli date weekday DATE [--locale ID]

Day arithmetic of the date calculator, in the Gregorian calendar. Dates are
YYYY-MM-DD, a real day of the years 0001 to 9999.

  between FROM TO   Prints the signed number of days from FROM to TO as a plain
                    integer (no grouping); the first day is not counted, so
                    2010-01-01 to 2010-01-02 is 1, and a TO before FROM is
                    negative.
  add DATE DAYS     Prints DATE plus DAYS calendar days as YYYY-MM-DD. DAYS is a
                    whole number with an optional sign (-1 is the day before).
  weekday DATE      Prints the full weekday name of DATE ("Friday").
  --locale ID       The locale of the weekday name (de_DE, ko_KR ...); the
                    environment's (LC_ALL, LC_MESSAGES, LANG) by default.

Exit status: 0 on success; 1 when the result falls outside the years 1 to 9999
(nothing is printed on standard output); 2 for a malformed or missing argument
or option.

Examples:
  vantro-cli date between 2008-02-28 2008-03-01          prints 2
  vantro-cli date add 2010-01-01 1000                     prints 2012-09-27
  vantro-cli date weekday 2010-01-01 --locale de_DE       prints Freitag
)";

constexpr std::string_view kDateForm = "expected YYYY-MM-DD, a real day of the years 0001-9999";

// The syntax is checked first, then the range. Either failure gives none, and callers show the
// same form message for both.
std::optional<Day> parseDate(std::string_view text) {
    const auto day = parseIsoDate(std::string(text));
    return day && isDayInRange(*day) ? day : std::nullopt;
}

// A whole number with an optional sign; `tooLarge` is set when it is well formed but beyond 64 bits.
std::optional<long long> parseDays(std::string_view text, bool& tooLarge) {
    tooLarge = false;
    // One sign at most: "+5", "-5", never "+-5".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    // Only the digits after one optional '-' are checked. "", "-", " 5" and "1e3" are refused.
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    long long days = 0;
    // from_chars parses the text including its '-'. Twenty nines is well formed but exceeds long
    // long, which sets tooLarge.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (error == std::errc::result_out_of_range) {
        tooLarge = true;
        return std::nullopt;
    }
    // Any other error, or text left unparsed, gives none.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return days;
}

// Prints in the same form as usageError but returns status 1, which marks a valid request whose
// answer falls outside the range.
int outOfRange(std::string_view context, std::string_view message) {
    std::cerr << "vantro-cli: " << context << ": " << message << '\n';
    return kExitOutOfRange;
}

// The positional arguments of a direction; options other than those it takes are usage errors.
struct Parsed {
    std::vector<std::string_view> values;
    std::optional<std::string_view> locale;
    std::optional<int> error; // an exit status already reported
};

// arguments[0] is the operation, so the loop starts at 1. Only weekday accepts --locale; for
// between and add it is an unknown option. A later --locale replaces an earlier one.
Parsed parse(const Arguments& arguments, const std::string& context, bool takesLocale) {
    Parsed parsed;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        bool missing = false;
        if (takesLocale) {
            if (const auto value = optionValue(arguments, i, "--locale", missing)) {
                parsed.locale = value;
                continue;
            }
            if (missing) {
                parsed.error = usageError(context, "--locale needs a locale ID");
                return parsed;
            }
        }
        // A single-dash word such as "-1" stays positional, so add can take negative day counts.
        if (argument.starts_with("--")) {
            parsed.error = usageError(context, "unknown option " + quoted(argument));
            return parsed;
        }
        parsed.values.push_back(argument);
    }
    return parsed;
}

int between(const Parsed& parsed) {
    if (parsed.values.size() != 2) {
        return usageError("date between", "two dates expected: FROM TO");
    }
    const auto from = parseDate(parsed.values[0]);
    const auto to = parseDate(parsed.values[1]);
    // Reports the first bad date, FROM before TO.
    for (std::size_t i = 0; i < 2; ++i) {
        if (!(i == 0 ? from : to)) {
            return usageError("date between",
                              "bad date " + quoted(parsed.values[i]) + " (" + std::string(kDateForm) + ")");
        }
    }
    // Prints the signed count. For example, 2010-01-02 to 2010-01-01 prints -1.
    std::cout << daysBetweenDates(*from, *to) << '\n';
    return kExitOk;
}

int add(const Parsed& parsed) {
    if (parsed.values.size() != 2) {
        return usageError("date add", "a date and a number of days expected: DATE DAYS");
    }
    const auto date = parseDate(parsed.values[0]);
    if (!date) {
        return usageError("date add",
                          "bad date " + quoted(parsed.values[0]) + " (" + std::string(kDateForm) + ")");
    }
    bool tooLarge = false;
    const auto days = parseDays(parsed.values[1], tooLarge);
    // A well-formed count too large for 64 bits is not a usage error. It reaches outOfRange below,
    // because no such count lands within the years 1 to 9999.
    if (!days && !tooLarge) {
        return usageError("date add", "bad number of days " + quoted(parsed.values[1]) +
                                          " (expected a whole number such as 1000 or -1)");
    }
    // addDaysInRange gives none when the sum leaves the years 1 to 9999. The too-large case is
    // also none, which sends both to outOfRange.
    const auto sum = days ? addDaysInRange(*date, *days) : std::nullopt;
    if (!sum) {
        return outOfRange("date add", "the result falls outside the years 1 to 9999");
    }
    std::cout << isoDate(*sum) << '\n';
    return kExitOk;
}

int weekday(const Parsed& parsed) {
    if (parsed.values.size() != 1) {
        return usageError("date weekday", "one date expected: DATE");
    }
    // The locale is applied before the date is checked, so an unknown locale is reported even when
    // the date is also bad.
    if (parsed.locale && !useLocale(*parsed.locale)) {
        return usageError("date weekday", "unknown locale " + quoted(*parsed.locale));
    }
    const auto date = parseDate(parsed.values[0]);
    if (!date) {
        return usageError("date weekday",
                          "bad date " + quoted(parsed.values[0]) + " (" + std::string(kDateForm) + ")");
    }
    std::cout << weekdayName(*date) << '\n';
    return kExitOk;
}

int run(const Arguments& arguments) {
    if (arguments.empty()) {
        return usageError("date",
                          "missing operation (between, add or weekday); run 'vantro-cli date --help'");
    }
    const std::string_view operation = arguments.front();
    // The operation is validated before parse, so parse's messages carry a context such as "date
    // add".
    if (operation != "between" && operation != "add" && operation != "weekday") {
        return usageError("date", "unknown operation " + quoted(operation) + " (between, add or weekday)");
    }
    const Parsed parsed = parse(arguments, "date " + std::string(operation), operation == "weekday");
    if (parsed.error) {
        return *parsed.error;
    }
    if (operation == "between") {
        return between(parsed);
    }
    // Only weekday remains at this point.
    return operation == "add" ? add(parsed) : weekday(parsed);
}

[[maybe_unused]] const bool registered = registerCommand({"date", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
