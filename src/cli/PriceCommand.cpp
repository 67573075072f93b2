// vantro-cli price: Price Grab's unit prices and verdict for two offers.
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Text/NumberText.hpp"
#include "PriceGrab/PriceComparison.hpp"

#include <iostream>

namespace vantro::cli {
namespace {

constexpr std::string_view kSynopsis = "price [--locale ID] PRICE_A SIZE_A PRICE_B SIZE_B";

constexpr std::string_view kHelp =
    R"(usage: vantro-cli price [--locale ID] PRICE_A SIZE_A PRICE_B SIZE_B

Compares two offers by unit price as Price Grab does, and prints three lines:
the unit price of offer A, that of offer B, and the verdict, each exactly as the
screen shows it.

  PRICE_A SIZE_A   the price and the size (quantity, count) of offer A: digits
  PRICE_B SIZE_B   with at most one "."; decimals past the third are cut off.
  --locale ID      the locale whose number style is used ("de_DE"); the
                   environment's (LC_ALL, LANG) by default.

A unit price is price / size rounded half away from zero to three decimals, or
the prompt "Enter price" (no price) or "Tell me quantity  " (offer B:
"  Tell me quantity  ", with the spaces) when the size is 0; "-" when it is
beyond the range of the numbers. The verdict is "A > B" when A costs more per
unit, "A < B", "A = B", or "No Data" until both offers have a unit price; it
compares the exact unit prices, so it may tell two offers apart that show the
same rounded unit price. Nothing is stored.

Exit status: 0 on success, 2 for a malformed number or a wrong option.

Example:
  vantro-cli price --locale en_US 2.99 12 4.99 24
      0.249
      0.208
      A > B
)";

int run(const Arguments& arguments) {
    std::optional<std::string_view> locale;
    std::vector<std::string_view> numbers;
    // There is no action word, so the scan starts at index 0, and --locale may appear anywhere
    // among the numbers.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        bool missing = false;
        if (const auto value = optionValue(arguments, i, "--locale", missing)) {
            locale = *value;
            continue;
        }
        if (missing) {
            return usageError("price", "--locale needs a value");
        }
        // Any other argument that starts with "--" is rejected here; everything else is collected
        // as a number, in order.
        if (argument.starts_with("--")) {
            return usageError("price", "unknown option " + quoted(argument));
        }
        numbers.push_back(argument);
    }
    // The locale is applied before the comparison page is built, so the unit prices it shows use
    // that number style.
    if (locale && !useLocale(*locale)) {
        return usageError("price", "unknown locale " + quoted(*locale));
    }
    // The count is checked before the contents, so a wrong number of arguments is reported even
    // when some of them are also malformed.
    if (numbers.size() != 4) {
        return usageError("price", "needs PRICE_A SIZE_A PRICE_B SIZE_B; run 'vantro-cli price --help'");
    }
    for (const std::string_view number : numbers) {
        if (const auto problem = numberArgumentProblem("number", number)) {
            return usageError("price", *problem);
        }
    }
    PriceComparison price(nullptr);
    price.loadView();
    // The order of the fields matches the order of the arguments: price A, size A, price B, size
    // B.
    const std::size_t inputs[] = {PriceComparison::kPriceA, PriceComparison::kSizeA, PriceComparison::kPriceB,
                                  PriceComparison::kSizeB};
    for (std::size_t i = 0; i < 4; ++i) {
        // Each field is selected and cleared with "C", then typed one character per key, so the
        // keypad's rules decide the decimals, such as cutting off digits past the third.
        price.touchInput(inputs[i]);
        price.pressKey("C");
        for (const char key : numbers[i]) {
            price.pressKey(std::string(1, key));
        }
    }
    // All three lines are read from the page's own texts, so they match what the screen would
    // show, prompts included.
    std::cout << price.unitPriceA() << '\n' << price.unitPriceB() << '\n' << price.resultCompare() << '\n';
    return kExitOk;
}

[[maybe_unused]] const bool registered = registerCommand({"price", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
