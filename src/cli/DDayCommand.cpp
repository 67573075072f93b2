// vantro-cli dday: the Days Until list as TSV, JSON or iCalendar. It reads DDayData.db and never writes.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Files/Documents.hpp"
#include "DDay/DDayData.hpp"
#include "DDay/DDayExport.hpp"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace vantro::cli {
namespace {

constexpr std::string_view kSynopsis = "dday list [--documents DIR] [--format tsv|json|ics]";

constexpr std::string_view kHelp =
    R"(usage: vantro-cli dday list [--documents DIR] [--format tsv|json|ics]

Prints the Days Until list in its order, as the application keeps it in DDayData.db.
The file is only read: without one the default list (Valentine's Day) is printed and
nothing is written.

  --documents DIR  the document directory (else VANTRO_DOCUMENTS, else
                   $XDG_DATA_HOME/vantro-lite/Documents)
  --format FORMAT  tsv (the default), json or ics

tsv: one line per entry: LABEL<TAB>YYYY-MM-DD<TAB>TITLE, LABEL as the list shows it
("D -3" three days ahead, "D +0" today, "D +12" twelve days past); tabs and line
breaks in a title become spaces. Days are counted in the time zone TZ.
json: an array of objects {"label", "count", "date", "title", "image"}; "image" is
the entry's picture file name, or null.
ics: an iCalendar (RFC 5545) file with one all-day event per entry; an entry's UID
stays the same while its day and title do. DTSTAMP is the current time, or
SOURCE_DATE_EPOCH when that is set.

Exit status: 0 on success, 1 when DDayData.db cannot be read, 2 for a malformed
argument.

Examples:
  vantro-cli dday list
  vantro-cli dday list --documents ~/backup/Documents --format json
  vantro-cli dday list --format ics > days.ics
)";

constexpr std::string_view kContext = "dday";
// Status for a DDayData.db that exists but cannot be read as a list. Malformed arguments take
// usageError's status instead.
constexpr int kExitUnreadable = 1;

enum class Format { Tsv, Json, Ics };

int run(const Arguments& arguments) {
    if (arguments.empty()) {
        return usageError(kContext, "missing subcommand (list)");
    }
    // The verb must be the first argument; options before it are refused.
    if (arguments.front() != "list") {
        return usageError(kContext, "unknown subcommand " + quoted(arguments.front()) + " (list)");
    }
    std::optional<std::string_view> documents;
    std::optional<std::string_view> format;
    // Starts at 1 to skip "list".
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        bool missing = false;
        std::optional<std::string_view>* slot = nullptr;
        std::optional<std::string_view> value;
        // Each argument is tried against both names in turn. optionValue moves i only when it
        // consumes a split value, so a miss leaves i unchanged for the next name.
        for (const auto& [name, target] :
             {std::pair{"--documents", &documents}, std::pair{"--format", &format}}) {
            value = optionValue(arguments, i, name, missing);
            if (value || missing) {
                slot = target;
                break;
            }
        }
        // Neither name matched. Text starting with "-" is reported as an option, anything else as
        // a stray argument.
        if (slot == nullptr) {
            return usageError(kContext, argument.starts_with("-")
                                            ? "unknown option " + quoted(argument)
                                            : "unexpected argument " + quoted(argument));
        }
        if (missing) {
            return usageError(kContext, "missing value after " + std::string(argument));
        }
        // A repeat is refused even when the value is the same. The name shown drops "=VALUE", so
        // "--format=json" given twice reads "--format given twice".
        if (*slot) {
            return usageError(kContext, std::string(argument.substr(0, argument.find('='))) + " given twice");
        }
        *slot = value;
    }
    Format chosen = Format::Tsv;
    if (format) {
        if (*format == "tsv") {
            chosen = Format::Tsv;
        } else if (*format == "json") {
            chosen = Format::Json;
        } else if (*format == "ics") {
            chosen = Format::Ics;
        } else {
            return usageError(kContext, "bad --format " + quoted(*format) + " (tsv, json or ics)");
        }
    }
    // Checked after --format, so a bad format is reported first when both are wrong.
    if (documents && documents->empty()) {
        return usageError(kContext, "empty --documents");
    }

    const std::filesystem::path folder =
        documents ? std::filesystem::path(std::string(*documents)) : documentsDirectoryLocation();
    const std::filesystem::path path = folder / std::string(DDayData::kFileName);
    // One instant serves both reading and output, so labels and counts agree even when midnight
    // passes during the run.
    const Instant today = now();
    const DDayData::Contents contents = DDayData::readContents(path, today);
    // Only Damaged stops the run; every other result is printed as it was read.
    if (contents.result == DDayData::LoadResult::Damaged) {
        std::cerr << "vantro-cli: dday: cannot read " << quoted(path.string())
                  << " (not a list of days); it is left as it is\n";
        return kExitUnreadable;
    }
    switch (chosen) {
    case Format::Tsv:
        std::cout << ddayTsv(contents.entries, today);
        break;
    case Format::Json:
        std::cout << ddayJson(contents.entries, today);
        break;
    case Format::Ics:
        // The iCalendar output takes the stamp and version rather than today's instant.
        std::cout << ddayIcs(contents.entries, icsStamp(), VANTRO_VERSION);
        break;
    }
    // main checks that the output was written (and says so once when it was not).
    return kExitOk;
}

// Registers the command while static objects are initialised.
[[maybe_unused]] const bool registered = registerCommand({"dday", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
