/*
 * Drives an idle help alert: start arms the help timer only while the help is still wanted, show
 * puts up the alert, and the alert's second button turns the help off through the setter.
 */
#include "IdleHelp.hpp"

#include "Common/Text/StringTable.hpp"

namespace vantro {

IdleHelp::IdleHelp(ScreenEffects effects, Texts texts, std::function<bool()> wanted,
                   std::function<void(bool)> setWanted)
    : m_effects(effects), m_texts(std::move(texts)), m_wanted(std::move(wanted)),
      m_setWanted(std::move(setWanted)) {}

void IdleHelp::start() {
    if (m_wanted()) {
        m_effects.startTimer(ScreenTimer::Help, kDelay, false);
    }
}

void IdleHelp::stop() {
    m_effects.stopTimer(ScreenTimer::Help);
}

void IdleHelp::show() {
    // With no alert presenter nothing is shown.
    if (m_effects.alerts == nullptr) {
        return;
    }
    m_effects.alerts->showAlert({StringTable::lookup(m_texts.titleKey),
                                 StringTable::lookup(m_texts.messageKey),
                                 StringTable::lookup("OK"),
                                 {StringTable::lookup("Dismiss")}});
}

void IdleHelp::buttonPressed(int index) {
    // Index 1 is "Dismiss", listed after "OK"; any other index keeps the preference.
    if (index == 1) {
        m_setWanted(false);
    }
}

} // namespace vantro
