// Locale-aware number and date formatting (ICU), in the device's locale and time zone.
//
//     auto usd = CurrencyFormatter::create("USD");   // en_US: "$1,234.50"
//     usd.format(1234.5);
//     usd.parse("$1,234.50");                         // 1234.5
//     DateFormatter::medium().format(day);            // "Jan 5, 2010"
//
// Formatters are values: each call site creates its own, as the screens do.
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Calendar/LunarCalendar.hpp"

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
    enum class Style { Plain, Decimal, Currency, Percent };

    // Plain: no grouping, the locale's digits ("getZeroString"); Decimal: grouping, at most three fraction
    // digits; Currency: the currency's usual decimals and symbol (the locale's own currency when code is
    // empty); Percent: the locale's percentage pattern (0.15 → "15 %" in de_DE).
    static NumberFormatter create(Style style, const std::string& currencyCode = {});
    // The same for another locale than the device's ("en_US"): what a text written there means.
    static NumberFormatter createForLocale(Style style, const std::string& localeId,
                                           const std::string& currencyCode = {});

    NumberFormatter(const NumberFormatter& other);
    NumberFormatter& operator=(const NumberFormatter& other);
    NumberFormatter(NumberFormatter&&) noexcept;
    NumberFormatter& operator=(NumberFormatter&&) noexcept;
    ~NumberFormatter();

    // What `format` shows for a value that is not finite (beyond the double range, or not a number).
    static constexpr const char* kNoNumberText = "-";
    // `kNoNumberText` for a value that is not finite.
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
    std::string minusSign() const;

    // A number text in this formatter's style → a plain number text as the keypad types it: the digits
    // of every script become ASCII digits, grouping separators and direction marks go, the decimal
    // separator becomes "." and the minus sign "-"; anything else stays ("١٬٢٣٤٫٥" → "1234.5" in ar_EG,
    // "1.234,5" → "1234.5" in de_DE).
    std::string plainNumberText(const std::string& shown) const;
    // A number already shown ("15", "12,5", "١٥") with this formatter's affixes around it; for the Percent
    // style, as the locale writes a percentage: "15%" in en_US and ko_KR, "15 %" in de_DE (a no-break
    // space), "%15" in tr_TR, "١٥٪؜" in ar_EG. "-" (no number) stays as it is.
    std::string percentText(const std::string& shownNumber) const;
    // The reverse for a typed text without grouping: ASCII digits become the locale's digits and "." its
    // decimal separator ("12.5" → "١٢٫٥" in ar_EG, "12,5" in de_DE).
    std::string localTypedText(const std::string& plain) const;
    // At most `digits` significant digits are shown (0: no such limit); the fraction digits still apply.
    void setMaximumSignificantDigits(int digits) { m_maximumSignificantDigits = digits; }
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
    int m_maximumSignificantDigits = 0;
};

// Dates in the device's locale and time zone.
class DateFormatter {
public:
    enum class Style { Short, Medium, Long, Full };

    static DateFormatter medium() { return DateFormatter(Style::Medium); }
    static DateFormatter withStyle(Style style) { return DateFormatter(style); }
    // The date in medium style with the time in short style ("Jan 5, 2010, 3:04 PM").
    static DateFormatter mediumDateShortTime();
    // The date and the time in short style ("1/5/10, 3:04 PM").
    static DateFormatter shortDateShortTime();
    // The time alone in short style ("3:04 PM"; "15:04" in de_DE, "오후 3:04" in ko_KR).
    static DateFormatter shortTime();
    // An ICU/Unicode pattern such as "EEEE", "MMM, yyyy" or "yyyy-MM".
    static DateFormatter withPattern(const std::string& pattern);

    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;
    ~DateFormatter();

    std::string format(Instant instant) const;
    std::string format(Day day) const;
    // The day a whole text names in this formatter's style ("12/25/26" for the short style in en_US), read
    // strictly in the device's zone; none for any other text.
    std::optional<Day> parseDay(const std::string& text) const;
    // Whether the formatter counts in the Gregorian calendar (fa_IR's, for one, counts in the Persian).
    bool isGregorian() const;
    // A lunar date shown as if it were a Gregorian date with the same numbers; a day 29 or 30 of a short
    // month stays as it is ("Feb 30, 2010").
    std::string format(const LunarDate& date) const;

private:
    explicit DateFormatter(Style style);
    explicit DateFormatter(std::unique_ptr<icu::DateFormat> format);
    std::unique_ptr<icu::DateFormat> m_format;
};

} // namespace vantro
