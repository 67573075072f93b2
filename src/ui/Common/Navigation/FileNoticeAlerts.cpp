/*
 * Turns the core's file notices into alerts on the main thread. The constructor installs a
 * listener that holds a QPointer to this object. A notice raised on the main thread is shown at
 * once; a notice from any other thread is queued to the application object. The destructor removes
 * the listener. `show` builds one message for each notice kind and reports a save failure only
 * once for each object.
 */
#include "FileNoticeAlerts.hpp"

#include "AlertView.hpp"
#include "Common/Services/AppServices.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace vantro::ui {

namespace {

// A file name that the alert may wrap after its dots (a long name is wider than the alert).
QString breakable(const std::filesystem::path& path) {
    QString name = QString::fromStdString(path.filename().string());
    name.replace(QLatin1Char('.'), QStringLiteral(".\u200B"));
    return name;
}

} // namespace

FileNoticeAlerts::FileNoticeAlerts() {
    // A queued call can still run after this object is gone, so each path checks the guard before
    // calling `show`.
    setFileNoticeListener([guard = QPointer<FileNoticeAlerts>(this)](const FileNotice& notice) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            if (guard) {
                guard->show(notice);
            }
            return;
        }
        // The notice is captured by value, so the queued call does not depend on the caller's
        // copy.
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
    // An empty listener stops new notices from reaching this object once it is destroyed.
    setFileNoticeListener({});
}

void FileNoticeAlerts::show(const FileNotice& notice) {
    QString message;
    switch (notice.kind) {
    case FileNotice::Kind::KeptAside:
        message = localized("DAMAGED FILE KEPT WARN").arg(breakable(notice.file), breakable(notice.aside));
        break;
    case FileNotice::Kind::SaveFailed:
        // After the first save failure, every later one is dropped silently.
        if (m_toldSaveFailed) {
            return;
        }
        m_toldSaveFailed = true;
        // The message names the folder that holds the file, not the file itself.
        message =
            localized("SAVE FAILED WARN").arg(QString::fromStdString(notice.file.parent_path().string()));
        break;
    }
    AlertView::show(QStringLiteral("Vantro Lite"), message, {localized("OK")});
}

} // namespace vantro::ui
