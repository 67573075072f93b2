/*
 * Walks the period-calendar screens through a NavigationController: the calendar, its list of
 * periods and the editor. Fixture signs the disclaimer preference and shows a 320 x 460 navigation
 * stack. openCalendar pushes a fresh calendar screen, and top<T> casts the top screen to the
 * expected type, giving null on a mismatch. Tests move between screens by calling bar button
 * actions, then check table rows against the calendar's entries, which mix recorded and predicted
 * periods. Further tests cover swipe deletion, scrolling, a damaged data file, and month sliding
 * by drag and by arrows.
 */
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Tables/TableView.hpp"
#include "Common/Text/Formatters.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"
#include "MyGirlsDay/MyGirlsDayCalendarPlateView.hpp"
#include "MyGirlsDay/MyGirlsDayCalendarPlates.hpp"
#include "MyGirlsDay/MyGirlsDayCalendarViewController.hpp"
#include "MyGirlsDay/MyGirlsDayEditViewController.hpp"
#include "MyGirlsDay/MyGirlsDayEditor.hpp"
#include "MyGirlsDay/MyGirlsDayViewController.hpp"
#include "UiTestSupport.hpp"

#include <QScrollBar>
#include <QtTest>
#include <fstream>

namespace vantro::ui::test {

namespace {

struct Fixture {
    Fixture() {
        // Presetting the signed flag keeps the disclaimer alert away; only the test that removes
        // this key expects to see it.
        services.preferences->setString("kDefaultPCalendarWarningMessageSigned", "YES");
        navigation.resize(320, 460);
        navigation.show();
    }
    MyGirlsDayCalendarViewController* openCalendar() {
        auto* calendar = new MyGirlsDayCalendarViewController;
        navigation.pushViewController(calendar, false);
        return calendar;
    }
    template <typename T>
    T* top() {
        return qobject_cast<T*>(navigation.topViewController());
    }
    Services services;
    // Declared after services, so the navigation stack is built after the services exist and
    // destroyed before them.
    NavigationController navigation{new ViewController};
};

// Rounds the point to whole pixels for QTest's integer mouse calls.
void click(QWidget* widget, QPointF at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.toPoint());
}

} // namespace

class PeriodScreensTest : public QObject {
    Q_OBJECT

private slots:
    void disclaimerOnceThenAddAPeriodThroughTheEditor() {
        Fixture f;
        f.services.preferences->removeObjectForKey("kDefaultPCalendarWarningMessageSigned");
        auto* calendar = f.openCalendar();
        AlertView* alert = AlertView::current();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("Disclaimer"));
        QCOMPARE(alert->buttonTitles(), QStringList{QStringLiteral("I Agree")});
        // Pressing the only button dismisses the alert asynchronously, hence the QTRY wait.
        alert->pressButton(0);
        QTRY_VERIFY(!AlertView::current());

        calendar->rightBarButton()->action();
        auto* list = f.top<MyGirlsDayViewController>();
        QVERIFY(list);
        QCOMPARE(list->myTableView()->numberOfRowsInSection(0), 0);
        list->rightBarButton()->action();
        auto* edit = f.top<MyGirlsDayEditViewController>();
        QVERIFY(edit);
        // The editor's own left button stands in for back, which must be hidden.
        QVERIFY(!edit->leftBarButton()->text.isEmpty());
        QVERIFY(edit->hidesBackButton());

        // The cycle input brings up the keypad at "0"; keys type the cycle and move the estimate.
        click(edit, MyGirlsDayEditViewController::inputRect(MyGirlsDayEditor::kCycleLength).center());
        QVERIFY(edit->numPad()->isShown());
        QCOMPARE(edit->editor().cycleText(), std::string("0"));
        QVERIFY(edit->numPad()->pressKey(QStringLiteral("3")));
        QVERIFY(edit->numPad()->pressKey(QStringLiteral("0")));
        QCOMPARE(edit->editor().cycleText(), std::string("30"));
        const Day start = edit->editor().dateStartDate();
        // The estimate is the start day plus the typed cycle of 30 days, in the medium date style.
        QCOMPARE(edit->editor().nextPeriodText(), DateFormatter::medium().format(addDays(start, 30)));
        // A touch elsewhere puts the keypad away.
        click(edit, QPointF(20, 400));
        QVERIFY(!edit->numPad()->isShown());

        // Saving pops back to the same list instance rather than pushing a new one.
        edit->rightBarButton()->action();
        QCOMPARE(f.top<MyGirlsDayViewController>(), list);
        // After saving, the list holds 4 rows. The first entry is recorded with cycle "30", and
        // the second starts 30 days after it.
        QCOMPARE(list->myTableView()->numberOfRowsInSection(0), 4);
        const auto entries = calendar->calendar().getMyGirlsDayArray();
        QVERIFY(entries[0].isRecorded());
        QCOMPARE(entries[0].cycle, std::string("30"));
        QCOMPARE(dayOf(entries[1].start), addDays(start, 30));
    }

    void swipeDeletesOnlyRecordedRows() {
        Fixture f;
        auto* calendar = f.openCalendar();
        const Instant start = startOfDay(makeDay(2015, 3, 1));
        QVERIFY(calendar->calendar().addEntry(composeNewItem(start, startOfDay(makeDay(2015, 3, 5)), "28")));
        calendar->rightBarButton()->action();
        auto* list = f.top<MyGirlsDayViewController>();
        TableView* table = list->myTableView();
        QCOMPARE(table->numberOfRowsInSection(0), 4);
        // Only row 0 is recorded; row 1 is a prediction, so a swipe on it is refused.
        QVERIFY(!table->swipeRowAtIndexPath({0, 1}));
        QVERIFY2(!table->deleteRowAtIndexPath({0, 0}), "not before the swipe");
        // A real swipe across the row shows Delete; a touch on it deletes the row and the predictions.
        QWidget* cell = table->cellForRowAtIndexPath({0, 0});
        // Dragging 80 points to the left within the cell, from x = 200 to 120, opens the delete
        // control.
        QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(200, 25));
        QTest::mouseMove(cell, QPoint(120, 25));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(120, 25));
        // The cell is looked up again, then clicked 30 points in from its right edge, where Delete
        // sits.
        click(table->cellForRowAtIndexPath({0, 0}), QPointF(cell->width() - 30, 25));
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        // Deleting the only recorded period leaves the calendar's stored data empty.
        QVERIFY(calendar->calendar().myGirlsData().empty());
    }

    void aPredictedRowOpensWithoutDeleteAndSavesAsRecorded() {
        Fixture f;
        auto* calendar = f.openCalendar();
        QVERIFY(calendar->calendar().addEntry(
            composeNewItem(startOfDay(makeDay(2015, 3, 1)), startOfDay(makeDay(2015, 3, 5)), "28")));
        calendar->rightBarButton()->action();
        auto* list = f.top<MyGirlsDayViewController>();
        // Row 1 is a prediction, so the editor must open without a delete button.
        list->myTableView()->selectRowAtIndexPath({0, 1});
        auto* edit = f.top<MyGirlsDayEditViewController>();
        QVERIFY(edit);
        QVERIFY(!edit->editor().isDeleteButtonVisible());
        edit->save();
        QCOMPARE(f.top<MyGirlsDayViewController>(), list);
        const auto entries = calendar->calendar().getMyGirlsDayArray();
        QVERIFY(entries[1].isRecorded());
        // Saving the prediction records it, and the calendar then holds 5 entries.
        QCOMPARE(entries.size(), std::size_t(5));
    }

    void nineRowsOpenScrolledToTheEnd() {
        Fixture f;
        auto* calendar = f.openCalendar();
        // Six recorded months, January to June 2015, with a 28-day cycle give 9 rows.
        for (int month = 1; month <= 6; ++month) {
            QVERIFY(calendar->calendar().addEntry(composeNewItem(startOfDay(makeDay(2015, month, 1)),
                                                                 startOfDay(makeDay(2015, month, 4)), "28")));
        }
        calendar->rightBarButton()->action();
        TableView* table = f.top<MyGirlsDayViewController>()->myTableView();
        QCOMPARE(table->numberOfRowsInSection(0), 9);
        QVERIFY(table->verticalScrollBar()->maximum() > 0);
        // The list opens at the scroll bar's maximum, so the newest rows are in view.
        QCOMPARE(table->contentOffset(), table->verticalScrollBar()->maximum());
    }

    void aDamagedFileIsKeptAsideAndTheUserTold() {
        Fixture f;
        const std::filesystem::path file = *documentPath("myGirlsDayData.db");
        {
            std::ofstream out(file);
            // The file holds a plist whose history key has an integer value; opening the calendar
            // must treat it as damaged.
            out << "<plist><dict><key>history</key><integer>1</integer></dict></plist>";
        }
        f.openCalendar();
        QTRY_VERIFY(AlertView::current()); // once the screen is built
        AlertView* alert = AlertView::current();
        QCOMPARE(alert->title(), QStringLiteral("pCalendar"));
        QVERIFY(alert->message().contains(QStringLiteral("myGirlsDayData.db.damaged")));
        alert->pressButton(0);
        QTRY_VERIFY(!AlertView::current());
        // The damaged file is kept under the name with ".damaged" added, the same name the alert's
        // message gives.
        QVERIFY(std::filesystem::exists(file.string() + ".damaged"));
    }

    void aDragSlidesTheMonths() {
        Fixture f;
        auto* calendar = f.openCalendar();
        const PlateMonth current = calendar->plates()->months()[2];
        QTest::mousePress(calendar, Qt::LeftButton, {}, QPoint(250, 100));
        // A press alone already makes plate 4 visible.
        QVERIFY(calendar->calendarViewArray()[4]->isVisible());
        QTest::mouseMove(calendar, QPoint(200, 100));
        // Moving 50 points left shifts plate 2 to x = -50.
        QCOMPARE(calendar->calendarViewArray()[2]->x(), -50);
        QTest::mouseRelease(calendar, Qt::LeftButton, {}, QPoint(170, 100));
        const PlateMonth next = calendar->plates()->months()[2];
        // Months are compared as year * 12 + month, so a step from December works too: 2015 * 12 +
        // 12 + 1 equals 2016 * 12 + 1.
        QCOMPARE(next.year * 12 + next.month, current.year * 12 + current.month + 1);
        QCOMPARE(calendar->calendarViewArray()[2]->currentMonth(), next.month);
        // Releasing 80 points left of the press advances the shown month by one and snaps plate 2
        // back to x = 0.
        QCOMPARE(calendar->calendarViewArray()[2]->x(), 0);
        // The idle timer hides the plates off screen again.
        QVERIFY(calendar->screenEffects().isTimerActive(ScreenTimer::Idle));
        // onTimer is called directly instead of waiting for the idle timer to fire.
        calendar->screenEffects().onTimer(ScreenTimer::Idle);
        QVERIFY(!calendar->calendarViewArray()[4]->isVisible());
    }

    // The arrows turn the plates a month each way, as a slide of one snap distance does.
    void theArrowsTurnAMonth() {
        Fixture f;
        auto* calendar = f.openCalendar();
        // Encodes the month as year * 12 + month, so steps across a year boundary compare as plain
        // integers.
        const auto shown = [calendar] {
            const PlateMonth month = calendar->plates()->months()[2];
            return month.year * 12 + month.month;
        };
        const int current = shown();
        QCOMPARE(calendar->arrows().size(), std::size_t{2});
        // arrows[1] goes a month forward and arrows[0] a month back.
        QTest::mouseClick(calendar->arrows()[1], Qt::LeftButton);
        QCOMPARE(shown(), current + 1);
        QCOMPARE(calendar->calendarViewArray()[2]->x(), 0);
        QTest::mouseClick(calendar->arrows()[0], Qt::LeftButton);
        QTest::mouseClick(calendar->arrows()[0], Qt::LeftButton);
        // Two steps back from one month ahead land one month before the start.
        QCOMPARE(shown(), current - 1);
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::PeriodScreensTest)
#include "PeriodScreensTest.moc"
