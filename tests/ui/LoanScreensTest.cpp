// The loan calculator's screens: the launcher opens it, the keypad view drives the pages, the start-date
// plate follows the start-date field, tabs and help, shake to clear, the schedule's two block views over
// 1200 months, and the report screen's address checks.
#include "Common/DeclaredFonts.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/StringTable.hpp"
#include "Common/Theme.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "LoanCalculator/LoanCalculator.hpp"
#include "LoanCalculator/LoanCalculatorSubViewController.hpp"
#include "LoanCalculator/LoanCalculatorViewController.hpp"
#include "LoanCalculator/LoanDatePickerPlate.hpp"
#include "LoanCalculator/LoanFileTypeSwitch.hpp"
#include "LoanCalculator/LoanScheduleView.hpp"
#include "LoanCalculator/LoanScheduleViewController.hpp"
#include "LoanCalculator/LoanTabBar.hpp"
#include "LoanCalculator/SendMailViewController.hpp"
#include "UiTestSupport.hpp"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <optional>

namespace vantro::ui::test {

namespace {

// Each character of `keys` becomes its own keypad press, so "1200" is four presses of "1", "2",
// "0" and "0", and any key the pad refuses fails the test.
void type(MyNumPadView* pad, const QString& keys) {
    for (const QChar key : keys) {
        QVERIFY(pad->pressKey(QString(key)));
    }
}

// Truncates to whole pixels for the mouse click; for example, x 10 and width 101 give 10 + 50.5 =
// 60.5, which becomes 60.
QPoint centre(const Rect& r) {
    return QPoint(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
}

// Needs an alert on screen. It presses the button at index `button`, then polls until no alert is
// current, so the next step cannot see the old alert.
void closeAlert(int button) {
    AlertView* alert = AlertView::current();
    QVERIFY(alert);
    alert->pressButton(button);
    QTRY_VERIFY(!AlertView::current());
}

// Each test builds its own Fixture. Members are built in declaration order, so `services` exists
// before the navigation controller. Shake-to-clear is registered as "YES" so that shakes clear
// pages.
struct Fixture {
    Fixture() {
        services.preferences->registerDefault("kDefaultUseShakeToAllClear", "YES");
        navigation.resize(320, 460);
    }
    Services services;
    NavigationController navigation{new ViewController};
    // The clock handed to controllers through a lambda that reads this field; a test moves time
    // forward by changing it.
    double now = 1000;
};

} // namespace

// Each private slot below is run by QtTest as a separate test.
class LoanScreensTest : public QObject {
    Q_OBJECT

private slots:
    // The launcher's "pressLoanCalculator" action must push a loan controller whose root is the
    // launcher and whose title is "Loan".
    void launcherOpensTheLoanCalculator() {
        Fixture f;
        auto* launcher = new RootViewController;
        NavigationController main(launcher);
        main.resize(320, 460);
        launcher->loadViewIfNeeded();
        QVERIFY(launcher->performAction(QStringLiteral("pressLoanCalculator")));
        auto* loan = qobject_cast<LoanCalculatorViewController*>(main.topViewController());
        QVERIFY(loan);
        QCOMPARE(loan->rootViewController(), launcher);
        QCOMPARE(loan->title(), QStringLiteral("Loan"));
    }

    // The in-memory preference follows every key at once, but the file on disk is written only
    // after a pause, on the application's aboutToQuit, or when the view disappears.
    void preferencesAreWrittenWhenTheTypingPauses() {
        Fixture f;
        auto* loan = new LoanCalculatorViewController;
        f.navigation.pushViewController(loan, false);
        // What the preference file on disk holds for the amount.
        const auto written = [&f] {
            // Builds a new store over the file on each call, so it sees only what has been written
            // to disk, not the live preferences.
            return PreferenceStore(f.services.preferencesFile()).stringForKey("LoanCalculatorAmount");
        };
        const std::string before = written();

        for (const char* key : {"7", "5"}) {
            QVERIFY(loan->handleKey(Qt::Key_unknown, QString::fromLatin1(key)));
        }
        // Keys "7" then "5" give the amount 75, shown with currency and grouping as "$75.00".
        QCOMPARE(f.services.preferences->stringForKey("LoanCalculatorAmount"), std::string("$75.00"));
        QCOMPARE(written(), before); // not yet: the typing has not paused
        // Polls until the pause has passed and the write lands.
        QTRY_COMPARE(written(), std::string("$75.00"));

        QVERIFY(loan->handleKey(Qt::Key_unknown, QStringLiteral("1")));
        // Invokes aboutToQuit by name on the application instance; the file is compared right
        // afterwards with no waiting, so that path writes at once.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
        QCOMPARE(written(), std::string("$751.00"));

        QVERIFY(loan->handleKey(Qt::Key_unknown, QStringLiteral("2")));
        loan->viewWillDisappear(false);
        // A fourth digit gives 7512, which is stored with its thousands separator.
        QCOMPARE(written(), std::string("$7,512.00"));
    }

    void keypadPagesAndDatePlate() {
        Fixture f;
        // The third argument is the clock; it returns the fixture's `now`, so the shake below
        // happens at a time the test controls.
        auto* loan = new LoanCalculatorViewController(nullptr, nullptr, [&f] { return f.now; });
        f.navigation.pushViewController(loan, false);
        LoanCalculatorSubViewController* page = loan->vc1();
        QVERIFY(page && !page->isHidden());
        LoanCalculatorPage& model = page->page();

        // View mode 1 addresses the fields of the first page.
        QTest::mouseClick(page, Qt::LeftButton, {},
                          centre(LoanCalculatorPage::fieldFrame(1, LoanField::Amount)));
        QVERIFY(page->numPad()->isShown());
        type(page->numPad(), QStringLiteral("1200"));
        QTest::mouseClick(page, Qt::LeftButton, {},
                          centre(LoanCalculatorPage::fieldFrame(1, LoanField::TermMonth)));
        type(page->numPad(), QStringLiteral("12"));
        // $100.00 is 1200 / 12, so the rate in force at this point adds no interest.
        QCOMPARE(model.outputs(0).monthlyPayment, std::string("$100.00"));
        QCOMPARE(f.services.preferences->stringForKey("LoanCalculatorAmount"), std::string("$1,200.00"));
        // The keyboard reaches the visible page's keypad.
        QVERIFY(loan->handleKey(Qt::Key_Backspace, {}));
        // Backspace removes the last digit of "12", and the following key "2" restores it.
        QCOMPARE(model.text(LoanField::TermMonth), std::string("1"));
        QVERIFY(loan->handleKey(Qt::Key_2, QStringLiteral("2")));
        QVERIFY(page->numPad()->pressKey(QStringLiteral("Done")));
        QVERIFY(!page->numPad()->isShown());

        // The start date: the plate and no keypad; a picked day lands in the field.
        QTest::mouseClick(page, Qt::LeftButton, {},
                          centre(LoanCalculatorPage::fieldFrame(1, LoanField::StartDate)));
        // The start-date field opens the plate at its open position instead of showing the keypad.
        QVERIFY(loan->datePickerPlate()->isOpen());
        QCOMPARE(loan->datePickerPlate()->y(), LoanDatePickerPlate::kOpenY);
        // Calls the plate's handler directly, as a picked day would.
        loan->datePickerPlate()->onDateChanged(QDate(2010, 1, 31));
        QCOMPARE(model.text(LoanField::StartDate), std::string("Jan 31, 2010"));
        QTest::mouseClick(page, Qt::LeftButton, {},
                          centre(LoanCalculatorPage::fieldFrame(1, LoanField::Amount)));
        // Touching a keypad field closes the plate again and brings the keypad back.
        QVERIFY(!loan->datePickerPlate()->isOpen());
        QVERIFY(page->numPad()->isShown());

        // Shake clears the visible page, with the erase sound.
        type(page->numPad(), QStringLiteral("5"));
        f.now += 1;
        // Two samples with opposite x values are delivered synchronously as a shake; the results
        // are checked right after, with no waiting.
        for (const Acceleration& sample : {Acceleration{3, 0, -1}, Acceleration{-3, 0, -1}}) {
            Accelerometer::shared().deliver(sample);
        }
        QCOMPARE(model.text(LoanField::Amount), std::string("$0.00"));
        QCOMPARE(model.outputs(0).monthlyPayment, std::string("$0.00"));
        // Exactly one "Erase" sound plays, even though two samples were delivered.
        QCOMPARE(f.services.sounds.played.count(QStringLiteral("Erase")), 1);
    }

    // Huge amounts: every field and result of the amortization page as drawn stays inside its frame, in
    // the declared fonts and with a wider one for the system font; a typed field keeps its end in sight,
    // a result is whole or "-".
    void amortizationTextsStayInTheirFrames() {
        for (const QString& family : {QString(), QStringLiteral("Noto Sans CJK KR")}) {
            std::optional<fonts::FamilyStandIn> wider;
            if (!family.isEmpty()) {
                wider.emplace(QString(), family);
            }
            Fixture f;
            auto* loan = new LoanCalculatorViewController(nullptr, nullptr, [&f] { return f.now; });
            f.navigation.pushViewController(loan, false);
            LoanCalculatorSubViewController* page = loan->vc1();
            // The inputs are 14 nines, a one-month term and a 99.99999 rate, which push the
            // results to their longest.
            for (const auto& [field, keys] :
                 {std::pair{LoanField::Amount, QStringLiteral("99999999999999")},
                  std::pair{LoanField::TermMonth, QStringLiteral("1")},
                  std::pair{LoanField::AnnualInterestRate, QStringLiteral("99.99999")}}) {
                QTest::mouseClick(page, Qt::LeftButton, {}, centre(LoanCalculatorPage::fieldFrame(1, field)));
                type(page->numPad(), keys);
            }
            const LoanOutputs& outputs = page->page().outputs(0);
            const QStringList results{QString::fromStdString(outputs.monthlyPayment),
                                      QString::fromStdString(outputs.monthlyAvgInterest),
                                      QString::fromStdString(outputs.totalInterest),
                                      QString::fromStdString(outputs.totalAmount)};
            // Counts output texts in drawing order; they must match `results` in the order monthly
            // payment, average interest, total interest, total amount.
            int result = 0;
            for (const LoanFieldText& text :
                 LoanCalculatorSubViewController::amortizationTexts(page->page())) {
                const QString where = family + QStringLiteral(": ") + text.line.text;
                // The width is measured in the font the line is actually drawn with, and it must
                // fit the box width.
                QVERIFY2(QFontMetricsF(text.line.font).horizontalAdvance(text.line.text) <= text.box.width(),
                         qPrintable(where));
                // An output is either the full value or the "-" placeholder, never a cut-down
                // number.
                if (!text.input) {
                    QVERIFY2(text.line.text == results[result] || text.line.text == QStringLiteral("-"),
                             qPrintable(where));
                    ++result;
                }
            }
            // Exactly four outputs must have been drawn.
            QCOMPARE(result, 4);
        }
    }

    void tabsAndIdleHelp() {
        Fixture f;
        auto* loan = new LoanCalculatorViewController;
        f.navigation.pushViewController(loan, false);
        // The idle help timer runs only while the second page is shown; selecting it stores 1 and
        // starts the timer.
        QVERIFY(!loan->screenEffects().isTimerActive(ScreenTimer::Help));
        loan->selectTab(1);
        QVERIFY(!loan->vc2()->isHidden() && loan->vc1()->isHidden());
        QCOMPARE(f.services.preferences->integerForKey("kLCDefaultsLastView"), 1);
        QVERIFY(loan->screenEffects().isTimerActive(ScreenTimer::Help));
        // Fires the timer by hand instead of waiting for it.
        loan->screenEffects().onTimer(ScreenTimer::Help);
        QCOMPARE(AlertView::current()->title(), QStringLiteral("Loan Help"));
        closeAlert(1); // Dismiss
        // Dismissing the help turns off help on idle.
        QVERIFY(!f.services.preferences->boolForKey("LoanCalculatorShowHelpOnIdle"));
        loan->selectTab(0);
        // Returning to the first page stops the timer.
        QVERIFY(!loan->screenEffects().isTimerActive(ScreenTimer::Help));

        // Opened again: the stored tab.
        f.navigation.popViewControllerAnimated(false);
        auto* again = new LoanCalculatorViewController;
        // The preference is set after `again` is constructed, so the stored tab must be read when
        // the controller is pushed, not in its constructor.
        f.services.preferences->setInteger("kLCDefaultsLastView", 1);
        f.navigation.pushViewController(again, false);
        QCOMPARE(again->currentPage(), again->vc2());

        // A screen reader's press on the first page's tab does what a touch does.
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(again->findChild<LoanTabBar*>());
        QCOMPARE(tabs->role(), QAccessible::PageTabList);
        QCOMPARE(tabs->childCount(), 2);
        QVERIFY(tabs->child(1)->state().selected);
        tabs->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(again->currentPage(), again->vc1());
        QCOMPARE(f.services.preferences->integerForKey("kLCDefaultsLastView"), 0);
    }

    // 2,000,000 at 6% over 100 years gives 1200 monthly rows. With 32 rows per block that makes 37
    // full blocks and a last block of 16 rows, 38 in all.
    void scheduleBlocksFollowTheScroll() {
        Fixture f;
        auto* loan = new LoanCalculatorViewController;
        f.navigation.pushViewController(loan, false);
        LoanCalculatorPage& model = loan->model().vc1();
        model.typeText(LoanField::Amount, "2000000");
        model.typeText(LoanField::AnnualInterestRate, "6");
        model.typeText(LoanField::TermYear, "100");
        loan->scheduleButton();
        auto* schedule = qobject_cast<LoanScheduleViewController*>(f.navigation.topViewController());
        QVERIFY(schedule);
        QCOMPARE(schedule->blocks().blockCount(), 38);
        // 38400 is 1200 rows of 32 pixels each.
        QCOMPARE(schedule->scrollView()->widget()->height(), 38400 + 16); // 16 under the banner
        QCOMPARE(schedule->view1()->block(), 0);
        // Row numbers are zero-padded to three digits, so row one reads "001".
        QCOMPARE(schedule->view1()->rows().front().front(), QStringLiteral("001"));
        QVERIFY(schedule->view2()->isHidden());

        f.navigation.show(); // the scroll view's viewport takes its size
        QVERIFY(QTest::qWaitForWindowExposed(&f.navigation));
        QScrollBar* bar = schedule->scrollView()->verticalScrollBar();
        // Block 0 covers 0 to 1024. Scrolled to 700, a viewport taller than 324 pixels reaches
        // block 1, so the second view takes it.
        bar->setValue(700); // blocks 0 and 1 on screen
        QCOMPARE(schedule->view1()->block(), 0);
        QCOMPARE(schedule->view2()->block(), 1);
        QVERIFY(!schedule->view2()->isHidden());
        bar->setValue(bar->maximum());
        // At the maximum only the last block is on screen; it holds rows 1185 to 1200.
        QCOMPARE(schedule->view1()->block(), 37);
        QCOMPARE(schedule->view1()->rows().back().front(), QStringLiteral("1200"));
        // 16 rows of 32 pixels make the last block's height.
        QCOMPARE(schedule->view1()->height(), 16 * 32);
        QVERIFY(schedule->view2()->isHidden());
        // The bottom of view1's last row, mapped into the schedule screen's coordinates.
        const QPoint lastRowBottom = schedule->view1()->mapTo(schedule, QPoint(0, 16 * 32));
        QCOMPARE(lastRowBottom.y(), theme::kBannerTop); // the 1200th row fully above the banner
    }

    // The mail's "To" is the word for a recipient, not a date range's "Bis" or "끝", and the address field
    // starts after it in every language.
    void theMailsToStandsBeforeItsField() {
        // Pairs each locale with the word the mail screen must use for "To".
        struct Case {
            const char* locale;
            const char* word;
        };
        for (const Case& c : {Case{"en_US", "To"}, Case{"de_DE", "An"}, Case{"ko_KR", "수신"}}) {
            Fixture f;
            const ScopedDeviceContext device(DeviceContext::forLocale(c.locale));
            StringTable::reload();
            // The "mail" context picks the recipient sense of "To".
            const QString word = localized("To", {}, "mail");
            QCOMPARE(word, QString::fromUtf8(c.word));
            auto* launcher = new RootViewController;
            NavigationController main(launcher);
            auto* loan = new LoanCalculatorViewController(launcher);
            main.pushViewController(loan, false);
            auto* mail = new SendMailViewController(loan->model().vc1(), launcher);
            main.pushViewController(mail, false);
            // The field's left edge must lie strictly past this sum of fixed offsets, the word's
            // width in the bold size-14 theme font, and one.
            const double wordRight =
                8 + 20 + QFontMetricsF(theme::font(14, true)).horizontalAdvance(word) + 1;
            QVERIFY2(mail->email()->geometry().left() > wordRight, c.locale);
            // The right edge stays at 309 in every locale, so a longer word narrows the field
            // instead of pushing it off the screen.
            QCOMPARE(mail->email()->geometry().right(), 309);
        }
        // The scoped context ended with each iteration, so the table is reloaded under the context
        // now in force.
        StringTable::reload();
    }

    void reportAddressChecks() {
        Fixture f;
        auto* launcher = new RootViewController;
        NavigationController main(launcher);
        main.resize(320, 460);
        auto* loan = new LoanCalculatorViewController(launcher);
        main.pushViewController(loan, false);
        auto* mail = new SendMailViewController(loan->model().vc1(), launcher);
        main.pushViewController(mail, false);
        QVERIFY(mail->fileTypeChoiceView());
        // A click at this point picks CSV and stores the choice.
        QVERIFY(!mail->fileTypeChoiceView()->fileTypeCSV()); // "NO" registered
        QTest::mouseClick(mail->fileTypeChoiceView(), Qt::LeftButton, {}, QPoint(10, 18));
        QVERIFY(f.services.preferences->boolForKey("LoanCalculatorFileTypeCSV"));
        QAccessibleInterface* types = QAccessible::queryAccessibleInterface(mail->fileTypeChoiceView());
        // Child 1 is the ".TXT" choice, and child 0, the CSV choice picked above, reads as
        // checked. Pressing child 1 switches back and stores false.
        QCOMPARE(types->child(1)->text(QAccessible::Name), QStringLiteral(".TXT"));
        QVERIFY(types->child(0)->state().checked);
        types->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!f.services.preferences->boolForKey("LoanCalculatorFileTypeCSV"));

        // Each address is paired with the exact alert message it must raise.
        const std::pair<QString, QString> refused[] = {
            {QStringLiteral("@@"), QStringLiteral("E-mail address is empty.")},
            {QStringLiteral("me.example.net"),
             QStringLiteral("E-mail address should have a @ sign in the middle of address.")},
            {QStringLiteral("a@example.net, b@example.net"),
             QStringLiteral("E-mail address should have a @ sign in the middle of address.")},
        };
        // Each refusal returns false, shows its alert and is closed with button 0. Nothing is
        // stored and the mail screen stays on top.
        for (const auto& [address, message] : refused) {
            mail->email()->setText(address);
            QVERIFY(!mail->textFieldShouldReturn());
            QCOMPARE(AlertView::current()->message(), message);
            closeAlert(0);
        }
        QCOMPARE(f.services.preferences->stringForKey("kLCDefaultsEmailAddress"), std::string());
        QCOMPARE(main.topViewController(), mail);

        // Accepted through the visible Send button: stored, the screen closes, and with no relay
        // configured the launcher reports the failure.
        mail->email()->setText(QStringLiteral("me@example.net"));
        // Clicks the visible button rather than calling the return handler, so the button's own
        // path is tested.
        QCOMPARE(mail->sendButton()->text(), QStringLiteral("Send"));
        QTest::mouseClick(mail->sendButton(), Qt::LeftButton);
        QCOMPARE(f.services.preferences->stringForKey("kLCDefaultsEmailAddress"),
                 std::string("me@example.net"));
        QCOMPARE(main.topViewController(), loan);
        // The failure alert appears after the screen has closed, so the test polls for it.
        QTRY_VERIFY(AlertView::current());
        QCOMPARE(AlertView::current()->message(),
                 QStringLiteral("Mail send failed! Please check network connection or e-mail address."));
        closeAlert(0);

        // The next visit shows the stored address; the comparison page has no type switch.
        auto* again = new SendMailViewController(loan->model().vc2(), launcher);
        main.pushViewController(again, false);
        QCOMPARE(again->email()->text(), QStringLiteral("me@example.net"));
        QVERIFY(!again->fileTypeChoiceView());
    }
};

} // namespace vantro::ui::test

// Generates main, which creates the application object and runs every private slot in order. The
// moc include supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(vantro::ui::test::LoanScreensTest)
#include "LoanScreensTest.moc"
