/*
 * Holds the two loan pages and the idle help they share, and decides whether the report screen may
 * open. The constructor registers the preference defaults before either page exists, then gives
 * each page an activity handler that stops the help. A tab change stores the tab as 0 or 1 and
 * restarts the help countdown. Leaving the tool only stops it.
 */
#include "LoanCalculator.hpp"

#include "Common/Text/StringTable.hpp"

namespace vantro {

// Delegates to the full constructor, with both pages sharing the container's effects.
LoanCalculator::LoanCalculator(PreferenceStore* store, ScreenEffects effects, LoanCalculatorPage::Clock clock)
    : LoanCalculator(store, effects, {effects, effects}, std::move(clock)) {}

LoanCalculator::LoanCalculator(PreferenceStore* store, ScreenEffects effects,
                               std::array<ScreenEffects, 2> pageEffects, LoanCalculatorPage::Clock clock)
    : m_preferences(store), m_effects(effects),
      m_help(
          effects, {"Loan Help", "Touch each amount in order to make changes."},
          [this] { return m_preferences.showHelpOnIdle(); },
          [this](bool on) { m_preferences.setShowHelpOnIdle(on); }) {
    // An empty clock falls back to now(), which becomes the default start date. Defaults are
    // registered before the pages are built, so the pages see them.
    m_preferences.registerDefaultsForLC(clock ? clock() : now());
    m_pages[0] =
        std::make_unique<LoanCalculatorPage>(LoanCalculatorPage::kAmortization, store, pageEffects[0], clock);
    m_pages[1] =
        std::make_unique<LoanCalculatorPage>(LoanCalculatorPage::kComparison, store, pageEffects[1], clock);
    // Any touch or key on either page stops the idle help, so the help only appears after a tab
    // change with no later activity.
    for (auto& page : m_pages) {
        page->setActivityHandler([this] { clearHelpTimer(); });
    }
}

std::string LoanCalculator::title() const {
    return StringTable::lookup("Loan");
}

std::size_t LoanCalculator::selectedIndex() const {
    // Any stored value other than 1, including one never written, maps to tab 0.
    return m_preferences.lastView() == 1 ? 1 : 0;
}

void LoanCalculator::didSelectViewController(std::size_t index) {
    // Indices above 1 are stored as 1, the same clamp page() applies. Stopping before starting
    // makes the countdown begin again from this change.
    m_preferences.setLastView(index == 0 ? 0 : 1);
    clearHelpTimer();
    startHelpTimer();
}

void LoanCalculator::viewWillDisappear() {
    clearHelpTimer();
}

void LoanCalculator::startHelpTimer() {
    m_help.start();
}

void LoanCalculator::clearHelpTimer() {
    m_help.stop();
}

void LoanCalculator::showHelpMessage() {
    m_help.show();
}

void LoanCalculator::alertViewClickedButtonAtIndex(int index) {
    m_help.buttonPressed(index);
}

bool LoanCalculator::sendmailButton(bool reachable, bool relaySetUp) {
    // The relay check comes first, so without a relay the result is false even on a reachable
    // network. A null alerts sink only suppresses the message, never the false.
    if (!relaySetUp) {
        if (m_effects.alerts != nullptr) {
            m_effects.alerts->showAlert({StringTable::lookup("Loan"),
                                         StringTable::lookup("MailRelayNotSetUp", "common"),
                                         StringTable::lookup("OK"),
                                         {}});
        }
        return false;
    }
    if (reachable) {
        return true;
    }
    if (m_effects.alerts != nullptr) {
        m_effects.alerts->showAlert(
            {StringTable::lookup("Loan"),
             StringTable::lookup("Network is not available. Check your network configuration and try again."),
             StringTable::lookup("OK"),
             {}});
    }
    return false;
}

} // namespace vantro
