// The help alert a tool shows after some idle seconds, until the user dismisses it for good.
//
//     IdleHelp help(effects, {"Tip Calc Help", "Touch amount to change the values. ..."},
//                   [&] { return prefs.showHelpOnIdle(); }, [&](bool on) { prefs.setShowHelpOnIdle(on); });
//     help.start();            // after a key: the help timer (re)starts while the help is still wanted
//     help.show();             // the timer fired: the alert with "OK" and "Dismiss"
//     help.buttonPressed(1);   // "Dismiss": never again
#pragma once

#include "ScreenEffects.hpp"

#include <functional>
#include <string>

namespace vantro {

class IdleHelp {
public:
    static constexpr double kDelay = 10.0; // seconds of idleness before the alert

    struct Texts {
        std::string titleKey;   // looked up in the default table
        std::string messageKey; // looked up in the default table
    };

    IdleHelp(ScreenEffects effects, Texts texts, std::function<bool()> wanted,
             std::function<void(bool)> setWanted);

    void start();
    void stop();
    void show();
    // Button 1 ("Dismiss") turns the help off for good; button 0 ("OK") keeps it.
    void buttonPressed(int index);

private:
    ScreenEffects m_effects;
    Texts m_texts;
    std::function<bool()> m_wanted;
    std::function<void(bool)> m_setWanted;
};

} // namespace vantro
