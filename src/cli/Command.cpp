/*
 * Keeps the registry of subcommands and the helpers they share for quoting, usage errors, checked
 * output and line-by-line conversion. Each command file calls registerCommand from a
 * namespace-scope initializer, which inserts the command into a name-sorted vector. main() can
 * then list the commands or find one by name. The helpers give every command the same "vantro-cli:
 * CONTEXT:" message shape and the exit codes from Command.hpp.
 */
#include "Command.hpp"

#include "Common/Text/MessageText.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace vantro::cli {
namespace {

// A function-local static is built on first use, so registerCommand calls made from other files'
// static initializers find the vector constructed whatever order those files are initialized in.
std::vector<Command>& registry() {
    static std::vector<Command> commands;
    return commands;
}

} // namespace

std::string quoted(std::string_view text) {
    return "'" + escapedForMessage(text, 64) + "'";
}

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // For example, "  12\r" gives "12". Text made only of blanks gives an empty view, which
    // convertEach skips.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

bool registerCommand(const Command& command) {
    auto& commands = registry();
    // lower_bound keeps the vector sorted by name. A duplicate name goes in before the existing
    // entry, so findCommand's front-to-back scan returns the command registered last.
    const auto at = std::lower_bound(commands.begin(), commands.end(), command.name,
                                     [](const Command& c, std::string_view name) { return c.name < name; });
    commands.insert(at, command);
    return true;
}

const std::vector<Command>& commands() {
    return registry();
}

const Command* findCommand(std::string_view name) {
    for (const Command& command : registry()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

int finishOutput(int status, std::string_view context) {
    // errno is cleared first so that any reason printed comes from these flushes and not from an
    // earlier call.
    errno = 0;
    std::cout.flush();
    const bool streamFailed = !std::cout;
    // Both the C++ stream and the C stdio buffer are checked, since output may have gone through
    // either.
    const bool fileFailed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!streamFailed && !fileFailed) {
        return status;
    }
    const int error = errno;
    std::cerr << "vantro-cli: " << context << ": cannot write the output";
    if (error != 0) {
        std::cerr << " (" << std::strerror(error) << ')';
    }
    std::cerr << '\n';
    // An existing failure status is kept; only a success becomes kExitFailure.
    return status == kExitOk ? kExitFailure : status;
}

int usageError(std::string_view context, std::string_view message) {
    std::cerr << "vantro-cli: " << context << ": " << message << '\n';
    return kExitUsage;
}

int convertEach(std::string_view context, std::string_view input, std::string_view what,
                std::string_view expected,
                const std::function<std::optional<std::string>(std::string_view)>& convert) {
    const auto report = [&](std::string_view where, std::string_view text) {
        std::cerr << "vantro-cli: " << context << ": " << where << "bad " << what << ' ' << quoted(text)
                  << " (expected " << expected << ")\n";
    };
    // A single argument that fails to convert gives kExitUsage with no line number in the message.
    if (input != "-") {
        if (const auto result = convert(input)) {
            std::cout << *result << '\n';
            return kExitOk;
        }
        report({}, input);
        return kExitUsage;
    }
    int status = kExitOk;
    std::string line;
    // Blank lines still advance the count, so the numbers in the messages match the input's own
    // lines.
    for (long number = 1; std::getline(std::cin, line); ++number) {
        const std::string_view text = trimmed(line);
        if (text.empty()) {
            continue;
        }
        if (const auto result = convert(text)) {
            std::cout << *result << '\n';
        } else {
            report("line " + std::to_string(number) + ": ", text);
            status = kExitUsage;
        }
    }
    return status;
}

} // namespace vantro::cli
