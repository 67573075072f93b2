#include "Common/MyNumPadView.hpp"
#include "Common/NavigationController.hpp"
#include "Common/ScreenRegistry.hpp"
#include "Common/Theme.hpp"
#include "HolidayCalendar/HolidayCountrySettingViewController.hpp"
#include "HolidayCalendar/NationalHolidayViewController.hpp"
#include "HomeScreen/AppSettingTableViewController.hpp"
#include "HomeScreen/RootViewController.hpp"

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
        m_label = new QLabel(QStringLiteral("1234.5"), this);
        m_label->setGeometry(10, 40, 300, 60);
        m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_label->setFont(theme::font(40, true));
        auto* pad = new MyNumPadView({.useAllClear = true, .useDone = true, .autoDeleteDot = true}, this);
        pad->setReceiver(m_label);
        pad->slideIn();
    }

private:
    QLabel* m_label = nullptr;
};

RootViewController* launcherOf(NavigationController& main) {
    main.popToRootViewControllerAnimated(false);
    return qobject_cast<RootViewController*>(main.rootViewController());
}

// The holiday list, then its setting screen, then its add screen, as far as `depth` says.
void openHolidayScreens(NavigationController& main, int depth) {
    main.popToRootViewControllerAnimated(false);
    auto* list = new NationalHolidayViewController();
    main.pushViewController(list, false);
    if (depth < 1) {
        return;
    }
    auto* setting = new HolidayCountrySettingViewController(list->model().nationsArray());
    main.pushViewController(setting, false);
    if (depth < 2) {
        return;
    }
    main.pushViewController(new HolidayCountryAddViewController(setting->model().favorites()), false);
}
} // namespace

void registerAllScreens() {
    ScreenRegistry& registry = ScreenRegistry::instance();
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
                          if (auto* settings =
                                  qobject_cast<AppSettingTableViewController*>(main.topViewController())) {
                              settings->loadViewIfNeeded();
                              settings->tableView()->selectRowAtIndexPath({2, 1});
                          }
                      }
                  }});
    registry.add({QStringLiteral("holiday-list"), QStringLiteral("the holiday list of this year"),
                  [](NavigationController& main) { openHolidayScreens(main, 0); }});
    registry.add({QStringLiteral("holiday-countries"),
                  QStringLiteral("the chosen holiday countries, for reordering and deleting"),
                  [](NavigationController& main) { openHolidayScreens(main, 1); }});
    registry.add({QStringLiteral("holiday-add"),
                  QStringLiteral("the holiday country catalogue with check marks"),
                  [](NavigationController& main) { openHolidayScreens(main, 2); }});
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
