// vantro-cli: the core's computations on the command line. The subcommands register themselves
// (Command.hpp); this file only answers --help (its own and every command's) and --version and
// dispatches on the first argument.
#include "Command.hpp"

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

void printHelp(std::ostream& out) {
    out << "usage: vantro-cli COMMAND [ARGUMENTS]...\n"
           "       vantro-cli --help | --version\n"
           "\n"
           "Commands:\n";
    for (const auto& command : vantro::cli::commands()) {
        std::string_view lines = command.synopsis;
        while (!lines.empty()) {
            const auto end = lines.find('\n');
            out << "  vantro-cli " << lines.substr(0, end) << '\n';
            lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
        }
    }
    out << "\n"
           "Run 'vantro-cli COMMAND --help' for what a command does, its input, output and exit status.\n";
}

// The first option ("--name" or "--name=VALUE") given a second time, by its name; none when each is given
// once. A value following an option is skipped only when it does not look like an option itself.
std::optional<std::string_view> repeatedOption(const vantro::cli::Arguments& arguments) {
    std::set<std::string_view> seen;
    for (const std::string_view argument : arguments) {
        if (argument.size() <= 2 || !argument.starts_with("--")) {
            continue;
        }
        const std::string_view name = argument.substr(0, argument.find('='));
        if (!seen.insert(name).second) {
            return name;
        }
    }
    return std::nullopt;
}

// Runs what the arguments ask for; gives the exit status before the output is checked.
int dispatch(const vantro::cli::Arguments& arguments, std::string_view& context) {
    if (arguments.empty()) {
        printHelp(std::cerr);
        return vantro::cli::kExitUsage;
    }
    const std::string_view first = arguments.front();
    if (first == "--help" || first == "-h") {
        printHelp(std::cout);
        return vantro::cli::kExitOk;
    }
    if (first == "--version") {
        std::cout << "vantro-cli " << VANTRO_VERSION << '\n';
        return vantro::cli::kExitOk;
    }
    const vantro::cli::Command* command = vantro::cli::findCommand(first);
    if (command == nullptr) {
        std::cerr << "vantro-cli: unknown command " << vantro::cli::quoted(first)
                  << "; run 'vantro-cli --help' for the list\n";
        return vantro::cli::kExitUsage;
    }
    context = command->name;
    const vantro::cli::Arguments rest(arguments.begin() + 1, arguments.end());
    // Every command answers --help (or -h), wherever it stands, with its own text.
    if (std::ranges::any_of(rest, [](std::string_view a) { return a == "--help" || a == "-h"; })) {
        std::cout << command->help;
        return vantro::cli::kExitOk;
    }
    // An option given twice would leave the reader guessing which one counts.
    if (const auto repeated = repeatedOption(rest)) {
        return vantro::cli::usageError(command->name, std::string(*repeated) + " given twice");
    }
    return command->run(rest);
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const vantro::cli::Arguments arguments(argv + 1, argv + argc);
    std::string_view context = "output";
    const int status = dispatch(arguments, context);
    return vantro::cli::finishOutput(status, context);
}
