/*
 * Parses option values and checks the number, locale and timestamp inputs that the tool
 * subcommands share. optionValue accepts both "--name=VALUE" and "--name VALUE", and in the split
 * form it moves the caller's index past the value. takeDocumentsOption builds on optionValue and
 * applies the folder as soon as it is seen. Both takeDocumentsOption and useLocale change state
 * for the whole process (the documents directory and the current device context), and code that
 * runs later in the same process sees that change.
 */
#include "CommandOptions.hpp"

#include "Common/Files/Documents.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/NumberText.hpp"

#include <cstdlib>
#include <ctime>
#include <unicode/locid.h>

namespace vantro::cli {

std::optional<std::string_view> optionValue(const Arguments& arguments, std::size_t& index,
                                            std::string_view name, bool& missing) {
    missing = false;
    const std::string_view argument = arguments[index];
    // The size test guarantees that the '=' position exists. "--documentsX" fails because the next
    // character is not '='. "--documents=" yields an empty view, which callers must reject
    // themselves.
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    if (argument != name) {
        return std::nullopt;
    }
    // A split option given as the last argument has no value. Setting `missing` lets callers tell
    // this case apart from "not this option".
    if (index + 1 >= arguments.size()) {
        missing = true;
        return std::nullopt;
    }
    // The pre-increment makes the caller's loop resume after the value this call consumed.
    return arguments[++index];
}

std::optional<int> takeDocumentsOption(const Arguments& arguments, std::size_t& index,
                                       std::string_view context, bool& taken) {
    bool missing = false;
    const auto folder = optionValue(arguments, index, "--documents", missing);
    // `taken` is also true for a bare trailing "--documents", so the caller never treats it as a
    // positional word.
    taken = folder.has_value() || missing;
    if (missing) {
        return usageError(context, "--documents needs a value");
    }
    if (folder && folder->empty()) {
        return usageError(context, "--documents needs a folder");
    }
    if (folder) {
        setDocumentsDirectory(std::filesystem::path(*folder));
    }
    return std::nullopt;
}

std::optional<std::string> numberArgumentProblem(std::string_view what, std::string_view text,
                                                 bool allowMinus) {
    // Length is checked first, so an overlong text is reported by its length rather than quoted
    // whole.
    if (text.size() > kMaxNumberArgumentLength) {
        return "bad " + std::string(what) + " (" + std::to_string(text.size()) + " characters; at most " +
               std::to_string(kMaxNumberArgumentLength) + ")";
    }
    if (!isPlainNumberText(text, allowMinus)) {
        return "bad " + std::string(what) + " " + quoted(text) +
               (allowMinus ? " (digits, one '.', a leading '-')" : " (digits and one '.')");
    }
    return std::nullopt;
}

bool useLocale(std::string_view id) {
    const std::string text(id);
    const icu::Locale locale(text.c_str());
    // isBogus catches ids ICU cannot parse. The empty-language test catches ids such as "_DE" that
    // name no language.
    if (locale.isBogus() || std::string(locale.getLanguage()).empty()) {
        return false;
    }
    bool known = false;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    // Only languages are compared, so "de_XX" is accepted as soon as any available locale has the
    // language "de".
    for (int32_t i = 0; i < count && !known; ++i) {
        known = std::string(available[i].getLanguage()) == locale.getLanguage();
    }
    if (!known) {
        return false;
    }
    // Only the locale changes; the current time zone is kept.
    DeviceContext::setCurrent(DeviceContext::forLocale(text, DeviceContext::current().timeZone));
    return true;
}

std::string icsStamp() {
    std::time_t seconds = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
        char* end = nullptr;
        const long long value = std::strtoll(epoch, &end, 10);
        // The whole variable must be a non-negative decimal. "123abc" or "-5" leave the current
        // time in place.
        if (*end == '\0' && value >= 0) {
            seconds = static_cast<std::time_t>(value);
        }
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    // The result is 16 characters plus NUL for four-digit years. For example, seconds 0 gives
    // "19700101T000000Z".
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

} // namespace vantro::cli
