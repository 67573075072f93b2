/*
 * Reads rates out of property-list values and gives access by position to the six-element entry
 * arrays. Each accessor falls back to the empty text when its element is not a text, and
 * `indexOfCurrency` is a linear search by code.
 */
#include "CurrencyEntry.hpp"

#include <charconv>
#include <cmath>

namespace vantro {
namespace {

// Strips spaces, tabs and line ends from both sides; a text made only of those gives an empty
// view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::optional<double> currencyRate(const PlistValue& value) {
    std::optional<double> rate;
    if (value.is(PlistValue::Kind::String)) {
        const std::string text = *value.asString();
        const std::string_view number = trimmed(text);
        double parsed = 0;
        const char* end = number.data() + number.size();
        // The fixed format reads no exponent, so "1e3" stops at the 'e' and fails the whole-text
        // check below, as "0.7x" does; a leading '+' is not read either.
        const auto [stop, error] = std::from_chars(number.data(), end, parsed, std::chars_format::fixed);
        if (!number.empty() && error == std::errc() && stop == end) {
            rate = parsed;
        }
    } else if (!value.is(PlistValue::Kind::Boolean)) {
        rate = value.asReal();
    }
    // Zero, negatives, NaN and infinities all come back as none.
    if (!rate || !std::isfinite(*rate) || *rate <= 0) {
        return std::nullopt;
    }
    return rate;
}

CurrencyEntry CurrencyEntry::make(std::string code, std::string name, PlistValue rate, PlistValue updateDate,
                                  std::string flag) {
    // Element 3 is the empty text; the rate and the date keep the kind they were given in.
    return CurrencyEntry(PlistArray{PlistValue(std::move(code)), PlistValue(std::move(name)), std::move(rate),
                                    PlistValue(""), std::move(updateDate), PlistValue(std::move(flag))});
}

std::optional<CurrencyEntry> CurrencyEntry::fromPlist(const PlistValue& value) {
    const PlistArray* array = value.asArray();
    // Elements past the sixth are kept, so they are written back unchanged.
    if (array == nullptr || array->size() < kElementCount || !(*array)[0].asString()) {
        return std::nullopt;
    }
    return CurrencyEntry(*array);
}

std::string CurrencyEntry::code() const {
    return m_values[0].asString().value_or("");
}

std::string CurrencyEntry::name() const {
    return m_values[1].asString().value_or("");
}

std::string CurrencyEntry::flag() const {
    return m_values[5].asString().value_or("");
}

bool CurrencyEntry::hasText(std::string_view text) const {
    // Every element is checked, not only the code, and only a whole-text match counts.
    for (const PlistValue& value : m_values) {
        if (const auto s = value.asString(); s && *s == text) {
            return true;
        }
    }
    return false;
}

void CurrencyEntry::setRate(PlistValue rate, Instant updated) {
    // The rate keeps its kind, so a downloaded text is saved as a text.
    m_values[2] = std::move(rate);
    m_values[4] = PlistValue(updated);
}

std::optional<std::size_t> indexOfCurrency(const CurrencyList& list, std::string_view code) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].code() == code) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace vantro
