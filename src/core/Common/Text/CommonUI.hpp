// Shared day, number and drawing helpers of every tool.
//
// `CommonUI` holds the day operations on instants (what screens and files carry) and the currency
// formatter with the product's fixed symbols; the free functions convert between typed, shown and stored
// number texts in the device's locale. Drawing is reduced to geometry here: the screens paint what these
// functions compute.
//
//     CommonUI::dateFrom(now(), -1);                    // yesterday 00:00
//     addCurrencySign("1234.5");                        // "$1,234.50" in en_US
//     clearCurrencySign("$1,200.50");                   // "1200.5"
//     getLocalFormatNumber("1234.50");                  // "1,234.50"
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Calendar/LunarCalendar.hpp"
#include "Formatters.hpp"
#include "NumberText.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vantro {

class CommonUI {
public:
    // 00:00 of the instant's calendar day in the device's time zone.
    static Instant justDateWithDate(Instant date);
    // Medium date style, no time ("Jan 5, 2010").
    static std::string stringFromDate(Instant date);
    // The day start of `date`, then `offset` calendar days added.
    static Instant dateFrom(Instant date, long long offset);
    // The day start of the last `weekday` (1 = Sunday) of the month.
    static Instant getLastWeekday(int weekday, int month, int year);
    // A currency formatter for the code (the device's currency when empty), with the fixed symbols of
    // KRW, RUB, AMD, THB, TRY, EGP, PHP and PLN.
    static NumberFormatter getCurrencyFormatterWithCode(const std::string& code = {});

    // Type 1: solar → lunar; type 2: lunar → solar (day start in the device's zone).
    static std::optional<LunarDate> solarToLunar(Instant date);
    static std::optional<Instant> lunarToSolar(const LunarDate& lunar, bool leapMonth);
    // The lunar date of the instant's day (type 1, leap flag off).
    static std::optional<LunarDate> lunarDateWithGregorianDate(Instant date);
};

// The product's fixed currency symbols, in the order they are tested; none for other codes.
std::optional<std::string> fixedCurrencySymbol(const std::string& code);

// A plain number text → the device currency's rendering.
std::string addCurrencySign(const std::string& plainNumber);
// A currency text → a plain number text ("1200.5"); unchanged when it lacks the currency symbol.
std::string clearCurrencySign(const std::string& currencyText);
// "12,5%" → "12.5"; none when the text does not end in "%".
std::optional<std::string> clearPercentSign(const std::string& percentText);
// "1234.50" → "1,234.50": the locale's decimal style keeping the typed trailing zeros.
std::string getLocalFormatNumber(const std::string& plainNumber);
// The locale's rendering of zero ("0"; "٠" in ar_EG).
std::string getZeroString();
// A number shown in the locale's decimal style → the plain text the keypad types, ASCII digits and "."
// ("1.234,5" → "1234.5" in de_DE, "١٢٫٥" → "12.5" in ar_EG); see NumberFormatter::plainNumberText.
std::string getPlainNumber(const std::string& shown);
// The value of a number shown in the locale's decimal style (its leading number once plain; 0 if none).
double readLocalNumber(const std::string& shown);
// A typed plain number shown as typed, without grouping: the locale's digits and decimal separator
// ("12.50" → "12,50" in de_DE, "١٢٫٥٠" in ar_EG).
std::string getLocalTypedNumber(const std::string& plainNumber);
// A number text shown in the decimal style of another locale (a stored "12.345%" of "en_US"), shown
// with the same value in the device's locale ("12,345%" in de_DE); a trailing "%" stays, and the typed
// trailing zeros are kept. Unchanged when `fromLocale` is empty or the device's own.
std::string relocalizedNumberText(const std::string& shown, const std::string& fromLocale);
// The same for a number shown as typed, without grouping (a stored "2.99" of "en_US" → "2,99" in de_DE).
std::string relocalizedTypedNumber(const std::string& shown, const std::string& fromLocale);
// The same for an amount shown in another locale's currency style with that locale's currency (a stored
// "$100,000.00" of "en_CA" → "100 000,00 $" in fr_CA), shown through `currency`.
std::string relocalizedCurrencyText(const std::string& shown, const std::string& fromLocale,
                                    const NumberFormatter& currency);
// Index of the first row whose first element equals the code; 0 when none does.
std::size_t getIndexOfCode(const std::vector<std::vector<std::string>>& rows, const std::string& code);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};
struct Point {
    float x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Where an image of the given size is drawn in a frame, aspect ratio kept: a landscape image fills the
// width, a portrait or square one the height, centred on the other axis. An image without a size fills
// the frame.
Rect MYUTgetImageRectInFrame(const Rect& frame, float imageWidth, float imageHeight);

// One slice of a pie: angles in degrees, 0 at 12 o'clock, growing clockwise on screen (y down).
struct PieSlice {
    double startDegrees;
    double endDegrees;
    // The arc as a drawing context takes it: radians from +x towards +y, drawn from `arcFrom` to `arcTo`
    // with decreasing angle.
    double arcFrom;
    double arcTo;
};
PieSlice drawPieSlicePoint(double startDegrees, double endDegrees);

// The geometry of the two-slice loan pie chart; empty when the total is 0 or not finite.
struct PieChartLayout {
    Point centre;
    double radius;
    PieSlice first;
    PieSlice second;
    int firstPercent;
    int secondPercent;
    std::string firstLabel;  // "73%" as the locale writes a percentage ("73 %" in de_DE)
    std::string secondLabel; // the same for the second share
    double firstMiddleDegrees;
    double secondMiddleDegrees;
    // The top-left point of a label of the given width drawn at a slice's middle angle.
    Point labelOrigin(double middleDegrees, double labelWidth, const Rect& rect) const;
};
std::optional<PieChartLayout> DrawPieChart(const Rect& rect, double first, double second);

} // namespace vantro
