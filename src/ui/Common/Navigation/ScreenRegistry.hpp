// Named screens for `vantro --snapshot NAME` and `--list-screens`: each entry brings the running
// application to that screen (pushing what leads to it, without animation).
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace vantro::ui {

class NavigationController;

struct ScreenEntry {
    QString name;        // short, lower case: "launcher", "settings", "holiday-list"
    QString description; // one line for --list-screens
    std::function<void(NavigationController& main)> open;
};

class ScreenRegistry {
public:
    static ScreenRegistry& instance();
    void add(ScreenEntry entry);
    const ScreenEntry* find(const QString& name) const;
    const std::vector<ScreenEntry>& entries() const { return m_entries; }

private:
    std::vector<ScreenEntry> m_entries;
};

// Registers every screen of the application (one call per tool, in src/ui/app/Screens.cpp).
void registerAllScreens();

} // namespace vantro::ui
