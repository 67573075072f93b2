/*
 * Shows an alert for each file notice. The constructor installs a listener through
 * setFileNoticeListener that may be called from any thread: on the application's thread it shows
 * at once, otherwise it queues the notice to the application object, and the QPointer guard drops
 * it if this object is gone by then. The destructor removes the listener.
 */
#include "FileNoticeAlerts.hpp"

#include "AlertView.hpp"
#include "AppServices.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace vantro::ui {

FileNoticeAlerts::FileNoticeAlerts() {
    setFileNoticeListener([guard = QPointer<FileNoticeAlerts>(this)](const FileNotice& notice) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            if (guard) {
                guard->show(notice);
            }
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, notice] {
                if (guard) {
                    guard->show(notice);
                }
            },
            Qt::QueuedConnection);
    });
}

FileNoticeAlerts::~FileNoticeAlerts() {
    setFileNoticeListener({});
}

void FileNoticeAlerts::show(const FileNotice& notice) {
    const QString file = QString::fromStdString(notice.file.filename().string());
    QString message;
    switch (notice.kind) {
    case FileNotice::Kind::KeptAside:
        message = localized("DAMAGED FILE KEPT WARN")
                      .arg(file, QString::fromStdString(notice.aside.filename().string()));
        break;
    case FileNotice::Kind::SaveFailed:
        // A failed save is told once per object; later failures stay silent.
        if (m_toldSaveFailed) {
            return;
        }
        m_toldSaveFailed = true;
        // Names the folder that holds the file, not the file itself.
        message =
            localized("SAVE FAILED WARN").arg(QString::fromStdString(notice.file.parent_path().string()));
        break;
    }
    AlertView::show(QStringLiteral("Vantro Lite"), message, {QStringLiteral("OK")});
}

} // namespace vantro::ui
