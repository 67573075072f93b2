#include "QtTranslations.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vantro::ui {

bool loadQtTranslations() {
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    const QLocale locale(QString::fromStdString(DeviceContext::current().localeId()));
    if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
}

} // namespace vantro::ui
