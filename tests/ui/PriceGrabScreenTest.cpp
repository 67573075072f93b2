// Price Grab's screen in English, German and Korean: with the prompts, long numbers and the verdict
// showing, every text stays on the screen, on its side of the bars and clear of the captions; the
// captions share one readable size and stay off the bars.
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/StringTable.hpp"
#include "PriceGrab/PriceCompareLayout.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"
#include "PriceGrab/PriceComparison.hpp"
#include "ScreenInput.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>

namespace vantro::ui::test {

namespace {

constexpr double kWidth = 320;
constexpr double kBarsLeft = PriceCheckerBarChart::kBarAX;
// Left-side texts must end before kBarsLeft, and right-side texts must start after kBarsRight.
constexpr double kBarsRight = PriceCheckerBarChart::kBarBX + PriceCheckerBarChart::kBarWidth;

// The tallest bars of a row.
QRectF barsOfRow(int row) {
    // Spans both bars horizontally and reaches the full kBarHeight above the row's bottom.
    const double bottom = PriceCheckerBarChart::bottom(row);
    return {kBarsLeft, bottom - PriceCheckerBarChart::kBarHeight, kBarsRight - kBarsLeft,
            PriceCheckerBarChart::kBarHeight};
}

// The texts the screen shows now: the four inputs, the unit prices and the verdict.
std::array<std::string, 7> shownTexts(const PriceComparison& price) {
    // Indices 0 to 3 are the inputs, 4 and 5 the unit prices and 6 the verdict. The checks below
    // put even indices left of the bars and odd ones right of them.
    return {price.inputText(0), price.inputText(1), price.inputText(2),   price.inputText(3),
            price.unitPriceA(), price.unitPriceB(), price.resultCompare()};
}

} // namespace

class PriceGrabScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Builds twelve rows, four kinds of typing in each of three locales. An empty string leaves
    // that input untouched: the prompts case fills two inputs and leaves two asking, and the
    // verdict case fills all four so a result shows.
    void textsStayInTheirPlaces_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("typing"); // per input in order: the keys typed into it
        const QStringList prompts{"10", "12.5", "", ""};
        const QStringList longNumbers{"123456789012.345", "0.001", "7", "98765432109876"};
        const QStringList verdict{"2.99", "4.99", "12", "24"};
        for (const char* locale : {"en_US", "de_DE", "ko_KR"}) {
            QTest::addRow("%s, both asking for a quantity", locale) << QString(locale) << prompts;
            QTest::addRow("%s, asking for prices", locale) << QString(locale) << QStringList{"", "", "", ""};
            QTest::addRow("%s, long numbers", locale) << QString(locale) << longNumbers;
            QTest::addRow("%s, a verdict", locale) << QString(locale) << verdict;
        }
    }

    void textsStayInTheirPlaces() {
        QFETCH(QString, locale);
        QFETCH(QStringList, typing);
        Services services;
        ScopedDeviceContext device(DeviceContext::forLocale(locale.toStdString()));
        StringTable::reload();
        NavigationController navigation{new ViewController};
        navigation.resize(320, 460);
        auto* screen = new PriceCompareViewController;
        navigation.pushViewController(screen, false);
        PriceComparison& price = screen->comparison();
        for (std::size_t input = 0; input < PriceComparison::kInputCount; ++input) {
            // Each input is focused by a click at its frame's centre before its keys are typed, in
            // input order.
            QTest::mouseClick(screen, Qt::LeftButton, {}, centre(PriceComparison::fieldFrame(input)));
            type(screen->numPadView(), typing[static_cast<int>(input)]);
        }
        // Nothing bright is drawn at the screen's side edges above the keypad.
        const QImage picture = screen->grab().toImage();
        for (const int x : {0, 1, 2, 317, 318, 319}) {
            for (int y = 22; y < 416 - 161; ++y) {
                QVERIFY2(qGray(picture.pixel(x, y)) < 120,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }

        const std::array<std::string, 7> shown = shownTexts(price);
        std::vector<QRectF> taken;
        for (std::size_t field = 0; field < shown.size(); ++field) {
            const PriceCompareLayout::Text text = PriceCompareLayout::fieldText(field, shown[field]);
            QRectF box = text.box;
            if (field == price.currentInput()) {
                // The current input's box is widened by kArrowRoom on each side, so that extra
                // room must also stay on screen and on its side.
                box.adjust(-PriceCompareLayout::kArrowRoom, 0, PriceCompareLayout::kArrowRoom, 0);
            }
            const QString what = QStringLiteral("field %1 \"%2\" at %3..%4")
                                     .arg(field)
                                     .arg(text.text)
                                     .arg(box.left())
                                     .arg(box.right());
            QVERIFY2(box.left() >= 0 && box.right() <= kWidth, qPrintable(what));
            if (field == 6) {
                // Between the large discs.
                QVERIFY2(box.left() >= PriceCheckerBarChart::kDiscAX + PriceCheckerBarChart::kLargeRadius &&
                             box.right() <=
                                 PriceCheckerBarChart::kDiscBX - PriceCheckerBarChart::kLargeRadius,
                         qPrintable(what));
            } else if (field % 2 == 0) {
                QVERIFY2(box.right() <= kBarsLeft, qPrintable(what));
            } else {
                QVERIFY2(box.left() >= kBarsRight, qPrintable(what));
            }
            // Prompts and verdicts shrink, never lose letters.
            if (field >= PriceComparison::kInputCount) {
                // Only the unit prices and the verdict must show their text whole after trimming;
                // input text is not compared.
                QCOMPARE(text.text, QString::fromStdString(shown[field]).trimmed());
            }
            // 10 pixels is the smallest font any field may shrink to.
            QVERIFY(text.font.pixelSize() >= 10);
            // The unwidened box is recorded, so captions are checked against the text itself and
            // not against the arrow room.
            taken.push_back(text.box);
        }

        const auto captions = PriceCompareLayout::captions();
        // The three captions must share one pixel size of at least 13. Each must be shown without
        // an ellipsis (U+2026), sit below the title strip, and overlap no bar row and no field
        // text.
        for (int row = 0; row < 3; ++row) {
            const PriceCompareLayout::Text& caption = captions[static_cast<std::size_t>(row)];
            QVERIFY(caption.font.pixelSize() >= 13);
            QCOMPARE(caption.font.pixelSize(), captions[0].font.pixelSize());
            QVERIFY(!caption.text.contains(QChar(0x2026))); // shown in full
            QVERIFY2(caption.box.left() >= 0 && caption.box.right() <= kWidth &&
                         caption.box.top() >= PriceCompareLayout::kTitleStripHeight,
                     qPrintable(caption.text));
            for (int barRow = 0; barRow < 3; ++barRow) {
                QVERIFY2(!caption.box.intersects(barsOfRow(barRow)), qPrintable(caption.text));
            }
            for (const QRectF& field : taken) {
                QVERIFY2(!caption.box.intersects(field), qPrintable(caption.text));
            }
        }
        StringTable::reload();
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::PriceGrabScreenTest)
#include "PriceGrabScreenTest.moc"
