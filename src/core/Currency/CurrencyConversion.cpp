/*
 * Turns typed or shown amounts and two entries' rates into the converter's texts. For each locale
 * and code, a cached Prototype holds a currency formatter with its symbol removed, a half-up copy
 * of it, and the removed symbol. convertCurrency reads the shown amount back with the
 * from-currency formatter, divides the to-rate by the from-rate, and formats both amount and
 * result without symbol. "-" stands in for a missing rate or a non-finite number.
 * plainCurrencyAmount rounds by hand on decimal text rather than through a formatter.
 */
#include "CurrencyConversion.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/CommonUI.hpp"
#include "Common/Text/NumberText.hpp"
#include "Common/Text/SharedFormatters.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Text/TextReplace.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

namespace vantro {
namespace {

// Formats leave no blank at either end: ICU pads a trailing symbol with a (narrow) no-break space.
std::string trimmedBlanks(std::string text) {
    // The plain space, the no-break space and the narrow no-break space, each as UTF-8.
    static constexpr std::string_view kBlanks[] = {" ", "\u00A0", "\u202F"};
    bool changed = true;
    while (changed && !text.empty()) {
        changed = false;
        for (std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.erase(0, blank.size());
                changed = true;
            }
            if (text.ends_with(blank)) {
                text.erase(text.size() - blank.size());
                changed = true;
            }
        }
    }
    return text;
}

// The formatters of a conversion, made once per locale and code (creating an ICU currency formatter
// reads locale data and costs far more than formatting) and shared: they are never changed afterwards.
struct Prototype {
    NumberFormatter formatter; // currency style, without symbol
    NumberFormatter halfUp;    // the same, rounding half-up: the converted amount
    std::string symbol;
};

const Prototype& prototype(const std::string& code) {
    static std::mutex mutex;
    // The key pairs the locale id with the code, so a change of region builds new formatters
    // instead of reusing another locale's separators. Entries are never erased, and std::map nodes
    // do not move on insert, so returned references stay valid.
    static std::map<std::pair<std::string, std::string>, Prototype> cache;
    // The lock covers both lookup and creation. The reference is then used after unlocking, which
    // works because a prototype is never changed once made.
    const std::lock_guard lock(mutex);
    const auto key = std::make_pair(DeviceContext::current().localeId(), code);
    auto found = cache.find(key);
    if (found == cache.end()) {
        NumberFormatter formatter = CommonUI::getCurrencyFormatterWithCode(code);
        // This strips the symbol from formatter before the copy is made, so halfUp is also without
        // symbol.
        std::string symbol = takeCurrencySymbol(formatter);
        NumberFormatter halfUp = formatter;
        halfUp.setRoundingMode(RoundingMode::HalfUp);
        found =
            cache.emplace(key, Prototype{std::move(formatter), std::move(halfUp), std::move(symbol)}).first;
    }
    return found->second;
}

} // namespace

std::string takeCurrencySymbol(NumberFormatter& formatter) {
    const std::string with = formatter.format(0);
    formatter.setCurrencySymbol("");
    const std::string without = formatter.format(0);
    const auto at = with.find(without);
    if (at == std::string::npos) {
        return {};
    }
    if (at > 0) {
        return with.substr(0, at);
    }
    return with.substr(without.size());
}

std::string currencyTitleLine(const std::string& fromName, const std::string& toName,
                              const std::string& fromSymbol, const std::string& toSymbol,
                              const std::string& rateText) {
    // "Rate" is looked up (the user reads their language); the placeholders stay as they are.
    std::string title =
        fromName + "(fromSymbol) \u25B6 " + toName + "(toSymbol), " + StringTable::lookup("Rate") + "=cRate";
    // Each replacement scans the whole title, including the names already filled in, in the order
    // cRate, fromSymbol, toSymbol.
    title = replaceAll(title, "cRate", rateText);
    title = replaceAll(title, "fromSymbol", fromSymbol);
    return replaceAll(title, "toSymbol", toSymbol);
}

double amountFromDisplay(const std::string& display, const NumberFormatter& formatter) {
    // Grouping dropped, the decimal separator made ".", and the locale's digits (ar_EG's "١٢٥٫٥") made ASCII.
    return leadingNumber(formatter.plainNumberText(display));
}

std::string cutFractionDigits(std::string typed, int fractionDigits) {
    const auto point = typed.find('.');
    // A negative digit count is treated as 0. For example, "12.345" with 2 digits gives "12.34",
    // "12.3" with 0 gives "12.", and "7" is returned unchanged.
    const std::size_t keep = static_cast<std::size_t>(std::max(fractionDigits, 0));
    if (point != std::string::npos && typed.size() - point - 1 > keep) {
        typed.resize(point + 1 + keep);
    }
    return typed;
}

int currencyFractionDigits(const std::string& code) {
    // The value comes from the cached prototype, so the first call for a code in a locale pays the
    // cost of building it.
    return prototype(code).formatter.maximumFractionDigits();
}

std::string displayAmount(const std::string& typed, const std::string& code) {
    // Typed text is ASCII digits with ".", so it is read directly rather than through the locale's
    // formatter.
    const double value = leadingNumber(typed);
    if (!std::isfinite(value)) {
        return "-";
    }
    return trimmedBlanks(prototype(code).formatter.format(value));
}

CurrencyConversion convertCurrency(const CurrencyEntry& from, const CurrencyEntry& to,
                                   const std::string& display) {
    CurrencyConversion out;
    const Prototype& fromMade = prototype(from.code());
    const Prototype& toMade = prototype(to.code());
    const auto fromRate = from.rateValue();
    const auto toRate = to.rateValue();
    if (fromRate && toRate) {
        // With both rates given as units per US dollar, to over from gives to-currency units per
        // from-currency unit. For example, USD 1 and EUR 0.712 give 0.712.
        out.rate = *toRate / *fromRate;
    }
    const std::string rateText =
        out.rate ? sharedNumberFormatter(NumberFormatter::Style::Decimal).format(*out.rate) : "-";
    out.title = currencyTitleLine(from.name(), to.name(), fromMade.symbol, toMade.symbol, rateText);
    // The value is read from the text as shown, so it already carries only the digits the
    // from-currency displays.
    out.value = amountFromDisplay(display, fromMade.formatter);
    // The amount is reformatted from the value it was read as, which normalises the field's text.
    out.amount = std::isfinite(out.value) ? trimmedBlanks(fromMade.formatter.format(out.value)) : "-";
    if (out.rate) {
        out.converted = out.value * *out.rate;
    }
    // halfUp rounds to the to-currency's fraction digits. Without a rate, the result is "-" and
    // converted stays 0.
    out.result =
        out.rate && std::isfinite(out.converted) ? trimmedBlanks(toMade.halfUp.format(out.converted)) : "-";
    return out;
}

std::string plainCurrencyAmount(double value, const std::string& code) {
    if (!std::isfinite(value)) {
        return "-";
    }
    // The digit count comes from the shared currency formatter for the code, with a negative count
    // treated as 0.
    const auto digits = static_cast<std::size_t>(
        std::max(sharedNumberFormatter(NumberFormatter::Style::Currency, code).maximumFractionDigits(), 0));
    // The shortest text that reads back as the value, as ICU rounds it, then rounded half-up (ties away
    // from zero) on its decimal digits.
    char buffer[400];
    // With no precision given, to_chars in fixed form writes the shortest text that reads back as
    // the same double. The absolute value is used, and the sign is added at the end. 400
    // characters hold even the largest double in fixed form, which has about 309 integer digits.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (error != std::errc()) {
        return "-";
    }
    std::string text(buffer, end);
    std::size_t point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        // A whole number gets a "." appended, so the digit positions below are counted the same
        // way in every case.
        text += '.';
    }
    // Padding with digits+1 zeros makes sure the deciding digit always exists. For example,
    // "1234.5678" with 2 digits has '7' at point+3, so it rounds up after being cut to "1234.56".
    text.append(digits + 1, '0');
    const bool roundUp = text[point + 1 + digits] >= '5';
    text.resize(point + 1 + digits);
    if (roundUp) {
        std::size_t at = text.size();
        // The carry moves leftward and skips the ".": each 9 becomes 0 and passes the carry on.
        // For example, "9.99" becomes "10.00", with a '1' inserted once index 0 has turned to '0'.
        while (at-- > 0) {
            if (text[at] == '.') {
                continue;
            }
            if (text[at] != '9') {
                ++text[at];
                break;
            }
            text[at] = '0';
            if (at == 0) {
                text.insert(text.begin(), '1');
            }
        }
    }
    // With 0 digits the text ends in ".", which is dropped here. For example, 2.5 becomes "2.",
    // then "3.", then "3".
    if (digits == 0) {
        text.pop_back(); // the "."
    }
    // A value that rounds to all zeros loses its sign, so -0.001 with 2 digits gives "0.00" rather
    // than "-0.00".
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !zero ? "-" + text : text;
}

} // namespace vantro
