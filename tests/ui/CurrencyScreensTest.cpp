/*
 * UI tests for the currency converter, each building a Services object, launching a
 * VantroAppDelegate and opening the converter through the launcher's "pressCurrency" button.
 * Services is declared before the app, so it outlives it and stays reachable for checks such as
 * the stored preference and the online flag. Stored codes are read back through CurrencyCodesData
 * after each action. The tests cover keypad input and target selection, a damaged code list
 * reported once, a failed rate download behind the updating alert, input blocked while that alert
 * shows, and the settings and add screens appending a currency to the list.
 */
#include "Common/Controls/AccessibleControls.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Currency/CurrencyAddViewController.hpp"
#include "Currency/CurrencyCodesData.hpp"
#include "Currency/CurrencySettingViewController.hpp"
#include "Currency/CurrencyUpdatingAlert.hpp"
#include "Currency/CurrencyViewController.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>
#include <fstream>

namespace vantro::ui::test {

namespace {

// Clicks at (40,40) inside the launcher button, then returns the pushed screen; the cast gives
// null if the top screen is not the converter.
CurrencyViewController* openConverter(VantroAppDelegate& app) {
    QTest::mouseClick(app.launcher()->buttonForAction(QStringLiteral("pressCurrency")), Qt::LeftButton, {},
                      QPoint(40, 40));
    return qobject_cast<CurrencyViewController*>(app.navigationController()->topViewController());
}

// Returns the codes in stored order, or an empty vector when readExisting yields nothing.
std::vector<std::string> storedCodes() {
    std::vector<std::string> codes;
    if (const auto list = CurrencyCodesData(CurrencyCodesData::getDataPath()).readExisting()) {
        for (const CurrencyEntry& entry : *list) {
            codes.push_back(entry.code());
        }
    }
    return codes;
}

} // namespace

class CurrencyScreensTest : public QObject {
    Q_OBJECT

private slots:
    // The shipped list has ten codes, and picker and file agree on that count.
    void launcherOpensTheConverter() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        CurrencyViewController* converter = openConverter(app);
        QVERIFY(converter);
        QCOMPARE(converter->title(), QStringLiteral("Currency"));
        QCOMPARE(converter->rightBarButton()->text, QStringLiteral("Edit"));
        QCOMPARE(storedCodes().size(), 10u);
        QCOMPARE(converter->pickerView()->numberOfRowsInComponent(0), 10);
        converter->pickerView()->selectRow(1, 1, false);
        converter->didSelectRow(*converter->pickerView(), 1, 1);
        QVERIFY(converter->numPadView()->pressKey(QStringLiteral("7")));
        // The typed 7 appears with two decimals.
        QCOMPARE(converter->converter().numberField(), std::string("7.00"));
        QCOMPARE(converter->converter().toCurrency(), std::string("EUR"));
        // The chosen target currency is saved under "CurrencyCodeConvertTo".
        QCOMPARE(services.preferences->stringForKey("CurrencyCodeConvertTo"), std::string("EUR"));
        // The update label begins with "Last update:".
        QVERIFY(QString::fromStdString(converter->converter().updateDateLabel()).startsWith("Last update:"));
    }

    // A damaged list is kept aside and told once, by the shared notice alone, and not again when the
    // converter reappears.
    void aDamagedListIsToldOnce() {
        Services services;
        // Overwrites the code list with bytes that are no list before the app starts.
        std::ofstream(*CurrencyCodesData::getDataPath()) << "garbage";
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        CurrencyViewController* converter = openConverter(app);
        QVERIFY(converter);
        QVERIFY(AlertView::current());
        // Zero-width spaces are removed first, since they may be inserted into file names for
        // wrapping; the kept-aside name ending ".damaged" must appear, and on failure title and
        // message are printed.
        QVERIFY2(AlertView::current()
                     ->message()
                     .remove(QChar(0x200B))
                     .contains(QStringLiteral("currencyCodesData.db.damaged")),
                 qPrintable(AlertView::current()->title() + AlertView::current()->message()));
        AlertView::current()->pressButton(0);
        // Polled, since the alert may go away after pressButton returns.
        QTRY_VERIFY(!AlertView::current());
        // A second appearance of the converter must not raise the notice again.
        converter->viewWillAppear(false);
        QVERIFY(!AlertView::current());
        // After the damaged file is set aside, the list holds the ten shipped codes again.
        QCOMPARE(storedCodes().size(), 10u);
    }

    // The app goes online against a server that refuses connections, so any download fails
    // quickly.
    void aFailedDownloadRunsBehindTheAlertAndKeepsTheRates() {
        Services services;
        services.online = true;
        services.settings.ratesServer = "http://127.0.0.1:1"; // refused at once
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        CurrencyViewController* converter = openConverter(app);
        QVERIFY(converter);
        // The shipped rates are old: once the probe answers (on a worker), the update starts behind the
        // alert.
        QTRY_VERIFY(converter->alertViewForUpdate());
        // The converter's own alert shows "Updating..." while the download runs.
        QCOMPARE(converter->alertViewForUpdate()->message(), QStringLiteral("Updating..."));
        // The failed download ends the update and removes its alert without raising a shared one.
        QTRY_VERIFY(!converter->alertViewForUpdate());
        QVERIFY(!converter->converter().isUpdating());
        QVERIFY(!AlertView::current());
        // The file still has ten entries and the last-update date is still the default, so a
        // failed download changes neither.
        QCOMPARE(CurrencyCodesData(CurrencyCodesData::getDataPath()).readExisting()->size(), 10u);
        QCOMPARE(converter->converter().lastUpdateDate().seconds,
                 CurrencyPreferences::defaultLastUpdate().seconds);

        // The update key with stale rates: a new download after 0.2 s.
        QVERIFY(converter->numPadView()->pressKey(QStringLiteral("P")));
        // A second download again raises and then clears the updating alert.
        QTRY_VERIFY(converter->alertViewForUpdate());
        QTRY_VERIFY(!converter->alertViewForUpdate());

        // Offline, the update key raises "Network is not available." instead of starting a
        // download.
        services.online = false;
        QVERIFY(converter->numPadView()->pressKey(QStringLiteral("P")));
        QTRY_VERIFY(AlertView::current());
        QCOMPARE(AlertView::current()->message(), QStringLiteral("Network is not available."));
        // Dismissed so no alert is left over.
        AlertView::current()->pressButton(0);
    }

    void theUpdatingAlertBlocksTouchesAndKeys() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        CurrencyViewController* converter = openConverter(app);
        // The screen is shown and exposed so clicks and keys sent to its window reach widgets by
        // position.
        QWidget* screen = PhoneScreen::instance();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        MyNumPadView* pad = converter->numPadView();
        // A touch on the keypad's "7" reaches it while nothing covers it.
        const QPoint seven = pad->mapTo(screen, QPoint(30, 20));
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, seven);
        QCOMPARE(converter->converter().number(), std::string("7"));
        std::vector<QWidget*> announced;
        // Records every announced alert; the listener is cleared right after so later code does
        // not call into this test's vector.
        setAlertListener([&](QWidget* alert) { announced.push_back(alert); });
        converter->showUpdating("Updating...");
        setAlertListener({});
        // Exactly one alert, named after its message, is announced.
        QCOMPARE(announced.size(), std::size_t{1}); // screen readers say it
        QCOMPARE(announced.front()->accessibleName(), QStringLiteral("Updating..."));
        // With the alert up, the click and the key are both swallowed, so the number stays "7".
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, seven);
        QTest::keyClick(screen->windowHandle(), Qt::Key_8);
        QCOMPARE(converter->converter().number(), std::string("7"));
        converter->dismissUpdating();
        // Once dismissed, key 8 reaches the keypad and is appended, giving "78".
        QTest::keyClick(screen->windowHandle(), Qt::Key_8);
        QCOMPARE(converter->converter().number(), std::string("78"));
    }

    void arrangeAndAddScreensEditTheListInPlace() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        CurrencyViewController* converter = openConverter(app);
        // Pushes the settings screen, whose table lists the same ten codes.
        converter->settingAction();
        auto* setting =
            qobject_cast<CurrencySettingViewController*>(app.navigationController()->topViewController());
        QVERIFY(setting);
        QCOMPARE(setting->title(), QStringLiteral("Currency Country"));
        QCOMPARE(setting->tableView()->numberOfRowsInSection(0), 10);
        // Pushes the add screen over the settings screen.
        setting->addCurrency();
        auto* add = qobject_cast<CurrencyAddViewController*>(app.navigationController()->topViewController());
        QVERIFY(add);
        // Typed on the list, without a touch on the search field first.
        QWidget* screen = PhoneScreen::instance();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        // Keys go to the window, not the search field, and still land in the search bar.
        for (const char key : {'s', 'e', 'k'}) {
            QTest::keyClick(screen->windowHandle(), key);
        }
        QCOMPARE(add->searchBar()->text(), QStringLiteral("sek"));
        QCOMPARE(add->tableView()->numberOfSections(), 1);
        // "sek" leaves one section with one matching row.
        QCOMPARE(add->tableView()->numberOfRowsInSection(0), 1);
        add->didSelectRowAtIndexPath(*add->tableView(), {0, 0});
        // Saving pops back to settings, which now lists eleven codes.
        add->save();
        QCOMPARE(app.navigationController()->topViewController(), setting);
        QCOMPARE(setting->tableView()->numberOfRowsInSection(0), 11);
        // Leaving edit mode returns to the converter; SEK is stored last and the picker shows
        // eleven rows.
        setting->setEditing(false, false);
        QCOMPARE(app.navigationController()->topViewController(), converter);
        QCOMPARE(storedCodes().back(), std::string("SEK"));
        QCOMPARE(converter->pickerView()->numberOfRowsInComponent(0), 11);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::CurrencyScreensTest)
#include "CurrencyScreensTest.moc"
