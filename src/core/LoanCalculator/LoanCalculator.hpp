// The loan calculator's container, the state and operations behind `LoanCalculatorViewController`: the
// tool's defaults, its two pages (amortization and comparison), the selected tab, the idle help and the
// way to the report screen.
//
// The idle help is started only by a tab change and stopped by any touch or key on a page and by leaving
// the tool; "Dismiss" on it turns `LoanCalculatorShowHelpOnIdle` off for good.
//
//     LoanCalculator loan(&store, effects, clock);   // registers the defaults
//     loan.page(loan.selectedIndex()).loadView();
//     loan.didSelectViewController(1);                // stores kLCDefaultsLastView, restarts the help
#pragma once

#include "Common/Keypad/IdleHelp.hpp"
#include "LoanCalculatorPage.hpp"

#include <array>
#include <memory>

namespace vantro {

class LoanCalculator {
public:
    // `store` may be null. Registers the tool's defaults (the start date defaults to now) and builds both
    // pages; each page is computed when its view is loaded.
    LoanCalculator(PreferenceStore* store, ScreenEffects effects = {}, LoanCalculatorPage::Clock clock = {});
    // The same, each page with effects of its own (its alerts, its blink timer); `effects` keeps the help.
    LoanCalculator(PreferenceStore* store, ScreenEffects effects, std::array<ScreenEffects, 2> pageEffects,
                   LoanCalculatorPage::Clock clock = {});

    std::string title() const; // "Loan", looked up

    LoanCalculatorPage& page(std::size_t index) { return *m_pages[index == 0 ? 0 : 1]; }
    // vc1 (amortization) or vc2 (comparison).
    LoanCalculatorPage& vc1() { return page(0); }
    LoanCalculatorPage& vc2() { return page(1); }
    // The stored tab: 0 or 1.
    std::size_t selectedIndex() const;
    LoanCalculatorPage& currentPage() { return page(selectedIndex()); }

    void didSelectViewController(std::size_t index);
    void viewWillDisappear();

    void startHelpTimer();
    void clearHelpTimer();
    void showHelpMessage(); // the help timer fired
    void alertViewClickedButtonAtIndex(int index);

    // `sendmailButton:`: true when the report screen may open. Without a mail relay in the settings it
    // says that the relay is not set up, with no network it shows the alert "Network is not
    // available. ..."; both give false.
    bool sendmailButton(bool reachable, bool relaySetUp = true);

    LoanCalculatorPreferences& preferences() { return m_preferences; }

private:
    LoanCalculatorPreferences m_preferences;
    ScreenEffects m_effects;
    IdleHelp m_help;
    std::array<std::unique_ptr<LoanCalculatorPage>, 2> m_pages;
};

} // namespace vantro
