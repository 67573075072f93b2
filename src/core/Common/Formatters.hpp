// Locale-aware number and date formatting (ICU), in the device's locale and time zone.
//
//     auto usd = CurrencyFormatter::create("USD");   // en_US: "$1,234.50"
//     usd.format(1234.5);
//     usd.parse("$1,234.50");                         // 1234.5
//     DateFormatter::medium().format(day);            // "Jan 5, 2010"
//
// Formatters are values: each call site creates its own, as the screens do.
#pragma once

#include "CalendarDay.hpp"
#include "LunarCalendar.hpp"

#include <memory>
#include <optional>
#include <string>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class DecimalFormat;
class DateFormat;
U_NAMESPACE_END

namespace vantro {

enum class RoundingMode { HalfEven, HalfUp, Floor, Ceiling, Down, Up, HalfDown };

// A number formatter in decimal or currency style for the device's locale.
class NumberFormatter {
public:
    enum class Style { Plain, Decimal, Currency };

    // Plain: no grouping, the locale's digits ("getZeroString"); Decimal: grouping, at most three fraction
    // digits; Currency: the currency's usual decimals and symbol (the locale's own currency when code is
    // empty).
    static NumberFormatter create(Style style, const std::string& currencyCode = {});

    NumberFormatter(const NumberFormatter& other);
    NumberFormatter& operator=(const NumberFormatter& other);
    NumberFormatter(NumberFormatter&&) noexcept;
    NumberFormatter& operator=(NumberFormatter&&) noexcept;
    ~NumberFormatter();

    std::string format(double value) const;
    // Reads a text this formatter renders (leniently: grouping optional, the symbol may be missing);
    // none for a text it cannot read.
    std::optional<double> parse(const std::string& text) const;

    std::string currencyCode() const;
    std::string currencySymbol() const;
    std::string internationalCurrencySymbol() const;
    // Replaces both the symbol and the international symbol.
    void setCurrencySymbol(const std::string& symbol);

    std::string decimalSeparator() const;
    std::string groupingSeparator() const;
    int maximumFractionDigits() const;
    int minimumFractionDigits() const;
    void setMaximumFractionDigits(int digits);
    void setMinimumFractionDigits(int digits);
    void setRoundingMode(RoundingMode mode);
    void setUsesGrouping(bool grouping);

private:
    NumberFormatter(Style style, std::unique_ptr<icu::DecimalFormat> format);
    Style m_style;
    std::unique_ptr<icu::DecimalFormat> m_format;
};

// Dates in the device's locale and time zone.
class DateFormatter {
public:
    enum class Style { Medium, Long, Full };

    static DateFormatter medium() { return DateFormatter(Style::Medium); }
    static DateFormatter withStyle(Style style) { return DateFormatter(style); }
    // The date in medium style with the time in short style ("Jan 5, 2010, 3:04 PM").
    static DateFormatter mediumDateShortTime();
    // The date and the time in short style ("1/5/10, 3:04 PM").
    static DateFormatter shortDateShortTime();
    // An ICU/Unicode pattern such as "EEEE", "MMM, yyyy" or "yyyy-MM".
    static DateFormatter withPattern(const std::string& pattern);

    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;
    ~DateFormatter();

    std::string format(Instant instant) const;
    std::string format(Day day) const;
    // A lunar date shown as if it were a Gregorian date with the same numbers; a day 29 or 30 of a short
    // month stays as it is ("Feb 30, 2010").
    std::string format(const LunarDate& date) const;

private:
    explicit DateFormatter(Style style);
    explicit DateFormatter(std::unique_ptr<icu::DateFormat> format);
    std::unique_ptr<icu::DateFormat> m_format;
};

} // namespace vantro
