#include "DeclaredFonts.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>

namespace vantro::ui::fonts {
namespace {

const QString kLiberation = QStringLiteral("Liberation Sans");
const QString kDejaVu = QStringLiteral("DejaVu Sans");

QHash<QString, QString>& standIns() {
    static QHash<QString, QString> map;
    return map;
}

// One collection holds every variant; the variant decides the shapes of the characters the languages share.
QString cjkFamily() {
    const DeviceContext& device = DeviceContext::current();
    // Any language other than "ja" or "zh", an empty one included, gets the KR variant, the one
    // listed in declaredFonts.
    if (device.language == "ja") {
        return QStringLiteral("Noto Sans CJK JP");
    }
    if (device.language == "zh") {
        return device.region == "TW" || device.region == "HK" || device.region == "MO"
                   ? QStringLiteral("Noto Sans CJK TC")
                   : QStringLiteral("Noto Sans CJK SC");
    }
    return QStringLiteral("Noto Sans CJK KR");
}

} // namespace

const std::vector<DeclaredFont>& declaredFonts() {
    static const std::vector<DeclaredFont> fonts{
        {kLiberation, QStringLiteral("fonts-liberation2")},
        {kDejaVu, QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("fonts-noto-cjk")},
    };
    return fonts;
}

QStringList familiesFor(const QString& named) {
    QStringList families;
    if (const auto standIn = standIns().constFind(named); standIn != standIns().constEnd()) {
        families << *standIn;
    } else if (named == helvetica()) {
        families << kLiberation;
    }
    families << kDejaVu << cjkFamily();
    families.removeDuplicates();
    return families;
}

QStringList missingFonts() {
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const DeclaredFont& font : declaredFonts()) {
        // Only the family names listed in declaredFonts are checked; the JP, SC and TC variants
        // that cjkFamily may ask for are not.
        if (!installed.contains(font.family)) {
            missing << QStringLiteral("%1 (%2)").arg(font.family, font.package);
        }
    }
    return missing;
}

void useDeclaredFonts() {
    QFont font = QGuiApplication::font();
    font.setFamilies(familiesFor({}));
    QGuiApplication::setFont(font);
    const QStringList missing = missingFonts();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "vantro: screens will not look as designed; missing fonts: %s\n",
                     missing.join(QStringLiteral(", ")).toUtf8().constData());
    }
}

FamilyStandIn::FamilyStandIn(const QString& named, const QString& family) : m_named(named) {
    standIns().insert(named, family);
}

FamilyStandIn::~FamilyStandIn() {
    standIns().remove(m_named);
}

} // namespace vantro::ui::fonts
