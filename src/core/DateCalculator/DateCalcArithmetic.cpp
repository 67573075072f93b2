/*
 * Implements the calculator's day arithmetic and converts between a days field as displayed and
 * the plain text the keypad edits. Range checks look only at a day's year. Parsing runs
 * plainDaysText, then leadingNumber, then a magnitude cap. Grouping formats a whole number with
 * ICU's number formatter in the device locale and falls back to getLocalFormatNumber for any other
 * text or on failure.
 */
#include "DateCalcArithmetic.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/CommonUI.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Text/NumberText.hpp"

#include <cmath>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace vantro {
namespace {

// Wider than any step between two days of the years 1 to 9999 (3,652,058 days).
constexpr long long kLargestUsefulStep = 4'000'000;
// Day counts beyond this are out of range whatever the base; below it a double holds them exactly.
constexpr double kLargestDayCount = 1e15;

} // namespace

bool isDayInRange(Day day) {
    const std::chrono::year_month_day ymd{day};
    const int year = static_cast<int>(ymd.year());
    return year >= kDateCalcFirstYear && year <= kDateCalcLastYear;
}

long long daysBetweenDates(Day from, Day to) {
    return (to - from).count();
}

std::optional<Day> addDaysInRange(Day base, long long days) {
    // A base outside the years, or a step beyond the widest possible span, cannot give an in-range
    // sum, so it is rejected before the addition.
    if (!isDayInRange(base) || days > kLargestUsefulStep || days < -kLargestUsefulStep) {
        return std::nullopt;
    }
    const Day sum = base + std::chrono::days(days);
    if (!isDayInRange(sum)) {
        return std::nullopt;
    }
    return sum;
}

std::string weekdayName(Day day) {
    return DateFormatter::withPattern("EEEE").format(day);
}

std::string formatDayCount(long long days) {
    return NumberFormatter::create(NumberFormatter::Style::Decimal).format(static_cast<double>(days));
}

std::string plainDaysText(std::string_view shown) {
    const NumberFormatter decimal = NumberFormatter::create(NumberFormatter::Style::Decimal);
    const icu::UnicodeString grouping = icu::UnicodeString::fromUTF8(decimal.groupingSeparator());
    const icu::UnicodeString separator = icu::UnicodeString::fromUTF8(decimal.decimalSeparator());
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(shown.data(), static_cast<int32_t>(shown.size())));
    std::string plain;
    // Separators are compared as whole strings before single code points, because a locale's
    // separator can be longer than one code point. An empty separator is skipped so it never
    // matches at zero length.
    for (int32_t i = 0; i < text.length();) {
        if (!separator.isEmpty() && text.compare(i, separator.length(), separator) == 0) {
            plain += '.';
            i += separator.length();
            continue;
        }
        if (!grouping.isEmpty() && text.compare(i, grouping.length(), grouping) == 0) {
            i += grouping.length();
            continue;
        }
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        // Digits from any script become ASCII through their digit value, so "-1,000" in en_US
        // comes out as "-1000".
        if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER) {
            plain += static_cast<char>('0' + u_charDigitValue(c));
        } else if (c == 0x2212 || c == '-') {
            plain += '-';
        } else if (u_charType(c) == U_FORMAT_CHAR) {
            continue; // direction marks around the sign
        } else {
            // Any other character is kept as UTF-8, so leadingNumber can still see where the
            // number ends.
            icu::UnicodeString(c).toUTF8String(plain);
        }
    }
    return plain;
}

std::string groupedDaysText(const std::string& plain) {
    // Only a whole plain number is handed to ICU's formatDecimal. It takes the digit string
    // itself, so long inputs are grouped digit for digit rather than through a double.
    if (!isPlainNumberText(plain, true) || plain.find('.') != std::string::npos) {
        return getLocalFormatNumber(plain);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(DeviceContext::current().localeId().c_str());
    const icu::UnicodeString formatted = icu::number::NumberFormatter::withLocale(locale)
                                             .formatDecimal(icu::StringPiece(plain), status)
                                             .toString(status);
    // If ICU fails, the text goes through the shared formatter instead.
    if (U_FAILURE(status)) {
        return getLocalFormatNumber(plain);
    }
    std::string text;
    formatted.toUTF8String(text);
    return text;
}

std::optional<long long> daysFromText(std::string_view text) {
    // trunc cuts toward zero: "-2.7" gives -2.
    const double value = std::trunc(leadingNumber(plainDaysText(text)));
    // This rejects NaN, infinities and any magnitude at or above the cap before the cast to long
    // long.
    if (!std::isfinite(value) || std::fabs(value) >= kLargestDayCount) {
        return std::nullopt;
    }
    return static_cast<long long>(value);
}

} // namespace vantro
