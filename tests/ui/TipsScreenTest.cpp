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
#include <optional>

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
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::TipsScreenTest)
#include "TipsScreenTest.moc"
