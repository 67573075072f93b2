/*
 * Drives the settings screen the way a user would and checks what reaches the preference store.
 * Each test builds its own Services, launches the app delegate and opens the settings through the
 * launcher with openSettings. changeEverything then touches every switch and picks the second
 * display order, which leaves the screen showing changes that are not yet stored. The tests read
 * the four flags into a Shown with stored before and after Cancel or Save. The last test checks,
 * in German, that the switch rows' names share one font size that still fits.
 */
#include "BacupRestore/BackupRestoreViewController.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Tables/DisplayCell.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"
#include "HomeScreen/AppSettingTableViewController.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>

namespace vantro::ui::test {

namespace {
// The four stored flags the settings screen edits, kept together so the values before and after
// can be compared field by field.
struct Shown {
    bool shake;
    bool currency;
    bool lunar;
    bool sortByDate;
};

// The keys must be the ones the settings screen writes; a wrong key would compare a value nobody
// changes, and the cancel test would pass for nothing.
Shown stored(const PreferenceStore& store) {
    return {store.boolForKey("kDefaultUseShakeToAllClear"),
            store.boolForKey("kDefaultCurrencyUpdateRatesAuto"), store.boolForKey("HolidayShowLunarDate"),
            store.boolForKey("HolidaySortWithDate")};
}

// Opens the settings from the launcher and returns the screen on top.
AppSettingTableViewController* openSettings(VantroAppDelegate& app) {
    // Q_ASSERT is used because QVERIFY expands to a bare return, which cannot compile in a
    // function that returns a pointer.
    app.launcher()->settingAction();
    auto* settings =
        qobject_cast<AppSettingTableViewController*>(app.navigationController()->topViewController());
    Q_ASSERT(settings);
    return settings;
}

// Flips every switch with a touch and picks "Alphabet" on the display-order screen.
void changeEverything(VantroAppDelegate& app, AppSettingTableViewController* settings) {
    // One touch each toggles a switch, so every shown switch value ends up the opposite of what
    // was stored.
    for (Switch* control :
         {settings->useShake(), settings->currencyAutomaticUpdate(), settings->showLunarSwitch()}) {
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // Section 2, row 1 is the "Display Order" row (see screenShowsTheStoredValues); selecting it
    // pushes the order screen.
    settings->tableView()->selectRowAtIndexPath({2, 1});
    auto* order = qobject_cast<HolidayDisplayOrderTableViewController*>(
        app.navigationController()->topViewController());
    QVERIFY(order);
    // On entry row 0 ("Date") carries the checkmark. Selecting row 1 must move the checkmark
    // rather than add a second one.
    QCOMPARE(order->tableView()->cellForRowAtIndexPath({0, 0})->accessoryType(),
             TableViewCell::AccessoryType::Checkmark);
    order->tableView()->selectRowAtIndexPath({0, 1});
    QCOMPARE(order->tableView()->cellForRowAtIndexPath({0, 0})->accessoryType(),
             TableViewCell::AccessoryType::None);
    QCOMPARE(order->tableView()->cellForRowAtIndexPath({0, 1})->accessoryType(),
             TableViewCell::AccessoryType::Checkmark);
    // The settings screen takes the new order as soon as it is picked, before anything is saved.
    QVERIFY(!settings->holidaySortByDate());
    // Popping without animation makes the settings screen the top one again before the next line
    // reads it.
    app.navigationController()->popViewControllerAnimated(false);
    // The row shows the choice, not yet stored.
    QCOMPARE(settings->tableView()->cellForRowAtIndexPath({2, 1})->detailText(), QStringLiteral("Alphabet"));
}
} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Only lunar and currency are set before launch. The shake and sort-by-date expectations rest
    // on what the store answers for keys that were never set.
    void screenShowsTheStoredValues() {
        Services services;
        services.preferences->setBool("HolidayShowLunarDate", true);
        services.preferences->setBool("kDefaultCurrencyUpdateRatesAuto", false);
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        AppSettingTableViewController* settings = openSettings(app);
        // With no back button, the Cancel and Save bar buttons that the other tests press are the
        // only ways out.
        QVERIFY(settings->hidesBackButton());
        QVERIFY(settings->useShake()->isOn());
        QVERIFY(!settings->currencyAutomaticUpdate()->isOn());
        QVERIFY(settings->showLunarSwitch()->isOn());
        QVERIFY(settings->holidaySortByDate());
        TableView* table = settings->tableView();
        QCOMPARE(table->numberOfSections(), 4);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 40);
        QCOMPARE(table->cellForRowAtIndexPath({2, 1})->text(), QStringLiteral("Display Order"));
        // "Date" agrees with holidaySortByDate() being true above.
        QCOMPARE(table->cellForRowAtIndexPath({2, 1})->detailText(), QStringLiteral("Date"));
        QCOMPARE(table->cellForRowAtIndexPath({3, 0})->text(), QStringLiteral("Backup Data"));
        table->selectRowAtIndexPath({3, 0});
        QVERIFY(qobject_cast<BackupRestoreViewController*>(app.navigationController()->topViewController()));
    }

    // The flags are read before the screen opens, so they hold whatever the store answers at
    // launch.
    void cancelStoresNothing() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        const Shown before = stored(*services.preferences);
        AppSettingTableViewController* settings = openSettings(app);
        changeEverything(app, settings);
        settings->leftBarButton()->action(); // Cancel
        // Cancel pops back to the launcher and leaves one controller on the stack.
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{1});
        const Shown after = stored(*services.preferences);
        QCOMPARE(after.shake, before.shake);
        QCOMPARE(after.currency, before.currency);
        QCOMPARE(after.lunar, before.lunar);
        QCOMPARE(after.sortByDate, before.sortByDate);
        // No preferences file exists at all, so Cancel must not even write back the unchanged
        // values.
        QVERIFY(!std::filesystem::exists(services.preferencesFile()));
    }

    void saveStoresExactlyWhatIsShown() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        AppSettingTableViewController* settings = openSettings(app);
        changeEverything(app, settings);
        // A second touch turns currency back on, so the saved result mixes flipped and unflipped
        // values: shake off, currency on, lunar on, sorting alphabetical.
        QTest::mouseClick(settings->currencyAutomaticUpdate(), Qt::LeftButton); // back on
        settings->rightBarButton()->action();                                   // Save
        QCOMPARE(app.navigationController()->viewControllers().size(), std::size_t{1});
        // The flags are read from the store that services.restart() returns, not from the store
        // the screen wrote to.
        const Shown after = stored(services.restart());
        QCOMPARE(after.shake, false);
        QCOMPARE(after.currency, true);
        QCOMPARE(after.lunar, true);
        QCOMPARE(after.sortByDate, false);
        // Stored as Booleans.
        QVERIFY(services.preferences->objectForKey("HolidaySortWithDate")->is(PlistValue::Kind::Boolean));
    }

    // The switch rows' names share one size, the largest at which the longest fits beside its switch
    // (German "Kurse automatisch laden" once shrank alone); none is cut.
    void switchRowNamesShareOneSize() {
        Services services;
        // The device context stays German until the end of the test; StringTable::reload picks up
        // the German strings before the app builds its screens.
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
        StringTable::reload();
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        app.window()->show(); // rows get their width in a shown window
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        TableView* table = openSettings(app)->tableView();
        // Processing events lets the pushed settings screen lay out its rows before the label
        // widths are read.
        QApplication::processEvents();
        std::vector<const DisplayCell*> rows;
        // The first row of each of the first three sections is taken as the switch rows compared
        // here.
        for (const IndexPath at : {IndexPath{0, 0}, IndexPath{1, 0}, IndexPath{2, 0}}) {
            rows.push_back(qobject_cast<const DisplayCell*>(table->cellForRowAtIndexPath(at)));
            QVERIFY(rows.back() != nullptr);
        }
        const int size = rows.front()->nameLabel()->font().pixelSize();
        bool oneFitsOnlyJust = false;
        for (const DisplayCell* row : rows) {
            const QLabel* name = row->nameLabel();
            QCOMPARE(name->font().pixelSize(), size);
            QVERIFY2(QFontMetricsF(name->font()).horizontalAdvance(name->text()) <= name->width(),
                     qPrintable(name->text()));
            // The size is tried one pixel larger; if at least one name no longer fits its label,
            // the shared size is the largest that works.
            const QFontMetricsF larger(theme::font(size + 1, true));
            oneFitsOnlyJust = oneFitsOnlyJust || larger.horizontalAdvance(name->text()) > name->width();
        }
        // Example: the longest name fits at 15 but not at 16, so size is 15 and oneFitsOnlyJust is
        // true. Size 16 passes without that check.
        QVERIFY(size == 16 || oneFitsOnlyJust);
        QVERIFY(size >= 14);
        StringTable::reload();
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::SettingsTest)
#include "SettingsTest.moc"
