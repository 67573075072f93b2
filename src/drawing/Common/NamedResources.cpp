#include "NamedResources.hpp"

#include "Common/Files/Resources.hpp"
#include "Common/Text/StringTable.hpp"

#include <QHash>

namespace vantro::ui {

QString localized(std::string_view key, std::string_view table) {
    return QString::fromStdString(StringTable::lookup(key, table));
}

QPixmap imageNamed(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (auto found = cache.constFind(name); found != cache.constEnd()) {
        return found.value();
    }
    QPixmap pixmap;
    if (const auto path = Resources::imagePath(name.toStdString())) {
        pixmap.load(QString::fromStdString(path->string()));
    }
    cache.insert(name, pixmap);
    return pixmap;
}

} // namespace vantro::ui
