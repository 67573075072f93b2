#include "BacupRestore/BackupRestoreViewController.hpp"
#include "HomeScreen/AppSettingTableViewController.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>

namespace vantro::ui::test {

namespace {
struct Shown {
    bool shake;
    bool currency;
    bool lunar;
    bool sortByDate;
};

Shown stored(const PreferenceStore& store) {
    return {store.boolForKey("kDefaultUseShakeToAllClear"),
            store.boolForKey("kDefaultCurrencyUpdateRatesAuto"), store.boolForKey("HolidayShowLunarDate"),
            store.boolForKey("HolidaySortWithDate")};
}

// Opens the settings from the launcher and returns the screen on top.
AppSettingTableViewController* openSettings(VantroAppDelegate& app) {
    app.launcher()->settingAction();
    auto* settings =
        qobject_cast<AppSettingTableViewController*>(app.navigationController()->topViewController());
    Q_ASSERT(settings);
    return settings;
}

// Flips every switch with a touch and picks "Alphabet" on the display-order screen.
void changeEverything(VantroAppDelegate& app, AppSettingTableViewController* settings) {
    for (Switch* control :
         {settings->useShake(), settings->currencyAutomaticUpdate(), settings->showLunarSwitch()}) {
        QTest::mouseClick(control, Qt::LeftButton);
    }
    settings->tableView()->selectRowAtIndexPath({2, 1});
    auto* order = qobject_cast<HolidayDisplayOrderTableViewController*>(
        app.navigationController()->topViewController());
    QVERIFY(order);
    QCOMPARE(order->tableView()->cellForRowAtIndexPath({0, 0})->accessoryType(),
             TableViewCell::AccessoryType::Checkmark);
    order->tableView()->selectRowAtIndexPath({0, 1});
    QCOMPARE(order->tableView()->cellForRowAtIndexPath({0, 0})->accessoryType(),
             TableViewCell::AccessoryType::None);
    QCOMPARE(order->tableView()->cellForRowAtIndexPath({0, 1})->accessoryType(),
             TableViewCell::AccessoryType::Checkmark);
    QVERIFY(!settings->holidaySortByDate());
    app.navigationController()->popViewControllerAnimated(false);
    // The row shows the choice, not yet stored.
    QCOMPARE(settings->tableView()->cellForRowAtIndexPath({2, 1})->detailText(), QStringLiteral("Alphabet"));
}
} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void screenShowsTheStoredValues() {
        Services services;
        services.preferences->setBool("HolidayShowLunarDate", true);
        services.preferences->setBool("kDefaultCurrencyUpdateRatesAuto", false);
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        AppSettingTableViewController* settings = openSettings(app);
        QVERIFY(settings->hidesBackButton());
        QVERIFY(settings->useShake()->isOn());
        QVERIFY(!settings->currencyAutomaticUpdate()->isOn());
        QVERIFY(settings->showLunarSwitch()->isOn());
        QVERIFY(settings->holidaySortByDate());
        TableView* table = settings->tableView();
        QCOMPARE(table->numberOfSections(), 4);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 40);
        QCOMPARE(table->cellForRowAtIndexPath({2, 1})->text(), QStringLiteral("Display Order"));
        QCOMPARE(table->cellForRowAtIndexPath({2, 1})->detailText(), QStringLiteral("Date"));
        QCOMPARE(table->cellForRowAtIndexPath({3, 0})->text(), QStringLiteral("Backup Data"));
        table->selectRowAtIndexPath({3, 0});
        QVERIFY(qobject_cast<BackupRestoreViewController*>(app.navigationController()->topViewController()));
    }

    void cancelStoresNothing() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        const Shown before = stored(*services.preferences);
        AppSettingTableViewController* settings = openSettings(app);
        changeEverything(app, settings);
        settings->leftBarButton()->action(); // Cancel
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{1});
        const Shown after = stored(*services.preferences);
        QCOMPARE(after.shake, before.shake);
        QCOMPARE(after.currency, before.currency);
        QCOMPARE(after.lunar, before.lunar);
        QCOMPARE(after.sortByDate, before.sortByDate);
        QVERIFY(!std::filesystem::exists(services.preferencesFile()));
    }

    void saveStoresExactlyWhatIsShown() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        AppSettingTableViewController* settings = openSettings(app);
        changeEverything(app, settings);
        QTest::mouseClick(settings->currencyAutomaticUpdate(), Qt::LeftButton); // back on
        settings->rightBarButton()->action();                                   // Save
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{1});
        const Shown after = stored(services.restart());
        QCOMPARE(after.shake, false);
        QCOMPARE(after.currency, true);
        QCOMPARE(after.lunar, true);
        QCOMPARE(after.sortByDate, false);
        // Stored as Booleans.
        QVERIFY(services.preferences->objectForKey("HolidaySortWithDate")->is(PlistValue::Kind::Boolean));
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::SettingsTest)
#include "SettingsTest.moc"
