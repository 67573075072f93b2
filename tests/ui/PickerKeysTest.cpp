/*
 * Checks keyboard, mouse-wheel and focus behaviour of the picker wheels. Rows is a two-wheel
 * delegate, numbers 1 to 100 and five fruit, that logs each didSelectRow as (component, row).
 * Tests set it on a 320 x 216 PickerView, call reloadAllComponents, send keys, typed text, wheel
 * and mouse events, and read back the focused component and selected rows. Animations are turned
 * off once in initTestCase. The date picker test moves focus with Right arrows to the wheel under
 * test and checks that paging changes the date and reports it once through onDateChanged.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Tables/DatePickerView.hpp"
#include "Common/Tables/PickerView.hpp"

#include <QtTest>

namespace vantro::ui::test {

// Two wheels: "1" .. "100", and five fruit.
class Rows : public PickerViewDelegate {
public:
    int numberOfComponentsInPickerView(PickerView&) override { return 2; }
    int numberOfRowsInComponent(PickerView&, int component) override { return component == 0 ? 100 : 5; }
    QString titleForRow(PickerView&, int row, int component) override {
        static const char* const fruit[] = {"Apple", "Banana", "Cherry", "Date", "Fig"};
        // Row 41 reads "42". The fruit array is indexed directly by row, so row must stay below 5.
        return component == 0 ? QString::number(row + 1) : QString::fromLatin1(fruit[row]);
    }
    void didSelectRow(PickerView&, int row, int component) override { told.emplace_back(component, row); }
    std::vector<std::pair<int, int>> told;
};

class PickerKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { NavigationController::setAnimationsEnabled(false); }

    void keysTurnTheFocusedWheelAndTellTheDelegate() {
        Rows rows;
        PickerView picker;
        picker.resize(320, 216); // 7 rows of 30 points: a page is 6
        picker.setDelegate(&rows);
        picker.reloadAllComponents();
        // Down goes from 0 to 1 and PageDown adds 6 to reach 7. End goes to 99, where Down stays,
        // and PageUp gives 93. Home gives 0, where Up stays. Typing "42" picks row 41. Left stays
        // on wheel 0; Right reaches wheel 1 and goes no further. Typing "d" jumps to Date, row 3.
        const struct {
            Qt::Key key; // or Qt::Key_unknown for typed text
            const char* typed;
            int component;
            int row;
        } steps[] = {
            {Qt::Key_Down, "", 0, 1},     {Qt::Key_PageDown, "", 0, 7},
            {Qt::Key_End, "", 0, 99},     {Qt::Key_Down, "", 0, 99},
            {Qt::Key_PageUp, "", 0, 93},  {Qt::Key_Home, "", 0, 0},
            {Qt::Key_Up, "", 0, 0},       {Qt::Key_unknown, "42", 0, 41},
            {Qt::Key_unknown, "7", 0, 6}, // "427" names no row: the typing starts again at "7"
            {Qt::Key_Left, "", 0, 6},     {Qt::Key_Right, "", 1, 0},
            {Qt::Key_Right, "", 1, 0},    {Qt::Key_unknown, "d", 1, 3},
            {Qt::Key_Up, "", 1, 2},
        };
        for (const auto& step : steps) {
            if (step.key == Qt::Key_unknown) {
                QTest::keyClicks(&picker, QString::fromLatin1(step.typed));
            } else {
                QTest::keyClick(&picker, step.key);
            }
            QCOMPARE(picker.focusedComponent(), step.component);
            QCOMPARE(picker.selectedRowInComponent(step.component), step.row);
        }
        // The last report is the Up on the fruit wheel, row 2.
        QCOMPARE(rows.told.back(), std::make_pair(1, 2));
        QCOMPARE(picker.selectedRowInComponent(0), 6); // the other wheel stays
        // A key that is not the picker's goes on to the screen, and so does typing after a click.
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&picker, &backspace);
        // An unaccepted key event goes on to the parent widget, where the screen can handle
        // Backspace.
        QVERIFY(!backspace.isAccepted());
        QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.componentRect(0).center().toPoint());
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(&picker, &digit);
        QVERIFY(!digit.isAccepted());
        // Row 6 staying selected shows the refused "5" did not move the wheel to row 4.
        QCOMPARE(picker.selectedRowInComponent(0), 6);
    }

    void theMouseWheelTurnsTheWheelUnderThePointer() {
        Rows rows;
        PickerView picker;
        picker.resize(320, 216);
        picker.setDelegate(&rows);
        picker.reloadAllComponents();
        const QPointF overFruit = picker.componentRect(1).center();
        // An angleDelta of -120 is one standard notch down; it must advance only the fruit wheel
        // under the pointer, by one row.
        QWheelEvent down(overFruit, picker.mapToGlobal(overFruit), {}, QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&picker, &down);
        QCOMPARE(picker.selectedRowInComponent(1), 1);
        QCOMPARE(picker.selectedRowInComponent(0), 0);
    }

    void theRingShowsOnlyOnceTheKeyboardIsUsed() {
        Rows rows;
        PickerView picker;
        picker.resize(320, 216);
        picker.setDelegate(&rows);
        picker.reloadAllComponents();
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QImage untouched = picker.grab().toImage();
        QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.componentRect(1).center().toPoint());
        QVERIFY(picker.hasFocus());
        QVERIFY(!picker.showsKeyboardFocus());
        QCOMPARE(picker.focusedComponent(), 1); // a click picks the wheel the keys turn
        // A click focuses the picker and picks a wheel but draws no focus ring, so the grabbed
        // pixels stay identical.
        QCOMPARE(picker.grab().toImage(), untouched);
        QTest::keyClick(&picker, Qt::Key_Left);
        QVERIFY(picker.showsKeyboardFocus());
        QVERIFY(picker.grab().toImage() != untouched);
        // After an arrow key turns the ring on, a mouse press turns it off again.
        QTest::mousePress(&picker, Qt::LeftButton, {}, picker.componentRect(0).center().toPoint());
        QVERIFY(!picker.showsKeyboardFocus());
    }

    void pageKeysGoByMonthsAndYearsOnADatePicker() {
        // A fixed locale and UTC keep the dates and the wheels independent of the machine running
        // the tests.
        DeviceContext::setCurrent(DeviceContext::forLocale("en_US", "UTC"));
        // Every case starts from 31 January 2012. On the day wheel, PageDown goes a month ahead
        // and clamps to 29 February of the leap year, and PageUp goes a month back. The month
        // wheel pages by a year, the year wheel by ten years, and End on the year wheel goes to
        // 9999.
        const struct {
            DateWheels::Field wheel;
            Qt::Key key;
            Day expected;
        } cases[] = {
            {DateWheels::Field::DayOfMonth, Qt::Key_PageDown, makeDay(2012, 2, 29)}, // the month's last day
            {DateWheels::Field::DayOfMonth, Qt::Key_PageUp, makeDay(2011, 12, 31)},
            {DateWheels::Field::Month, Qt::Key_PageDown, makeDay(2013, 1, 31)},
            {DateWheels::Field::Year, Qt::Key_PageUp, makeDay(2002, 1, 31)},
            {DateWheels::Field::Year, Qt::Key_End, makeDay(9999, 1, 31)},
        };
        for (const auto& c : cases) {
            DatePickerView picker;
            picker.resize(320, 216);
            picker.setDate(makeDay(2012, 1, 31), false);
            std::vector<Day> told;
            picker.onDateChanged = [&](Day day) { told.push_back(day); };
            // Focus starts on component 0, so componentOf(wheel) Right presses reach the wheel
            // under test.
            for (int i = 0; i < picker.componentOf(c.wheel); ++i) {
                QTest::keyClick(&picker, Qt::Key_Right);
            }
            QTest::keyClick(&picker, c.key);
            QCOMPARE(picker.date(), c.expected);
            // Exactly one report, carrying the new date.
            QCOMPARE(told, std::vector<Day>{c.expected});
        }
        // At the end of the wheels a page goes no further, and nothing is told.
        DatePickerView picker;
        // At 31 December 9999, a page on the month wheel would pass the last year the wheels hold.
        picker.setDate(makeDay(9999, 12, 31), false);
        bool told = false;
        picker.onDateChanged = [&](Day) { told = true; };
        for (int i = 0; i < picker.componentOf(DateWheels::Field::Month); ++i) {
            QTest::keyClick(&picker, Qt::Key_Right);
        }
        QTest::keyClick(&picker, Qt::Key_PageDown);
        QCOMPARE(picker.date(), makeDay(9999, 12, 31));
        QVERIFY(!told);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::PickerKeysTest)
#include "PickerKeysTest.moc"
