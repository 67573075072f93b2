#include "QtTranslations.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vantro::ui {

bool loadQtTranslations() {
    // Qt's Arabic and Hebrew translations would turn the layout right to left. The screens place
    // everything at fixed points, left to right (a text keeps its own direction inside its box), so the
    // direction is fixed before any translation can change it.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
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
