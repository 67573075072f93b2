// The application delegate: registers the start-up defaults, builds the launcher inside the main
// navigation stack and shows the phone screen.
#pragma once

#include "Common/Navigation/FileNoticeAlerts.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/PhoneScreen.hpp"

#include <memory>

namespace vantro::ui {

class RootViewController;

class VantroAppDelegate {
public:
    VantroAppDelegate();
    ~VantroAppDelegate();
    VantroAppDelegate(const VantroAppDelegate&) = delete;
    VantroAppDelegate& operator=(const VantroAppDelegate&) = delete;

    // The start-up sequence; `show` is false for offscreen snapshots that never map a window.
    void applicationDidFinishLaunching(bool show = true);

    PhoneScreen* window() const { return m_window; }
    NavigationController* navigationController() const { return m_navigationController; }
    RootViewController* launcher() const;

private:
    PhoneScreen* m_window = nullptr;
    NavigationController* m_navigationController = nullptr;
    // Damaged files kept aside and failed saves, told on screen.
    std::unique_ptr<FileNoticeAlerts> m_fileNotices;
};

} // namespace vantro::ui
