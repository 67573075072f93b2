// The tip calculator, Price Grab and unit converter screens: the keypad view drives each tool, a shake
// clears only the screen on top and only with the setting on, and the idle help's Dismiss sticks.
#include "Common/Files/Documents.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Tables/PickerView.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"
#include "PriceGrab/PriceComparison.hpp"
#include "ScreenInput.hpp"
#include "Tips/TipsCalculator.hpp"
#include "Tips/TipsView.hpp"
#include "Tips/TipsViewController.hpp"
#include "UiTestSupport.hpp"
#include "UnitConverter/UnitConverter.hpp"
#include "UnitConverter/UnitConverterViewController.hpp"

#include <QtTest>

namespace vantro::ui::test {

namespace {

// The screens, a covering screen and a clock the test moves past the half second between clears.
struct Fixture {
    Fixture() {
        services.preferences->registerDefault("kDefaultUseShakeToAllClear", "YES");
        setDocumentsDirectory(services.folder.path().toStdString());
        navigation.resize(320, 460);
    }
    ShakeDetector::Clock clock() {
        return [this] { return now; };
    }
    // Covers the tool with another screen, shakes, and uncovers it again.
    void shakeWhileCovered() {
        navigation.pushViewController(new ViewController, false);
        now += 1;
        shakeOnce();
        navigation.popViewControllerAnimated(false);
    }

    Services services;
    NavigationController navigation{new ViewController};
    double now = 1000;
};

} // namespace

class ToolScreensTest : public QObject {
    Q_OBJECT

private slots:
    void tipsKeypadShakeAndHelp() {
        Fixture f;
        auto* tips = new TipsViewController(nullptr, f.clock());
        f.navigation.pushViewController(tips, false);
        TipsCalculator& calc = tips->calculator();
        QVERIFY(tips->screenEffects().isTimerActive(ScreenTimer::Help));

        // A touch on the amount brings the keypad up over the bottom of the view; it edits the amount.
        auto* view = tips->findChild<TipsView*>();
        QTest::mouseClick(view, Qt::LeftButton, {}, centre(calc.layout().inputs[TipsCalculator::kAmount]));
        QVERIFY(calc.numPadShown());
        QVERIFY(tips->numPadView()->isShown());
        QCOMPARE(tips->numPadView()->geometry(), QRect(0, 416 - 161, 320, 161));
        type(tips->numPadView(), QStringLiteral("100"));
        QCOMPARE(calc.inputText(TipsCalculator::kAmount), std::string("$100.00"));
        QCOMPARE(calc.totalText(), std::string("$120.00"));
        // Done closes the keypad.
        QVERIFY(tips->numPadView()->pressKey(QStringLiteral("Done")));
        QVERIFY(!calc.numPadShown());
        QVERIFY(!tips->numPadView()->isShown());

        // Covered, a shake does nothing; on top, it clears with the erase sound and shows the keypad.
        f.shakeWhileCovered();
        QCOMPARE(calc.totalText(), std::string("$120.00"));
        f.now += 1;
        shakeOnce();
        QCOMPARE(calc.inputText(TipsCalculator::kAmount), std::string("$0.00"));
        QCOMPARE(f.services.sounds.played.count(QStringLiteral("Erase")), 1);
        QVERIFY(tips->numPadView()->isShown());

        // With the setting off, the next appearance no longer listens.
        type(tips->numPadView(), QStringLiteral("7"));
        f.services.preferences->setBool("kDefaultUseShakeToAllClear", false);
        f.shakeWhileCovered();
        f.now += 1;
        shakeOnce();
        QVERIFY(calc.totalText() != "$0.00");
        QCOMPARE(f.services.sounds.played.count(QStringLiteral("Erase")), 1);

        // The idle help: Dismiss keeps it from coming back.
        tips->screenEffects().onTimer(ScreenTimer::Help);
        AlertView* alert = AlertView::current();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("Tip Calc Help"));
        QCOMPARE(alert->buttonTitles(), (QStringList{"OK", "Dismiss"}));
        alert->pressButton(1);
        QTRY_VERIFY(!AlertView::current()); // deleted once closed
        QVERIFY(!f.services.preferences->boolForKey("kUIShowHelpOnIdleForTips"));
        f.navigation.pushViewController(new ViewController, false);
        f.navigation.popViewControllerAnimated(false);
        QVERIFY(!tips->screenEffects().isTimerActive(ScreenTimer::Help));
    }

    void priceKeypadShakeAndHelp() {
        Fixture f;
        auto* price = new PriceCompareViewController(nullptr, f.clock());
        f.navigation.pushViewController(price, false);
        PriceComparison& comparison = price->comparison();
        MyNumPadView* pad = price->numPadView();
        QVERIFY(pad->isShown());
        QCOMPARE(pad->geometry(), QRect(0, 416 - 161, 320, 161));
        QVERIFY(!pad->pressKey(QStringLiteral("Done")));

        type(pad, QStringLiteral("12"));
        QTest::mouseClick(price, Qt::LeftButton, {},
                          centre(PriceComparison::fieldFrame(PriceComparison::kSizeA)));
        type(pad, QStringLiteral("4"));
        QCOMPARE(comparison.inputText(PriceComparison::kPriceA), std::string("12"));
        QCOMPARE(comparison.inputText(PriceComparison::kSizeA), std::string("4"));
        QCOMPARE(comparison.currentInput(), PriceComparison::kSizeA);

        f.shakeWhileCovered();
        QCOMPARE(comparison.inputText(PriceComparison::kPriceA), std::string("12"));
        f.now += 1;
        shakeOnce();
        QCOMPARE(comparison.inputText(PriceComparison::kPriceA), std::string("0"));
        QCOMPARE(comparison.currentInput(), PriceComparison::kPriceA);
        QCOMPARE(f.services.sounds.played.count(QStringLiteral("Erase")), 1);
        // The all-clear key does the same.
        type(pad, QStringLiteral("5"));
        type(pad, QStringLiteral("P"));
        QCOMPARE(comparison.inputText(PriceComparison::kPriceA), std::string("0"));

        f.services.preferences->setBool("kDefaultUseShakeToAllClear", false);
        type(pad, QStringLiteral("9"));
        f.shakeWhileCovered();
        f.now += 1;
        shakeOnce();
        QCOMPARE(comparison.inputText(PriceComparison::kPriceA), std::string("9"));

        price->screenEffects().onTimer(ScreenTimer::Help);
        AlertView* alert = AlertView::current();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("Price Grab Help"));
        alert->pressButton(1);
        QTRY_VERIFY(!AlertView::current()); // deleted once closed
        QVERIFY(!f.services.preferences->boolForKey("kShowHelpOnIdleForPriceGrab"));
    }

    void unitsKeypadPickerAndShake() {
        Fixture f;
        auto* units = new UnitConverterViewController(nullptr, f.clock());
        f.navigation.pushViewController(units, false);
        UnitConverter& converter = units->converter();
        MyNumPadView* pad = units->numPadView();
        QVERIFY(pad->isShown());
        QVERIFY(!pad->pressKey(QStringLiteral("Done")));

        // Length, metre to centimetre: the keypad's number and its sign reach the result.
        QTest::mouseClick(units, Qt::LeftButton, {},
                          UnitConverterViewController::categoryButtonRect(kUnitLength).center().toPoint());
        QCOMPARE(converter.currentUnit(), kUnitLength);
        PickerView* picker = units->pickerView();
        QCOMPARE(picker->numberOfRowsInComponent(0), static_cast<int>(converter.numberOfRowsInComponent(0)));
        const auto rowOf = [&](const char* symbol) {
            const auto& list = converter.arrayOfUnits()[kUnitLength];
            return static_cast<int>(std::find(list.begin(), list.end(), symbol) - list.begin());
        };
        picker->selectRow(rowOf("m"), 0, false);
        units->didSelectRow(*picker, rowOf("m"), 0);
        // A tap on the row just below the band of the right wheel selects it.
        picker->selectRow(rowOf("cm") - 1, 1, false);
        units->didSelectRow(*picker, rowOf("cm") - 1, 1);
        const QRectF wheel = picker->componentRect(1);
        QTest::mouseClick(
            picker, Qt::LeftButton, {},
            QPoint(static_cast<int>(wheel.center().x()), picker->height() / 2 + picker->rowHeight()));
        QCOMPARE(picker->selectedRowInComponent(1), rowOf("cm"));
        QCOMPARE(converter.to(), static_cast<std::size_t>(rowOf("cm")));
        // A drag of two rows upwards turns the left wheel on by two rows and it settles there.
        const QRectF left = picker->componentRect(0);
        const QPoint start(static_cast<int>(left.center().x()), picker->height() / 2);
        const int before = picker->selectedRowInComponent(0);
        QTest::mousePress(picker, Qt::LeftButton, {}, start);
        QTest::mouseMove(picker, start - QPoint(0, picker->rowHeight()));
        QTest::mouseMove(picker, start - QPoint(0, 2 * picker->rowHeight() + 3));
        QTest::mouseRelease(picker, Qt::LeftButton, {}, start - QPoint(0, 2 * picker->rowHeight() + 3));
        QCOMPARE(picker->selectedRowInComponent(0), before + 2);
        QCOMPARE(converter.from(), static_cast<std::size_t>(before + 2));
        picker->selectRow(rowOf("m"), 0, false);
        units->didSelectRow(*picker, rowOf("m"), 0);

        type(pad, QStringLiteral("25P"));
        QCOMPARE(converter.numberField(), std::string("-25"));
        QCOMPARE(converter.resultField(), std::string("-2,500"));

        f.shakeWhileCovered();
        QCOMPARE(converter.numberField(), std::string("-25"));
        f.now += 1;
        shakeOnce();
        QCOMPARE(converter.numberField(), std::string("0"));
        QCOMPARE(converter.resultField(), std::string("0"));
        QCOMPARE(f.services.sounds.played.count(QStringLiteral("Erase")), 1);

        f.services.preferences->setBool("kDefaultUseShakeToAllClear", false);
        type(pad, QStringLiteral("3"));
        f.shakeWhileCovered();
        f.now += 1;
        shakeOnce();
        QCOMPARE(converter.numberField(), std::string("3"));
    }

    // The category titles share one size, the largest at which the longest fits its button: German
    // "Temperatur" stays readable and whole. A touch that leaves its button before it is lifted changes
    // nothing.
    void unitCategoryTitlesShareOneSize() {
        {
            Fixture f;
            ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
            StringTable::reload();
            auto* units = new UnitConverterViewController(nullptr, f.clock());
            f.navigation.pushViewController(units, false);
            QCOMPARE(units->converter().arrayOfTitles()[kUnitTemperature], std::string("Temperatur"));
            const double size = units->categoryCaptionSize();
            QVERIFY(size >= 9);
            const QFontMetricsF metrics(theme::font(size));
            const QFontMetricsF larger(theme::font(size + 0.5));
            bool longestFitsOnlyJust = false;
            for (std::size_t category = 0; category < kUnitCategoryCount; ++category) {
                const QString title = QString::fromStdString(units->converter().arrayOfTitles()[category]);
                const double room = UnitConverterViewController::categoryButtonRect(category).width();
                QVERIFY2(metrics.horizontalAdvance(title) <= room, qPrintable(title));
                longestFitsOnlyJust = longestFitsOnlyJust || larger.horizontalAdvance(title) > room;
            }
            QVERIFY(size == 11 || longestFitsOnlyJust);

            const QPoint length =
                UnitConverterViewController::categoryButtonRect(kUnitLength).center().toPoint();
            QTest::mousePress(units, Qt::LeftButton, {}, length);
            QTest::mouseRelease(
                units, Qt::LeftButton, {},
                UnitConverterViewController::categoryButtonRect(kUnitWeight).center().toPoint());
            QCOMPARE(units->converter().currentUnit(), kUnitArea);
        }
        StringTable::reload();
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::ToolScreensTest)
#include "ToolScreensTest.moc"
