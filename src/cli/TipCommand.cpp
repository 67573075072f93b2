// vantro-cli tip: the tip calculator's screen for one bill.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Text/NumberText.hpp"
#include "Common/Text/StringTable.hpp"
#include "Tips/TipsCalculator.hpp"

#include <iostream>

namespace vantro::cli {
namespace {

// One line only; the main help prints each line of a synopsis after "vantro-cli ", so an added
// form would go on a new line after a "\n".
constexpr std::string_view kSynopsis =
    "tip [--locale ID] [--tax-rate PERCENT [--with-tax]] [--tip PERCENT] [--split N] [--round MODE] AMOUNT";

// Printed as it stands by the dispatcher whenever "--help" or "-h" appears anywhere after "tip",
// so run never sees those arguments; the example's figures must stay in step with what the
// calculator prints.
constexpr std::string_view kHelp =
    R"(usage: vantro-cli tip [--locale ID] [--tax-rate PERCENT [--with-tax]] [--tip PERCENT]
                     [--split PERSONS] [--round exact|up|down] AMOUNT

Works out the tip, the total and each person's share of a bill as the tip
calculator does, and prints the screen's rows, one "Caption: text" a line, top
to bottom: the inputs (Amount; with a tax rate: Amount, Tax Rate, Pre-Tax
Amount), Tip Percent, Split (with --split), then Tip, Total and Person Total
(with --split).

  AMOUNT             the bill in the locale's currency: digits with at most one
                     "."; decimals past the currency's are cut off.
  --tax-rate PERCENT turns the tax rows on; AMOUNT is then the amount before tax
                     and the amount with tax is worked out from it.
  --with-tax         AMOUNT includes the tax; the amount before tax is worked out.
  --tip PERCENT      the tip in percent of the amount before tax (default 15);
                     at most three decimals.
  --split PERSONS    turns the split rows on: PERSONS whole persons (0 counts
                     as 1); rounding then applies to each person's share.
  --round MODE       exact (default), up or down: the total (or each share)
                     rounded up or down to whole currency units, in steps of 10
                     for currencies with at most one decimal.
  --locale ID        the locale whose currency and number style are used
                     ("de_DE", "ja_JP"); the environment's (LC_ALL, LANG) by
                     default.

Amounts are shown cut down (never rounded up) to the currency's decimals.
Nothing is stored.

Exit status: 0 on success, 2 for a malformed number or a wrong option.

Example:
  vantro-cli tip --locale en_US --tax-rate 10 --tip 15 100
      Amount: $110.00
      Tax Rate: 10%
      Pre-Tax Amount: $100.00
      Tip Percent: 15%
      Tip: $15.00
      Total: $125.00
)";

// Selects one of the screen's inputs, then feeds the text one character at a time as keypad keys,
// so "12.5" becomes the keys "1", "2", ".", "5"; run checks the text with numberArgumentProblem
// before it gets here.
void type(TipsCalculator& tips, std::size_t input, std::string_view keys) {
    tips.touchInput(input);
    for (const char key : keys) {
        tips.pressKey(std::string(1, key));
    }
}

int run(const Arguments& arguments) {
    // Each slot points into the arguments and stays empty when its option is absent; an option
    // given twice is rejected by the dispatcher before run is called.
    std::optional<std::string_view> taxRate, tip, split, round, locale, amount;
    bool withTax = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--with-tax") {
            withTax = true;
            continue;
        }
        bool missing = false;
        bool matched = false;
        // The first of these names that optionValue recognises at position i fills its slot; when
        // optionValue flags the name as given without a value, the command stops at once with a
        // usage error.
        for (auto [name, slot] :
             {std::pair{"--tax-rate", &taxRate}, std::pair{"--tip", &tip}, std::pair{"--split", &split},
              std::pair{"--round", &round}, std::pair{"--locale", &locale}}) {
            if (const auto value = optionValue(arguments, i, name, missing)) {
                *slot = *value;
                matched = true;
                break;
            }
            if (missing) {
                return usageError("tip", std::string(name) + " needs a value");
            }
        }
        if (matched) {
            continue;
        }
        if (argument.starts_with("--")) {
            return usageError("tip", "unknown option " + quoted(argument));
        }
        // Only one plain argument is taken as AMOUNT; a second one is an error rather than
        // overwriting the first.
        if (amount) {
            return usageError("tip", "one AMOUNT expected, also got " + quoted(argument));
        }
        amount = argument;
    }
    // The locale is applied before the calculator is built, and a locale that cannot be used ends
    // the command with exit status 2.
    if (locale && !useLocale(*locale)) {
        return usageError("tip", "unknown locale " + quoted(*locale));
    }
    if (!amount) {
        return usageError("tip", "missing AMOUNT; run 'vantro-cli tip --help'");
    }
    // --with-tax only chooses which input receives AMOUNT, and that input is used only when a tax
    // rate is given.
    if (withTax && !taxRate) {
        return usageError("tip", "--with-tax needs --tax-rate");
    }
    for (const auto& [what, text] : {std::pair{"AMOUNT", amount}, std::pair{"--tax-rate", taxRate},
                                     std::pair{"--tip", tip}, std::pair{"--split", split}}) {
        // Unset options give nullopt here and are skipped; the first malformed number, checked in
        // the order AMOUNT, tax rate, tip, split, is the only one reported.
        if (const auto problem = text ? numberArgumentProblem(what, *text) : std::nullopt) {
            return usageError("tip", *problem);
        }
    }
    // "2.5" passes the number check but not this one, because the split counts whole persons.
    if (split && split->find('.') != std::string_view::npos) {
        return usageError("tip", "bad --split " + quoted(*split) + " (whole persons)");
    }
    // Exact is used when --round is absent; any word other than exact, up or down is refused.
    int mode = TipsCalculator::kRoundExact;
    if (round) {
        if (*round == "up") {
            mode = TipsCalculator::kRoundUp;
        } else if (*round == "down") {
            mode = TipsCalculator::kRoundDown;
        } else if (*round != "exact") {
            return usageError("tip", "bad --round " + quoted(*round) + " (exact, up or down)");
        }
    }

    // The calculator is driven in the screen's own order: load, the tax and split switches,
    // appear, the rounding mode, then the typed inputs.
    TipsCalculator tips(nullptr);
    tips.loadView();
    tips.setUseTax(taxRate.has_value());
    tips.setUseSplit(split.has_value());
    tips.viewWillAppear();
    tips.setRoundModeTo(mode);
    // The tip percent is typed first, "15" when --tip is absent, and "Done" ends that entry before
    // the next input is touched.
    type(tips, TipsCalculator::kTipPercent, tip.value_or("15"));
    tips.pressKey("Done");
    if (split) {
        type(tips, TipsCalculator::kSplit, *split);
    }
    if (taxRate) {
        type(tips, TipsCalculator::kTaxRate, *taxRate);
    }
    // With --with-tax, AMOUNT goes into the with-tax input and the pre-tax amount is worked out;
    // otherwise it is the pre-tax amount. The final "Done" finishes the entry.
    type(tips, withTax ? TipsCalculator::kTaxValue : TipsCalculator::kAmount, *amount);
    tips.pressKey("Done");

    // Each caption is looked up in the string table, so the printed caption can differ from the
    // key given here.
    const auto line = [](const char* caption, const std::string& text) {
        std::cout << StringTable::lookup(caption) << ": " << text << '\n';
    };
    // With a tax rate, the "Amount" row shows the with-tax input, so in the help's example 100 at
    // 10% prints Amount $110.00 and Pre-Tax Amount $100.00.
    if (taxRate) {
        line("Amount", tips.inputText(TipsCalculator::kTaxValue));
        line("Tax Rate", tips.inputText(TipsCalculator::kTaxRate));
        line("Pre-Tax Amount", tips.inputText(TipsCalculator::kAmount));
    } else {
        line("Amount", tips.inputText(TipsCalculator::kAmount));
    }
    line("Tip Percent", tips.inputText(TipsCalculator::kTipPercent));
    if (split) {
        line("Split", tips.inputText(TipsCalculator::kSplit));
    }
    line("Tip", tips.tipText());
    line("Total", tips.totalText());
    if (split) {
        line("Person Total", tips.personTotalText());
    }
    return kExitOk;
}

// Registers the command while the program starts, so the dispatcher can find "tip" by name and
// list its synopsis.
[[maybe_unused]] const bool registered = registerCommand({"tip", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
