// The converters' display panel: the number and the result at their own sizes, shrinking only when too
// long for the column left of their units, and the units beside them without overlapping; in the
// declared font and in a wider one, nothing is drawn outside its box.
#include "Common/Controls/ConverterDisplay.hpp"

#include "Common/DeclaredFonts.hpp"
#include "Common/Theme.hpp"

#include <QFontInfo>
#include <QtTest>
#include <optional>

namespace vantro::ui::test {

// Qt Test runs each private slot as a test; fontsAndColumns runs once for every row that
// fontsAndColumns_data adds, fetching its columns by name.
class ConverterDisplayTest : public QObject {
    Q_OBJECT

private slots:
    // Adds ten rows: five cases, each once in the declared font (an empty family) and once with
    // "DejaVu Sans" standing in for it.
    void fontsAndColumns_data() {
        QTest::addColumn<QRectF>("panel");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("numberUnit");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("resultUnit");
        QTest::addColumn<bool>("shrinks");
        QTest::addColumn<QString>("family"); // drawn in place of "Helvetica"; empty: the declared font
        QTest::addColumn<bool>("whole");     // both numbers shown whole, not "-"
        // Two panel rectangles, the currency one 82 high and the units one 72; each row picks the
        // one its screen uses.
        const QRectF units(0, 129, 320, 72);
        const QRectF currency(0, 20, 320, 82);
        for (const QString& family : {QString(), QStringLiteral("DejaVu Sans")}) {
            // Row names join the case and the family, or "declared" when the family is empty, so
            // the two passes give distinct names; the pointer lets each row be streamed into
            // through *row(...).
            const auto row = [&family](const char* name) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                    QLatin1String(name), family.isEmpty() ? QStringLiteral("declared") : family)));
            };
            *row("short units") << units << "1"
                                << "m"
                                << "39.37"
                                << "inch" << false << family << true;
            *row("short currency") << currency << "0.00"
                                   << "USD"
                                   << "0.00"
                                   << "EUR" << false << family << true;
            *row("long result") << units << "12,345,678,901,234"
                                << "km"
                                << "7,671,064,216,617,544.53"
                                << "mile" << true << family << family.isEmpty();
            *row("long unit") << units << "-123,456,789.0123456789012345"
                              << "gallon(US,liquid)"
                              << "467,337,963,116,890,752.12"
                              << "cc" << true << family << family.isEmpty();
            *row("absurd numbers and unit")
                << units << "123,456,789,012,345,678,901,234,567,890,123,456,789.0123456789"
                << QString(60, QLatin1Char('W')) << "1,234,567,890,123,456,789,012,345,678,901,234,567,890.12"
                << "cc" << true << family << false;
        }
    }

    // Lays out one row's texts in its panel, then checks fonts, sizes, what is drawn and where the
    // boxes lie.
    void fontsAndColumns() {
        QFETCH(QRectF, panel);
        QFETCH(QString, number);
        QFETCH(QString, numberUnit);
        QFETCH(QString, result);
        QFETCH(QString, resultUnit);
        QFETCH(bool, shrinks);
        QFETCH(QString, family);
        QFETCH(bool, whole);
        std::optional<fonts::FamilyStandIn> standIn;
        if (!family.isEmpty()) {
            standIn.emplace(fonts::helvetica(), family);
        }
        const DisplayLayout layout = layoutDisplay(panel, {number, numberUnit, result, resultUnit});

        const QString drawnWith = family.isEmpty() ? QStringLiteral("Liberation Sans") : family;
        QCOMPARE(QFontInfo(layout.numberFont).family(), drawnWith);
        QCOMPARE(QFontInfo(layout.resultFont).family(), drawnWith);
        // A shrinking row needs only one of the two numbers under its full size (number 22 px,
        // result 30 px); the others must keep 22, 30 and 14 px exactly.
        if (shrinks) {
            QVERIFY(layout.numberFont.pixelSize() < 22 || layout.resultFont.pixelSize() < 30);
        } else {
            QCOMPARE(layout.numberFont.pixelSize(), 22);
            QCOMPARE(layout.resultFont.pixelSize(), 30);
            QCOMPARE(layout.unitFont.pixelSize(), 14);
        }
        QVERIFY(layout.unitFont.bold());
        // The unit font stays bold and, however long the texts, no smaller than 9 px.
        QVERIFY(layout.unitFont.pixelSize() >= 9);
        // Every text as drawn inside its box: a number whole or "-", a unit whole or cut with "…".
        const DisplayTexts& drawn = layout.texts;
        for (const auto& [shown, typed] :
             {std::pair{drawn.number, number}, std::pair{drawn.result, result}}) {
            // Rows with whole false may show "-" instead of a number; QVERIFY2 prints the shown
            // text on failure.
            QVERIFY2(shown == typed || (!whole && shown == QStringLiteral("-")), qPrintable(shown));
        }
        QVERIFY(QFontMetricsF(layout.numberFont).horizontalAdvance(drawn.number) <= layout.numberBox.width());
        QVERIFY(QFontMetricsF(layout.resultFont).horizontalAdvance(drawn.result) <= layout.resultBox.width());
        // Only the number's unit is checked for being whole or ending in an ellipsis; both units
        // are measured below.
        QVERIFY(drawn.numberUnit == numberUnit || drawn.numberUnit.endsWith(QChar(0x2026)));
        for (const QString& unit : {drawn.numberUnit, drawn.resultUnit}) {
            // Both units are measured against the number unit's box, since the two unit boxes
            // share a left edge; the 0.01 allows for rounding in the float widths.
            QVERIFY2(QFontMetricsF(layout.unitFont).horizontalAdvance(unit) <=
                         layout.numberUnitBox.width() + 0.01,
                     qPrintable(unit));
        }
        // One column: the number over the result, both ending before the units, all inside the panel.
        QCOMPARE(layout.numberBox.right(), layout.resultBox.right());
        // The unit boxes start at one x, so they sit in one column to the right of the numbers.
        QCOMPARE(layout.numberUnitBox.left(), layout.resultUnitBox.left());
        QVERIFY(layout.numberBox.right() < layout.numberUnitBox.left());
        // The union runs from the number box's top-left to the result unit's bottom-right, so its
        // containment bounds the whole layout in the panel.
        QVERIFY(panel.contains(layout.numberBox.united(layout.resultUnitBox)));
        // The number may touch the result's top but never overlap it.
        QVERIFY(layout.numberBox.bottom() <= layout.resultBox.top());
    }

    // The title shrinks first, then keeps its start and is cut at its end.
    void titleStripCutsAtItsEnd() {
        // A strip 320 wide and 15 high.
        const QRectF strip(0, 0, 320, 15);
        const QString shortTitle = QStringLiteral("L\u00E4nge ( m \u25B6  cm ), 1 m = 100 cm");
        // A title that fits comes back unchanged.
        QCOMPARE(titleStripLine(strip, shortTitle).text, shortTitle);
        const QString title = QStringLiteral("Volumen ( Gallone (US, fl\u00FCssig) \u25B6  Gallone (US, "
                                             "fl\u00FCssig) ), 1 Gallone (US, fl\u00FCssig) = 1 Gallone (US, "
                                             "fl\u00FCssig)");
        // This title is too long even after shrinking.
        const FittedLine line = titleStripLine(strip, title);
        // It is set in 8 px before being cut.
        QCOMPARE(line.font.pixelSize(), 8);
        // Dropping the final ellipsis must leave a prefix of the title, so the start is kept.
        QVERIFY2(line.text.endsWith(QChar(0x2026)) && title.startsWith(line.text.chopped(1)),
                 qPrintable(line.text));
        // The line must fit 12 px narrower than the strip, 308 of its 320.
        QVERIFY(QFontMetricsF(line.font).horizontalAdvance(line.text) <= strip.width() - 12);
    }
};

} // namespace vantro::ui::test

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(vantro::ui::test::ConverterDisplayTest)
#include "ConverterDisplayTest.moc"
