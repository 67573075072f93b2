#include "KeypadTool.hpp"

#include "Common/Text/CommonUI.hpp"

#include <algorithm>

namespace vantro {

KeypadTool::KeypadTool(ScreenEffects effects, NumPadOptions options, std::optional<IdleHelp> help,
                       ShakeDetector::Clock clock)
    : m_effects(effects), m_help(std::move(help)), m_shake(std::move(clock)),
      m_numPad(options, CommonUI::getCurrencyFormatterWithCode().decimalSeparator()) {
    m_numPad.setDelegate(this);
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
    std::ptrdiff_t next = step > 0 ? 0 : count - 1;
    if (at != fields.end()) {
        next = ((at - fields.begin()) + (step > 0 ? 1 : -1) + count) % count;
    }
    touchFocusField(fields[static_cast<std::size_t>(next)]);
}

bool KeypadTool::readyForTyping() {
    const std::vector<std::size_t> fields = focusFields();
    if (!fields.empty()) {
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

bool KeypadTool::accelerometerDidAccelerate(const Acceleration& sample) {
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
