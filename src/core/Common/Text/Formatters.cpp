/*
 * Wraps ICU number and date formats for the device's locale, time zone and currency, all read from
 * DeviceContext::current() when a formatter is made. NumberFormatter owns an icu::DecimalFormat
 * that makeDecimalFormat builds for one style, and clones it on copy. It formats, parses
 * leniently, exposes the locale's symbols, and converts between shown text and the plain ASCII
 * text with '.'. DateFormatter owns an icu::DateFormat set to the device zone and a proleptic
 * Gregorian calendar. It formats instants, days and lunar dates and parses days strictly. All text
 * crosses between std::string and ICU strings as UTF-8.
 */
#include "Formatters.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "NumberText.hpp"

#include <cmath>
#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/fieldpos.h>
#include <unicode/gregocal.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace vantro {
namespace {

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString unicode(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text);
}

icu::Locale deviceLocale() {
    return icu::Locale(DeviceContext::current().localeId().c_str());
}

std::unique_ptr<icu::DecimalFormat> makeDecimalFormat(NumberFormatter::Style style, const std::string& code,
                                                      const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format;
    switch (style) {
    case NumberFormatter::Style::Currency:
        format.reset(icu::NumberFormat::createCurrencyInstance(locale, status));
        break;
    case NumberFormatter::Style::Decimal:
    case NumberFormatter::Style::Plain:
        format.reset(icu::NumberFormat::createInstance(locale, status));
        break;
    case NumberFormatter::Style::Percent:
        format.reset(icu::NumberFormat::createPercentInstance(locale, status));
        break;
    }
    // A failed or missing ICU format falls back to the US decimal style, whatever style was asked
    // for.
    if (U_FAILURE(status) || !format) {
        status = U_ZERO_ERROR;
        format.reset(icu::NumberFormat::createInstance(icu::Locale::getUS(), status));
    }
    // Only a DecimalFormat can take the settings below. Ownership moves from format to result, and
    // any other kind of format is replaced by a default DecimalFormat.
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get());
    std::unique_ptr<icu::DecimalFormat> result;
    if (decimal != nullptr) {
        format.release();
        result.reset(decimal);
    } else {
        status = U_ZERO_ERROR;
        result = std::make_unique<icu::DecimalFormat>(status);
    }
    switch (style) {
    case NumberFormatter::Style::Currency: {
        const std::string currency = code.empty() ? DeviceContext::current().currencyCode : code;
        // Only three-letter codes are applied; anything else keeps the locale's currency. A
        // failing setCurrency is ignored.
        if (currency.size() == 3) {
            icu::UnicodeString iso = unicode(currency);
            UErrorCode currencyStatus = U_ZERO_ERROR;
            result->setCurrency(iso.getTerminatedBuffer(), currencyStatus);
        }
        break;
    }
    case NumberFormatter::Style::Decimal:
        // At most 3 fraction digits, so 1.23456 shows as "1.235" in en_US.
        result->setMaximumFractionDigits(3);
        break;
    case NumberFormatter::Style::Plain:
        result->setGroupingUsed(false);
        result->setMaximumFractionDigits(0);
        break;
    case NumberFormatter::Style::Percent:
        break;
    }
    // Parsing is lenient for every style.
    result->setLenient(true);
    return result;
}

} // namespace

NumberFormatter::NumberFormatter(Style style, std::unique_ptr<icu::DecimalFormat> format)
    : m_style(style), m_format(std::move(format)) {}
// Copies clone the ICU format, so setters on one copy never reach another. A moved-from formatter
// holds no format and may only be destroyed or assigned to.
NumberFormatter::NumberFormatter(const NumberFormatter& other)
    : m_style(other.m_style), m_format(other.m_format->clone()),
      m_maximumSignificantDigits(other.m_maximumSignificantDigits) {}
NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other) {
    if (this != &other) {
        m_style = other.m_style;
        m_format.reset(other.m_format->clone());
        m_maximumSignificantDigits = other.m_maximumSignificantDigits;
    }
    return *this;
}
NumberFormatter::NumberFormatter(NumberFormatter&&) noexcept = default;
NumberFormatter& NumberFormatter::operator=(NumberFormatter&&) noexcept = default;
NumberFormatter::~NumberFormatter() = default;

NumberFormatter NumberFormatter::create(Style style, const std::string& currencyCode) {
    return NumberFormatter(style, makeDecimalFormat(style, currencyCode, deviceLocale()));
}

NumberFormatter NumberFormatter::createForLocale(Style style, const std::string& localeId,
                                                 const std::string& currencyCode) {
    return NumberFormatter(style, makeDecimalFormat(style, currencyCode, icu::Locale(localeId.c_str())));
}

std::string NumberFormatter::format(double value) const {
    if (!std::isfinite(value)) {
        return kNoNumberText; // not "∞" or "NaN": beyond what a number text here can mean
    }
    icu::UnicodeString out;
    // With significant digits set, the value is first rounded by roundToSignificantDigits and then
    // passes through the format's own fraction rules.
    m_format->format(
        m_maximumSignificantDigits > 0 ? roundToSignificantDigits(value, m_maximumSignificantDigits) : value,
        out);
    return utf8(out);
}

std::optional<double> NumberFormatter::parse(const std::string& text) const {
    icu::Formattable result;
    icu::ParsePosition position(0);
    const icu::UnicodeString input = unicode(text);
    m_format->parse(input, result, position);
    // Failure means nothing was consumed or an error index was set. Unlike parseDay, the whole
    // text need not be read.
    if (position.getIndex() == 0 || position.getErrorIndex() >= 0) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    // getDouble converts whatever numeric type ICU parsed, and a failing conversion gives none.
    const double value = result.getDouble(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return value;
}

std::string NumberFormatter::currencyCode() const {
    return utf8(icu::UnicodeString(m_format->getCurrency()));
}

std::string NumberFormatter::currencySymbol() const {
    return utf8(m_format->getDecimalFormatSymbols()->getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
}

std::string NumberFormatter::internationalCurrencySymbol() const {
    return utf8(
        m_format->getDecimalFormatSymbols()->getSymbol(icu::DecimalFormatSymbols::kIntlCurrencySymbol));
}

void NumberFormatter::setCurrencySymbol(const std::string& symbol) {
    // The symbols are copied, changed and set back, because the format only hands out a const
    // pointer. Both the local and the international symbol become `symbol`, whichever one the
    // pattern shows.
    icu::DecimalFormatSymbols symbols(*m_format->getDecimalFormatSymbols());
    symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, unicode(symbol));
    symbols.setSymbol(icu::DecimalFormatSymbols::kIntlCurrencySymbol, unicode(symbol));
    m_format->setDecimalFormatSymbols(symbols);
}

std::string NumberFormatter::decimalSeparator() const {
    const auto* symbols = m_format->getDecimalFormatSymbols();
    // The currency style reads the monetary separator, which can differ from the decimal one.
    return utf8(symbols->getSymbol(m_style == Style::Currency
                                       ? icu::DecimalFormatSymbols::kMonetarySeparatorSymbol
                                       : icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string NumberFormatter::groupingSeparator() const {
    return utf8(
        m_format->getDecimalFormatSymbols()->getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
}

std::string NumberFormatter::minusSign() const {
    return utf8(m_format->getDecimalFormatSymbols()->getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
}

std::string NumberFormatter::plainNumberText(const std::string& shown) const {
    const icu::UnicodeString text = unicode(shown);
    const icu::UnicodeString grouping = unicode(groupingSeparator());
    const icu::UnicodeString separator = unicode(decimalSeparator());
    const icu::UnicodeString minus = unicode(minusSign());
    // `at` matches a symbol at a UTF-16 index. An empty symbol never matches, so a locale with no
    // grouping symbol removes nothing.
    const auto at = [&text](int32_t i, const icu::UnicodeString& symbol) {
        return !symbol.isEmpty() && text.compare(i, symbol.length(), symbol) == 0;
    };
    std::string out;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        // In de_DE, "1.234,5" has ',' mapped to '.' and the grouping '.' dropped, which gives
        // "1234.5".
        if (at(i, separator)) {
            out += '.';
            i += separator.length();
        } else if (at(i, grouping)) {
            i += grouping.length();
        } else if (at(i, minus)) {
            out += '-';
            i += minus.length();
        } else {
            // A decimal digit of any script maps to its ASCII digit ("١٢" becomes "12"). Other
            // characters are kept as UTF-8, except the three direction marks.
            if (const int32_t digit = u_charDigitValue(c); digit >= 0 && digit <= 9 && u_isdigit(c)) {
                out += static_cast<char>('0' + digit);
            } else if (c != 0x200E && c != 0x200F && c != 0x061C) { // direction marks
                out += utf8(icu::UnicodeString(c));
            }
            // Advances by one or two UTF-16 units, so surrogate pairs stay whole.
            i += U16_LENGTH(c);
        }
    }
    return out;
}

std::string NumberFormatter::localTypedText(const std::string& plain) const {
    const auto* symbols = m_format->getDecimalFormatSymbols();
    const std::string separator = decimalSeparator();
    std::string out;
    for (const char c : plain) {
        if (c >= '0' && c <= '9') {
            // Digits map to the locale's digit symbols and '.' to its separator. '-' and every
            // other character are copied unchanged.
            out += utf8(symbols->getConstDigitSymbol(c - '0'));
        } else if (c == '.') {
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}

int NumberFormatter::maximumFractionDigits() const {
    return m_format->getMaximumFractionDigits();
}
int NumberFormatter::minimumFractionDigits() const {
    return m_format->getMinimumFractionDigits();
}
void NumberFormatter::setMaximumFractionDigits(int digits) {
    m_format->setMaximumFractionDigits(digits);
}
void NumberFormatter::setMinimumFractionDigits(int digits) {
    m_format->setMinimumFractionDigits(digits);
}
void NumberFormatter::setUsesGrouping(bool grouping) {
    m_format->setGroupingUsed(grouping);
}

void NumberFormatter::setRoundingMode(RoundingMode mode) {
    // Half-even is the starting value before the switch.
    icu::DecimalFormat::ERoundingMode icuMode = icu::DecimalFormat::kRoundHalfEven;
    switch (mode) {
    case RoundingMode::HalfEven:
        icuMode = icu::DecimalFormat::kRoundHalfEven;
        break;
    case RoundingMode::HalfUp:
        icuMode = icu::DecimalFormat::kRoundHalfUp;
        break;
    case RoundingMode::HalfDown:
        icuMode = icu::DecimalFormat::kRoundHalfDown;
        break;
    case RoundingMode::Floor:
        icuMode = icu::DecimalFormat::kRoundFloor;
        break;
    case RoundingMode::Ceiling:
        icuMode = icu::DecimalFormat::kRoundCeiling;
        break;
    case RoundingMode::Down:
        icuMode = icu::DecimalFormat::kRoundDown;
        break;
    case RoundingMode::Up:
        icuMode = icu::DecimalFormat::kRoundUp;
        break;
    }
    m_format->setRoundingMode(icuMode);
}

std::string NumberFormatter::percentText(const std::string& shownNumber) const {
    if (shownNumber == kNoNumberText) {
        return shownNumber;
    }
    icu::UnicodeString prefixText;
    icu::UnicodeString suffixText;
    m_format->getPositivePrefix(prefixText);
    m_format->getPositiveSuffix(suffixText);
    const std::string prefix = utf8(prefixText);
    const std::string suffix = utf8(suffixText);
    // A minus sign stays in front of the percent sign ("-%5", not "%-5").
    for (const std::string& minus : {minusSign(), std::string("-")}) {
        if (!minus.empty() && shownNumber.starts_with(minus)) {
            return minus + prefix + shownNumber.substr(minus.size()) + suffix;
        }
    }
    return prefix + shownNumber + suffix;
}

// --- dates ---

namespace {

std::unique_ptr<icu::DateFormat> inDeviceZone(icu::DateFormat* format) {
    std::unique_ptr<icu::DateFormat> owned(format);
    if (owned) {
        // Dates far in the past stay proleptic Gregorian like the day arithmetic.
        std::unique_ptr<icu::Calendar> calendar(owned->getCalendar()->clone());
        if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get())) {
            UErrorCode status = U_ZERO_ERROR;
            gregorian->setGregorianChange(-1e300, status);
        }
        owned->adoptCalendar(calendar.release());
        // The zone is read once, here; later changes to the device context do not reach an
        // existing formatter.
        owned->adoptTimeZone(icu::TimeZone::createTimeZone(unicode(DeviceContext::current().timeZone)));
    }
    return owned;
}

icu::DateFormat::EStyle icuStyle(DateFormatter::Style style) {
    switch (style) {
    case DateFormatter::Style::Short:
        return icu::DateFormat::kShort;
    case DateFormatter::Style::Long:
        return icu::DateFormat::kLong;
    case DateFormatter::Style::Full:
        return icu::DateFormat::kFull;
    case DateFormatter::Style::Medium:
        break;
    }
    // Medium maps here, and so does any value the switch does not list.
    return icu::DateFormat::kMedium;
}

} // namespace

DateFormatter::DateFormatter(Style style)
    : m_format(inDeviceZone(icu::DateFormat::createDateInstance(icuStyle(style), deviceLocale()))) {}

DateFormatter::DateFormatter(std::unique_ptr<icu::DateFormat> format) : m_format(std::move(format)) {}

DateFormatter DateFormatter::mediumDateShortTime() {
    return DateFormatter(inDeviceZone(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, icu::DateFormat::kShort, deviceLocale())));
}

DateFormatter DateFormatter::shortDateShortTime() {
    return DateFormatter(inDeviceZone(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kShort, icu::DateFormat::kShort, deviceLocale())));
}

DateFormatter DateFormatter::shortTime() {
    return DateFormatter(
        inDeviceZone(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, deviceLocale())));
}

DateFormatter DateFormatter::withPattern(const std::string& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto* format = new icu::SimpleDateFormat(unicode(pattern), deviceLocale(), status);
    // An invalid pattern falls back to the medium date style instead of failing.
    if (U_FAILURE(status)) {
        delete format;
        return DateFormatter(Style::Medium);
    }
    return DateFormatter(inDeviceZone(format));
}

DateFormatter::DateFormatter(const DateFormatter& other) : m_format(other.m_format->clone()) {}
DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    if (this != &other) {
        m_format.reset(other.m_format->clone());
    }
    return *this;
}
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;
DateFormatter::~DateFormatter() = default;

std::string DateFormatter::format(Instant instant) const {
    icu::UnicodeString out;
    // ICU takes a UDate, which is milliseconds since the Unix epoch, hence the ×1000.
    m_format->format(unixFromInstant(instant) * 1000.0, out);
    return utf8(out);
}

std::optional<Day> DateFormatter::parseDay(const std::string& text) const {
    const icu::UnicodeString source = unicode(text);
    // A non-lenient clone does the parsing, so this formatter's leniency is untouched; the whole
    // text must be consumed.
    std::unique_ptr<icu::DateFormat> strict(m_format->clone());
    strict->setLenient(false);
    icu::ParsePosition position(0);
    const UDate parsed = strict->parse(source, position);
    if (position.getIndex() != source.length() || position.getErrorIndex() >= 0) {
        return std::nullopt;
    }
    // Milliseconds are floored to whole seconds so that times before the epoch round down, and the
    // day is then taken in the device zone.
    return dayOf(instantFromUnix(std::floor(parsed / 1000.0)), DeviceContext::current().timeZone);
}

bool DateFormatter::isGregorian() const {
    const icu::Calendar* calendar = m_format->getCalendar();
    // Any calendar type other than "gregorian", or a missing calendar, gives false.
    return calendar != nullptr && std::string_view(calendar->getType()) == "gregorian";
}

std::string DateFormatter::format(Day day) const {
    // A Day is formatted at its 00:00 in the device zone.
    return format(startOfDay(day, DeviceContext::current().timeZone));
}

std::string DateFormatter::format(const LunarDate& date) const {
    // Months outside 1..12 give an empty text.
    if (date.month < 1 || date.month > 12) {
        return {};
    }
    // Format day 1 of the month and put the lunar day's number where the day field stands.
    icu::FieldPosition position(UDAT_DATE_FIELD);
    icu::UnicodeString out;
    m_format->format(
        unixFromInstant(startOfDay(makeDay(date.year, date.month, 1), DeviceContext::current().timeZone)) *
            1000.0,
        out, position);
    // When the pattern has no day field, the text for day 1 is returned as it is.
    if (position.getBeginIndex() == position.getEndIndex()) {
        return utf8(out);
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> digits(icu::NumberFormat::createInstance(deviceLocale(), status));
    icu::UnicodeString dayText;
    if (U_SUCCESS(status)) {
        digits->setGroupingUsed(false);
        const int width = position.getEndIndex() - position.getBeginIndex();
        // The lunar day copies the field's width: a two-character field gives "05", and a
        // one-character field gives "5".
        digits->setMinimumIntegerDigits(width >= 2 ? 2 : 1);
        digits->format(date.day, dayText);
    } else {
        // If ICU gives no number format, the day is written in ASCII digits.
        dayText = icu::UnicodeString::fromUTF8(std::to_string(date.day));
    }
    // Only the day field's span is replaced; the month, year and any literals stay as ICU wrote
    // them.
    out.replace(position.getBeginIndex(), position.getEndIndex() - position.getBeginIndex(), dayText);
    return utf8(out);
}

} // namespace vantro
