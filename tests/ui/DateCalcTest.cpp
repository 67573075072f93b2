/*
 * Drives the date calculator screen inside a navigation controller with test services, checking
 * both what the user sees and what ends up in preferences. The first test switches tabs, types
 * days on the numeric keypad, turns the year wheel, drags the lunar direction knob, flips the leap
 * switch and shakes the device. It then pops the screen and opens a new one to check the page,
 * direction, leap switch and day count it comes back with. The second test seeds preferences
 * before opening. It checks that an alert raised by the Lunar page appears only once that page is
 * shown, and that its long message scrolls.
 */
#include "Common/Controls/Switch.hpp"
#include "Common/Controls/TabBar.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "Common/Tables/DatePickerView.hpp"
#include "DateCalculator/DateCalcMainViewController.hpp"
#include "DateCalculator/DateCalcPreferences.hpp"
#include "DateCalculator/DateCalcViewControllers.hpp"
#include "DateCalculator/DateCalculator.hpp"
#include "DateCalculator/DateCustomView.hpp"
#include "ScreenInput.hpp"
#include "UiTestSupport.hpp"

#include <QtTest>

namespace vantro::ui::test {

namespace {

// Clicks the centre of the tab bar item at index, so the page switch goes through the tab bar's
// own click handling.
void tapTab(DateCalcMainViewController& screen, int index) {
    QTest::mouseClick(screen.tabBar(), Qt::LeftButton, {},
                      screen.tabBar()->itemRect(index).center().toPoint());
}

} // namespace

class DateCalcTest : public QObject {
    Q_OBJECT

private slots:
    void keypadSliderTabsAndShake() {
        Services services;
        // Shake-to-clear comes from this registered default, and the shake near the end depends on
        // it.
        services.preferences->registerDefault("kDefaultUseShakeToAllClear", "YES");
        NavigationController navigation{new ViewController};
        navigation.resize(320, 460);
        double now = 1000;
        // The screen's clock is this lambda reading now by reference, so the later increment of
        // now is seen by the screen without any real wait.
        auto* screen = new DateCalcMainViewController(nullptr, [&now] { return now; });
        navigation.pushViewController(screen, false);
        // With fresh preferences the screen opens on the Between page.
        QCOMPARE(screen->visiblePage()->viewMode(), DateCalculator::kBetween);

        // Adding: a tap on the days label brings the keypad up, its top 203 points above the bottom.
        tapTab(*screen, DateCalculator::kAdding);
        DateCalcViewControllers* adding = screen->visiblePage();
        QCOMPARE(adding->viewMode(), DateCalculator::kAdding);
        // Switching tabs stores the page as the last view at once, and the Adding page is stored
        // as 1.
        QCOMPARE(services.preferences->integerForKey(kDefaultLastViewDateCalc), 1);
        DateCalculator& calc = adding->calculator();
        // Calls the picker's change handler directly, which sets the base date without spinning
        // the wheels.
        adding->datePicker()->onDateChanged(makeDay(2010, 1, 1));
        QCOMPARE(adding->datePicker()->date(), makeDay(2010, 1, 1));
        MyNumPadView* pad = screen->numPadView();
        QVERIFY(!pad->isVisible());
        QTest::mouseClick(adding->customView(), Qt::LeftButton, {}, centre(calc.inputFrame(1)));
        QVERIFY(pad->isShown());
        // The keypad's top lands 203 points above the screen's bottom at 416, which is y 213 in
        // screen coordinates.
        QCOMPARE(pad->mapTo(screen, QPoint(0, 0)).y(), 416 - 203);
        type(pad, QStringLiteral("1000"));
        // The days text is grouped with a thousands separator.
        QCOMPARE(calc.daysText(), std::string("1,000"));
        // Jan 1, 2010 plus 1000 days: 730 days reach Jan 1, 2012, and the remaining 270 days of
        // leap-year 2012 reach Sep 27.
        QCOMPARE(calc.resultText(), std::string("Sep 27, 2012"));
        // pressKey returns false for a key the days field refuses, so a decimal point is rejected.
        QVERIFY(!pad->pressKey(QStringLiteral("."))); // no decimal point
        // P flips the sign, so the days become -1000; 731 days back reach Jan 1, 2008, and 269
        // more reach Apr 7, 2007.
        type(pad, QStringLiteral("P"));
        QCOMPARE(calc.resultText(), std::string("Apr 7, 2007"));
        pad->pressKey(QStringLiteral("Done"));
        QVERIFY(!pad->isShown());
        // Done hides the keypad and sets the current input back to 0.
        QCOMPARE(calc.currentInput(), 0);

        // A tap on the row below the band of the year wheel turns to the next year.
        PickerView* wheels = adding->datePicker();
        // componentOf maps the year field to its wheel column, and that column's rectangle gives
        // the x to click.
        const QRectF year = wheels->componentRect(adding->datePicker()->componentOf(DateWheels::Field::Year));
        // One row height below the middle is the row after the selected one, so the year moves
        // forward by one.
        QTest::mouseClick(
            wheels, Qt::LeftButton, {},
            QPoint(static_cast<int>(year.center().x()), wheels->height() / 2 + wheels->rowHeight()));
        QCOMPARE(adding->datePicker()->date(), makeDay(2011, 1, 1));
        // The days stay at -1000, so the result follows the new base: Jan 1, 2011 minus 1096 days
        // is Jan 1, 2008, and 96 days after that is Apr 6.
        QCOMPARE(calc.resultText(), std::string("Apr 6, 2008"));

        // Lunar: dragging the knob past the middle turns the direction and enables the leap switch.
        tapTab(*screen, DateCalculator::kLunar);
        DateCalcViewControllers* lunar = screen->visiblePage();
        DateCalculator& moon = lunar->calculator();
        lunar->datePicker()->onDateChanged(makeDay(2020, 4, 1));
        // Before the drag the page runs solar to lunar.
        QCOMPARE(moon.resultText(), std::string("Mar 9, 2020"));
        const Rect strip = DateCalculator::kStripFrame;
        const QPoint down(static_cast<int>(strip.x + 20), static_cast<int>(strip.y + 20));
        QTest::mousePress(lunar->customView(), Qt::LeftButton, {}, down);
        QTest::mouseMove(lunar->customView(), down + QPoint(60, 0));
        QVERIFY(moon.isSliding());
        // The knob's centre follows the pointer at 20 + 60 = 80 points into the strip, so its left
        // edge sits at 80 minus half the knob's width.
        QCOMPARE(moon.knobX(), 80.0f - DateCalculator::kKnobWidth / 2);
        // Releasing 120 points along, past the strip's middle, flips the direction to lunar to
        // solar.
        QTest::mouseRelease(lunar->customView(), Qt::LeftButton, {}, down + QPoint(120, 0));
        QVERIFY(!moon.isSolarToLunar());
        QVERIFY(lunar->leapSwitch()->isEnabled());
        QCOMPARE(moon.resultText(), std::string("Apr 23, 2020"));
        QTest::mouseClick(lunar->leapSwitch(), Qt::LeftButton);
        QVERIFY(moon.leapSwitchOn());
        QCOMPARE(moon.resultText(), std::string("May 23, 2020"));

        // A shake resets the visible page only.
        now += 1;
        // Only the visible Lunar page is reset, and the erase sound plays exactly once.
        shakeOnce();
        QCOMPARE(services.sounds.played.count(QStringLiteral("Erase")), 1);
        // The lunar base date returns to the start of the day given by vantro::now().
        QCOMPARE(moon.baseDate(), startOfDay(dayOf(vantro::now())));
        // The Adding page is not visible, so it keeps its result.
        QCOMPARE(calc.resultText(), std::string("Apr 6, 2008"));

        // Reopened, the calculator shows the Lunar page, lunar to solar, the leap switch off.
        navigation.popViewControllerAnimated(false);
        // This screen is built with no injected clock and reads its state from the same
        // preferences.
        auto* again = new DateCalcMainViewController;
        navigation.pushViewController(again, false);
        QCOMPARE(again->visiblePage()->viewMode(), DateCalculator::kLunar);
        QVERIFY(!again->visiblePage()->calculator().isSolarToLunar());
        QVERIFY(!again->visiblePage()->leapSwitch()->isOn());
        // The Adding page keeps its negative day count across the reopen.
        QCOMPARE(again->page(DateCalculator::kAdding)->calculator().daysText(), std::string("-1,000"));
    }

    // Every page computes when the tool opens; an alert of a page behind another waits for its page.
    // A long alert stays between the status bar and the screen's bottom and scrolls within.
    void alertsBelongToThePageOnScreen() {
        Services services;
        // The stored state is written before the screen exists, so the screen opens on Between
        // while the Lunar page loads lunar to solar from Jul 30, 2010 with the leap switch on.
        DateCalcPreferences stored(services.preferences.get());
        stored.setSolarToLunar(false);
        stored.setDate(DateCalculatorBaseDateForLunarSolar, startOfDay(makeDay(2010, 7, 30)));
        stored.setLeapMonth(true); // lunar 2010 has no leap seventh month
        stored.setLastView(DateCalculator::kBetween);
        NavigationController navigation{new ViewController};
        navigation.resize(320, 460);
        navigation.show();
        auto* screen = new DateCalcMainViewController;
        navigation.pushViewController(screen, false);
        // After a short wait no alert is up: the Lunar page has computed, but its alert waits
        // while Between is shown.
        QTest::qWait(20);
        QCOMPARE(AlertView::current(), nullptr);

        tapTab(*screen, DateCalculator::kLunar);
        // Showing the Lunar page releases its waiting alert; QTRY_VERIFY polls because the alert
        // may arrive through the event loop.
        QTRY_VERIFY(AlertView::current() != nullptr);
        AlertView* alert = AlertView::current();
        QVERIFY(alert->message().contains(QStringLiteral("Nov 2033, Mar 2031")));
        // A positive scroll range means the message is taller than the room between the status bar
        // and the bottom.
        QVERIFY(alert->messageScrollRange() > 0);
        QCOMPARE(alert->messageScroll(), 0.0);
        QTest::keyClick(alert, Qt::Key_PageDown);
        QVERIFY(alert->messageScroll() > 0);
        // Closes the alert with its first button.
        alert->pressButton(0);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::DateCalcTest)
#include "DateCalcTest.moc"
