// The backup screen: "Backup to Server", "Send Device ID" and the date of the last backup in the first
// section, the five switches choosing what a backup carries in the second. The upload and the last-backup
// fetch run on workers; their answers come back on the main thread and are dropped with the screen.
#pragma once

#include "Common/Switch.hpp"
#include "Common/TableView.hpp"
#include "Common/ViewController.hpp"

#include <QLabel>
#include <QProgressBar>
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

    // Builds, writes and uploads the backup (or shows the no-network alert).
    void doBackup();
    // Opens a new mail with the device identifier as its body.
    void sendDeviceID();
    // After any switch changed: the photographs follow the Days Until switch; all five are stored.
    void switchOnOff();
    // Fetches the date of the last backup on a worker and shows it.
    void updateBackupDate();

    const std::string& deviceIdentifier() const { return m_deviceIdentifier; }
    bool isReachable() const { return m_reachable; }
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
    void setBackupProgress(double fraction);
    void uploadFinished(std::optional<long> status);
    void showInfo(const char* messageKey);

    std::string m_deviceIdentifier;
    bool m_reachable = false;
    bool m_uploading = false;
    std::optional<double> m_lastBackupDate;
    TableView* m_table = nullptr;
    QLabel* m_lastBackupLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    Switch* m_switches[5] = {};
};

} // namespace vantro::ui
