/*
 * Registers named entry points that bring the main navigation stack to one home screen each: the
 * launcher, settings, the display-order screen reached from settings, a keypad preview and the
 * information screen. Each entry is a name, a description and a function that takes the main
 * NavigationController. Most entries first pop to the root so they start from the launcher, then
 * call the launcher's own actions as a touch would.
 */
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "Common/Theme.hpp"
#include "HomeScreen/AppSettingTableViewController.hpp"
#include "HomeScreen/RootViewController.hpp"

#include <QLabel>
#include <memory>

namespace vantro::ui {

namespace {
// The keypad over an empty screen, for reviewing its pictures: every key on, the function key as clear-all.
class KeypadPreview : public ViewController {
public:
    KeypadPreview() { setTitle(QStringLiteral("Keypad")); }
    void viewDidLoad() override {
        resize(theme::kScreenWidth, theme::kContentHeight);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, theme::groupedBackground());
        setPalette(pal);
        auto* label = new QLabel(this);
        label->setGeometry(10, 40, 300, 60);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(theme::font(40, true));
        // The pad only gets a raw pointer to the receiver, so the controller holds the receiver
        // for its own lifetime. The label starts out showing 1234.5.
        m_number = std::make_unique<LocalNumberReceiver>(label, "1234.5");
        auto* pad = new MyNumPadView({.useAllClear = true, .useDone = true, .autoDeleteDot = true}, this);
        pad->setReceiver(m_number.get());
        pad->slideIn();
    }

private:
    std::unique_ptr<LocalNumberReceiver> m_number;
};

// Pops without animation so the launcher is on top before its actions run. Returns null when the
// root is not a RootViewController, and each caller then does nothing.
RootViewController* launcherOf(NavigationController& main) {
    main.popToRootViewControllerAnimated(false);
    return qobject_cast<RootViewController*>(main.rootViewController());
}
} // namespace

void registerHomeScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("launcher"), QStringLiteral("the launcher with the tool buttons"),
                  [](NavigationController& main) { main.popToRootViewControllerAnimated(false); }});
    registry.add(
        {QStringLiteral("settings"), QStringLiteral("the settings screen"), [](NavigationController& main) {
             if (auto* launcher = launcherOf(main)) {
                 launcher->settingAction();
             }
         }});
    registry.add({QStringLiteral("display-order"),
                  QStringLiteral("the holiday display order (from the settings)"),
                  [](NavigationController& main) {
                      if (auto* launcher = launcherOf(main)) {
                          launcher->settingAction();
                          // settingAction has just pushed the settings screen, so it is now the
                          // top controller. Its view is loaded first so the table exists before a
                          // row is selected.
                          if (auto* settings =
                                  qobject_cast<AppSettingTableViewController*>(main.topViewController())) {
                              settings->loadViewIfNeeded();
                              settings->tableView()->selectRowAtIndexPath({2, 1});
                          }
                      }
                  }});
    registry.add({QStringLiteral("keypad"), QStringLiteral("the numeric keypad over an empty screen"),
                  [](NavigationController& main) {
                      main.popToRootViewControllerAnimated(false);
                      main.pushViewController(new KeypadPreview(), false);
                  }});
    registry.add(
        {QStringLiteral("info"), QStringLiteral("the information screen"), [](NavigationController& main) {
             if (auto* launcher = launcherOf(main)) {
                 launcher->informationPage();
             }
         }});
}

} // namespace vantro::ui
