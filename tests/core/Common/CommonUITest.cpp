/*
 * Checks the locale-dependent text helpers of CommonUI and the shared formatters. These cover
 * currency formatters and adding or stripping the currency sign, percent signs, and numbers typed,
 * shown and read back in locales with their own digits and separators. They also cover printf-like
 * fixed and padded text, image and pie-chart geometry, and date arithmetic and formatting. Each
 * test pins the device locale, and for dates the time zone, with a ScopedDeviceContext held for
 * its scope, because every expected string depends on it. One test also switches the C library's
 * process locale to show that none of these texts follow it.
 */
#include "Common/Text/CommonUI.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/SharedFormatters.hpp"
#include "ProcessLocale.hpp"

#include <gtest/gtest.h>
#include <limits>

using namespace vantro;

namespace {

// Builds the context the tests pin: a locale id plus a time zone that defaults to UTC, so results
// do not depend on the host's zone.
DeviceContext locale(const char* id, const char* zone = "UTC") {
    return DeviceContext::forLocale(id, zone);
}

// The no-break space that the expected German strings put between an amount and its euro sign, and
// between a number and its percent sign.
const std::string kNbsp = "\u00A0";

} // namespace

TEST(CurrencyFormatter, FixedSymbolsReplaceBothSymbols) {
    ScopedDeviceContext pin(locale("en_US"));
    struct Case {
        const char* code;
        const char* symbol;
    };
    // Every code listed must use the given symbol both as its local and as its international
    // symbol, and a formatted amount of 12 must contain that symbol.
    for (const Case c : {Case{"KRW", "\u20A9"}, Case{"RUB", "\u0440\u0443\u0431"},
                         Case{"AMD", "\u0564\u0580."}, Case{"THB", "\u0E3F"}, Case{"TRY", "TL"},
                         Case{"EGP", "\u00A3"}, Case{"PHP", "\u20B1"}, Case{"PLN", "z\u0142"}}) {
        const NumberFormatter f = CommonUI::getCurrencyFormatterWithCode(c.code);
        EXPECT_EQ(f.currencyCode(), c.code);
        EXPECT_EQ(f.currencySymbol(), c.symbol) << c.code;
        EXPECT_EQ(f.internationalCurrencySymbol(), c.symbol) << c.code;
        EXPECT_NE(f.format(12).find(c.symbol), std::string::npos) << f.format(12);
    }
    // A code not in the list keeps the locale's ordinary symbol.
    EXPECT_EQ(CommonUI::getCurrencyFormatterWithCode("USD").currencySymbol(), "$");
    // With no code given, the formatter takes the pinned locale's currency, USD under en_US.
    EXPECT_EQ(CommonUI::getCurrencyFormatterWithCode().currencyCode(), "USD");
    // The amount 1234 is shown with grouping and no fraction digits for this currency.
    EXPECT_EQ(CommonUI::getCurrencyFormatterWithCode("KRW").format(1234), "\u20A91,234");
}

TEST(CurrencyText, AddAndClearAcrossLocales) {
    struct Case {
        const char* locale;
        const char* plain;
        std::string shown;
    };
    // Non-numeric input such as "abc" shows as a zero amount. The German case puts the sign after
    // the number with a decimal comma and a no-break space. The yen and won cases show no
    // decimals.
    const Case cases[] = {
        {"en_US", "1234.5", "$1,234.50"},
        {"en_US", "abc", "$0.00"},
        {"de_DE", "1234.5", "1.234,50" + kNbsp + "\u20AC"},
        {"ja_JP", "1234", "\uFFE51,234"},
        {"ko_KR", "1234", "\u20A91,234"},
    };
    for (const Case& c : cases) {
        ScopedDeviceContext pin(locale(c.locale));
        EXPECT_EQ(addCurrencySign(c.plain), c.shown) << c.locale;
    }
    ScopedDeviceContext pin(locale("en_US"));
    // The symbol and the grouping are removed and fraction zeros are trimmed. So "$100.00" gives
    // "100", "$0.50" gives "0.5", and "$0.00" gives "0".
    EXPECT_EQ(clearCurrencySign("$1,200.50"), "1200.5");
    EXPECT_EQ(clearCurrencySign("$100.00"), "100");
    EXPECT_EQ(clearCurrencySign("$0.50"), "0.5");
    EXPECT_EQ(clearCurrencySign("$0.00"), "0");
    EXPECT_EQ(clearCurrencySign("-$3.25"), "-3.25");
    EXPECT_EQ(clearCurrencySign("1,200.50"), "1,200.50"); // no symbol: unchanged
    // A bare symbol with no digits reads as "0", whereas text without the symbol is returned
    // untouched, grouping and all.
    EXPECT_EQ(clearCurrencySign("$"), "0");
    {
        ScopedDeviceContext german(locale("de_DE"));
        // A round trip through the German form, with comma and trailing sign, gives the plain
        // point-decimal text back.
        EXPECT_EQ(clearCurrencySign(addCurrencySign("1234.5")), "1234.5");
    }
    {
        // A three-decimal currency keeps its third decimal.
        ScopedDeviceContext kuwait(locale("en_KW"));
        // Under en_KW the default currency becomes KWD, so the formatter follows the pinned
        // locale's region.
        EXPECT_EQ(CommonUI::getCurrencyFormatterWithCode().currencyCode(), "KWD");
        EXPECT_EQ(clearCurrencySign(addCurrencySign("1.235")), "1.235");
    }
}

// clearPercentSign gives no value when the text has no percent sign, including empty text. It
// strips every sign, repeated ones on both sides too, reads a lone sign as "0", and returns the
// German "12,5%" with a point decimal.
TEST(NumberText, PercentSigns) {
    ScopedDeviceContext pin(locale("en_US"));
    EXPECT_FALSE(clearPercentSign("15").has_value());
    EXPECT_FALSE(clearPercentSign("").has_value());
    EXPECT_EQ(clearPercentSign("0%"), "0");
    EXPECT_EQ(clearPercentSign("7.5%"), "7.5");
    EXPECT_EQ(clearPercentSign("%%15%%"), "15");
    EXPECT_EQ(clearPercentSign("%"), "0");
    ScopedDeviceContext german(locale("de_DE"));
    EXPECT_EQ(clearPercentSign("12,5%"), "12.5");
}

TEST(NumberText, LocalFormatKeepsTypedZeros) {
    struct Case {
        const char* locale;
        const char* plain;
        const char* shown;
    };
    // getLocalFormatNumber groups the integer part but keeps the fraction digits as typed, so
    // "12.00" keeps two zeros. A bare trailing point is dropped ("5." gives "5"), empty input
    // becomes "0", and ar_EG writes its own digits and decimal sign.
    const Case cases[] = {
        {"en_US", "1234.50", "1,234.50"},
        {"en_US", "12.0", "12.0"},
        {"en_US", "12.00", "12.00"},
        {"en_US", "1234", "1,234"},
        {"en_US", "0.000", "0.000"},
        {"en_US", "5.", "5"},
        {"en_US", "", "0"},
        {"de_DE", "1234.50", "1.234,50"},
        {"de_DE", "12.0", "12,0"},
        {"ar_EG", "12.0", "\u0661\u0662\u066B\u0660"},
    };
    for (const Case& c : cases) {
        ScopedDeviceContext pin(locale(c.locale));
        EXPECT_EQ(getLocalFormatNumber(c.plain), c.shown) << c.locale << " " << c.plain;
    }
    ScopedDeviceContext pin(locale("en_US"));
    // getZeroString gives the pinned locale's zero digit: "0" here, and the Arabic-Indic zero once
    // ar_EG is pinned below.
    EXPECT_EQ(getZeroString(), "0");
    // A 400-digit integer part is far beyond double range; formatting it must not throw.
    EXPECT_NO_THROW(getLocalFormatNumber(std::string(400, '9') + ".5"));
    ScopedDeviceContext arabic(locale("ar_EG"));
    EXPECT_EQ(getZeroString(), "\u0660");
}

// leadingNumber reads a decimal prefix and ignores what follows, so "12.5abc" gives 12.5. Text
// without such a prefix gives 0, as do "inf" and the hex "0x10", which strtod would accept.
TEST(NumberText, LeadingNumberAndCodeIndex) {
    EXPECT_DOUBLE_EQ(leadingNumber("12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(leadingNumber("-0.5"), -0.5);
    EXPECT_DOUBLE_EQ(leadingNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(leadingNumber("inf"), 0);
    EXPECT_DOUBLE_EQ(leadingNumber("0x10"), 0);
    // getIndexOfCode returns the first row whose first cell matches, so KRW gives 1, not 3. It
    // passes over the empty row and gives 0 when nothing matches.
    const std::vector<std::vector<std::string>> rows = {{"USD", "1"}, {"KRW", "2"}, {}, {"KRW", "3"}};
    EXPECT_EQ(getIndexOfCode(rows, "KRW"), 1U);
    EXPECT_EQ(getIndexOfCode(rows, "EUR"), 0U);
}

// The image size is fitted into the frame keeping its aspect and centred along the spare axis. A
// 100 by 100 image in a 320 by 240 frame becomes 240 square at x (320-240)/2 = 40. A 200 by 100
// image in a 100 square at (10,20) becomes 100 by 50 at y 20+(100-50)/2 = 45. A zero size leaves
// the frame as it is.
TEST(Geometry, ImageRectInFrame) {
    EXPECT_EQ(MYUTgetImageRectInFrame({0, 0, 320, 240}, 640, 480), (Rect{0, 0, 320, 240}));
    EXPECT_EQ(MYUTgetImageRectInFrame({0, 0, 320, 240}, 100, 100), (Rect{40, 0, 240, 240}));
    EXPECT_EQ(MYUTgetImageRectInFrame({10, 20, 100, 100}, 200, 100), (Rect{10, 45, 100, 50}));
    EXPECT_EQ(MYUTgetImageRectInFrame({10, 20, 100, 100}, 0, 0), (Rect{10, 20, 100, 100}));
}

TEST(Geometry, PieChart) {
    const Rect rect{0, 0, 200, 100};
    // Two zero values give no chart.
    EXPECT_FALSE(DrawPieChart(rect, 0, 0).has_value());
    // Values of 1e308 each, whose sum is beyond double range, also give no chart.
    EXPECT_FALSE(DrawPieChart(rect, 1e308, 1e308).has_value());
    // A zero first share still gives a chart: labels of 0% and 100%, with the second slice
    // covering the full circle from 0 to 360 degrees.
    const auto empty = DrawPieChart(rect, 0, 50);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->firstLabel, "0%");
    EXPECT_EQ(empty->secondLabel, "100%");
    EXPECT_DOUBLE_EQ(empty->second.startDegrees, 0);
    EXPECT_DOUBLE_EQ(empty->second.endDegrees, 360);
    // With 25 against 75, the first slice ends at 25% of 360 = 90 degrees. The middles are 90/2 =
    // 45 and 90 + 270/2 = 225. The radius for a 200 by 100 rect is 48, which is 2 less than half
    // its shorter side.
    const auto quarter = DrawPieChart(rect, 25, 75);
    ASSERT_TRUE(quarter.has_value());
    EXPECT_DOUBLE_EQ(quarter->radius, 48);
    EXPECT_DOUBLE_EQ(quarter->first.endDegrees, 90);
    EXPECT_DOUBLE_EQ(quarter->firstMiddleDegrees, 45);
    EXPECT_DOUBLE_EQ(quarter->secondMiddleDegrees, 225);
    // 90 degrees is 3 o'clock: the arc angle is 0 radians.
    EXPECT_NEAR(quarter->first.arcFrom, 0, 1e-12);
    // At 90 degrees the label sits to the right of the rect's centre (100, 50). The expected
    // values are written as that centre shifted by the offsets the method adds.
    const Point label = quarter->labelOrigin(90, 20, rect);
    EXPECT_FLOAT_EQ(label.x, 2 + 100 + 50 - 10);
    EXPECT_FLOAT_EQ(label.y, 50 - 5);
}

TEST(Dates, DayStartsAndOffsets) {
    ScopedDeviceContext pin(locale("en_US", "America/New_York"));
    // In New York this day is 23 hours long, so midnight plus 23*3600-1 seconds is its last second
    // and must still truncate to the same midnight.
    const Day day = makeDay(2010, 3, 14); // clocks go forward at 02:00
    const Instant midnight = startOfDay(day);
    EXPECT_EQ(CommonUI::justDateWithDate(Instant{midnight.seconds + 23 * 3600 - 1}), midnight);
    EXPECT_EQ(CommonUI::justDateWithDate(midnight), midnight);
    EXPECT_EQ(CommonUI::dateFrom(midnight, 0), midnight);
    // One day back from 2010-03-01 gives Feb 28, since 2010 is not a leap year. Sixty days on from
    // 2011-12-31 is 31 days to Jan 31 plus 29 to Feb 29, 2012.
    EXPECT_EQ(dayOf(CommonUI::dateFrom(startOfDay(makeDay(2010, 3, 1)), -1)), makeDay(2010, 2, 28));
    EXPECT_EQ(dayOf(CommonUI::dateFrom(startOfDay(makeDay(2011, 12, 31)), 60)), makeDay(2012, 2, 29));
    // The last weekday 2 of May 2010 is May 31, a Monday, so in this call 2 names Monday.
    EXPECT_EQ(dayOf(CommonUI::getLastWeekday(2, 5, 2010)), makeDay(2010, 5, 31));
    EXPECT_EQ(CommonUI::stringFromDate(midnight), "Mar 14, 2010");
}

TEST(Dates, StylesAndPatternsAcrossLocales) {
    const Day day = makeDay(2010, 1, 5);
    {
        ScopedDeviceContext pin(locale("en_US", "Asia/Seoul"));
        EXPECT_EQ(DateFormatter::medium().format(day), "Jan 5, 2010");
        EXPECT_EQ(DateFormatter::withStyle(DateFormatter::Style::Long).format(day), "January 5, 2010");
        EXPECT_EQ(DateFormatter::withStyle(DateFormatter::Style::Full).format(day),
                  "Tuesday, January 5, 2010");
        EXPECT_EQ(DateFormatter::withPattern("EEEE").format(day), "Tuesday");
        EXPECT_EQ(DateFormatter::withPattern("MMM, yyyy").format(day), "Jan, 2010");
        EXPECT_EQ(DateFormatter::withPattern("yyyy-MM").format(day), "2010-01");
        // LunarDate values are formatted by their numbers alone: a day 30 in month 2 is shown as
        // written, with no Gregorian check.
        EXPECT_EQ(DateFormatter::medium().format(LunarDate{2010, 2, 30}), "Feb 30, 2010");
        EXPECT_EQ(DateFormatter::medium().format(LunarDate{2010, 8, 15}), "Aug 15, 2010");
    }
    {
        ScopedDeviceContext pin(locale("ko_KR", "Asia/Seoul"));
        EXPECT_EQ(DateFormatter::medium().format(day), "2010. 1. 5.");
        EXPECT_EQ(DateFormatter::medium().format(LunarDate{2010, 2, 30}), "2010. 2. 30.");
    }
    {
        ScopedDeviceContext pin(locale("de_DE", "Europe/Berlin"));
        EXPECT_EQ(DateFormatter::medium().format(day), "05.01.2010");
        EXPECT_EQ(DateFormatter::medium().format(LunarDate{2010, 2, 30}), "30.02.2010");
    }
}

// formatFixed rounds the exact binary value, as printf does, and writes large values in full
// without an exponent. paddedNumber widens to the given width but never cuts digits (1200 stays
// whole).
TEST(NumberText, FixedAndPaddedAsPrintf) {
    EXPECT_EQ(formatFixed(2.675, 2), "2.67"); // the double lies below 2.675
    EXPECT_EQ(formatFixed(0.125, 2), "0.12"); // an exact tie goes to even
    EXPECT_EQ(formatFixed(99900.4495, 2), "99900.45");
    EXPECT_EQ(formatFixed(-0.001, 2), "-0.00");
    EXPECT_EQ(formatFixed(1e20, 1), "100000000000000000000.0");
    // With zero fill the minus counts inside the width and the zeros go after it ("-07"). With
    // space fill the padding goes before it (" -5").
    EXPECT_EQ(paddedNumber(7, 3, '0'), "007");
    EXPECT_EQ(paddedNumber(1200, 3, '0'), "1200");
    EXPECT_EQ(paddedNumber(-7, 3, '0'), "-07");
    EXPECT_EQ(paddedNumber(5, 2, ' '), " 5");
    EXPECT_EQ(paddedNumber(-5, 3, ' '), " -5");
}

// Inside the application the C library's locale is the user's: with a decimal comma there, printf
// writes "1200,50" and strtod stops at the ".". No number text of the core may change with it.
TEST(NumberText, TextsIgnoreTheProcessLocale) {
    // The German C locale must be installed; when it is not, the test fails here instead of
    // passing without having switched anything.
    test::ScopedProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.active()) << "de_DE.UTF-8 is not installed (scripts/install-deps.sh makes it)";
    ScopedDeviceContext pin(locale("en_US"));
    EXPECT_EQ(clearCurrencySign("$1,200.50"), "1200.5");
    EXPECT_EQ(clearCurrencySign("-$3.25"), "-3.25");
    EXPECT_EQ(addCurrencySign("1200.5"), "$1,200.50");
    EXPECT_EQ(leadingNumber("1200.5"), 1200.5);
    EXPECT_EQ(formatFixed(1200.5, 2), "1200.50");
    EXPECT_EQ(formatFixed(-3.25, 2), "-3.25");
    EXPECT_EQ(formatFixed(0.5, 0), "0");
    EXPECT_EQ(formatFixed(0.7 + 0.1, 9), "0.800000000");
    // zeroPadded does not count the minus in the width, unlike paddedNumber: -5 at width 3 gives
    // "-005". The smallest long long is written in full.
    EXPECT_EQ(zeroPadded(7, 2), "07");
    EXPECT_EQ(zeroPadded(-5, 3), "-005");
    EXPECT_EQ(zeroPadded(12345, 4), "12345");
    EXPECT_EQ(zeroPadded(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(hexPadded(0x1f, 4), "001f");
    EXPECT_EQ(wholeNumber("-12"), -12);
    // wholeNumber accepts only an optional leading minus and digits. It refuses empty text,
    // spaces, a plus, a fraction, a trailing comma, and a value past the long long range.
    for (const char* bad : {"", " 1", "+1", "1.0", "1,", "99999999999999999999"}) {
        EXPECT_EQ(wholeNumber(bad), std::nullopt) << bad;
    }
}

TEST(NumberText, PlainSixteenDigitsWithoutExponent) {
    struct Case {
        double value;
        const char* text;
    };
    // Values are written with 16 significant digits, no exponent and no trailing zeros, and
    // negative zero keeps its sign. -12345678912345678912 keeps 1234567891234568 and fills with
    // zeros, and 0.1+0.2 rounds to 0.3 at 16 digits.
    for (const Case c :
         {Case{-12.5, "-12.5"}, Case{-0.0, "-0"}, Case{0.0, "0"}, Case{-12.0, "-12"},
          Case{-12345678912345678912.0, "-12345678912345680000"}, Case{1e-05, "0.00001"},
          Case{-0.1234567890123456, "-0.1234567890123456"}, Case{1e21, "1000000000000000000000"},
          Case{0.1 + 0.2, "0.3"}, Case{123456.7890123456, "123456.7890123456"}}) {
        EXPECT_EQ(formatPlainSignificant16(c.value), c.text) << c.text;
    }
    // At 15 significant digits, 39.37007874015748 keeps 393700787401574 and rounds up on the 8,
    // giving 39.3700787401575; 1760.0000000000002 loses its tail.
    EXPECT_EQ(roundToSignificantDigits(1760.0000000000002, 15), 1760.0);
    EXPECT_EQ(roundToSignificantDigits(39.37007874015748, 15), 39.3700787401575);
}

// Locales that write digits in their own script: what is shown reads back as what was typed.
TEST(NumberText, ShownNumbersReadBackInEveryLocale) {
    struct Case {
        const char* locale;
        const char* shown;
        const char* plain;
    };
    // getPlainNumber turns the locale's digits, grouping and decimal signs back into ASCII. A
    // locale zero followed by an ASCII digit gives "02" with the zero kept, and percent text
    // passes through with its sign.
    const Case cases[] = {
        {"en_US", "1,234.5", "1234.5"},
        {"de_DE", "1.234,5", "1234.5"},
        {"ar_EG", "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", "1234.5"},
        {"ar_EG", "\u0660", "0"},
        {"ar_EG", "\u06602", "02"}, // a zero of the locale and a typed digit
        {"fa_IR", "\u06F1\u06F2\u066B\u06F5", "12.5"},
        {"bn_BD", "\u09E7\u09E8.\u09EB", "12.5"},
        {"en_US", "15%", "15%"},
    };
    for (const Case& c : cases) {
        ScopedDeviceContext pin(locale(c.locale));
        EXPECT_EQ(getPlainNumber(c.shown), c.plain) << c.locale << " " << c.shown;
    }
    for (const char* id : {"en_US", "de_DE", "ar_EG", "fa_IR", "bn_BD"}) {
        ScopedDeviceContext pin(locale(id));
        for (const char* typed : {"0", "12.50", "1234.5", "0."}) {
            // For each locale, the typed text made local and read back must be identical, "0." and
            // "12.50" included. The formatted form must also read back to the same value
            // leadingNumber takes from the typed text.
            EXPECT_EQ(getPlainNumber(getLocalTypedNumber(typed)), typed) << id << " " << typed;
            EXPECT_EQ(readLocalNumber(getLocalFormatNumber(typed)), leadingNumber(typed))
                << id << " " << typed;
        }
        EXPECT_EQ(readLocalNumber(getZeroString()), 0) << id;
        // A locally formatted number with a percent sign appended strips back to the plain "12.5"
        // in every locale listed.
        EXPECT_EQ(clearPercentSign(getLocalFormatNumber("12.5") + "%"), "12.5") << id;
    }
    ScopedDeviceContext arabic(locale("ar_EG"));
    // The typed form keeps the typed digits but in the locale's script and with its decimal sign.
    EXPECT_EQ(getLocalTypedNumber("12.5"), "\u0661\u0662\u066B\u0665");
}

// A percentage as the locale writes it: the sign's place, its spacing and its form, a minus in front.
TEST(NumberText, LocalPercentText) {
    struct Case {
        const char* locale;
        const char* number;
        const char* shown;
    };
    // The percent sign is placed as each locale writes it. German puts it after a no-break space.
    // Turkish puts it before the number but after the minus. ar_EG uses its own sign followed by a
    // further mark, and text with no digit comes back unchanged.
    const Case cases[] = {
        {"en_US", "15", "15%"},
        {"ko_KR", "12.5", "12.5%"},
        {"de_DE", "12,5", "12,5\u00A0%"},
        {"tr_TR", "15", "%15"},
        {"tr_TR", "-5", "-%5"},
        {"ar_EG", "\u0661\u0665", "\u0661\u0665\u066A\u061C"},
        {"de_DE", "-", "-"}, // no number
    };
    for (const Case& c : cases) {
        ScopedDeviceContext pin(locale(c.locale));
        EXPECT_EQ(localPercentText(c.number), c.shown) << c.locale << " " << c.number;
    }
    // The pie chart's labels use the same localized percent text, so the German label has the
    // no-break space.
    ScopedDeviceContext german(locale("de_DE"));
    const auto quarter = DrawPieChart({0, 0, 200, 100}, 25, 75);
    ASSERT_TRUE(quarter.has_value());
    EXPECT_EQ(quarter->firstLabel, "25\u00A0%");
}

// A stored "12.345%" keeps its value when the region changes.
TEST(NumberText, RelocalizedNumberKeepsItsValue) {
    struct Case {
        const char* from;
        const char* to;
        const char* stored;
        const char* shown;
    };
    // The stored text is read in the from-locale and rewritten in the pinned one, keeping its
    // digits. "12.345%" becomes "12,345%" with three decimals, and the grouped "1,000" becomes
    // "1.000". The same locale, or an empty from-locale, leaves it unchanged.
    const Case cases[] = {
        {"en_US", "de_DE", "12.345%", "12,345%"},
        {"en_US", "de_DE", "7.5%", "7,5%"},
        {"en_US", "de_DE", "1,000", "1.000"},
        {"de_DE", "en_US", "7,50%", "7.50%"},
        {"en_US", "ar_EG", "15%", "\u0661\u0665%"},
        {"ar_EG", "en_US", "\u0661\u0665%", "15%"},
        {"en_US", "en_US", "12.345%", "12.345%"},
        {"", "de_DE", "12,5%", "12,5%"}, // where it was stored is not known: as it is
    };
    for (const Case& c : cases) {
        ScopedDeviceContext pin(locale(c.to));
        EXPECT_EQ(relocalizedNumberText(c.stored, c.from), c.shown) << c.from << " " << c.stored;
    }
}
