#include "KeypadTool.hpp"

#include "Common/Text/CommonUI.hpp"

namespace vantro {

KeypadTool::KeypadTool(ScreenEffects effects, NumPadOptions options, std::optional<IdleHelp> help,
                       ShakeDetector::Clock clock)
    : m_effects(effects), m_help(std::move(help)), m_shake(std::move(clock)),
      m_numPad(options, CommonUI::getCurrencyFormatterWithCode().decimalSeparator()) {
    m_numPad.setDelegate(this);
}

void KeypadTool::pressKey(std::string_view key) {
    if (keypadShown()) {
        m_numPad.pressKey(key);
    }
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
