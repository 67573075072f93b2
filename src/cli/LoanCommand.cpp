// vantro-cli loan: the loan calculator's figures, its schedule text and the e-mailed report.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Keypad/ScreenEffects.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Text/NumberText.hpp"
#include "Common/Text/StringTable.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"
#include "LoanCalculator/LoanReport.hpp"
#include "LoanCalculator/LoanSchedule.hpp"
#ifdef VANTRO_CLI_LOAN_PICTURE
#include "LoanCalculator/LoanPagePicture.hpp" // drawn as the screen draws it
#endif

#include <array>
#include <charconv>
#include <cmath>
#include <iostream>

namespace vantro::cli {
namespace {

// Three usage lines, one per mode, handed to registerCommand together with kHelp below.
constexpr std::string_view kSynopsis =
    "loan [--amount P] [--rate R] [--years Y] [--months M]\n"
    "loan schedule --amount P --rate R [--years Y] [--months M] --start YYYY-MM-DD [--locale L]\n"
    "loan mail --to ADDRESS --amount P --rate R [--years Y] [--months M] --start YYYY-MM-DD [--txt]";

// The text shown for --help; it describes parse's rules, run's output format and the exit
// statuses, so keep it in step when any of those change.
constexpr std::string_view kHelp =
    R"(usage: vantro-cli loan [--amount P] [--rate R] [--years Y] [--months M]
       vantro-cli loan schedule --amount P --rate R [--years Y] [--months M]
                                --start YYYY-MM-DD [--locale L]
       vantro-cli loan mail --to ADDRESS --amount P --rate R [--years Y] [--months M]
                            --start YYYY-MM-DD [--txt]

The loan calculator's amortization page. Each number is typed as on its keypad
(digits and one "."); an amount keeps the currency's decimals, a rate three, a
term none. The term is the months plus 12 x the years; above 1200 months the
page's alert is written on standard error and 1200 months are used.

loan            prints four lines: payment, total, interest and average, each
                followed by a tab and the value rounded to two decimals ("."
                and no grouping). A zero term gives 0.00 everywhere.
loan schedule   prints the schedule exactly as the report attaches it: a
                heading line, then one line per month, tab-separated, with
                CRLF line ends. --locale chooses the number and date style.
loan mail       e-mails the report (body, the picture of the page and the
                schedule, named LoanSchedule.tsv, or .txt with --txt) to
                ADDRESS through the mail relay of the system settings
                (smtpRelay, senderAddressPattern, smtpPassword, smtpCAFile).

  --locale L    the locale whose number and date style is used ("de_DE"); the
                environment's (LC_ALL, LANG) by default.

Exit status: 0 on success (for mail: the relay accepted the message), 1 when
the report could not be sent or the figures are beyond any number (an
amount or rate of hundreds of digits), 2 for a malformed argument.

Example:
  vantro-cli loan --amount 100000 --rate 6 --years 30
      payment	599.55
      total	215838.19
      interest	115838.19
      average	321.77
)";

// Chosen in parse from the first argument: "schedule" or "mail" select their mode, and anything
// else leaves Figures.
enum class Mode { Figures, Schedule, Mail };

// The arguments as typed, stored as text because fill types them into the page rather than
// converting them here.
struct Options {
    Mode mode = Mode::Figures;
    // An option that was not given stays empty; fill types "0" for any of the four numbers left
    // out, and start, to and locale are required or used only where parse demands them.
    std::optional<std::string> amount, rate, years, months, start, to, locale;
    // Set only in Mail mode, where it selects the ".txt" attachment extension instead of ".tsv".
    bool txt = false;
};

// Writes the page's alerts (the term cap) on standard error.
class AlertLines final : public AlertPresenter {
public:
    // The page calls this for each alert it raises, such as the term cap; it only prints to
    // standard error, so the command goes on with the capped term.
    void showAlert(const AlertRequest& alert) override {
        std::cerr << "vantro-cli: loan: " << alert.message << '\n';
    }
};

// Whether a figure is a number at all (an amount or rate of hundreds of digits makes it infinite or
// not a number).
bool isShowable(double value) {
    // Both infinity and NaN count as not showable, so one check covers overflow as well as invalid
    // arithmetic.
    return std::isfinite(value);
}

// A figure that is not finite is printed as 0.00. A negative value that rounds to zero formats as
// "-0.00" and is printed as "0.00", so the output never shows a signed zero.
std::string twoDecimals(double value) {
    const std::string text = formatFixed(std::isfinite(value) ? value : 0, 2);
    return text == "-0.00" ? "0.00" : text;
}

// Supplies the prefix for error messages. Figures leaves the switch and shares the final return,
// which also handles any value outside the three enumerators.
const char* contextOf(Mode mode) {
    switch (mode) {
    case Mode::Schedule:
        return "loan schedule";
    case Mode::Mail:
        return "loan mail";
    case Mode::Figures:
        break;
    }
    return "loan";
}

// Parses the options; a usage error is reported and its exit status returned.
std::optional<int> parse(const Arguments& arguments, Options& options) {
    // Index of the first option; it is 1 when a mode word was consumed, so that word is not
    // reported as an unexpected argument.
    std::size_t first = 0;
    if (!arguments.empty() && arguments[0] == "schedule") {
        options.mode = Mode::Schedule;
        first = 1;
    } else if (!arguments.empty() && arguments[0] == "mail") {
        options.mode = Mode::Mail;
        first = 1;
    }
    const char* context = contextOf(options.mode);
    // Each entry pairs an option name with a pointer to the member it fills, so one loop can store
    // any of them.
    struct Named {
        std::string_view name;
        std::optional<std::string> Options::*value;
        // When this is false the option is recognised but not allowed in the current mode; the
        // loop then breaks without setting taken, and the option is reported as unknown.
        bool allowed;
    };
    // --start is allowed only in schedule and mail, and --to only in mail; every other option is
    // accepted in all modes.
    const Named named[] = {
        {"--amount", &Options::amount, true},
        {"--rate", &Options::rate, true},
        {"--years", &Options::years, true},
        {"--months", &Options::months, true},
        {"--start", &Options::start, options.mode != Mode::Figures},
        {"--to", &Options::to, options.mode == Mode::Mail},
        {"--locale", &Options::locale, true},
    };
    for (std::size_t i = first; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Outside Mail, --txt falls through to the table, matches no entry and is rejected as an
        // unknown option.
        if (argument == "--txt" && options.mode == Mode::Mail) {
            options.txt = true;
            continue;
        }
        bool taken = false;
        for (const Named& option : named) {
            bool missing = false;
            // When optionValue returns nothing, missing tells apart a name that matched but has no
            // value from a name that did not match at all.
            if (const auto value = optionValue(arguments, i, option.name, missing)) {
                if (!option.allowed) {
                    break;
                }
                // A repeated option overwrites the earlier value: "--amount 1 --amount 2" keeps
                // "2".
                options.*option.value = std::string(*value);
                taken = true;
                break;
            }
            if (missing) {
                return usageError(context, std::string(option.name) + " needs a value");
            }
        }
        // Reached both for text that matches nothing and for an option that is not allowed in this
        // mode.
        if (!taken) {
            return usageError(context,
                              (argument.starts_with("--") ? "unknown option " : "unexpected argument ") +
                                  cli::quoted(argument) + "; run 'vantro-cli loan --help'");
        }
    }
    // Only the options that were given are checked here; fill supplies "0" for the ones left out.
    for (const auto* value : {&options.amount, &options.rate, &options.years, &options.months}) {
        if (*value && !isPlainNumberText(**value, false)) {
            return usageError(context, "bad number " + cli::quoted(**value) + " (digits and one '.')");
        }
    }
    // Years and months stay optional even here, so a schedule or report can have a zero term.
    if (options.mode != Mode::Figures) {
        if (!options.amount || !options.rate || !options.start) {
            return usageError(context, "needs --amount, --rate and --start; run 'vantro-cli loan --help'");
        }
        // The date is checked at this point so that fill can dereference parseIsoDate's result
        // without checking it again.
        if (!parseIsoDate(*options.start)) {
            return usageError(context, "bad date " + cli::quoted(*options.start) + " (YYYY-MM-DD)");
        }
    }
    if (options.mode == Mode::Mail) {
        if (!options.to) {
            return usageError(context, "needs --to ADDRESS");
        }
        // The address is checked before any settings are read; a rejected address is reported with
        // the alert key for that kind of failure.
        const LoanAddressCheck check = checkLoanReportAddress(*options.to);
        if (check != LoanAddressCheck::Valid) {
            return usageError(context,
                              std::string(loanAddressAlertKey(check)) + " " + cli::quoted(*options.to));
        }
    }
    // The locale is applied during parsing, before the page is built, so every number and date the
    // page produces uses it. An earlier usage error returns before the locale is changed.
    if (options.locale && !useLocale(*options.locale)) {
        return usageError(context, "unknown locale " + cli::quoted(*options.locale));
    }
    // An empty result tells run to go on; any value is the exit status of a usage error that has
    // already been reported.
    return std::nullopt;
}

// The amortization page with the options typed in.
void fill(LoanCalculatorPage& page, const Options& options) {
    // The view is loaded before any typing, so the fields exist when typeText is called.
    page.loadView();
    // Each field is typed as text, just as on the keypad, so the page's own rules apply to the
    // decimals and to the term cap.
    page.typeText(LoanField::Amount, options.amount.value_or("0"));
    page.typeText(LoanField::AnnualInterestRate, options.rate.value_or("0"));
    page.typeText(LoanField::TermMonth, options.months.value_or("0"));
    page.typeText(LoanField::TermYear, options.years.value_or("0"));
    // Only schedule and mail have a start date, and parse has already checked it, so the inner
    // dereference holds.
    if (options.start) {
        page.dateChanged(startOfDay(*parseIsoDate(*options.start)));
    }
}

int sendReport(LoanCalculatorPage& page, const Options& options) {
    const SystemSettings& settings = SystemSettings::standard();
    // The moment is taken once and used for the sender address, for the report's time and for
    // sending, so all three agree.
    const Instant moment = now();
    const auto sender = loanReportSender(settings.senderAddressPattern, moment);
    // Either a sender pattern that yields no address or an empty relay ends the command with
    // status 1 before any report is built.
    if (!sender || settings.smtpRelay.empty()) {
        std::cerr << "vantro-cli: loan mail: the mail relay is not configured (smtpRelay and "
                     "senderAddressPattern with %02d)\n";
        return 1;
    }
    LoanReport report;
    report.from = *sender;
    report.to = *options.to;
    report.now = moment;
#ifdef VANTRO_CLI_LOAN_PICTURE
    {
        // The painting object is kept alive only while the page picture is drawn; the inner scope
        // ends it right after.
        const ui::OffscreenPainting painting;
        report.jpeg = ui::loanPagePicture(page);
    }
#endif
    // This is the same schedule text that schedule mode prints, so the attachment matches what the
    // terminal shows.
    report.scheduleText = loanScheduleText(page.scheduleButton());
    report.type = options.txt ? ".txt" : ".tsv";
    const SmtpOutcome outcome =
        sendMail(composeLoanReport(report),
                 {settings.smtpRelay, *sender, settings.smtpPassword, settings.smtpCAFile}, moment);
    // On failure the localised message is followed by the relay's code and description, and the
    // exit status is 1.
    if (!outcome.sent) {
        std::cerr << "vantro-cli: loan mail: "
                  << StringTable::lookup(
                         "Mail send failed! Please check network connection or e-mail address.")
                  << " (" << outcome.code << ": " << outcome.description << ")\n";
        return 1;
    }
    std::cout << StringTable::lookup("Mail sent successfully!") << '\n';
    return kExitOk;
}

int run(const Arguments& arguments) {
    Options options;
    if (const auto error = parse(arguments, options)) {
        return *error;
    }
    AlertLines alerts;
    // The alert presenter is the only collaborator given, so the page's alerts, such as the term
    // cap, reach standard error.
    LoanCalculatorPage page(LoanCalculatorPage::kAmortization, nullptr, {&alerts, nullptr, nullptr});
    fill(page, options);
    // An amount or rate beyond reason (hundreds of digits) gives figures that are no number. Without a
    // term there is nothing to pay: 0.00 everywhere.
    const LoanFigures& figures = page.figures(0);
    // The term is read back from the page rather than from the options, so a capped term counts. A
    // zero term skips the check below, and the figures then print as 0.00.
    const bool term = page.termValue(LoanField::TermMonth) != 0 || page.termValue(LoanField::TermYear) != 0;
    // Any figure that is not a number stops every mode before it writes anything to standard
    // output or sends mail.
    if (term && (!isShowable(figures.payment) || !isShowable(figures.total) ||
                 !isShowable(figures.interest) || !isShowable(figures.average))) {
        std::cerr << "vantro-cli: " << contextOf(options.mode)
                  << ": the figures of this loan are beyond any number\n";
        return kExitFailure;
    }
    switch (options.mode) {
    case Mode::Figures: {
        const LoanFigures& f = page.figures(0);
        std::cout << "payment\t" << twoDecimals(f.payment) << "\ntotal\t" << twoDecimals(f.total)
                  << "\ninterest\t" << twoDecimals(f.interest) << "\naverage\t" << twoDecimals(f.average)
                  << '\n';
        return kExitOk;
    }
    case Mode::Schedule:
        // The output is flushed before the stream is tested, so a failed write, for example to a
        // closed pipe, gives exit status 1.
        std::cout << loanScheduleText(page.scheduleButton()) << std::flush;
        return std::cout ? kExitOk : 1;
    case Mode::Mail:
        return sendReport(page, options);
    }
    // Reached only for a Mode value outside the three enumerators.
    return kExitOk;
}

// Registration happens during static initialisation; the flag exists only so that the call runs.
[[maybe_unused]] const bool registered = registerCommand({"loan", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
