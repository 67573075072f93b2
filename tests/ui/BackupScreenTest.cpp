/*
 * Checks the backup screen against local servers: offline, with no server configured, with a
 * payload write that fails, with an upload that fails, with the screen destroyed mid-upload, and
 * with a working store. SilentServer listens on the loopback interface, switches the test services
 * online and points the backup URL at itself. It accepts connections but never answers, so an
 * upload stays in flight until shut() aborts the connections and the screen sees a failure. Each
 * test builds the screen and calls viewDidLoad, then waits with QTRY for the probe, the upload or
 * an alert, and presses the alert's button to dismiss it. The last test starts php's built-in
 * server with the project's backup router for a full round trip, and is skipped when php cannot
 * start.
 */
#include "BacupRestore/BackupRestoreViewController.hpp"
#include "BacupRestore/BackupSwitches.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "UiTestSupport.hpp"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <vector>

namespace vantro::ui::test {

namespace {

// A backup server that takes connections and never answers until it is shut; the services go online
// and point at it.
class SilentServer {
public:
    // Listening on port zero lets the system pick a free port, which serverPort reports. The
    // services are only changed after listen succeeds, and false lets the test fail early through
    // QVERIFY.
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
    // The connections taken so far (they are kept open).
    int connections() {
        // Pending connections are moved into m_taken so they stay open; the count never goes down.
        while (QTcpSocket* connection = m_server.nextPendingConnection()) {
            m_taken.push_back(connection);
        }
        return static_cast<int>(m_taken.size());
    }
    // Closes and drops every connection taken, so the uploads fail.
    void shut() {
        // The listener is closed first so no new connection arrives. The still-pending ones are
        // then taken, so they are aborted too.
        m_server.close();
        connections();
        for (QTcpSocket* connection : m_taken) {
            // abort drops each connection at once, so the client sees an error rather than an
            // answer.
            connection->abort();
        }
    }

private:
    QTcpServer m_server;
    // Sockets handed out by nextPendingConnection are children of m_server, so Qt deletes them
    // along with it.
    std::vector<QTcpSocket*> m_taken;
};

} // namespace

class BackupScreenTest : public QObject {
    Q_OBJECT

private slots:
    void withoutNetworkTheFirstSectionIsGreyAndBackupOnlyAlerts() {
        Services services;
        // The screen is offline but has a server set, so only the missing network explains what
        // follows.
        services.online = false;
        services.settings.backupBaseURL = "https://backup.example.org";
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        TableView* table = screen.tableView();
        // Waits for the reachability probe to end before the rows and the label are read.
        QTRY_VERIFY(!screen.isProbing());
        QCOMPARE(screen.title(), QStringLiteral("Backup Data"));
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        QCOMPARE(table->numberOfRowsInSection(1), 5);
        QCOMPARE(table->rectForRowAtIndexPath({1, 4}).height(), 47);
        QCOMPARE(screen.lastBackupLabel()->text(), QStringLiteral("No network"));
        // Without the network, rows 0 and 2 show no selection; row 1, Send Device ID, keeps the
        // blue style.
        const TableViewCell::SelectionStyle none = TableViewCell::SelectionStyle::None;
        QCOMPARE(table->cellForRowAtIndexPath({0, 0})->selectionStyle(), none);
        QCOMPARE(table->cellForRowAtIndexPath({0, 2})->selectionStyle(), none);
        QCOMPARE(table->cellForRowAtIndexPath({0, 1})->selectionStyle(), TableViewCell::SelectionStyle::Blue);

        table->selectRowAtIndexPath({0, 0});
        // Selecting the grey backup row still raises an alert explaining that there is no network.
        QTRY_VERIFY(AlertView::current());
        AlertView* alert = AlertView::current();
        QCOMPARE(alert->title(), QStringLiteral("Info"));
        QCOMPARE(alert->message(),
                 QStringLiteral("Network is not available. Check your network connection and "
                                "try again."));
        alert->pressButton(0);
        QVERIFY(!screen.isUploading());
        // No payload file named after the device identifier was written.
        QVERIFY(!std::filesystem::exists(documentsDirectory() / screen.deviceIdentifier()));

        // Send Device ID works without the network.
        table->selectRowAtIndexPath({0, 1});
        // services.urls.opened lists the URLs the screen asked to open; the mailto body carries
        // the device identifier.
        QCOMPARE(services.urls.opened.size(), 1U);
        QCOMPARE(services.urls.opened[0].toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:?subject=Sending%20UDID&body=") +
                     QString::fromStdString(screen.deviceIdentifier()));
        // The probe must not have run on the main thread at any point.
        QVERIFY(!services.probedOnMainThread);
    }

    // The probe waits for its time-out when the network is down: it never runs on the main thread,
    // neither when the screen opens nor for a backup.
    void theReachabilityProbeRunsOnAWorker() {
        Services services;
        SilentServer silent;
        QVERIFY(silent.listenFor(services));
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        // Probing is already under way when viewDidLoad returns.
        QVERIFY(screen.isProbing());
        // Until it answers the network counts as there: nothing is grey.
        QCOMPARE(screen.isReachable(), std::nullopt);
        QCOMPARE(screen.tableView()->cellForRowAtIndexPath({0, 0})->selectionStyle(),
                 TableViewCell::SelectionStyle::Blue);
        QTRY_VERIFY(!screen.isProbing());
        QCOMPARE(screen.isReachable(), std::optional<bool>(true));
        screen.doBackup();
        // A backup makes its own probe before the upload starts; the probe must also stay off the
        // main thread.
        QTRY_VERIFY(screen.isUploading());
        QVERIFY(!services.probedOnMainThread);
        // Shutting the server makes the upload fail and raises an alert, which is dismissed so it
        // does not carry into later tests.
        silent.shut();
        QTRY_VERIFY(AlertView::current() != nullptr);
        AlertView::current()->pressButton(0);
    }

    // No backup server in the settings: the rows that need one are grey and do nothing, and the label
    // says why; Send Device ID still works.
    void withoutAServerTheBackupRowsAreOffAndSaySo() {
        Services services;
        services.online = true;
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        // No backupBaseURL was given, so the screen counts its server as not set up.
        QVERIFY(!screen.isServerSetUp());
        QCOMPARE(screen.lastBackupLabel()->text(), QStringLiteral("Server not set up"));
        TableView* table = screen.tableView();
        const TableViewCell::SelectionStyle none = TableViewCell::SelectionStyle::None;
        QCOMPARE(table->cellForRowAtIndexPath({0, 0})->selectionStyle(), none);
        QCOMPARE(table->cellForRowAtIndexPath({0, 2})->selectionStyle(), none);
        table->selectRowAtIndexPath({0, 0});
        // Waits for every pool task and then delivers queued events, so any alert or upload the
        // press might start would already show.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(!AlertView::current());
        QVERIFY(!screen.isUploading());
        QVERIFY(!std::filesystem::exists(documentsDirectory() / screen.deviceIdentifier()));
        table->selectRowAtIndexPath({0, 1});
        QCOMPARE(services.urls.opened.size(), 1U);

        // Said within the label in every language, never cut at its start.
        for (const char* locale : {"de_DE", "ko_KR", "en_US"}) {
            // A fresh screen is built under each locale so its label is laid out with that
            // language's text.
            const ScopedDeviceContext device(DeviceContext::forLocale(locale));
            BackupRestoreViewController other;
            other.viewDidLoad();
            const QLabel* label = other.lastBackupLabel();
            // The text's pixel width must fit within the label's width, so no part of the message
            // is cut off.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), locale);
            QCOMPARE(label->text(), localized("ServerNotSetUp", "common"));
        }
    }

    // A payload that cannot be written (the disk is full) is not sent, and neither is an older one.
    void aPayloadThatCannotBeWrittenFailsAndSendsNothing() {
        Services services;
        SilentServer silent;
        QVERIFY(silent.listenFor(services));
        // Gives the backup a holiday list to include.
        PropertyList::writeFile(documentsDirectory() / "holidayNations.db", PlistArray{"KR", "DE"});
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        // The lookup of the last backup's date makes the first connection; the count is checked
        // again at the end, where a second connection would mean something was uploaded.
        QTRY_COMPARE(silent.connections(), 1); // the last backup's date
        const std::filesystem::path payload = documentsDirectory() / screen.deviceIdentifier();
        {
            // An older payload is left at the payload path. The check at the end shows the failed
            // backup removes it instead of sending it.
            std::ofstream older(payload);
            older << "<plist><dict/></plist>";
        }
        // As on a full disk: no file may grow past 16 bytes while the backup is written.
        struct rlimit limit {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        const struct rlimit saved = limit;
        // SIGXFSZ is ignored so a write past the limit fails with an error instead of killing the
        // process.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, and the saved copy puts the old limits back once the
        // alert has appeared.
        limit.rlim_cur = 16;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        screen.doBackup();
        QTRY_VERIFY(AlertView::current() != nullptr);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QCOMPARE(AlertView::current()->message(), QStringLiteral("Backup failed. Try again later."));
        AlertView::current()->pressButton(0);
        QVERIFY(!screen.isUploading());
        QVERIFY(screen.tableView()->isEnabled());
        // The 200 ms wait gives any late upload time to connect; the count must still be 1.
        QTest::qWait(200);
        QCOMPARE(silent.connections(), 1);
        QVERIFY(!std::filesystem::exists(payload));
        silent.shut();
    }

    void thePhotosSwitchFollowsDaysUntil() {
        Services services;
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        QVERIFY(screen.photoSwitch()->isOn());
        QVERIFY(screen.photoSwitch()->isEnabled());

        // Turning days-until off also turns photos off and disables the switch. Turning days-until
        // back on enables photos again but leaves it off.
        QTest::mouseClick(screen.daysUntilSwitch(), Qt::LeftButton);
        QVERIFY(!screen.daysUntilSwitch()->isOn());
        QVERIFY(!screen.photoSwitch()->isOn());
        QVERIFY(!screen.photoSwitch()->isEnabled());
        QTest::mouseClick(screen.daysUntilSwitch(), Qt::LeftButton);
        QVERIFY(screen.photoSwitch()->isEnabled());
        QVERIFY(!screen.photoSwitch()->isOn());
        QTest::mouseClick(screen.holidaySwitch(), Qt::LeftButton);

        // restart rereads the preference store as a new launch would; the five stored switches
        // must then read true, true, false, false, true.
        PreferenceStore& reread = services.restart();
        QCOMPARE(readBackupSwitches(reread), (BackupSwitches{true, true, false, false, true}));
        BackupRestoreViewController again;
        again.viewDidLoad();
        QVERIFY(!again.photoSwitch()->isOn());
        QVERIFY(!again.holidaySwitch()->isOn());
        // The device identifier survives the restart unchanged.
        QCOMPARE(again.deviceIdentifier(), screen.deviceIdentifier());
    }

    void withNetworkAFailedUploadSaysSoAndRemovesThePayload() {
        Services services;
        SilentServer silent;
        QVERIFY(silent.listenFor(services));
        BackupRestoreViewController screen;
        screen.viewDidLoad();
        // The label reads Searching until the probe for the last backup ends.
        QCOMPARE(screen.lastBackupLabel()->text(), QStringLiteral("Searching ..."));
        QTRY_COMPARE(screen.tableView()->cellForRowAtIndexPath({0, 0})->selectionStyle(),
                     TableViewCell::SelectionStyle::Blue);
        screen.tableView()->selectRowAtIndexPath({0, 0});
        QTRY_VERIFY(screen.isUploading());
        // While uploading, the table is disabled and the progress bar is shown.
        QVERIFY(!screen.tableView()->isEnabled());
        QVERIFY(screen.progressBar()->isVisibleTo(&screen));
        // The server is shut only after the upload has connected, so the failure comes from a
        // dropped connection.
        QTRY_VERIFY(silent.hasPendingConnections());
        silent.shut();
        QTRY_VERIFY(AlertView::current() != nullptr);
        QCOMPARE(AlertView::current()->message(), QStringLiteral("Backup failed. Try again later."));
        AlertView::current()->pressButton(0);
        QVERIFY(screen.tableView()->isEnabled());
        QVERIFY(!screen.progressBar()->isVisibleTo(&screen));
        // The payload holds the period history: it does not stay once the upload has ended.
        QVERIFY(!std::filesystem::exists(documentsDirectory() / screen.deviceIdentifier()));
        // With nothing stored on the server, the label settles on None.
        QTRY_COMPARE(screen.lastBackupLabel()->text(), QStringLiteral("None"));
    }

    // The screen is destroyed while its upload still waits. Once the server is shut and the pool
    // is done, no alert may appear.
    void answersAfterTheScreenIsGoneAreDropped() {
        Services services;
        SilentServer silent;
        QVERIFY(silent.listenFor(services));
        {
            BackupRestoreViewController screen;
            screen.viewDidLoad();
            screen.doBackup();
            QTRY_VERIFY(screen.isUploading());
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
        // The server listens only to learn a free port number, then closes so php can bind that
        // port.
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
        // The lambda is evaluated again on each retry until the server accepts a connection, with
        // a 100 ms wait per attempt.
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
        // The highest value is recorded because the bar is back at 0 once the upload ends.
        connect(screen.progressBar(), &QProgressBar::valueChanged,
                [&highest](int value) { highest = std::max(highest, value); });
        screen.doBackup();
        // 25 seconds are allowed here for a real upload and the server's reply.
        QTRY_VERIFY_WITH_TIMEOUT(AlertView::current() != nullptr, 25000);
        QCOMPARE(AlertView::current()->message(),
                 QStringLiteral("Backup has been stored to the server successfully."));
        AlertView::current()->pressButton(0);
        QVERIFY(highest > 0);
        QCOMPARE(screen.progressBar()->value(), 0);
        QTRY_VERIFY(screen.lastBackupDate().has_value());
        const std::string id = screen.deviceIdentifier();
        QVERIFY(!std::filesystem::exists(documentsDirectory() / id));
        // The store keeps the payload under the identifier's first character, then a folder named
        // by the identifier, then a file of the same name; for example, the id "A1B2" is stored at
        // A/A1B2/A1B2.
        const auto payload = PropertyList::readFile(std::filesystem::path(store.path().toStdString()) /
                                                    id.substr(0, 1) / id / id);
        QVERIFY(payload && payload->get("kBackupDataKeyHolidaysList"));
        // The date shown by the screen must equal the backup date, in seconds, stored in the
        // payload.
        QCOMPARE(*screen.lastBackupDate(), payload->get("kZentrixBackupDate")->asDate()->seconds);
        QVERIFY(screen.lastBackupLabel()->text() != QStringLiteral("Searching ..."));
        // php is terminated and waited for, so the server does not outlive the test.
        php.terminate();
        php.waitForFinished(5000);
    }
};

} // namespace vantro::ui::test

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(vantro::ui::test::BackupScreenTest)
#include "BackupScreenTest.moc"
