// The user hears about the data files on screen: each damaged file kept aside, and, once per session,
// that changes cannot be saved. Installed once by the application; it turns the core's file notices
// (Common/Files/FileNotices.hpp), from whichever tool or thread they come, into alerts on the main thread.
//
//     FileNoticeAlerts alerts;      // installed for its lifetime
#pragma once

#include "Common/Files/FileNotices.hpp"

#include <QObject>

namespace vantro::ui {

class FileNoticeAlerts : public QObject {
    Q_OBJECT

public:
    FileNoticeAlerts();
    ~FileNoticeAlerts() override;
    FileNoticeAlerts(const FileNoticeAlerts&) = delete;
    FileNoticeAlerts& operator=(const FileNoticeAlerts&) = delete;

    // Shows the alert a notice calls for (main thread only).
    void show(const FileNotice& notice);

private:
    bool m_toldSaveFailed = false;
};

} // namespace vantro::ui
