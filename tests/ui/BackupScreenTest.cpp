#include "BacupRestore/BackupRestoreViewController.hpp"
#include "BacupRestore/BackupSwitches.hpp"
#include "Common/AlertView.hpp"
#include "Common/PropertyList.hpp"
#include "UiTestSupport.hpp"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace vantro::ui::test {

namespace {

// A backup server that takes connections and never answers until it is shut; the services go online
// and point at it.
class SilentServer {
public:
    bool listenFor(Services& services) {
        if (!m_server.listen(QHostAddress::LocalHost)) {
            return false;
        }
        services.online = true;
        services.reachability.setHostName("probe.test");
        services.settings.backupBaseURL =
            QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()).toStdString();
        return true;
    }
    bool hasPendingConnections() const { return m_server.hasPendingConnections(); }
    // Closes and drops every connection taken, so the uploads fail.
    void shut() {
        m_server.close();
        while (QTcpSocket* connection = m_server.nextPendingConnection()) {
            connection->abort();
        }
    }

private:
    QTcpServer m_server;
};

} // namespace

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
        SilentServer silent;
        QVERIFY(silent.listenFor(services));
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        QCOMPARE(screen.lastBackupLabel()->text(), QStringLiteral("Searching ..."));
        QCOMPARE(screen.tableView()->cellForRowAtIndexPath({0, 0})->selectionStyle(),
                 TableViewCell::SelectionStyle::Blue);
        screen.tableView()->selectRowAtIndexPath({0, 0});
        QVERIFY(screen.isUploading());
        QVERIFY(!screen.tableView()->isEnabled());
        QVERIFY(screen.progressBar()->isVisibleTo(&screen));
        QTRY_VERIFY(silent.hasPendingConnections());
        silent.shut();
        QTRY_VERIFY(AlertView::current() != nullptr);
        QCOMPARE(AlertView::current()->message(), QStringLiteral("Backup failed. Try again later."));
        AlertView::current()->pressButton(0);
        QVERIFY(screen.tableView()->isEnabled());
        QVERIFY(!screen.progressBar()->isVisibleTo(&screen));
        QVERIFY(std::filesystem::exists(documentsDirectory() / screen.deviceIdentifier()));
        QTRY_COMPARE(screen.lastBackupLabel()->text(), QStringLiteral("None"));
    }

    void answersAfterTheScreenIsGoneAreDropped() {
        Services services;
        SilentServer silent;
        QVERIFY(silent.listenFor(services));
        {
            BackupRestoreViewController screen;
            screen.viewDidLoad();
            screen.doBackup();
            QVERIFY(screen.isUploading());
            QTRY_VERIFY(silent.hasPendingConnections());
        }
        silent.shut();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(AlertView::current(), nullptr);
    }

    void aStoredBackupSaysSoAndShowsItsDate() {
        Services services;
        QTemporaryDir store;
        QTcpServer probe; // a free port for the server
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        QProcess php;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VANTRO_BACKUP_STORE", store.path());
        php.setProcessEnvironment(environment);
        php.start("php", {"-S", QStringLiteral("127.0.0.1:%1").arg(port),
                          QFINDTESTDATA("../../server/backup/router.php")});
        if (!php.waitForStarted(5000)) {
            QSKIP("php is not installed");
        }
        QTRY_VERIFY([port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(100);
        }());
        services.online = true;
        services.reachability.setHostName("probe.test");
        services.settings.backupBaseURL = QStringLiteral("http://127.0.0.1:%1").arg(port).toStdString();
        PropertyList::writeFile(documentsDirectory() / "holidayNations.db", PlistArray{"KR", "DE"});

        BackupRestoreViewController screen;
        screen.viewDidLoad();
        QTRY_COMPARE(screen.lastBackupLabel()->text(), QStringLiteral("None"));
        int highest = 0;
        connect(screen.progressBar(), &QProgressBar::valueChanged,
                [&highest](int value) { highest = std::max(highest, value); });
        screen.doBackup();
        QTRY_VERIFY_WITH_TIMEOUT(AlertView::current() != nullptr, 25000);
        QCOMPARE(AlertView::current()->message(),
                 QStringLiteral("Backup has been stored to the server successfully."));
        AlertView::current()->pressButton(0);
        QVERIFY(highest > 0);
        QCOMPARE(screen.progressBar()->value(), 0);
        QTRY_VERIFY(screen.lastBackupDate().has_value());
        const auto payload = PropertyList::readFile(documentsDirectory() / screen.deviceIdentifier());
        QVERIFY(payload && payload->get("kBackupDataKeyHolidaysList"));
        QCOMPARE(*screen.lastBackupDate(), payload->get("kZentrixBackupDate")->asDate()->seconds);
        QVERIFY(screen.lastBackupLabel()->text() != QStringLiteral("Searching ..."));
        php.terminate();
        php.waitForFinished(5000);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::BackupScreenTest)
#include "BackupScreenTest.moc"
