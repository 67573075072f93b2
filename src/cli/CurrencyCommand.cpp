// vantro-cli currency: the currency catalogue, a conversion with the user's rates, and a rates download.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Text/CommonUI.hpp"
#include "Common/Text/NumberText.hpp"
#include "Currency/CurrencyCodesData.hpp"
#include "Currency/CurrencyConversion.hpp"
#include "Currency/CurrencyConverter.hpp"
#include "Currency/CurrencyRates.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace vantro::cli {
namespace {

// Exit status for runtime failures. Malformed arguments go through usageError instead.
constexpr int kExitFailed = 1;

constexpr std::string_view kSynopsis = "currency list\n"
                                       "currency convert AMOUNT FROM TO [--documents DIR]\n"
                                       "currency update [--documents DIR]";

constexpr std::string_view kHelp =
    R"(usage: vantro-cli currency list
       vantro-cli currency convert AMOUNT FROM TO [--documents DIR]
       vantro-cli currency update [--documents DIR]

list     prints the currency catalogue, one currency a line:
         CODE<TAB>NAME<TAB>UNITS PER US DOLLAR<TAB>YYYY-MM-DD (the day of that rate).
convert  prints AMOUNT of currency FROM in currency TO as the converter shows it:
         AMOUNT is cut to FROM's decimals as the keypad cuts it, the result is
         rounded half-up to TO's decimals and printed with "." and no grouping
         ("1234.57"). The rates are those of the user's currencyCodesData.db, or
         the catalogue's for a code the file lacks (or has no usable rate for),
         or when there is no readable file. Nothing is written.
update   downloads the rates from the configured rates server (the setting
         ratesServer or VANTRO_RATES_SERVER) and applies them to the user's
         currencyCodesData.db as the converter does (the list of a first run
         when there is none), then prints how many currencies got a new rate.

  AMOUNT           digits with at most one "." (what the keypad types).
  FROM, TO         ISO 4217 codes, capital letters ("USD", "EUR").
  --documents DIR  the document folder (default: VANTRO_DOCUMENTS, then
                   $XDG_DATA_HOME/vantro-lite/Documents).

Exit status: 0 on success; 1 when update applied no rate (no server, no
network, a server error, a file that is not a rates list, or no code in it),
or when convert's result is beyond the numbers it can show; 2 for malformed
arguments or an unknown code.

Example:
  vantro-cli currency convert 100 USD EUR
      93.43
)";

std::string plainNumber(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("-");
}

int list() {
    const CurrencyCatalogue catalogue = CurrencyCatalogue::load();
    // An empty catalogue is reported as a failure instead of printing nothing and succeeding.
    if (catalogue.rows().empty()) {
        std::cerr << "vantro-cli: currency: the currency catalogue is missing or unreadable\n";
        return kExitFailed;
    }
    for (const CurrencyCatalogueRow& row : catalogue.rows()) {
        const auto rate = currencyRate(row.rate);
        const auto date = row.updateDate.asDate();
        // The rate's date is taken as a day in UTC, so the printed day does not depend on the TZ
        // of the environment.
        std::cout << row.code << '\t' << row.name << '\t' << (rate ? plainNumber(*rate) : "-") << '\t'
                  << (date ? isoDate(dayOf(*date, "UTC")) : "-") << '\n';
    }
    std::cout.flush();
    // The stream is checked after the flush, so a failed write (a closed pipe, a full disk) gives
    // status 1 rather than 0.
    return std::cout ? kExitOk : kExitFailed;
}

// Accepts exactly three ASCII capitals, so "usd" or "US" are refused before any lookup.
bool isCode(std::string_view text) {
    return text.size() == 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The usable rate of a code: the user's list first, then the catalogue.
std::optional<double> rateOf(const std::string& code, const std::optional<CurrencyList>& user,
                             const CurrencyCatalogue& catalogue) {
    // A user row whose rate is unusable does not stop the search; the catalogue's rate is tried
    // next.
    if (user) {
        if (const auto row = indexOfCurrency(*user, code)) {
            if (const auto rate = (*user)[*row].rateValue()) {
                return rate;
            }
        }
    }
    const CurrencyCatalogueRow* row = catalogue.find(code);
    return row != nullptr ? currencyRate(row->rate) : std::nullopt;
}

int convert(std::string_view amount, std::string_view from, std::string_view to) {
    // Refuses a minus sign, a comma or a second '.' before anything is loaded.
    if (!isPlainNumberText(amount, false)) {
        return usageError("currency", "bad AMOUNT " + quoted(amount) + " (digits with at most one '.')");
    }
    const CurrencyCatalogue catalogue = CurrencyCatalogue::load();
    // Only read: the folder is not created when it is not there.
    const auto user = CurrencyCodesData(std::optional(documentsDirectoryLocation() /
                                                      std::string(CurrencyCodesData::kFileName)))
                          .readExisting();
    // rates[0] is FROM's rate and rates[1] is TO's, both in units per US dollar. The result is
    // therefore value * rates[1] / rates[0]; with rates 1 and 0.9343, 100 USD gives 93.43 EUR.
    std::optional<double> rates[2];
    for (int i = 0; i < 2; ++i) {
        const std::string_view code = i == 0 ? from : to;
        // The assignment in the condition stores the rate. A malformed code and a code with no
        // usable rate anywhere both give the same message, and FROM is checked before TO.
        if (!isCode(code) || !(rates[i] = rateOf(std::string(code), user, catalogue))) {
            return usageError("currency", "unknown currency code " + quoted(code));
        }
    }
    const std::string fromCode(from);
    const int digits = currencyFractionDigits(fromCode);
    // The amount is cut to FROM's fraction digits before it is converted. With 2 digits, "1.239"
    // becomes 1.23.
    const double value = leadingNumber(cutFractionDigits(std::string(amount), digits));
    const std::string shown = plainCurrencyAmount(value * (*rates[1] / *rates[0]), std::string(to));
    // plainCurrencyAmount returns "-" for a value it cannot show; that case becomes status 1
    // instead of printing "-".
    if (shown == "-") {
        std::cerr << "vantro-cli: currency: " << amount << ' ' << from << " in " << to
                  << " is beyond the numbers this program can show\n";
        return kExitFailed;
    }
    std::cout << shown << '\n';
    std::cout.flush();
    return std::cout ? kExitOk : kExitFailed;
}

int update() {
    // ratesURL gives none when neither the setting nor the environment names a server.
    const auto url = ratesURL(SystemSettings::standard().ratesServer);
    if (!url) {
        std::cerr << "vantro-cli: currency: no rates server is configured (setting ratesServer or "
                     "VANTRO_RATES_SERVER)\n";
        return kExitFailed;
    }
    // Unlike convert, update writes the user's file, so it needs a resolvable document folder.
    const auto path = CurrencyCodesData::getDataPath();
    if (!path) {
        std::cerr << "vantro-cli: currency: no document folder\n";
        return kExitFailed;
    }
    CurrencyServices services;
    services.store = &PreferenceStore::standard();
    CurrencyConverter converter(path, services);
    const auto rows = fetchRates(*url);
    if (!rows) {
        std::cerr << "vantro-cli: currency: could not download a rates list from " << quoted(*url) << '\n';
        return kExitFailed;
    }
    // finishUpdate returns how many currencies got a new rate. A list with none of the user's
    // codes counts as a failure.
    const std::size_t applied = converter.finishUpdate(rows);
    if (applied == 0) {
        std::cerr << "vantro-cli: currency: the rates list from " << quoted(*url)
                  << " has no usable rate for the user's currencies\n";
        return kExitFailed;
    }
    // The denominator is the size of the user's list as the converter holds it after the update.
    std::cout << applied << " of " << converter.myFavoriteCodes().size() << " currencies updated\n";
    std::cout.flush();
    return std::cout ? kExitOk : kExitFailed;
}

int run(const Arguments& arguments) {
    std::vector<std::string_view> positional;
    // --documents may come before or after the verb. It is applied as soon as it is seen, so
    // convert and update read the chosen folder.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        bool taken = false;
        // takeDocumentsOption may advance i past a split value.
        if (const auto error = takeDocumentsOption(arguments, i, "currency", taken)) {
            return *error;
        }
        if (taken) {
            continue;
        }
        // Only arguments starting with "--" are options; "-5" stays positional and is refused
        // later as an AMOUNT.
        if (argument.starts_with("--")) {
            return usageError("currency", "unknown option " + quoted(argument));
        }
        positional.push_back(argument);
    }
    if (positional.empty()) {
        return usageError("currency", "needs list, convert or update; run 'vantro-cli currency --help'");
    }
    const std::string_view verb = positional.front();
    // count excludes the verb itself.
    const std::size_t count = positional.size() - 1;
    if (verb == "list" && count == 0) {
        return list();
    }
    if (verb == "convert" && count == 3) {
        return convert(positional[1], positional[2], positional[3]);
    }
    if (verb == "update" && count == 0) {
        return update();
    }
    // A known verb with the wrong number of words gets its own message, separate from an unknown
    // verb.
    if (verb == "list" || verb == "convert" || verb == "update") {
        return usageError("currency", "wrong number of arguments for " + std::string(verb) +
                                          "; run 'vantro-cli currency --help'");
    }
    return usageError("currency", "unknown verb " + quoted(verb) + " (list, convert or update)");
}

// Registers the command while static objects are initialised; nothing reads the flag.
[[maybe_unused]] const bool registered = registerCommand({"currency", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
