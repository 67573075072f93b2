// vantro-cli period: the period calendar's predictions, and the stored history.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Files/Documents.hpp"
#include "MyGirlsDay/MyGirlsDayData.hpp"
#include "MyGirlsDay/pCalendarUtil.hpp"

#include <iostream>

namespace vantro::cli {
namespace {

constexpr std::string_view kSynopsis = "period predict --start YYYY-MM-DD --end YYYY-MM-DD --cycle N\n"
                                       "period list [--documents DIR]";

constexpr std::string_view kHelp =
    R"(usage: vantro-cli period predict --start YYYY-MM-DD --end YYYY-MM-DD --cycle N
       vantro-cli period list [--documents DIR]

predict   computes the three predicted periods from one recorded period, as the
          period calendar does, and prints one per line: START<TAB>END.
          --start, --end   the first and last day of the period; the end is
                           after the start, at most 30 days after it, and both
                           lie in the years 1900 to 2100.
          --cycle N        the cycle length in days, 0 to 365.
list      prints the stored history of the period calendar, one entry per
          line: input|predict<TAB>START<TAB>END<TAB>CYCLE (recorded periods
          first, oldest first, then the three predictions). Nothing is written.
          --documents DIR  the folder of myGirlsDayData.db (the application's
                           document folder by default).

Dates are printed as YYYY-MM-DD, in the time zone of the environment (TZ).

Exit status: 0 on success, 1 when the stored file could not be read in full
(the entries that could are printed), 2 for a malformed argument or an end not
after the start.

Example:
  vantro-cli period predict --start 2015-03-01 --end 2015-03-05 --cycle 28
      2015-03-29	2015-04-02
      2015-04-26	2015-04-30
      2015-05-24	2015-05-28
)";

// The status for a history file that was only partly read; usage errors return 2 through
// usageError.
constexpr int kExitDamaged = 1;

// Prediction output uses the bare START<TAB>END form, while the list also shows each entry's kind
// and cycle around the two dates.
void printEntry(const PeriodEntry& entry, bool withKind) {
    if (withKind) {
        std::cout << entry.kind << '\t';
    }
    // dayOf turns each stored start and end into a calendar day before isoDate formats it.
    std::cout << isoDate(dayOf(entry.start)) << '\t' << isoDate(dayOf(entry.end));
    if (withKind) {
        std::cout << '\t' << entry.cycle;
    }
    std::cout << '\n';
}

// Only the year is compared, with both bounds inclusive: any day of 1900 or of 2100 passes.
bool inRange(Day day) {
    const int year = fieldsOf(day).year;
    return year >= pcalendar::kFirstYear && year <= pcalendar::kLastYear;
}

int predict(const Arguments& arguments) {
    std::optional<std::string_view> start;
    std::optional<std::string_view> end;
    std::optional<std::string_view> cycle;
    // arguments[0] is the word "predict", so the scan starts at index 1.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        bool missing = false;
        // The three names line up by index with the three targets they fill.
        std::optional<std::string_view>* targets[] = {&start, &end, &cycle};
        const std::string_view names[] = {"--start", "--end", "--cycle"};
        bool matched = false;
        // The loop stops at the first match; missing is checked after each name that does not
        // match, so an option without a value is reported by its own name.
        for (std::size_t n = 0; n < 3 && !matched; ++n) {
            if (const auto value = optionValue(arguments, i, names[n], missing)) {
                *targets[n] = *value;
                matched = true;
            } else if (missing) {
                return usageError("period", std::string(names[n]) + " needs a value");
            }
        }
        if (!matched) {
            return usageError("period", "unexpected argument " + quoted(arguments[i]));
        }
    }
    if (!start || !end || !cycle) {
        return usageError("period",
                          "predict needs --start, --end and --cycle; run 'vantro-cli period --help'");
    }
    // Both dates are parsed before either is reported, and the start is reported first.
    const auto first = parseIsoDate(std::string(*start));
    const auto last = parseIsoDate(std::string(*end));
    if (!first) {
        return usageError("period", "bad date " + quoted(*start) + " (expected YYYY-MM-DD)");
    }
    if (!last) {
        return usageError("period", "bad date " + quoted(*end) + " (expected YYYY-MM-DD)");
    }
    // The cycle is checked only as text and is passed on unchanged to composeNewItem.
    if (!isValidCycleText(*cycle)) {
        return usageError("period",
                          "bad cycle " + quoted(*cycle) + " (expected a number of days from 0 to 365)");
    }
    // The year range is checked before the order of the dates, so an out-of-range pair is reported
    // as out of range even when it is also reversed.
    if (!inRange(*first) || !inRange(*last)) {
        return usageError("period", "dates must lie between the years 1900 and 2100");
    }
    // The end must be strictly after the start, so a period that starts and ends on the same day
    // is rejected.
    if (!(*first < *last)) {
        return usageError("period", "the end must be after the start");
    }
    // The check compares the difference between the days; any period whose length reaches
    // kMaxPeriodDays is rejected.
    if ((*last - *first).count() >= pcalendar::kMaxPeriodDays) {
        return usageError("period", "a period can last at most 31 days");
    }
    // A history with one recorded period is built in memory only. buildPCalendarData adds the
    // predictions to it, and nothing is written to disk.
    PlistDictionary d;
    d.set(std::string(pcalendar::kHistory),
          PlistArray{composeNewItem(startOfDay(*first), startOfDay(*last), std::string(*cycle))});
    buildPCalendarData(d);
    for (const PeriodEntry& entry : historyEntries(d)) {
        // Recorded entries are skipped, so only the predictions are printed.
        if (!entry.isRecorded()) {
            printEntry(entry, false);
        }
    }
    return kExitOk;
}

int list(const Arguments& arguments) {
    std::optional<std::string_view> documents;
    // arguments[0] is the word "list"; the only option that follows is --documents.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        bool missing = false;
        if (const auto value = optionValue(arguments, i, "--documents", missing)) {
            documents = *value;
            continue;
        }
        if (missing) {
            return usageError("period", "--documents needs a value");
        }
        return usageError("period", "unexpected argument " + quoted(arguments[i]));
    }
    // An empty folder would make the path the bare file name, which resolves against the current
    // directory, so it is rejected.
    if (documents && documents->empty()) {
        return usageError("period", "--documents needs a folder");
    }
    // A folder given is only read, never created.
    const std::optional<std::filesystem::path> path =
        documents ? std::optional(std::filesystem::path(*documents) / std::string(MyGirlsDayData::kFileName))
                  : MyGirlsDayData::getDataPath();
    // read returns whatever entries it could decode together with a damaged flag, so the entries
    // are printed before the damage is reported.
    const MyGirlsDayData::Contents contents = MyGirlsDayData(path).read();
    for (const PeriodEntry& entry : historyEntries(contents.data)) {
        printEntry(entry, true);
    }
    // A damaged file still gets its readable entries listed, but the exit status becomes
    // kExitDamaged instead of success.
    if (contents.damaged) {
        std::cerr << "vantro-cli: period: " << MyGirlsDayData::kFileName
                  << " could not be read in full; only the entries that could are listed\n";
        return kExitDamaged;
    }
    return kExitOk;
}

int run(const Arguments& arguments) {
    if (arguments.empty()) {
        return usageError("period", "needs predict or list; run 'vantro-cli period --help'");
    }
    if (arguments[0] == "predict") {
        return predict(arguments);
    }
    if (arguments[0] == "list") {
        return list(arguments);
    }
    return usageError("period", "unknown action " + quoted(arguments[0]) + " (predict or list)");
}

[[maybe_unused]] const bool registered = registerCommand({"period", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
