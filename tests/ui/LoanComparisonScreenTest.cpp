// The loan comparison page in English, German and Korean: with long amounts typed and their large
// outputs, every field (with room for the current field's arrows) stays on the screen and on its side of
// the bars; the row captions share one readable size and stay off the bars and the fields' ink.
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/StringTable.hpp"
#include "LoanCalculator/LoanCalculatorSubViewController.hpp"
#include "LoanCalculator/LoanCalculatorViewController.hpp"
#include "LoanCalculator/LoanComparisonLayout.hpp"
#include "ScreenInput.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>

namespace vantro::ui::test {

namespace {

constexpr double kWidth = 320;
constexpr double kBarsLeft = LoanBarChart::kBarAX;
constexpr double kBarsRight = LoanBarChart::kBarBX + LoanBarChart::kBarWidth;
constexpr int kRows[] = {0, 1, 2, 4, 5, 6, 7};

// The full-height bars of a row.
QRectF barsOfRow(int row) {
    const double bottom = LoanBarChart::bottom(row);
    return {kBarsLeft, bottom - LoanBarChart::fullHeight(row), kBarsRight - kBarsLeft,
            LoanBarChart::fullHeight(row)};
}

// `box` lies on the screen, on Loan A's (left) or Loan B's (right) side of the bars.
void verifyBeside(const QRectF& box, bool loanA, const QString& what) {
    QVERIFY2(box.left() >= 0 && box.right() <= kWidth, qPrintable(what));
    QVERIFY2(loanA ? box.right() <= kBarsLeft : box.left() >= kBarsRight, qPrintable(what));
}

} // namespace

class LoanComparisonScreenTest : public QObject {
    Q_OBJECT

private slots:
    void textsStayBesideTheBars_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("typing"); // per input in touch order: A and B amount, term, rate
        const QStringList sample{"100000", "50000", "360", "180", "6", "4.5"};
        const QStringList longAmounts{"123456789012.34", "98765432109", "1200", "12", "12.345", "0.5"};
        for (const char* locale : {"en_US", "de_DE", "ko_KR"}) {
            QTest::addRow("%s, the sample loans", locale) << QString(locale) << sample;
            QTest::addRow("%s, long amounts", locale) << QString(locale) << longAmounts;
        }
    }

    void textsStayBesideTheBars() {
        QFETCH(QString, locale);
        QFETCH(QStringList, typing);
        Services services;
        ScopedDeviceContext device(DeviceContext::forLocale(locale.toStdString()));
        StringTable::reload();
        services.preferences->setInteger("kLCDefaultsLastView", 1);
        NavigationController navigation{new ViewController};
        navigation.resize(320, 460);
        auto* loan = new LoanCalculatorViewController;
        navigation.pushViewController(loan, false);
        LoanCalculatorSubViewController* screen = loan->vc2();
        LoanCalculatorPage& page = screen->page();
        const std::vector<LoanField> inputs = page.arrayOfInputs();
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            QTest::mouseClick(screen, Qt::LeftButton, {},
                              centre(LoanCalculatorPage::fieldFrame(page.viewMode(), inputs[i])));
            type(screen->numPad(), typing[static_cast<int>(i)]);
        }
        screen->grab(); // paints without trouble

        std::vector<QRectF> taken;
        for (const LoanField field : inputs) {
            const FittedText text = LoanComparisonLayout::inputText(field, page.text(field));
            // Any input may become current: its arrows take their room on both sides.
            const QRectF box =
                text.box.adjusted(-LoanComparisonLayout::kArrowRoom, 0, LoanComparisonLayout::kArrowRoom, 0);
            const bool loanA = LoanCalculatorPage::fieldFrame(page.viewMode(), field).x < kBarsLeft;
            verifyBeside(
                box, loanA,
                QStringLiteral("input \"%1\" at %2..%3").arg(text.text).arg(box.left()).arg(box.right()));
            QVERIFY(text.font.pixelSize() >= 10);
            taken.push_back(text.ink);
        }
        for (int loanIndex = 0; loanIndex < 2; ++loanIndex) {
            const LoanOutputs& o = page.outputs(loanIndex);
            const std::string* values[] = {&o.monthlyPayment, &o.monthlyAvgInterest, &o.totalInterest,
                                           &o.totalAmount};
            for (int output = 0; output < 4; ++output) {
                const FittedText text = LoanComparisonLayout::outputText(loanIndex, output, *values[output]);
                verifyBeside(text.box, loanIndex == 0,
                             QStringLiteral("output \"%1\" at %2..%3")
                                 .arg(text.text)
                                 .arg(text.box.left())
                                 .arg(text.box.right()));
                QVERIFY(text.font.pixelSize() >= 10);
                taken.push_back(text.ink);
            }
        }

        const std::vector<LoanComparisonLayout::Caption> captions = LoanComparisonLayout::captions();
        QCOMPARE(captions.size(), std::size(kRows));
        for (const LoanComparisonLayout::Caption& caption : captions) {
            QVERIFY(caption.font.pixelSize() >= 10 && caption.font.pixelSize() <= 14);
            QCOMPARE(caption.font.pixelSize(), captions[0].font.pixelSize());
            QVERIFY2(!caption.text.contains(QChar(0x2026)), qPrintable(caption.text)); // shown in full
            QVERIFY2(caption.box.left() >= 0 && caption.box.right() <= kWidth &&
                         caption.box.top() >= LoanComparisonLayout::kTitleStripHeight,
                     qPrintable(caption.text));
            for (const int row : kRows) {
                QVERIFY2(!caption.box.intersects(barsOfRow(row)),
                         qPrintable(QStringLiteral("%1 over row %2").arg(caption.text).arg(row)));
            }
            for (const QRectF& field : taken) {
                QVERIFY2(!caption.box.intersects(field), qPrintable(caption.text));
            }
        }
        StringTable::reload();
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::LoanComparisonScreenTest)
#include "LoanComparisonScreenTest.moc"
