// The converters' display panel: the number and the result at their own sizes, shrinking only when too
// long for the column left of their units, and the units beside them without overlapping.
#include "Common/ConverterDisplay.hpp"

#include "Common/Theme.hpp"

#include <QtTest>

namespace vantro::ui::test {

class ConverterDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void fontsAndColumns_data() {
        QTest::addColumn<QRectF>("panel");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("numberUnit");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("resultUnit");
        QTest::addColumn<bool>("shrinks");
        const QRectF units(0, 129, 320, 72);
        const QRectF currency(0, 20, 320, 82);
        QTest::newRow("short units") << units << "1"
                                     << "m"
                                     << "39.37"
                                     << "inch" << false;
        QTest::newRow("short currency") << currency << "0.00"
                                        << "USD"
                                        << "0.00"
                                        << "EUR" << false;
        QTest::newRow("long result") << units << "12,345,678,901,234"
                                     << "km"
                                     << "7,671,064,216,617,544.53"
                                     << "mile" << true;
        QTest::newRow("long unit") << units << "-123,456,789.0123456789012345"
                                   << "gallon(US,liquid)"
                                   << "467,337,963,116,890,752.12"
                                   << "cc" << true;
    }

    void fontsAndColumns() {
        QFETCH(QRectF, panel);
        QFETCH(QString, number);
        QFETCH(QString, numberUnit);
        QFETCH(QString, result);
        QFETCH(QString, resultUnit);
        QFETCH(bool, shrinks);
        const DisplayLayout layout = layoutDisplay(panel, {number, numberUnit, result, resultUnit});

        QCOMPARE(layout.numberFont.family(), QStringLiteral("Helvetica"));
        QCOMPARE(layout.resultFont.family(), QStringLiteral("Helvetica"));
        if (shrinks) {
            QVERIFY(layout.numberFont.pixelSize() < 22 || layout.resultFont.pixelSize() < 30);
        } else {
            QCOMPARE(layout.numberFont.pixelSize(), 22);
            QCOMPARE(layout.resultFont.pixelSize(), 30);
            QCOMPARE(layout.unitFont.pixelSize(), 14);
        }
        QVERIFY(layout.unitFont.bold());
        QVERIFY(layout.unitFont.pixelSize() >= 9);
        QVERIFY(QFontMetricsF(layout.numberFont).horizontalAdvance(number) <= layout.numberBox.width());
        QVERIFY(QFontMetricsF(layout.resultFont).horizontalAdvance(result) <= layout.resultBox.width());
        for (const QString& unit : {numberUnit, resultUnit}) {
            QVERIFY2(QFontMetricsF(layout.unitFont).horizontalAdvance(unit) <=
                         layout.numberUnitBox.width() + 0.01,
                     qPrintable(unit));
        }
        // One column: the number over the result, both ending before the units, all inside the panel.
        QCOMPARE(layout.numberBox.right(), layout.resultBox.right());
        QCOMPARE(layout.numberUnitBox.left(), layout.resultUnitBox.left());
        QVERIFY(layout.numberBox.right() < layout.numberUnitBox.left());
        QVERIFY(panel.contains(layout.numberBox.united(layout.resultUnitBox)));
        QVERIFY(layout.numberBox.bottom() <= layout.resultBox.top());
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::ConverterDisplayTest)
#include "ConverterDisplayTest.moc"
