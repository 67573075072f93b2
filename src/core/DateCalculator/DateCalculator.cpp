/*
 * Drives the four date calculator pages over one shared state. The constructor registers defaults
 * and reads the page's stored dates. loadView fills the labels and runs the page's first
 * computation. After that, picker changes, touches, slider moves and keypad presses update the
 * inputs, recompute m_resultText and write the inputs back through DateCalcPreferences. Most
 * handlers branch on m_viewMode, and m_currentInput decides which input the picker fills. The
 * Adding page's keypad edits plain text, which is kept in m_numberBackup while the label shows it
 * grouped.
 */
#include "DateCalculator.hpp"

#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/StringTable.hpp"
#include "DateCalcArithmetic.hpp"

#include <algorithm>
#include <array>

namespace vantro {

// Shown when a conversion with the leap flag finds no such month; the conversion is then retried
// without the flag.
const char* const kDateCalcLeapMonthMessage =
    "Not a valid leap month. Known leap months:\r\n\r\n"
    "May 2039, Jun 2036, Nov 2033, Mar 2031, May 2028, Jun 2025, Feb 2023, Apr 2020, May 2017, "
    "Sep 2014, Mar 2012, May 2009, Jul 2006, Feb 2004, Apr 2001, May 1998, Aug 1995, Mar 1993, "
    "May 1990, Jun 1987, Oct 1984, Apr 1982, Jun 1979, Aug 1976, Apr 1974, May 1971, Jul 1968, "
    "Mar 1966, Apr 1963, Jun 1960, Aug 1957, Mar 1955, May 1952, Jul 1949, Feb 1947, Apr 1944, "
    "Jun 1941, Jul 1938, Mar 1936, May 1933, Jun 1930, Feb 1928, Apr 1925, May 1922, Jul 1919, "
    "Feb 1917, May 1914, Jun 1911, Feb 1909, Apr 1906, May 1903, and Aug 1900.";

namespace {

// The lunar conversion only works in these years; doSolarLunarConversion clamps the base date into
// them.
constexpr int kFirstLunarYear = 1900;
constexpr int kLastLunarYear = 2043;

struct PageTexts {
    const char* tabTitle;
    const char* tabImage;
    const char* heading;
    std::array<const char*, 3> captions; // null where the page has fewer
    const char* resultCaption;
};

// Indexed by view mode: Between, Adding, Day, Lunar.
constexpr std::array<PageTexts, DateCalculator::kPageCount> kPages{{
    {"Between", "tabbar_between.png", "Days Between Dates", {"From", "To", nullptr}, "Days"},
    {"Adding", "tabbar_add.png", "Adding Days to Date", {"Date", "Days", nullptr}, "Date"},
    {"Day", "tabbar_day.png", "Day of Week", {"Date", nullptr, nullptr}, "Day"},
    {"Lunar", "tabbar_lunar.png", "Lunar-Solar Converter", {"Date", "Solar/Lunar", "(Leap Month)"}, "Date"},
}};

// The rows of input 0 and input 1; only pages whose inputCount() is 2 use the second.
constexpr Rect kInputFrames[] = {{120, 32, 170, 32}, {120, 66, 170, 32}};
constexpr Rect kCaptionFrames[] = {{14, 32, 106, 32}, {14, 66, 106, 32}};
// Lunar captions line up with the first input, the direction strip and the leap switch instead of
// two input rows.
constexpr Rect kLunarCaptionFrames[] = {
    {14, 32, 106, 32},
    {14, DateCalculator::kStripFrame.y, 110, DateCalculator::kStripFrame.height},
    {14, DateCalculator::kLeapSwitchFrame.y, 190, DateCalculator::kLeapSwitchFrame.height}};

const PageTexts& page(int viewMode) {
    // An out-of-range mode is clamped: -1 reads as Between and 7 as Lunar.
    return kPages[static_cast<std::size_t>(std::clamp(viewMode, 0, DateCalculator::kPageCount - 1))];
}

bool contains(const Rect& frame, Point point) {
    // Half-open: a point on the right or bottom edge is outside, so adjacent frames never both
    // claim it.
    return point.x >= frame.x && point.x < frame.x + frame.width && point.y >= frame.y &&
           point.y < frame.y + frame.height;
}

} // namespace

DateCalculator::DateCalculator(int viewMode, PreferenceStore* store, ScreenEffects effects, Clock now,
                               ShakeDetector::Clock shakeClock)
    : KeypadTool(effects, {.notUseFraction = true, .usePlusMinus = true, .useDone = true}, std::nullopt,
                 std::move(shakeClock)),
      m_viewMode(std::clamp(viewMode, 0, kPageCount - 1)), m_preferences(store),
      m_now(now ? std::move(now) : Clock(&vantro::now)), m_daysLabel("0") {
    // Defaults are registered before any read, so date() returns the current moment for keys never
    // stored.
    m_preferences.registerDefaultValue(m_now());
    switch (m_viewMode) {
    case kBetween:
        // Between and Adding pass their stored dates through justDateWithDate; Day and Lunar take
        // the stored moment as it is.
        m_baseDate = CommonUI::justDateWithDate(m_preferences.date(DateCalculatorFirstDateForBetweenDates));
        m_secondDate =
            CommonUI::justDateWithDate(m_preferences.date(DateCalculatorSecondDateForBetweenDates));
        break;
    case kAdding:
        m_baseDate = CommonUI::justDateWithDate(m_preferences.date(DateCalculatorBaseDateForAddingDays));
        break;
    case kDay:
        m_baseDate = m_preferences.date(DateCalculatorBaseDateForDayOfYear);
        break;
    default:
        m_baseDate = m_preferences.date(DateCalculatorBaseDateForLunarSolar);
        break;
    }
}

// --- texts ---

std::string DateCalculator::tabTitleKey(int viewMode) {
    return page(viewMode).tabTitle;
}

std::string DateCalculator::tabImage(int viewMode) {
    return page(viewMode).tabImage;
}

std::string DateCalculator::title() {
    return StringTable::lookup("Date Calc");
}

std::string DateCalculator::tabTitle() const {
    return StringTable::lookup(page(m_viewMode).tabTitle);
}

std::string DateCalculator::heading() const {
    return StringTable::lookup(page(m_viewMode).heading);
}

std::vector<DateCalculator::Caption> DateCalculator::captions() const {
    std::vector<Caption> captions;
    const auto& keys = page(m_viewMode).captions;
    // Stops at the first null key, so Day gives one caption, Between and Adding two, and Lunar
    // three.
    for (std::size_t i = 0; i < keys.size() && keys[i] != nullptr; ++i) {
        const Rect frame = m_viewMode == kLunar ? kLunarCaptionFrames[i] : kCaptionFrames[i];
        captions.push_back({StringTable::lookup(keys[i]), frame});
    }
    return captions;
}

DateCalculator::Caption DateCalculator::resultCaption() const {
    // The result caption runs from the margin at 14 to the result plate, a width of 120 − 14 =
    // 106.
    return {StringTable::lookup(page(m_viewMode).resultCaption),
            {14, kResultFrame.y, kResultFrame.x - 14, kResultFrame.height}};
}

// --- lifecycle ---

void DateCalculator::loadView() {
    // The picker starts on the first input's day.
    m_pickerDay = dayOf(m_baseDate);
    m_firstDateText = stringFromDate(m_baseDate);
    if (m_viewMode == kBetween) {
        m_secondDateText = stringFromDate(m_secondDate);
    }
    if (m_viewMode == kAdding) {
        m_daysLabel.setText(m_preferences.daysText());
    }
    if (m_viewMode == kLunar) {
        // The leap switch always comes up off; only the direction is restored.
        if (m_preferences.solarToLunar()) {
            setToSolarLunar();
        } else {
            setToLunarSolar();
        }
    }
    // Puts the indicator on the first input and restarts the blink timer.
    moveIndicatorToControl(0);
    if (m_viewMode == kAdding) {
        // The backup is the restored text made plain, so "1,000" becomes "1000" for the keypad to
        // edit.
        m_numberBackup = plainDaysText(m_daysLabel.text());
        hideNumpad();
    }
    switch (m_viewMode) {
    case kBetween:
        updateResultBetweenDates();
        break;
    case kAdding:
        updateAddingDays();
        break;
    case kDay:
        updateWeekday();
        break;
    default:
        doSolarLunarConversion();
        break;
    }
}

void DateCalculator::viewDidUnload() {
    stopTimer();
}

void DateCalculator::startShakeListening() {
    shake().startListening(m_preferences.useShakeToAllClear());
}

void DateCalculator::stopShakeListening() {
    shake().stopListening();
}

// --- computations ---

std::string DateCalculator::stringFromDate(Instant date) {
    return CommonUI::stringFromDate(date);
}

std::string DateCalculator::weekdayFromDate(Instant date) {
    return weekdayName(dayOf(date));
}

void DateCalculator::updateResultBetweenDates() {
    // Signed: a second date before the first gives a negative count.
    m_resultText = formatDayCount(daysBetweenDates(dayOf(m_baseDate), dayOf(m_secondDate)));
}

void DateCalculator::updateAddingDays() {
    // An unreadable count, a step beyond the calendar or a sum outside the years 1 to 9999 all
    // show "-".
    const auto days = daysFromText(m_daysLabel.text());
    const auto sum = days ? addDaysInRange(dayOf(m_baseDate), *days) : std::nullopt;
    m_resultText = sum ? DateFormatter::medium().format(*sum) : std::string("-");
    // Each recomputation stores the base date and the days text as shown.
    m_preferences.setDate(DateCalculatorBaseDateForAddingDays, m_baseDate);
    m_preferences.setDaysText(m_daysLabel.text());
    preferencesChanged();
}

void DateCalculator::updateWeekday() {
    m_resultText = weekdayFromDate(m_baseDate);
}

void DateCalculator::doSolarLunarConversion() {
    DayFields fields = fieldsOf(dayOf(m_baseDate));
    bool changed = false;
    // Only lunar input gets day 31 cut to 30; solar input keeps it.
    if (!m_isSolarToLunar && fields.day == 31) {
        fields.day = 30; // lunar months have at most 30 days
        changed = true;
    }
    // An out-of-range year shows the alert, turns the leap flag off and clamps the year, so 2050
    // becomes 2043.
    if (fields.year < kFirstLunarYear || fields.year > kLastLunarYear) {
        showAlert(StringTable::lookup(kDateCalcRangeMessage));
        m_leapOn = false;
        fields.year = std::clamp(fields.year, kFirstLunarYear, kLastLunarYear);
        changed = true;
    }
    if (changed) {
        // Composed leniently (29 Feb 2044 becomes 1 Mar 2043); the conversion takes the day shown.
        m_pickerDay = makeDay(fields.year, fields.month, fields.day);
        // Re-read after the lenient compose, so the conversion and the stored base date use the
        // normalised day.
        fields = fieldsOf(m_pickerDay);
        setBaseDate(startOfDay(m_pickerDay));
    }
    // Type 1 converts solar to lunar and type 2 lunar to solar.
    const int type = m_isSolarToLunar ? 1 : 2;
    auto converted = lunarCalcWithComponents(fields.year, fields.month, fields.day, type, m_leapOn);
    if (!converted) {
        showAlert(StringTable::lookup(kDateCalcLeapMonthMessage));
        m_leapOn = false;
        // The retry without the leap flag matches the switch just turned off.
        converted = lunarCalcWithComponents(fields.year, fields.month, fields.day, type, false);
    }
    if (!converted) {
        // If the plain conversion also fails, the result is left empty.
        m_resultText.clear();
    } else if (m_isSolarToLunar) {
        m_resultText =
            DateFormatter::medium().format(LunarDate{converted->year, converted->month, converted->day});
    } else {
        m_resultText =
            DateFormatter::medium().format(makeDay(converted->year, converted->month, converted->day));
    }
    // The base date, direction and leap flag are stored after every conversion, including clamped
    // ones.
    m_preferences.setDate(DateCalculatorBaseDateForLunarSolar, m_baseDate);
    m_preferences.setSolarToLunar(m_isSolarToLunar);
    m_preferences.setLeapMonth(m_leapOn);
    preferencesChanged();
}

// --- picker and touches ---

void DateCalculator::setBaseDate(Instant date) {
    m_baseDate = date;
    m_firstDateText = stringFromDate(date);
}

void DateCalculator::storeBetweenDates() {
    m_preferences.setDate(DateCalculatorFirstDateForBetweenDates, m_baseDate);
    m_preferences.setDate(DateCalculatorSecondDateForBetweenDates, m_secondDate);
    preferencesChanged();
}

bool DateCalculator::pasteDay(std::size_t field, Day day) {
    // A pasted day is only accepted by a date field that holds the indicator; the Adding days
    // field takes keys instead.
    if (fieldTakesKeys(field) || static_cast<int>(field) != m_currentInput) {
        return false;
    }
    dateChanged(day);
    return true;
}

void DateCalculator::dateChanged(Day pickerDay) {
    m_pickerDay = pickerDay;
    const Instant date = startOfDay(pickerDay);
    switch (m_viewMode) {
    case kBetween:
        // Between fills whichever of its two inputs is current.
        updateDaysBetweenDates(pickerDay);
        break;
    case kAdding:
        // Adding moves the indicator back to the date and closes the keypad before recomputing.
        moveIndicatorToControl(0);
        setBaseDate(date);
        hideNumpad();
        updateAddingDays();
        break;
    case kDay:
        setBaseDate(date);
        m_preferences.setDate(DateCalculatorBaseDateForDayOfYear, m_baseDate);
        preferencesChanged();
        updateWeekday();
        break;
    default:
        setBaseDate(date);
        // Lunar conversion can clamp and move the base date and the picker day again.
        doSolarLunarConversion();
        moveIndicatorToControl(0);
        break;
    }
}

void DateCalculator::updateDaysBetweenDates(Day pickerDay) {
    // Only the Between page has two date inputs to fill.
    if (m_viewMode != kBetween) {
        return;
    }
    m_pickerDay = pickerDay;
    const Instant date = startOfDay(pickerDay);
    // Input 0 is the first date and goes through setBaseDate so its label follows; otherwise the
    // second date and its label change.
    if (m_currentInput == 0) {
        setBaseDate(date);
        m_preferences.setDate(DateCalculatorFirstDateForBetweenDates, date);
    } else {
        m_secondDate = date;
        m_secondDateText = stringFromDate(date);
        m_preferences.setDate(DateCalculatorSecondDateForBetweenDates, date);
    }
    preferencesChanged();
    updateResultBetweenDates();
}

void DateCalculator::touchInput(int input) {
    // Day and Lunar have a single date input, so a touch there only closes the keypad.
    if (m_viewMode != kBetween && m_viewMode != kAdding) {
        hideNumpad();
        return;
    }
    // Moving back to the date input returns the picker to the base date.
    if (input == 0 && m_currentInput == 1) {
        moveIndicatorToControl(0);
        m_pickerDay = dayOf(m_baseDate);
        hideNumpad();
    } else if (input == 1 && m_currentInput != 1) {
        // Entering the days field resets it to "0" and recomputes, so the result matches the
        // emptied field before the keypad opens.
        if (m_viewMode == kAdding) {
            m_daysLabel.setText("0");
            m_numberBackup = "0";
            updateAddingDays(); // the result follows the field it shows
            showNumpad();
        } else {
            // On Between, the picker switches to the second date.
            m_pickerDay = dayOf(m_secondDate);
        }
        moveIndicatorToControl(1);
    } else {
        // Touching the input that is already current, or any other case, closes the keypad.
        hideNumpad();
    }
}

void DateCalculator::touchesBegan(Point point) {
    // On Lunar the strip is checked before the inputs and starts a slide.
    if (m_viewMode == kLunar && contains(kStripFrame, point)) {
        m_sliding = true;
        hideNumpad();
        followTouch(point.x - kStripFrame.x);
        return;
    }
    for (int input = 0; input < inputCount(); ++input) {
        if (contains(inputFrame(input), point)) {
            touchInput(input);
            return;
        }
    }
    hideNumpad();
}

void DateCalculator::touchesMoved(Point point) {
    if (m_sliding) {
        followTouch(point.x - kStripFrame.x);
    }
}

void DateCalculator::touchesEnded(std::optional<Point> point) {
    if (!m_sliding) {
        return;
    }
    m_sliding = false;
    // The middle of the 178-wide strip is 89.
    const float middle = kStripFrame.width / 2;
    // A cancelled touch counts as the middle.
    const float x = point ? point->x - kStripFrame.x : middle;
    // A release left of the middle picks solar to lunar and one right of it lunar to solar.
    // Exactly on the middle, the knob snaps back to the current direction without recomputing.
    if (x < middle) {
        setToSolarLunar();
        doSolarLunarConversion();
    } else if (x > middle) {
        setToLunarSolar();
        doSolarLunarConversion();
    } else {
        m_knobX = m_isSolarToLunar ? kKnobSolarToLunarX : kKnobLunarToSolarX;
    }
}

void DateCalculator::followTouch(float stripX) {
    const float half = kKnobWidth / 2;
    // Centres the knob on the finger inside the strip: stripX 0 gives 0, and stripX 178 gives
    // 141.5 − 36.5 = 105.
    m_knobX = std::clamp(stripX, half, kStripFrame.width - half) - half;
}

void DateCalculator::setToSolarLunar() {
    m_knobX = kKnobSolarToLunarX;
    m_isSolarToLunar = true;
    // The leap month only applies to lunar input, so it is disabled here; both directions turn the
    // flag off.
    m_leapEnabled = false;
    m_leapOn = false;
}

void DateCalculator::setToLunarSolar() {
    m_knobX = kKnobLunarToSolarX;
    m_isSolarToLunar = false;
    m_leapEnabled = true;
    m_leapOn = false;
}

void DateCalculator::leapMonthSwitchChanged(bool on) {
    // Ignored off the Lunar page or while the switch is disabled.
    if (m_viewMode != kLunar || !m_leapEnabled) {
        return;
    }
    m_leapOn = on;
    doSolarLunarConversion();
}

// --- indicator and keypad ---

int DateCalculator::inputCount() const {
    return m_viewMode == kBetween || m_viewMode == kAdding ? 2 : 1;
}

Rect DateCalculator::inputFrame(int input) const {
    // An input the page lacks gets an empty frame.
    return input >= 0 && input < inputCount() ? kInputFrames[input] : Rect{};
}

std::string DateCalculator::inputText(int input) const {
    if (input == 0) {
        return m_firstDateText;
    }
    if (input == 1 && m_viewMode == kBetween) {
        return m_secondDateText;
    }
    if (input == 1 && m_viewMode == kAdding) {
        return m_daysLabel.text();
    }
    return {};
}

std::vector<std::size_t> DateCalculator::focusFields() const {
    std::vector<std::size_t> fields;
    for (int input = 0; input < inputCount(); ++input) {
        fields.push_back(static_cast<std::size_t>(input));
    }
    return fields;
}

void DateCalculator::moveIndicatorToControl(int input) {
    stopTimer();
    // Clamped to the page's inputs, so a one-input page always lands on 0. Stopping before
    // starting restarts the blink from the beginning.
    m_currentInput = std::clamp(input, 0, inputCount() - 1);
    setIndicatorVisible(true);
    startTimer();
}

void DateCalculator::showNumpad() {
    if (m_viewMode != kAdding) {
        return;
    }
    // Only the Adding page's days label receives keypad input.
    numPad().setReceiver(&m_daysLabel);
    m_numPadShown = true;
}

void DateCalculator::hideNumpad() {
    numPad().setReceiver(nullptr);
    m_numPadShown = false;
}

void DateCalculator::pressKey(std::string_view key) {
    // Keys pressed while the keypad is hidden are dropped.
    if (m_numPadShown) {
        KeypadTool::pressKey(key);
    }
}

void DateCalculator::willCareInput(NumPadModel& /*numPad*/) {
    // Before the keypad edits, the label gets back the plain text, since it shows the grouped
    // form.
    m_daysLabel.setText(m_numberBackup);
}

void DateCalculator::keyPressed(NumPadModel& /*numPad*/) {
    // The label holds plain text after a key. That text is kept as the backup and the label shows
    // it grouped, for example "1000" as "1,000" in en_US.
    m_numberBackup = m_daysLabel.text();
    m_daysLabel.setText(groupedDaysText(m_numberBackup));
    updateAddingDays();
    moveIndicatorToControl(1);
}

void DateCalculator::dataChanged(NumPadModel& /*numPad*/) {
    // When the keypad finishes, it closes and the indicator returns to the date.
    hideNumpad();
    moveIndicatorToControl(0);
}

// --- shake ---

void DateCalculator::resetToToday() {
    // Today comes from the injected clock, so a reset uses the same source as the defaults.
    const Day today = dayOf(m_now());
    m_pickerDay = today;
    setBaseDate(startOfDay(today));
    switch (m_viewMode) {
    case kBetween:
        // Both dates become today, so the result is 0.
        m_secondDate = m_baseDate;
        m_secondDateText = m_firstDateText;
        storeBetweenDates();
        updateResultBetweenDates();
        moveIndicatorToControl(0);
        break;
    case kAdding:
        // The days return to "0", so the result is today's date.
        m_daysLabel.setText("0");
        m_numberBackup = "0";
        hideNumpad();
        updateAddingDays();
        moveIndicatorToControl(0);
        break;
    case kDay:
        // The new date is stored before the weekday is recomputed.
        m_preferences.setDate(DateCalculatorBaseDateForDayOfYear, m_baseDate);
        preferencesChanged();
        updateWeekday();
        break;
    default:
        doSolarLunarConversion();
        moveIndicatorToControl(0);
        break;
    }
}

void DateCalculator::showAlert(const std::string& message) {
    // Alerts are dropped when no alert sink is set.
    if (effects().alerts != nullptr) {
        effects().alerts->showAlert({title(), message, StringTable::lookup("OK"), {}});
    }
}

} // namespace vantro
