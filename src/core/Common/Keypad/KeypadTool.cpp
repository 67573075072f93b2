/*
 * Routes key presses, timer ticks, pastes and shakes of a keypad tool into its number pad,
 * optional idle help, shake detector and blinking field indicator. The hooks focusFields,
 * focusedField, fieldTakesKeys and pasteDay tell it which fields exist and which take keys; pasted
 * text becomes key presses for a key-taking field or a parsed day for any other. Preference writes
 * are coalesced through an optional scheduler, and a pending one is cancelled on destruction.
 */
#include "KeypadTool.hpp"

#include "Common/Text/CommonUI.hpp"
#include "Common/Text/Formatters.hpp"

#include <algorithm>
#include <charconv>

namespace vantro {
namespace {

// A pasted text as the keypad would type it ("-1234.5"); none unless it is one number.
std::optional<std::string> pastedNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    // The trimmed text goes through the formatter's plainNumberText; the result must then be an
    // optional leading '-', digits and at most one '.'.
    const std::string plain = NumberFormatter::create(NumberFormatter::Style::Decimal)
                                  .plainNumberText(text.substr(first, last - first + 1));
    const std::size_t start = !plain.empty() && plain.front() == '-' ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (std::size_t i = start; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // At least one digit is needed: "-", "." and "-." give none, while "5." and ".5" pass.
    return digit ? std::optional<std::string>(plain) : std::nullopt;
}

// A pasted text as a day: ISO "YYYY-MM-DD", or the locale's short, medium or long date; none otherwise
// (and none before the year 1, which no date field shows).
std::optional<Day> pastedDay(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::string trimmed = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    std::optional<Day> day;
    // A field must consume exactly length characters, so "20x0" or a short span fails.
    const auto field = [&](std::size_t at, std::size_t length, int& value) {
        const char* begin = trimmed.data() + at;
        const auto [end, error] = std::from_chars(begin, begin + length, value);
        return error == std::errc() && end == begin + length;
    };
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    // ISO form first: length 10 with dashes at 4 and 7, and the day within its month, so
    // "2010-02-30" is not taken here and "2010-1-5" is left to the locale styles.
    if (trimmed.size() == 10 && trimmed[4] == '-' && trimmed[7] == '-' && field(0, 4, year) &&
        field(5, 2, month) && field(8, 2, dayOfMonth) && month >= 1 && month <= 12 && dayOfMonth >= 1 &&
        dayOfMonth <= daysInMonth(year, month)) {
        day = makeDay(year, month, dayOfMonth);
    }
    // Each locale style is tried only while no day has been found, short before medium before
    // long.
    for (const auto style :
         {DateFormatter::Style::Short, DateFormatter::Style::Medium, DateFormatter::Style::Long}) {
        if (!day) {
            day = DateFormatter::withStyle(style).parseDay(trimmed);
        }
    }
    if (!day) {
        return std::nullopt;
    }
    const int shownYear = fieldsOf(*day).year;
    // The year bound applies to a day from any path, including locale parsing.
    return shownYear >= 1 && shownYear <= 9999 ? day : std::nullopt;
}

} // namespace

KeypadTool::KeypadTool(ScreenEffects effects, NumPadOptions options, std::optional<IdleHelp> help,
                       ShakeDetector::Clock clock)
    : m_effects(effects), m_help(std::move(help)), m_shake(std::move(clock)),
      m_numPad(options, CommonUI::getCurrencyFormatterWithCode().decimalSeparator()) {
    m_numPad.setDelegate(this);
}

KeypadTool::~KeypadTool() {
    // A scheduled write captures this, so it is cancelled here; the pending write is dropped, not
    // flushed.
    if (m_pendingWrite != 0 && m_writeScheduler != nullptr) {
        m_writeScheduler->cancel(m_pendingWrite);
    }
}

void KeypadTool::preferencesChanged() {
    // Without a scheduler every change writes at once.
    if (m_writeScheduler == nullptr) {
        writePreferences();
        return;
    }
    // Each change restarts the kWritePause wait, so a burst of changes gives one write after the
    // last.
    if (m_pendingWrite != 0) {
        m_writeScheduler->cancel(m_pendingWrite);
    }
    m_pendingWrite = m_writeScheduler->schedule(kWritePause, [this] {
        // Cleared before writing so the id no longer names a finished job.
        m_pendingWrite = 0;
        writePreferences();
    });
}

void KeypadTool::flushPreferences() {
    // Nothing pending means nothing to write, so a flush after an immediate write does no extra
    // work.
    if (m_pendingWrite == 0) {
        return;
    }
    if (m_writeScheduler != nullptr) {
        m_writeScheduler->cancel(m_pendingWrite);
    }
    m_pendingWrite = 0;
    writePreferences();
}

void KeypadTool::pressKey(std::string_view key) {
    m_numPad.pressKey(key);
}

void KeypadTool::startHelpTimer() {
    if (m_help) {
        m_help->start();
    }
}

void KeypadTool::stopHelpTimer() {
    if (m_help) {
        m_help->stop();
    }
}

void KeypadTool::showHelpMessage() {
    if (m_help) {
        m_help->show();
    }
}

void KeypadTool::alertViewClickedButtonAtIndex(int index) {
    if (m_help) {
        m_help->buttonPressed(index);
    }
}

void KeypadTool::timerFired(ScreenTimer timer) {
    // Help shows the alert, Blink toggles the indicator; any other timer is ignored.
    if (timer == ScreenTimer::Help) {
        showHelpMessage();
    } else if (timer == ScreenTimer::Blink) {
        animateIndicator();
    }
}

void KeypadTool::startTimer() {
    m_effects.startTimer(ScreenTimer::Blink, blinkInterval(), true);
}

void KeypadTool::stopTimer() {
    m_effects.stopTimer(ScreenTimer::Blink);
}

void KeypadTool::animateIndicator() {
    // Once there is no indicator the blink timer stops itself instead of toggling.
    if (!hasIndicator()) {
        stopTimer();
        return;
    }
    m_indicatorVisible = !m_indicatorVisible;
}

void KeypadTool::moveFocus(int step) {
    const std::vector<std::size_t> fields = focusFields();
    if (fields.size() < 2) {
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(fields.size());
    const std::optional<std::size_t> focused = focusedField();
    const auto at = focused ? std::find(fields.begin(), fields.end(), *focused) : fields.end();
    // Only the sign of step matters. With no focused field in the list, a forward step lands on
    // the first field and a backward one on the last.
    std::ptrdiff_t next = step > 0 ? 0 : count - 1;
    if (at != fields.end()) {
        // Adding count keeps the remainder nonnegative: with 3 fields and focus on index 0, a step
        // back gives (0 - 1 + 3) % 3 = 2.
        next = ((at - fields.begin()) + (step > 0 ? 1 : -1) + count) % count;
    }
    touchFocusField(fields[static_cast<std::size_t>(next)]);
}

bool KeypadTool::readyForTyping() {
    const std::vector<std::size_t> fields = focusFields();
    if (!fields.empty()) {
        // With no focus the first field is the target; a field that takes no keys refuses typing,
        // otherwise it is touched when the keypad is hidden and the answer is whether the keypad
        // shows afterwards.
        const std::size_t field = focusedField().value_or(fields.front());
        if (!fieldTakesKeys(field)) {
            return false;
        }
        if (!keypadShown()) {
            touchFocusField(field);
        }
    }
    return keypadShown();
}

bool KeypadTool::pasteNumber(const std::string& text) {
    const std::optional<std::string> number = pastedNumber(text);
    if (!number) {
        return false;
    }
    const bool negative = number->front() == '-';
    const std::string digits = negative ? number->substr(1) : *number;
    // Refused before any key press: a sign when the pad has no plus-minus, a fraction when
    // fractions are off, or no field ready for typing.
    if ((negative && !m_numPad.usePlusMinus()) ||
        (digits.find('.') != std::string::npos && m_numPad.notUseFraction()) || !readyForTyping()) {
        return false;
    }
    // Clears the field, types each character as its key, then presses "P" for the sign: "-12.5"
    // presses C, 1, 2, ., 5, P.
    m_numPad.pressKey("C");
    for (const char key : digits) {
        m_numPad.pressKey(std::string_view(&key, 1));
    }
    if (negative) {
        m_numPad.pressKey("P");
    }
    return true;
}

bool KeypadTool::pasteDate(const std::string& text) {
    const std::optional<std::size_t> field = focusedField();
    const std::optional<Day> day = pastedDay(text);
    // Needs both a focused field and a parsed day; pasteDay then decides whether the field accepts
    // it.
    return field && day && pasteDay(*field, *day);
}

bool KeypadTool::focusTakesDate() const {
    const std::optional<std::size_t> field = focusedField();
    return field && !fieldTakesKeys(*field);
}

bool KeypadTool::paste(const std::string& text) {
    // A focused field that takes no keys gets the date path; with no focus the text goes to the
    // number path.
    return focusTakesDate() ? pasteDate(text) : pasteNumber(text);
}

bool KeypadTool::accelerometerDidAccelerate(const Acceleration& sample) {
    // Only a sample the detector counts as a shake clears anything; the Erase sound plays first
    // when a sound player exists.
    if (!m_shake.didAccelerate(sample)) {
        return false;
    }
    if (m_effects.sound != nullptr) {
        m_effects.sound->playSound("Erase", "caf");
    }
    clearByShake();
    return true;
}

} // namespace vantro
