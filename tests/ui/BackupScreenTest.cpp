#include "BacupRestore/BackupRestoreViewController.hpp"
#include "BacupRestore/BackupSwitches.hpp"
#include "Common/AlertView.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>

namespace vantro::ui::test {

class BackupScreenTest : public QObject {
    Q_OBJECT

private slots:
    void withoutNetworkTheFirstSectionIsGreyAndBackupOnlyAlerts() {
        Services services;
        services.online = false;
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        TableView* table = screen.tableView();
        QCOMPARE(screen.title(), QStringLiteral("Backup Data"));
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        QCOMPARE(table->numberOfRowsInSection(1), 5);
        QCOMPARE(table->rectForRowAtIndexPath({1, 4}).height(), 47);
        QCOMPARE(screen.lastBackupLabel()->text(), QStringLiteral("No network"));
        const TableViewCell::SelectionStyle none = TableViewCell::SelectionStyle::None;
        QCOMPARE(table->cellForRowAtIndexPath({0, 0})->selectionStyle(), none);
        QCOMPARE(table->cellForRowAtIndexPath({0, 2})->selectionStyle(), none);
        QCOMPARE(table->cellForRowAtIndexPath({0, 1})->selectionStyle(), TableViewCell::SelectionStyle::Blue);

        table->selectRowAtIndexPath({0, 0});
        AlertView* alert = AlertView::current();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("Info"));
        QCOMPARE(alert->message(),
                 QStringLiteral("Network is not available. Check your network connection and "
                                "try again."));
        alert->pressButton(0);
        QVERIFY(!screen.isUploading());
        QVERIFY(!std::filesystem::exists(documentsDirectory() / screen.deviceIdentifier()));

        // Send Device ID works without the network.
        table->selectRowAtIndexPath({0, 1});
        QCOMPARE(services.urls.opened.size(), 1U);
        QCOMPARE(services.urls.opened[0].toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:?subject=Sending%20UDID&body=") +
                     QString::fromStdString(screen.deviceIdentifier()));
    }

    void thePhotosSwitchFollowsDaysUntil() {
        Services services;
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        QVERIFY(screen.photoSwitch()->isOn());
        QVERIFY(screen.photoSwitch()->isEnabled());

        QTest::mouseClick(screen.daysUntilSwitch(), Qt::LeftButton);
        QVERIFY(!screen.daysUntilSwitch()->isOn());
        QVERIFY(!screen.photoSwitch()->isOn());
        QVERIFY(!screen.photoSwitch()->isEnabled());
        QTest::mouseClick(screen.daysUntilSwitch(), Qt::LeftButton);
        QVERIFY(screen.photoSwitch()->isEnabled());
        QVERIFY(!screen.photoSwitch()->isOn());
        QTest::mouseClick(screen.holidaySwitch(), Qt::LeftButton);

        PreferenceStore& reread = services.restart();
        QCOMPARE(readBackupSwitches(reread), (BackupSwitches{true, true, false, false, true}));
        BackupRestoreViewController again;
        again.viewDidLoad();
        QVERIFY(!again.photoSwitch()->isOn());
        QVERIFY(!again.holidaySwitch()->isOn());
        QCOMPARE(again.deviceIdentifier(), screen.deviceIdentifier());
    }

    void withNetworkAFailedUploadSaysSoAndKeepsThePayload() {
        Services services;
        services.online = true;
        services.reachability.setHostName("probe.test");
        services.settings.backupBaseURL = "http://127.0.0.1:9"; // nothing listens there
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        QCOMPARE(screen.tableView()->cellForRowAtIndexPath({0, 0})->selectionStyle(),
                 TableViewCell::SelectionStyle::Blue);
        QTRY_COMPARE(screen.lastBackupLabel()->text(), QStringLiteral("None"));
        screen.tableView()->selectRowAtIndexPath({0, 0});
        QVERIFY(screen.isUploading());
        QVERIFY(!screen.tableView()->isEnabled());
        QVERIFY(screen.progressBar()->isVisibleTo(&screen));
        QTRY_VERIFY(AlertView::current() != nullptr);
        QCOMPARE(AlertView::current()->message(), QStringLiteral("Backup failed. Try again later."));
        AlertView::current()->pressButton(0);
        QVERIFY(screen.tableView()->isEnabled());
        QVERIFY(!screen.progressBar()->isVisibleTo(&screen));
        QVERIFY(std::filesystem::exists(documentsDirectory() / screen.deviceIdentifier()));
    }

    void answersAfterTheScreenIsGoneAreDropped() {
        Services services;
        services.online = true;
        services.reachability.setHostName("probe.test");
        services.settings.backupBaseURL = "http://127.0.0.1:9";
        {
            BackupRestoreViewController screen;
            screen.viewDidLoad();
            screen.doBackup();
        }
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(AlertView::current(), nullptr);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::BackupScreenTest)
#include "BackupScreenTest.moc"
