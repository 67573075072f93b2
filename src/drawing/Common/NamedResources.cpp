#include "NamedResources.hpp"

#include "Common/Files/Resources.hpp"
#include "Common/Text/StringTable.hpp"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace vantro::ui {

QString localized(std::string_view key, std::string_view table, std::string_view context) {
    return QString::fromStdString(StringTable::lookup(key, table, context));
}

QPixmap imageNamed(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (auto found = cache.constFind(name); found != cache.constEnd()) {
        return found.value();
    }
    QPixmap pixmap;
    if (const auto path = Resources::imagePath(name.toStdString())) {
        // Our pictures are what their names say (PNG): read by that decoder alone, so that Qt does not
        // load every image format plugin (and the SVG and JPEG libraries) to ask whether it knows the file.
        const QString file = QString::fromStdString(path->string());
        QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        pixmap = QPixmap::fromImage(reader.read());
    }
    cache.insert(name, pixmap);
    return pixmap;
}

} // namespace vantro::ui
