// The backup screen: "Backup to Server", "Send Device ID" and the date of the last backup in the first
// section, the five switches choosing what a backup carries in the second. The reachability probe, the
// upload and the last-backup fetch run on workers; their answers come back on the main thread and are
// dropped with the screen. Without a backup server in the settings, "Backup to Server" and "Last Backup"
// are grey and do nothing, and the label says the server is not set up.
#pragma once

#include "Common/Controls/Switch.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "Common/Tables/TableView.hpp"

#include <QLabel>
#include <QProgressBar>
#include <functional>
#include <optional>
#include <string>

namespace vantro::ui {

class BackupRestoreViewController : public ViewController,
                                    public TableViewDataSource,
                                    public TableViewDelegate {
    Q_OBJECT

public:
    BackupRestoreViewController();

    void viewDidLoad() override;

    // Probes the network on a worker, then builds, writes and uploads the backup (or shows the
    // no-network alert, or the failure alert when the payload cannot be written).
    void doBackup();
    // Opens a new mail with the device identifier as its body.
    void sendDeviceID();
    // After any switch changed: the photographs follow the Days Until switch; all five are stored.
    void switchOnOff();
    // Fetches the date of the last backup on a worker and shows it.
    void updateBackupDate();

    const std::string& deviceIdentifier() const { return m_deviceIdentifier; }
    // The last probe's answer; none until the first one has come back.
    std::optional<bool> isReachable() const { return m_reachable; }
    bool isServerSetUp() const { return m_serverSetUp; }
    // Whether a reachability probe is still out.
    bool isProbing() const { return m_probes > 0; }
    bool isUploading() const { return m_uploading; }
    TableView* tableView() const { return m_table; }
    QLabel* lastBackupLabel() const { return m_lastBackupLabel; }
    QProgressBar* progressBar() const { return m_progress; }
    Switch* currencySwitch() const { return m_switches[0]; }
    Switch* daysUntilSwitch() const { return m_switches[1]; }
    Switch* photoSwitch() const { return m_switches[2]; }
    Switch* holidaySwitch() const { return m_switches[3]; }
    Switch* pCalendarSwitch() const { return m_switches[4]; }
    // The last backup's moment in seconds since 2001-01-01 UTC, once fetched.
    std::optional<double> lastBackupDate() const { return m_lastBackupDate; }

    int numberOfSections(TableView& table) override;
    int numberOfRowsInSection(TableView& table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    bool willSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView& table, IndexPath indexPath) override;

private:
    // Runs the reachability probe on a worker; `then` gets its answer on the main thread.
    void probeReachability(std::function<void(bool)> then);
    void startBackup();
    void showLastBackup(const QString& text);
    void setBackupProgress(double fraction);
    void uploadFinished(std::optional<long> status);
    void showInfo(const char* messageKey);

    std::string m_deviceIdentifier;
    std::optional<bool> m_reachable;
    bool m_serverSetUp = false;
    bool m_uploading = false;
    bool m_checkingForBackup = false;
    int m_probes = 0;
    std::optional<double> m_lastBackupDate;
    TableView* m_table = nullptr;
    QLabel* m_lastBackupLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    Switch* m_switches[5] = {};
};

} // namespace vantro::ui
