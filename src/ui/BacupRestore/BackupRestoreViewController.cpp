/*
 * The backup screen: a grouped table with three action rows (back up, send device ID, last backup
 * date), five switches choosing what a backup includes, and a progress bar for uploads. Network
 * work runs through runOnWorker and hands its results back to this object. A reachability probe
 * updates m_reachable and reloads the rows. A backup writes a payload file, uploads it and deletes
 * it. Afterwards the last-backup label is refreshed from the server. m_uploading and
 * m_checkingForBackup stop a second backup from starting while one is under way.
 */
#include "BackupRestoreViewController.hpp"

#include "BacupRestore/BackupPayload.hpp"
#include "BacupRestore/BackupServer.hpp"
#include "BacupRestore/BackupSwitches.hpp"
#include "BacupRestore/DeviceIdentifier.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Network/Reachability.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Services/Diagnostics.hpp"
#include "Common/Services/Worker.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Tables/DisplayCell.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Text/PercentEscape.hpp"
#include "Common/Theme.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <memory>

namespace vantro::ui {

namespace {

constexpr const char* kCommon = "common";
constexpr const char* kOther = "other";
constexpr int kRowHeight = 47;
const QColor kGrey(150, 150, 150);
const QColor kDarkGrey(85, 85, 85);

// The five switches are in the same order as the rows of section 1 and the states in viewDidLoad:
// currency list, days until, photo, holiday list, pCalendar.
BackupSwitches statesOf(Switch* const (&switches)[5]) {
    return BackupSwitches{switches[0]->isOn(), switches[1]->isOn(), switches[2]->isOn(), switches[3]->isOn(),
                          switches[4]->isOn()};
}

} // namespace

BackupRestoreViewController::BackupRestoreViewController() {
    setTitle(localized("Backup Data"));
    PreferenceStore& preferences = AppServices::preferences();
    registerBackupDefaults(preferences);
    m_deviceIdentifier = vantro::deviceIdentifier(preferences);
    // The server counts as set up only when the configured base URL gives an upload URL. This is
    // decided once, when the object is built.
    m_serverSetUp = backupUploadURL(AppServices::settings().backupBaseURL).has_value();
}

void BackupRestoreViewController::viewDidLoad() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::groupedBackground());
    setPalette(pal);
    setAutoFillBackground(true);

    const BackupSwitches on = readBackupSwitches(AppServices::preferences());
    const bool states[5] = {on.currencyList, on.daysUntil, on.photo, on.holidayList, on.pCalendar};
    for (int i = 0; i < 5; ++i) {
        m_switches[i] = new Switch();
        m_switches[i]->setOn(states[i]);
        connect(m_switches[i], &Switch::valueChanged, this, [this] { switchOnOff(); });
    }
    // Whether the photo switch can be used follows the stored switch states, through photoEnabled.
    photoSwitch()->setEnabled(on.photoEnabled());

    m_lastBackupLabel = new QLabel();
    m_lastBackupLabel->setFont(theme::font(14));
    QPalette labelPalette = m_lastBackupLabel->palette();
    labelPalette.setColor(QPalette::WindowText, kDarkGrey);
    m_lastBackupLabel->setPalette(labelPalette);
    m_lastBackupLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fixed width gives showLastBackup a known width to elide against, even before the table
    // has laid the label out.
    m_lastBackupLabel->setFixedSize(140, kRowHeight - 8);

    m_table = new TableView(TableView::Style::Grouped, this);
    m_table->setGeometry(0, 0, theme::kScreenWidth, theme::kContentHeight);
    m_table->setRowHeight(kRowHeight);
    m_table->setScrollEnabled(false);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->reloadData();

    m_progress = new QProgressBar(this);
    m_progress->setGeometry(20, theme::kContentHeight - 40, theme::kScreenWidth - 40, 12);
    // A range of 1000 steps maps an upload fraction with a factor of 1000, so 0.25 becomes 250.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->hide();

    // Without a server no probe runs, and m_reachable stays at its starting value.
    if (!m_serverSetUp) {
        showLastBackup(localized("ServerNotSetUp", kCommon));
        return;
    }
    // The probe may wait for its time-out: until it answers the rows stay as they are and the label
    // says it is searching.
    showLastBackup(localized("Searching ...", kCommon));
    probeReachability([this](bool reachable) {
        if (reachable) {
            updateBackupDate();
        } else {
            showLastBackup(localized("NoNetworkBackup", kCommon));
        }
    });
}

void BackupRestoreViewController::probeReachability(std::function<void(bool)> then) {
    // m_probes counts probes that have not answered yet; each answer takes one off.
    ++m_probes;
    runOnWorker<bool>(
        this, [probe = AppServices::reachability().probe()] { return probe && probe(); },
        [this, then = std::move(then)](bool reachable) {
            --m_probes;
            // The rows are reloaded only when reachability changes, because greying and selection
            // style depend on it.
            if (reachable != m_reachable) {
                m_reachable = reachable;
                m_table->reloadData();
            }
            then(reachable);
        });
}

void BackupRestoreViewController::showLastBackup(const QString& text) {
    // A text longer than the label is cut at its end with "…", never at its start; the whole text is
    // its tooltip.
    const QString fitted =
        m_lastBackupLabel->fontMetrics().elidedText(text, Qt::ElideRight, m_lastBackupLabel->width());
    m_lastBackupLabel->setText(fitted);
    // The tooltip is set only when the text was cut; otherwise it is cleared.
    m_lastBackupLabel->setToolTip(fitted == text ? QString() : text);
}

int BackupRestoreViewController::numberOfSections(TableView&) {
    return 2;
}

int BackupRestoreViewController::numberOfRowsInSection(TableView&, int section) {
    return section == 0 ? 3 : 5;
}

TableViewCell* BackupRestoreViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    if (indexPath.section == 1) {
        static constexpr const char* kTexts[5] = {"Currency List", "Days Until", "Days Until Photos",
                                                  "Holidays List", "pCalendar"};
        // Rows 1 and 4 take their text from the "other" strings, the rest from "common".
        const bool other = indexPath.row == 1 || indexPath.row == 4;
        auto* cell = new DisplayCell();
        cell->nameLabel()->setText(localized(kTexts[indexPath.row], other ? kOther : kCommon));
        // The same switch widgets made in viewDidLoad are put into each new cell.
        cell->setView(m_switches[indexPath.row]);
        return cell;
    }
    auto* cell = new TableViewCell();
    // Without a server the rows that need one are grey for good; without the network until it is back.
    // Until the first probe answers, the network counts as there.
    const bool offline = m_reachable == false;
    const bool usable = m_serverSetUp && !offline;
    // Worked example: without a server, rows 0 and 2 are grey while row 1 is not. With a server
    // but no network, all three rows are grey.
    if (indexPath.row == 1 ? m_serverSetUp && offline : !usable) {
        cell->setTextColor(kGrey);
    }
    if (indexPath.row == 0) {
        cell->setText(localized("Backup to Server", kCommon));
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setSelectionStyle(usable ? TableViewCell::SelectionStyle::Blue
                                       : TableViewCell::SelectionStyle::None);
    } else if (indexPath.row == 1) {
        cell->setText(localized("Send Device ID", kCommon));
        cell->setTextAlignment(Qt::AlignCenter);
    } else {
        cell->setText(localized("Last Backup", kCommon));
        cell->setTextFont(theme::font(14));
        cell->setAccessoryView(m_lastBackupLabel);
        cell->setSelectionStyle(usable ? TableViewCell::SelectionStyle::Blue
                                       : TableViewCell::SelectionStyle::None);
    }
    return cell;
}

bool BackupRestoreViewController::willSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    // Without a server only "Send Device ID" does anything.
    return indexPath.section == 0 && (m_serverSetUp || indexPath.row == 1);
}

void BackupRestoreViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    if (indexPath.section != 0) {
        return;
    }
    if (indexPath.row == 0) {
        doBackup();
    } else if (indexPath.row == 1) {
        sendDeviceID();
    }
}

void BackupRestoreViewController::switchOnOff() {
    // vantro::switchOnOff stores the switch states and returns what it stored. When that differs
    // for the photo switch, the switch is set to match.
    const BackupSwitches stored = vantro::switchOnOff(statesOf(m_switches), AppServices::preferences());
    if (photoSwitch()->isOn() != stored.photo) {
        photoSwitch()->setOn(stored.photo, true);
    }
    photoSwitch()->setEnabled(stored.photoEnabled());
}

void BackupRestoreViewController::showInfo(const char* messageKey) {
    AlertView::show(localized("Info", kCommon), localized(messageKey, kCommon), {localized("OK", kCommon)});
}

void BackupRestoreViewController::doBackup() {
    // Taps are ignored while an upload or a pre-backup probe is running, or when there is no
    // server.
    if (m_uploading || m_checkingForBackup || !m_serverSetUp) {
        return;
    }
    m_checkingForBackup = true;
    // A fresh probe runs before each backup, so a lost network shows an alert instead of starting
    // the upload.
    probeReachability([this](bool reachable) {
        m_checkingForBackup = false;
        if (!reachable) {
            showInfo("NetworkNotAvailable");
            return;
        }
        startBackup();
    });
}

void BackupRestoreViewController::startBackup() {
    const BackupSwitches on = statesOf(m_switches);
    const std::filesystem::path documents = documentsDirectory();
    const BackupPayload payload = makeBackupPayload(on, documents, now());
    const std::filesystem::path payloadFile = documents / m_deviceIdentifier;
    // The payload file sits in the documents directory and is named after the device identifier.
    if (!writeBackupPayload(payloadFile, payload)) {
        // Nothing is sent: an older payload there is not this backup.
        removeBackupPayload(payloadFile);
        showInfo("Backup failed. Try again later.");
        return;
    }

    m_uploading = true;
    // The table is disabled during the upload, so no row can start another action until
    // uploadFinished enables it again.
    m_table->setEnabled(false);
    m_progress->setValue(0);
    m_progress->show();

    HttpForm form = backupUploadForm(m_deviceIdentifier, documents, payload, on.photo);
    const std::string base = AppServices::settings().backupBaseURL;
    // Progress reports hop to the main thread and are dropped once the screen is gone; the upload itself
    // goes on.
    QPointer<BackupRestoreViewController> screen(this);
    BackupProgress progress = [screen](double fraction) {
        QMetaObject::invokeMethod(
            qApp,
            [screen, fraction] {
                if (screen) {
                    screen->setBackupProgress(fraction);
                }
            },
            Qt::QueuedConnection);
        // Returning true lets the upload go on, even after the screen is gone.
        return true;
    };
    // The payload holds the period history: it is gone once the upload has ended, whether the screen is
    // still there or not.
    runOnWorker<std::optional<long>>(
        this,
        [base, form = std::move(form), progress, payloadFile] {
            const std::optional<long> status = uploadBackup(base, form, progress);
            // The payload file is removed on the worker, whether the upload succeeded or not.
            removeBackupPayload(payloadFile);
            return status;
        },
        [this](std::optional<long> status) { uploadFinished(status); });
}

void BackupRestoreViewController::setBackupProgress(double fraction) {
    if (m_uploading) {
        // Reports that arrive after the upload has ended are ignored. The value is truncated, so
        // 0.9996 becomes 999.
        m_progress->setValue(static_cast<int>(fraction * 1000));
    }
}

void BackupRestoreViewController::uploadFinished(std::optional<long> status) {
    if (status) {
        qCInfo(diagnostics).noquote() << QStringLiteral("requestDidFinishSelector:%1").arg(*status);
    } else {
        qCInfo(diagnostics).noquote()
            << QStringLiteral("requestDidFailSelector:%1").arg(QStringLiteral("no answer"));
    }
    qCInfo(diagnostics).noquote()
        << QStringLiteral("queueDidFinishSelector:%1").arg(QStringLiteral("backup"));
    m_uploading = false;
    m_table->setEnabled(true);
    m_progress->hide();
    m_progress->setValue(0);
    // The label is refreshed from the server after both success and failure.
    updateBackupDate();
    // A backup counts as stored only when a status came back and isBackupStored accepts it.
    const bool stored = status && isBackupStored(*status);
    showInfo(stored ? "Backup has been stored to the server successfully."
                    : "Backup failed. Try again later.");
}

void BackupRestoreViewController::updateBackupDate() {
    showLastBackup(localized("Searching ...", kCommon));
    const std::string base = AppServices::settings().backupBaseURL;
    const std::string id = m_deviceIdentifier;
    runOnWorker<std::optional<Instant>>(
        this, [base, id] { return fetchLastBackupDate(base, id); },
        [this](std::optional<Instant> date) {
            if (date) {
                m_lastBackupDate = date->seconds;
                showLastBackup(QString::fromStdString(DateFormatter::shortDateShortTime().format(*date)));
            } else {
                showLastBackup(localized("None", kCommon));
            }
        });
}

void BackupRestoreViewController::sendDeviceID() {
    const QString pattern = localized("mailto:?subject=Sending UDID&body=%@", kCommon);
    QString address = pattern;
    // The identifier is percent-escaped before it replaces "%@", so that its characters cannot
    // change the meaning of the mailto address.
    address.replace(QStringLiteral("%@"), QString::fromStdString(percentEscaped(m_deviceIdentifier)));
    AppServices::urlOpener().openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace vantro::ui
