/*
 * Runs the holiday calendar screens through the real app delegate and launcher, with
 * holidayNations.db in the documents folder as the shared state. The helpers write and read that
 * file as a property list array of nation code strings, and each test compares what the screens
 * show against it. The tests cover the first-run list and the year strip's delayed reload. They
 * also cover editing, reordering and adding nations, alerts for a damaged file or failed saves,
 * and Escape on each screen. The rest check translated titles, lunar dates in rows, and the time
 * to first paint.
 */
#include "Common/Files/Documents.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/StringTable.hpp"
#include "HolidayCalendar/HolidayCellView.hpp"
#include "HolidayCalendar/HolidayCountryAddViewController.hpp"
#include "HolidayCalendar/HolidayCountrySettingViewController.hpp"
#include "HolidayCalendar/NationalHolidayViewController.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "UiTestSupport.hpp"

#include <QElapsedTimer>
#include <QtTest>
#include <fstream>

namespace vantro::ui::test {

namespace {

// Reads the stored codes back in order; a missing or non-array file gives an empty list, and a
// non-string entry shows as ?.
std::vector<std::string> stored() {
    std::vector<std::string> out;
    const auto root = PropertyList::readFile(*documentPath("holidayNations.db"));
    if (root && root->asArray()) {
        for (const PlistValue& v : *root->asArray()) {
            out.push_back(v.asString().value_or("?"));
        }
    }
    return out;
}

// Overwrites the file with the given codes as an array of strings, seeding the list before the app
// starts.
void storeNations(const std::vector<std::string>& nations) {
    PropertyList::writeFile(*documentPath("holidayNations.db"),
                            PlistValue(PlistArray(nations.begin(), nations.end())));
}

// Clicks the launcher's holiday button and returns the new top screen, or null if that screen is
// not the holiday list.
NationalHolidayViewController* openList(VantroAppDelegate& app) {
    QTest::mouseClick(app.launcher()->buttonForAction(QStringLiteral("pressHolidayCalendar")), Qt::LeftButton,
                      {}, QPoint(40, 40));
    return qobject_cast<NationalHolidayViewController*>(app.navigationController()->topViewController());
}

// Returns the date text of the first row in the first section, or an empty string when there is no
// such cell.
QString firstDate(NationalHolidayViewController* list) {
    auto* cell = static_cast<HolidayTableViewCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    return cell ? QString::fromStdString(cell->view()->content().dateText) : QString();
}

} // namespace

class HolidayScreensTest : public QObject {
    Q_OBJECT

private slots:
    void launcherOpensTheListWhichWritesTheFirstRunList() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        NationalHolidayViewController* list = openList(app);
        QVERIFY(list);
        QCOMPARE(list->title(), QStringLiteral("Holidays"));
        QCOMPARE(list->rightBarButton()->text, QStringLiteral("Edit"));
        // With no file yet, opening the list writes the default nations: eight codes here, each
        // shown as its own section.
        QCOMPARE(stored(), (std::vector<std::string>{"81", "79", "22", "33", "64", "36", "37", "68"}));
        QCOMPARE(list->tableView()->numberOfSections(), 8);
        QVERIFY(list->tableView()->numberOfRowsInSection(0) > 5);
        // Headers of 24 points, rows of 44.
        const int rows = list->tableView()->numberOfRowsInSection(0);
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).top(), 24);
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 44);
        // Section 1 starts after section 0's header, its rows and its own header: 24 + rows × 44 +
        // 24.
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({1, 0}).top(), 24 + rows * 44 + 24);
    }

    void tappingTheYearStripShowsTheNextYearATenthOfASecondLater() {
        Services services;
        storeNations({"81"});
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        NationalHolidayViewController* list = openList(app);
        const int year = list->model().year();
        QVERIFY(firstDate(list).endsWith(QString::number(year)));
        // A click at x 232 on the year plate moves the model to the next year at once.
        QTest::mouseClick(list->yearPlateView(), Qt::LeftButton, {}, QPoint(232, 20));
        QCOMPARE(list->model().year(), year + 1);
        // The rows still show the old year until the delayed reload runs.
        QVERIFY(firstDate(list).endsWith(QString::number(year)));
        // The reload comes a tenth of a second later; the poll allows up to two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(firstDate(list).endsWith(QString::number(year + 1)), 2000);
        // Popping the screen with a reload pending leaves nothing to fire.
        QTest::mouseClick(list->yearPlateView(), Qt::LeftButton, {}, QPoint(10, 20));
        app.navigationController()->popViewControllerAnimated(false);
        // Waits past the reload delay after the pop, so any leftover timer would fire against the
        // popped screen here.
        QTest::qWait(300);
    }

    void editReordersDeletesAndAddsThroughTheFile() {
        Services services;
        storeNations({"81", "79", "22"});
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        NationalHolidayViewController* list = openList(app);
        list->settingAction();
        auto* setting = qobject_cast<HolidayCountrySettingViewController*>(
            app.navigationController()->topViewController());
        QVERIFY(setting);
        QCOMPARE(setting->title(), QStringLiteral("Holiday List"));
        QVERIFY(setting->hidesBackButton());
        QCOMPARE(setting->leftBarButton()->text, QStringLiteral("Done"));
        QCOMPARE(setting->rightBarButton()->text, QStringLiteral("+"));
        QCOMPARE(setting->tableView()->cellForRowAtIndexPath({0, 1})->text(),
                 QStringLiteral("United Kingdom"));
        // Moving row 1 to row 0 turns 81, 79, 22 into 79, 81, 22, and deleting row 2 leaves 79,
        // 81.
        QVERIFY(setting->tableView()->moveRow({0, 1}, {0, 0}));
        QVERIFY(setting->tableView()->deleteRowAtIndexPath({0, 2}));

        setting->addCountry();
        auto* add =
            qobject_cast<HolidayCountryAddViewController*>(app.navigationController()->topViewController());
        QVERIFY(add);
        QTest::mouseClick(add->searchBar(), Qt::LeftButton);
        // Typing JAP filters the countries down to one section with one row.
        QTest::keyClicks(add->searchBar(), QStringLiteral("JAP"));
        QCOMPARE(add->tableView()->numberOfSections(), 1);
        QCOMPARE(add->tableView()->numberOfRowsInSection(0), 1);
        add->tableView()->selectRowAtIndexPath({0, 0});
        // Cancelling the search restores the full list, and the row picked during the search is
        // still the one save adds.
        add->searchBarCancelButtonClicked();
        QVERIFY(add->tableView()->numberOfSections() > 20);
        // Save pops back to the setting screen, with the picked country added as row 2.
        add->save();
        QCOMPARE(app.navigationController()->topViewController(), setting);
        QCOMPARE(setting->tableView()->numberOfRowsInSection(0), 3);
        QCOMPARE(setting->tableView()->cellForRowAtIndexPath({0, 2})->text(), QStringLiteral("Japan"));

        // Done writes the edited order to the file and returns to the list, which rebuilds with
        // one section per stored code.
        setting->leftBarButton()->action(); // Done
        QCOMPARE(app.navigationController()->topViewController(), list);
        QCOMPARE(stored(), (std::vector<std::string>{"79", "81", "36"}));
        QCOMPARE(list->tableView()->numberOfSections(), 3);
    }

    // A damaged list is kept aside and the user told once; a save that fails is told once per session.
    void damagedFilesAndFailedSavesAreToldOnScreen() {
        Services services;
        // The documents folder must exist before the damaged file can be written into it.
        std::filesystem::create_directories(documentsDirectory());
        {
            std::ofstream damaged(*documentPath("holidayNations.db"));
            // A property list cut off in the middle of an element, so it cannot be parsed.
            damaged << "<plist><array><string>81";
        }
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        NationalHolidayViewController* list = openList(app);
        QVERIFY(list);
        QVERIFY(AlertView::current());
        // Zero-width spaces are removed from the message before looking for the name of the
        // kept-aside copy.
        QVERIFY(AlertView::current()
                    ->message()
                    .remove(QChar(0x200B))
                    .contains(QStringLiteral("holidayNations.db.damaged")));
        AlertView::current()->pressButton(0);
        // The alert is deleted after it closes rather than at once, so the check polls.
        QTRY_VERIFY(!AlertView::current()); // deleted once closed
        app.navigationController()->popViewControllerAnimated(false);
        list = openList(app);
        QVERIFY(!AlertView::current()); // the copy is made once
        // The damaged content is not read back: the stored list comes out empty.
        QCOMPARE(stored(), std::vector<std::string>{});

        // A document folder that is a file: nothing can be saved.
        const std::filesystem::path blocked =
            std::filesystem::path(services.folder.path().toStdString()) / "file";
        { std::ofstream(blocked) << "x"; }
        // Pointing the documents folder at a plain file makes saves there fail.
        setDocumentsDirectory(blocked);
        app.navigationController()->popViewControllerAnimated(false);
        list = openList(app);
        QVERIFY(AlertView::current());
        // The alert names the blocked path.
        QVERIFY(AlertView::current()->message().contains(QString::fromStdString(blocked.string())));
        AlertView::current()->pressButton(0);
        QTRY_VERIFY(!AlertView::current());
        app.navigationController()->popViewControllerAnimated(false);
        list = openList(app);
        QVERIFY(list);
        QVERIFY(!AlertView::current()); // once per session
    }

    // Esc does what the visible leave control does: back, Cancel or Done; nothing where there is none.
    void escapeDoesWhatTheVisibleLeaveControlDoes() {
        Services services;
        storeNations({"81", "79"});
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        app.window()->show(); // a modal stack counts as on screen only in a shown window
        NavigationController* nav = app.navigationController();
        // Escape is sent to the app's window, the way a user's key press arrives.
        const auto escape = [&app] { QTest::keyClick(app.window(), Qt::Key_Escape); };

        escape(); // the launcher has no leave control: its left button is Info
        QCOMPARE(nav->topViewController(), app.launcher());
        QVERIFY(!nav->modalViewController());

        NationalHolidayViewController* list = openList(app);
        list->settingAction();
        auto* setting = qobject_cast<HolidayCountrySettingViewController*>(nav->topViewController());
        QVERIFY(setting);
        // Reorders the rows first, so the test can tell whether leaving the screen kept the edit
        // or threw it away.
        QVERIFY(setting->tableView()->moveRow({0, 1}, {0, 0}));
        setting->addCountry();
        QVERIFY(qobject_cast<HolidayCountryAddViewController*>(nav->topViewController()));
        escape(); // the add screen's back button, "Cancel"
        QCOMPARE(nav->topViewController(), setting);
        escape(); // Done: the new order is kept, not thrown away
        QCOMPARE(nav->topViewController(), list);
        // The reordered list 79, 81 was saved.
        QCOMPARE(stored(), (std::vector<std::string>{"79", "81"}));
        escape(); // the list's back button
        QCOMPARE(nav->topViewController(), app.launcher());

        // Opens the information page as a modal over the launcher.
        app.launcher()->informationPage();
        QVERIFY(nav->modalViewController());
        escape(); // the information screen's left button dismisses it
        QVERIFY(!nav->modalViewController());
    }

    // "Holidays", and the selection screens' "Holiday List" and "Cancel", come from the string table.
    void selectionTextsAreTranslated() {
        Services services;
        // Uses a German locale for this test's lifetime, and the table is reloaded so its strings
        // follow that locale.
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
        StringTable::reload();
        storeNations({"81"});
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        NationalHolidayViewController* list = openList(app);
        QCOMPARE(list->title(), QStringLiteral("Feiertage"));
        list->settingAction();
        ViewController* setting = app.navigationController()->topViewController();
        QCOMPARE(setting->title(), QStringLiteral("Feiertagsliste"));
        // The setting screen's back title is the German for Cancel.
        QCOMPARE(setting->backButtonTitle(), QStringLiteral("Abbrechen"));
        static_cast<HolidayCountrySettingViewController*>(setting)->addCountry();
        // The add screen uses the same Holiday List title.
        QCOMPARE(app.navigationController()->topViewController()->title(), QStringLiteral("Feiertagsliste"));
        StringTable::reload();
    }

    void rowsDrawTheLunarDateOnlyWhenItIsOn() {
        Services services;
        storeNations({"64"});
        // Turns lunar dates on through the preference before launch.
        services.preferences->setBool("HolidayShowLunarDate", true);
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        NationalHolidayViewController* list = openList(app);
        auto* cell = static_cast<HolidayTableViewCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell->view()->drawsLunarDate());
        QVERIFY(cell->view()->content().lunarText.has_value());
        // The forced flag overrides the preference for drawing.
        cell->view()->setForceNotDrawingLunar(true);
        QVERIFY(!cell->view()->drawsLunarDate());
    }

    // Opening the list with the nine default nations (a Spanish device) and lunar dates on, up to its first
    // paint. Prints the time; timings are never asserted.
    void timeToFirstPaint() {
        Services services;
        storeNations({"73", "81", "79", "22", "33", "64", "36", "37", "68"});
        services.preferences->setBool("HolidayShowLunarDate", true);
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        // Grabbing here paints the launcher once, so that cost falls outside the timed runs.
        app.window()->grab(); // the launcher painted once
        std::vector<qint64> runs;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            auto* list = new NationalHolidayViewController();
            // Each run times building, pushing and grabbing, and the grab renders the window
            // before it returns.
            app.navigationController()->pushViewController(list, false);
            const QPixmap first = app.window()->grab();
            // Stored in microseconds: nanoseconds divided by 1000.
            runs.push_back(timer.nsecsElapsed() / 1000);
            QVERIFY(!first.isNull());
            QCOMPARE(list->tableView()->numberOfSections(), 9);
            // Popping and processing events returns the app to the launcher before the next run.
            app.navigationController()->popViewControllerAnimated(false);
            QCoreApplication::processEvents();
        }
        // After sorting, index 2 of the five runs is the median and index 0 the minimum; both are
        // printed in milliseconds.
        std::sort(runs.begin(), runs.end());
        qInfo("holiday list, nine nations, lunar dates on: first paint in %.1f ms (median of 5; min %.1f ms)",
              static_cast<double>(runs[2]) / 1000.0, static_cast<double>(runs[0]) / 1000.0);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::HolidayScreensTest)
#include "HolidayScreensTest.moc"
