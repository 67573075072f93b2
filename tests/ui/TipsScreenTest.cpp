// The tip screen's rows: the captions share one size, the largest at which each ends short of its value's
// text (and the focus arrow before it), and every value fits its frame, in English, German and Korean, in
// the declared font and in a wider one (an amount too long even then shows "-").
#include "Common/DeclaredFonts.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/StringTable.hpp"
#include "Tips/TipsCalculator.hpp"
#include "Tips/TipsRows.hpp"
#include "Tips/TipsViewController.hpp"
#include "UiTestSupport.hpp"

#include <QFontMetricsF>
#include <QtTest>
#include <map>
#include <optional>
#include <string_view>

namespace vantro::ui::test {

class TipsScreenTest : public QObject {
    Q_OBJECT

private slots:
    // German captions beside amounts in the millions shrink; short ones (English beside short values,
    // Korean beside long ones) keep their 16 points.
    void captionsShareASizeAndKeepClearOfTheirValues() {
        struct Case {
            const char* locale;
            const char* amount;
            bool captionsShrink;
        };
        const Case cases[] = {
            {"en_US", "100", false}, {"de_DE", "9999999.99", true}, {"ko_KR", "99999999999", false}};
        for (const QString& family : {QString(), QStringLiteral("DejaVu Sans")})
            for (const Case& c : cases) {
                std::optional<fonts::FamilyStandIn> wider;
                if (!family.isEmpty()) {
                    wider.emplace(fonts::helvetica(), family);
                }
                Services services;
                {
                    ScopedDeviceContext device(DeviceContext::forLocale(c.locale));
                    StringTable::reload();
                    NavigationController navigation{new ViewController};
                    auto* tips = new TipsViewController;
                    navigation.pushViewController(tips, false);
                    TipsCalculator& calc = tips->calculator();
                    calc.touchInput(TipsCalculator::kAmount);
                    for (const char* key = c.amount; *key != '\0'; ++key) {
                        calc.pressKey(std::string_view(key, 1));
                    }
                    calc.closeInput();

                    const TipsRows rows = tipsRows(calc);
                    QCOMPARE(rows.rows.size(), std::size_t(8));
                    const QFontMetricsF captions(rows.captionFont);
                    QFont larger = rows.captionFont;
                    larger.setPixelSize(rows.captionFont.pixelSize() + 1);
                    bool oneWouldNotFitLarger = false;
                    for (const TipsRow& row : rows.rows) {
                        const QString where =
                            QStringLiteral("%1 %2 %3").arg(QLatin1String(c.locale), family, row.caption);
                        // Its black copy a point to the right ends before the focus arrow left of the value.
                        QVERIFY2(row.captionBox.left() + captions.horizontalAdvance(row.caption) + 1 <=
                                     row.valueLeft - 16,
                                 qPrintable(where));
                        QVERIFY2(QFontMetricsF(row.valueFont).horizontalAdvance(row.value) <=
                                     row.valueBox.width(),
                                 qPrintable(where + QStringLiteral(": ") + row.value));
                        QVERIFY(row.valueLeft >= row.valueBox.left());
                        oneWouldNotFitLarger =
                            oneWouldNotFitLarger ||
                            QFontMetricsF(larger).horizontalAdvance(row.caption) > row.captionBox.width();
                    }
                    if (family.isEmpty()) {
                        QCOMPARE(rows.captionFont.pixelSize() < 16, c.captionsShrink);
                    }
                    QVERIFY(rows.captionFont.pixelSize() == 16 || oneWouldNotFitLarger);
                }
                StringTable::reload();
            }
    }

    // Percents read in the locale's digits and as the locale writes a percentage, in the rows and on the
    // strip alike, also a default rate and a typed one (kept with the keypad's ASCII digits); so do the
    // number of persons.
    void percentsAsTheLocaleWritesThem() {
        struct Case {
            const char* locale;
            const char* taxRate;  // the default 5%
            const char* tipTyped; // "12.5" typed
            const char* stripFirst;
            const char* persons;
        };
        const Case cases[] = {
            {"en_US", "5%", "12.5%", "10%", "1"},
            {"de_DE", "5\u00A0%", "12,5\u00A0%", "10\u00A0%", "1"},
            {"ar_EG", "\u0665\u066A\u061C", "\u0661\u0662\u066B\u0665\u066A\u061C",
             "\u0661\u0660\u066A\u061C", "\u0661"},
        };
        for (const Case& c : cases) {
            Services services;
            ScopedDeviceContext device(DeviceContext::forLocale(c.locale));
            NavigationController navigation{new ViewController};
            auto* tips = new TipsViewController;
            navigation.pushViewController(tips, false);
            TipsCalculator& calc = tips->calculator();
            calc.touchInput(TipsCalculator::kTipPercent);
            for (const char key : std::string_view("12.5")) {
                calc.pressKey(std::string(1, key));
            }
            calc.closeInput();
            std::map<std::optional<std::size_t>, QString> shown;
            for (const TipsRow& row : tipsRows(calc).rows) {
                shown[row.input] = row.value;
            }
            QCOMPARE(shown[TipsCalculator::kTaxRate], QString::fromUtf8(c.taxRate));
            QCOMPARE(shown[TipsCalculator::kTipPercent], QString::fromUtf8(c.tipTyped));
            QCOMPARE(tipPercentLabels().first(), QString::fromUtf8(c.stripFirst));
            QCOMPARE(shown[TipsCalculator::kSplit], QString::fromUtf8(c.persons));
        }
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::TipsScreenTest)
#include "TipsScreenTest.moc"
