// The fonts every screen draws with: present on this machine (or a message naming the package to install),
// "Helvetica" and the system font each drawn with its declared font, and the scripts those lack drawn
// with the declared fallbacks, whatever else the machine has installed.
#include "Common/DeclaredFonts.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Theme.hpp"

#include <QFontInfo>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

namespace vantro::ui::test {
namespace {

// The families the glyphs of `text` come from, in `font`.
QStringList drawnFamilies(const QFont& font, const QString& text) {
    // Lays out the text as a single line that holds all of it, so every glyph lands in a run, and
    // each run carries the raw font actually used, fallbacks included.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
    }
    // Keeps one entry per family in first-seen order, so several runs from the same font count
    // once.
    families.removeDuplicates();
    return families;
}

} // namespace

class DeclaredFontsTest : public QObject {
    Q_OBJECT

private slots:
    void everyDeclaredFontIsInstalled() {
        // missingFonts lists the declared families that are not installed, and the failure message
        // names them along with the install script.
        const QStringList missing = fonts::missingFonts();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing fonts: %1; install them with "
                                                              "scripts/install-deps.sh")
                                                   .arg(missing.join(QStringLiteral(", ")))));
    }

    void namedFamiliesDrawWithTheirFonts_data() {
        // Each row holds the family asked for (empty means the system font), the device locale,
        // the text, and the families its glyphs must come from.
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("families");
        const QString helvetica = fonts::helvetica();
        QTest::newRow("Helvetica digits") << helvetica << "en_US"
                                          << "1,234.56" << QStringList{"Liberation Sans"};
        QTest::newRow("system text") << QString() << "de_DE"
                                     << "Größe" << QStringList{"DejaVu Sans"};
        QTest::newRow("Hangul after Helvetica")
            << helvetica << "ko_KR" << QString::fromUtf8("설날") << QStringList{"Noto Sans CJK KR"};
        QTest::newRow("Arabic after Helvetica")
            << helvetica << "ar_EG" << QString::fromUtf8("١٢٣٫٤") << QStringList{"DejaVu Sans"};
        QTest::newRow("kana in Japanese")
            << QString() << "ja_JP" << QString::fromUtf8("ひらがな") << QStringList{"Noto Sans CJK JP"};
    }

    void namedFamiliesDrawWithTheirFonts() {
        QFETCH(QString, named);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QStringList, families);
        // The device context lasts only for this row, so the locale's fallback choices apply only
        // here.
        const ScopedDeviceContext device(DeviceContext::forLocale(locale.toStdString()));
        // With the flag false or true, the text must draw from the same families.
        QCOMPARE(drawnFamilies(theme::font(20, false, named), text), families);
        QCOMPARE(drawnFamilies(theme::font(20, true, named), text), families);
    }

    void standInReplacesANamedFamilyForItsLifetime() {
        const QString helvetica = fonts::helvetica();
        {
            const fonts::FamilyStandIn wider(helvetica, QStringLiteral("DejaVu Sans"));
            QCOMPARE(QFontInfo(theme::font(20, false, helvetica)).family(), QStringLiteral("DejaVu Sans"));
        }
        // Once its scope has ended, the family resolves back to Liberation Sans.
        QCOMPARE(QFontInfo(theme::font(20, false, helvetica)).family(), QStringLiteral("Liberation Sans"));
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::DeclaredFontsTest)
#include "DeclaredFontsTest.moc"
