/*
 * Day, currency, number-text and geometry helpers built on shared formatters of the device locale.
 * Day operations reduce an instant to its calendar Day with dayOf, work on that Day, and hand back
 * startOfDay, so every result is 00:00 of some day. Number texts pass between the plain form
 * (ASCII digits and '.') and the shown form: format or localTypedText go plain to shown, and
 * plainNumberText goes shown to plain. The relocalized functions read a text in another locale's
 * style first and then write it in the device's style. The geometry functions only compute
 * rectangles, angles and labels.
 */
#include "CommonUI.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "NumberText.hpp"
#include "SharedFormatters.hpp"

#include <cmath>
#include <numbers>
#include <optional>

namespace vantro {

// --- days ---

Instant CommonUI::justDateWithDate(Instant date) {
    // Going to a Day and back drops the time of day, so 09:00 and 15:30 of the same day give the
    // same instant.
    return startOfDay(dayOf(date));
}

std::string CommonUI::stringFromDate(Instant date) {
    return DateFormatter::medium().format(date);
}

Instant CommonUI::dateFrom(Instant date, long long offset) {
    // The offset is added to the Day rather than to seconds, and startOfDay runs afterwards, so
    // the result is always 00:00. Negative offsets go back in time.
    return startOfDay(addDays(dayOf(date), offset));
}

Instant CommonUI::getLastWeekday(int weekday, int month, int year) {
    return startOfDay(lastWeekday(weekday, month, year));
}

std::optional<LunarDate> CommonUI::solarToLunar(Instant date) {
    const DayFields f = fieldsOf(dayOf(date));
    // Only the Gregorian year, month and day reach the conversion; the time of day plays no part.
    return vantro::solarToLunar(f.year, f.month, f.day);
}

std::optional<Instant> CommonUI::lunarToSolar(const LunarDate& lunar, bool leapMonth) {
    const auto day = vantro::lunarToSolar(lunar.year, lunar.month, lunar.day, leapMonth);
    // When no solar day matches, the result is none rather than a default instant.
    if (!day) {
        return std::nullopt;
    }
    return startOfDay(*day);
}

std::optional<LunarDate> CommonUI::lunarDateWithGregorianDate(Instant date) {
    return solarToLunar(date);
}

// --- currency ---

std::optional<std::string> fixedCurrencySymbol(const std::string& code) {
    struct Fixed {
        const char* code;
        const char* symbol;
    };
    // A linear scan in which the first equal code wins. The comparison is exact, so "krw" gets no
    // symbol.
    static constexpr Fixed kFixed[] = {
        {"KRW", "\u20A9"},
        {"RUB", "\u0440\u0443\u0431"},
        {"AMD", "\u0564\u0580."},
        {"THB", "\u0E3F"},
        {"TRY", "TL"},
        {"EGP", "\u00A3"},
        {"PHP", "\u20B1"},
        {"PLN", "z\u0142"},
    };
    for (const Fixed& f : kFixed) {
        if (code == f.code) {
            return std::string(f.symbol);
        }
    }
    return std::nullopt;
}

NumberFormatter CommonUI::getCurrencyFormatterWithCode(const std::string& code) {
    // The shared formatter is copy-constructed here, which clones its ICU format, so setters
    // called on the result leave the shared instance untouched.
    return sharedNumberFormatter(NumberFormatter::Style::Currency, code);
}

// --- number texts ---

std::string addCurrencySign(const std::string& plainNumber) {
    // leadingNumber turns the plain text into a value; the currency style then adds the symbol,
    // grouping and the currency's decimals.
    return sharedNumberFormatter(NumberFormatter::Style::Currency).format(leadingNumber(plainNumber));
}

namespace {

// Only text containing '.' is trimmed, so "1200" keeps its zeros, "12.500" becomes "12.5" and
// "12.000" becomes "12".
std::string trimFraction(std::string text) {
    if (text.find('.') == std::string::npos) {
        return text;
    }
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Counts whole repeats of unit at the end, so countTrailing("1.500", "0") is 2. An empty unit
// would never shorten end, which is why it returns 0 at once.
std::size_t countTrailing(const std::string& text, const std::string& unit) {
    if (unit.empty()) {
        return 0;
    }
    std::size_t count = 0;
    std::size_t end = text.size();
    while (end >= unit.size() && text.compare(end - unit.size(), unit.size(), unit) == 0) {
        ++count;
        end -= unit.size();
    }
    return count;
}

} // namespace

std::string clearCurrencySign(const std::string& currencyText) {
    const NumberFormatter& formatter = sharedNumberFormatter(NumberFormatter::Style::Currency);
    const std::string symbol = formatter.currencySymbol();
    // A text without the device currency's symbol is returned as it stands and is never parsed.
    if (symbol.empty() || currencyText.find(symbol) == std::string::npos) {
        return currencyText;
    }
    const auto value = formatter.parse(currencyText);
    // Unparsable input, zero, infinity and NaN all come back as "0".
    if (!value || *value == 0 || !std::isfinite(*value)) {
        return "0";
    }
    // The currency's own decimals, so that three-decimal currencies keep their last digit.
    const int decimals = std::max(2, formatter.maximumFractionDigits());
    // trimFraction then drops fraction zeros, so a fixed "1200.50" ends up as "1200.5".
    return trimFraction(formatFixed(*value, decimals));
}

std::optional<std::string> clearPercentSign(const std::string& percentText) {
    if (percentText.empty() || percentText.back() != '%') {
        return std::nullopt;
    }
    // Every leading and trailing '%' is stripped, and a text made only of '%' signs reads as "0".
    std::size_t first = percentText.find_first_not_of('%');
    if (first == std::string::npos) {
        return std::string("0");
    }
    const std::size_t last = percentText.find_last_not_of('%');
    // The locale's digits and separators as typed: "12,5" in de_DE and "١٢٫٥" in ar_EG are 12.5.
    const std::string rest = getPlainNumber(percentText.substr(first, last - first + 1));
    // Any zero value, "-0" and "0.00" included, is normalized to "0", and so is unreadable text.
    if (leadingNumber(rest) == 0) {
        return std::string("0");
    }
    return rest;
}

std::string getLocalFormatNumber(const std::string& plainNumber) {
    const NumberFormatter& formatter = sharedNumberFormatter(NumberFormatter::Style::Decimal);
    // The locale's zero glyph, appended once for each trailing zero that formatting drops.
    const std::string zero = formatter.format(0);
    // Trailing zeros count only when there is a '.': "1200" counts none, "1.000" counts 3.
    const std::size_t trailing =
        plainNumber.find('.') != std::string::npos ? countTrailing(plainNumber, "0") : 0;
    std::string result = formatter.format(leadingNumber(plainNumber));
    // formatting drops the zeros and this puts them back. "1.000" formats as "1", gets the
    // separator, then three zeros, giving "1.000". A result that is only "-" gets none.
    if (trailing > 0 && result != "-") {
        const std::string separator = formatter.decimalSeparator();
        if (result.find(separator) == std::string::npos) {
            result += separator;
        }
        for (std::size_t i = 0; i < trailing; ++i) {
            result += zero;
        }
    }
    return result;
}

std::string getZeroString() {
    // The Plain style has no grouping and no fraction digits (see makeDecimalFormat), so this is
    // the locale's bare zero.
    return sharedNumberFormatter(NumberFormatter::Style::Plain).format(0);
}

std::string getPlainNumber(const std::string& shown) {
    return sharedNumberFormatter(NumberFormatter::Style::Decimal).plainNumberText(shown);
}

double readLocalNumber(const std::string& shown) {
    // Going through the plain text lets leadingNumber see ASCII digits and '.' whatever script the
    // locale shows.
    return leadingNumber(getPlainNumber(shown));
}

std::string getLocalTypedNumber(const std::string& plainNumber) {
    return sharedNumberFormatter(NumberFormatter::Style::Decimal).localTypedText(plainNumber);
}

namespace {
// The plain number of a text shown in another locale's decimal style; none when that locale is not
// known or is the device's own (the text then stands as it is).
std::optional<std::string> plainNumberOfLocale(const std::string& shown, const std::string& fromLocale) {
    if (fromLocale.empty() || fromLocale == DeviceContext::current().localeId()) {
        return std::nullopt;
    }
    // A fresh formatter for fromLocale is built on every call; only its symbols matter to
    // plainNumberText.
    return NumberFormatter::createForLocale(NumberFormatter::Style::Decimal, fromLocale)
        .plainNumberText(shown);
}
} // namespace

std::string relocalizedNumberText(const std::string& shown, const std::string& fromLocale) {
    std::string number = shown;
    // Every '%' is erased before reading, and only a trailing one is put back after the
    // device-locale number.
    const bool percent = !number.empty() && number.back() == '%';
    std::erase(number, '%');
    const auto plain = plainNumberOfLocale(number, fromLocale);
    // When no conversion applies, the original text comes back, '%' included.
    return plain ? getLocalFormatNumber(*plain) + (percent ? "%" : "") : shown;
}

std::string relocalizedTypedNumber(const std::string& shown, const std::string& fromLocale) {
    const auto plain = plainNumberOfLocale(shown, fromLocale);
    return plain ? getLocalTypedNumber(*plain) : shown;
}

std::string relocalizedCurrencyText(const std::string& shown, const std::string& fromLocale,
                                    const NumberFormatter& currency) {
    // The value crosses locales here, not the text: fromLocale's currency style parses it and
    // `currency` writes it.
    if (fromLocale.empty() || fromLocale == DeviceContext::current().localeId()) {
        return shown;
    }
    const auto value =
        NumberFormatter::createForLocale(NumberFormatter::Style::Currency, fromLocale).parse(shown);
    // Text that fromLocale's currency style cannot parse stays as shown.
    return value ? currency.format(*value) : shown;
}

std::size_t getIndexOfCode(const std::vector<std::vector<std::string>>& rows, const std::string& code) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Empty rows are skipped. A code found nowhere gives 0, the same as a match in the first
        // row.
        if (!rows[i].empty() && rows[i][0] == code) {
            return i;
        }
    }
    return 0;
}

// --- geometry ---

Rect MYUTgetImageRectInFrame(const Rect& frame, float imageWidth, float imageHeight) {
    // Written as !(x > 0) so that NaN sizes also fall back to the whole frame, along with zero,
    // negative and infinite sizes.
    if (!(imageWidth > 0) || !(imageHeight > 0) || !std::isfinite(imageWidth) ||
        !std::isfinite(imageHeight)) {
        return frame;
    }
    // Landscape case: a 200×100 frame and a 400×100 image give g = round(100·200/400) = 50 and a y
    // offset of round(50 − 25) = 25, so the result is {x, y+25, 200, 50}.
    if (imageWidth > imageHeight) {
        const float g = std::round(imageHeight * frame.width / imageWidth);
        return {frame.x, frame.y + std::round(frame.height * 0.5f - g * 0.5f), frame.width, g};
    }
    // Portrait or square case: the height is kept. A 200×100 frame and a 50×100 image give k = 50,
    // placed at x + round(100 − 25) = x + 75.
    const float k = std::round(imageWidth * frame.height / imageHeight);
    return {frame.x + std::round(frame.width * 0.5f - k * 0.5f), frame.y, k, frame.height};
}

PieSlice drawPieSlicePoint(double startDegrees, double endDegrees) {
    constexpr double pi = std::numbers::pi;
    // Degrees d become d·π/180 − π/2, which puts 12 o'clock at −π/2 on a y-down screen. A 0–90°
    // slice gives arcFrom 0 and arcTo −π/2, since the end angle comes first.
    return {startDegrees, endDegrees, endDegrees * pi / 180.0 - pi / 2, startDegrees * pi / 180.0 - pi / 2};
}

Point PieChartLayout::labelOrigin(double middleDegrees, double labelWidth, const Rect& rect) const {
    // The label point lies a quarter of the rect's width and height out from the centre, along the
    // mid angle. Half the label width is subtracted so the text centres there, plus constant
    // offsets of 2 in x and −5 in y.
    const double theta = middleDegrees * std::numbers::pi / 180.0 - std::numbers::pi / 2;
    const double x = rect.x + 2 + rect.width / 2.0 + (rect.width / 4.0) * std::cos(theta) - labelWidth / 2.0;
    const double y = rect.y + rect.height / 2.0 + (rect.height / 4.0) * std::sin(theta) - 5;
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::optional<PieChartLayout> DrawPieChart(const Rect& rect, double first, double second) {
    const double total = first + second;
    // Only first and the total are checked, because a non-finite second makes the total non-finite
    // too. A zero total would divide by zero below.
    if (total == 0 || !std::isfinite(total) || !std::isfinite(first)) {
        return std::nullopt;
    }
    PieChartLayout layout{};
    layout.centre = {rect.x + rect.width / 2, rect.y + rect.height / 2};
    // Half the shorter side less 2, so a 100×80 rect gives a radius of 38.
    layout.radius = std::min(rect.width, rect.height) / 2.0 - 2;
    const double share = first / total;
    // With first 30 and second 90: share 0.25 and angle 90°. The slices run 0–90° and 90–360°, the
    // percents are 25 and 75, and the middles are 45° and 90 + 0.75·180 = 225°.
    const double angle = share * 360.0;
    layout.first = drawPieSlicePoint(0, angle);
    layout.second = drawPieSlicePoint(angle, 360);
    layout.firstPercent = static_cast<int>(std::lround(share * 100));
    // Each percent is rounded on its own, so the pair can sum to 101: 12.5 and 87.5 give 13 and
    // 88.
    layout.secondPercent = static_cast<int>(std::lround((total - first) / total * 100));
    const NumberFormatter& decimal = sharedNumberFormatter(NumberFormatter::Style::Decimal);
    // The number is formatted first so the label uses the locale's digits; localPercentText then
    // makes it a percentage label.
    layout.firstLabel = localPercentText(decimal.format(layout.firstPercent));
    layout.secondLabel = localPercentText(decimal.format(layout.secondPercent));
    layout.firstMiddleDegrees = angle / 2;
    layout.secondMiddleDegrees = angle + (1 - share) * 360 / 2;
    return layout;
}

} // namespace vantro
