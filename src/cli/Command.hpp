// The subcommands of vantro-cli.
//
// Each subcommand lives in its own file (src/cli/<Name>Command.cpp) and adds itself to the registry
// while the program starts; main() only looks the first argument up here and hands the rest over.
// Adding a subcommand touches no other file:
//
//     namespace {
//     int run(const vantro::cli::Arguments& arguments) { ...; return vantro::cli::kExitOk; }
//     const bool registered = vantro::cli::registerCommand(
//         {"holidays", "holidays COUNTRY YEAR", "usage: vantro-cli holidays COUNTRY YEAR\n...", run});
//     } // namespace
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // the work could not be done (its output could not be written ...)
inline constexpr int kExitUsage = 2;   // a malformed argument, option or input line

// The arguments after the subcommand's name.
using Arguments = std::vector<std::string_view>;

struct Command {
    std::string_view name;
    std::string_view synopsis; // lines for `vantro-cli --help`, each without the program name
    std::string_view help;     // the full text of `vantro-cli NAME --help`
    int (*run)(const Arguments& arguments);
};

// Adds a subcommand; returns true so that it can initialise a namespace-scope constant.
bool registerCommand(const Command& command);
// The registered subcommands, sorted by name.
const std::vector<Command>& commands();
const Command* findCommand(std::string_view name);

// Text from outside as a message may show it: in single quotes, control characters and broken UTF-8
// escaped, long text cut between characters (see Common/Text/MessageText.hpp).
std::string quoted(std::string_view text);

// Flushes standard output after a command has run and checks that everything it printed was written;
// when not, reports "vantro-cli: CONTEXT: cannot write the output (REASON)" and gives kExitFailure
// instead of a success. main() calls it once for every command, so no command checks on its own.
int finishOutput(int status, std::string_view context);

// Reports a usage problem on standard error as "vantro-cli: CONTEXT: MESSAGE" and gives kExitUsage.
int usageError(std::string_view context, std::string_view message);

// Converts one input and prints the result on its own line: `input` itself, or each line of standard
// input until its end when `input` is "-" (surrounding blanks and a carriage return are ignored, blank
// lines skipped). `convert` gives the output line, or nothing when the text is malformed; malformed text
// is reported on standard error, naming the argument or the line, and prints nothing, and the others are
// still converted: "vantro-cli: CONTEXT: line N: bad WHAT 'TEXT' (expected EXPECTED)". Gives kExitOk when
// every input was well formed, kExitUsage otherwise.
int convertEach(std::string_view context, std::string_view input, std::string_view what,
                std::string_view expected,
                const std::function<std::optional<std::string>(std::string_view)>& convert);

} // namespace vantro::cli
