// The physical keyboard on every keypad tool: typed keys go to the field with the arrows from the start,
// Tab and Shift+Tab move the focus as a touch would, Backspace takes the last key back; Ctrl+C copies the
// main result, Ctrl+V pastes a number into the focused field. What is typed is written once the typing
// pauses, when the application quits and when the screen goes.
#include "Common/Keypad/KeypadTool.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Services/AppServices.hpp"
#include "Currency/CurrencyConverter.hpp"
#include "Currency/CurrencyViewController.hpp"
#include "DateCalculator/DateCalcMainViewController.hpp"
#include "DateCalculator/DateCalcViewControllers.hpp"
#include "DateCalculator/DateCalculator.hpp"
#include "LoanCalculator/LoanCalculator.hpp"
#include "LoanCalculator/LoanCalculatorViewController.hpp"
#include "MyGirlsDay/MyGirlsDayCalendarViewController.hpp"
#include "MyGirlsDay/MyGirlsDayEditViewController.hpp"
#include "MyGirlsDay/MyGirlsDayEditor.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"
#include "PriceGrab/PriceComparison.hpp"
#include "Tips/TipsCalculator.hpp"
#include "Tips/TipsViewController.hpp"
#include "UiTestSupport.hpp"
#include "UnitConverter/UnitConverter.hpp"
#include "UnitConverter/UnitConverterViewController.hpp"

#include <QClipboard>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

namespace vantro::ui::test {

namespace {

// One opened tool: its screen on top, its keypad tool and the text of one of its fields.
struct OpenTool {
    // The screen pushed on the navigation; every key in these tests goes to it through its
    // handleKey.
    ViewController* screen = nullptr;
    // Taken through the screen's own accessor (or, for the date and loan tools, a page the screen
    // shows). Focus, the focus order and the preference flush are read from it.
    KeypadTool* tool = nullptr;
    // Reads a field by index. The converters and the period editor have one number field and
    // ignore the index.
    std::function<std::string(std::size_t)> fieldText;
    // The main result as shown; none for a tool without one.
    std::function<std::string()> result = [] { return std::string(); };
};

// One row of the table that forEachTool walks: a label for failure messages, a way to open the
// tool, and how to reach its field that takes digits.
struct Case {
    const char* name;
    // Must build a new screen on each call, because the write test opens every tool a second time
    // after a restart.
    std::function<OpenTool(NavigationController&)> open;
    // Tabs before typing: the field with the arrows at the start takes no digits (a date).
    int tabsFirst = 0;
    // Whether what is typed is kept as it is typed (the period editor keeps it only when saved).
    bool keepsTyping = true;
};

// Hands back the pointer with its own type, so the caller can reach the tool's accessor without a
// cast.
template <typename T>
T* push(NavigationController& navigation, T* screen) {
    navigation.pushViewController(screen, false);
    return screen;
}

// Built anew on every call. The tools are checked in the order listed here.
std::vector<Case> cases() {
    return {
        {"tips",
         [](NavigationController& n) {
             // The tips field index goes straight to inputText. The total is the result that
             // Ctrl+C should copy.
             auto* s = push(n, new TipsViewController);
             return OpenTool{s, &s->calculator(), [s](std::size_t f) { return s->calculator().inputText(f); },
                             [s] { return s->calculator().totalText(); }};
         }},
        {"price grab",
         [](NavigationController& n) {
             auto* s = push(n, new PriceCompareViewController);
             return OpenTool{s, &s->comparison(), [s](std::size_t f) { return s->comparison().inputText(f); },
                             [s] { return s->comparison().resultCompare(); }};
         }},
        {"unit converter",
         [](NavigationController& n) {
             auto* s = push(n, new UnitConverterViewController);
             // Both converters expose their number and result fields as strings, so the index is
             // unused.
             return OpenTool{s, &s->converter(), [s](std::size_t) { return s->converter().numberField(); },
                             [s] { return s->converter().resultField(); }};
         }},
        {"currency converter",
         [](NavigationController& n) {
             auto* s = push(n, new CurrencyViewController);
             return OpenTool{s, &s->converter(), [s](std::size_t) { return s->converter().numberField(); },
                             [s] { return s->converter().resultField(); }};
         }},
        {"date calculator",
         [](NavigationController& n) {
             auto* s = push(n, new DateCalcMainViewController);
             // The adding page is chosen before its calculator is taken. The lambdas keep a
             // reference into that page, so they are valid only while the screen lives.
             s->selectPage(DateCalculator::kAdding);
             DateCalculator& calc = s->visiblePage()->calculator();
             // The tool's index type is int, so the size_t from the tests is cast here.
             return OpenTool{s, &calc, [&calc](std::size_t f) { return calc.inputText(static_cast<int>(f)); },
                             [&calc] { return calc.resultText(); }};
         },
         1},
        {"loan calculator",
         [](NavigationController& n) {
             auto* s = push(n, new LoanCalculatorViewController);
             // Field indexes for the loan page are positions in arrayOfInputs, not field ids. For
             // example, index 0 is the first entry there, whatever field that is.
             LoanCalculatorPage& page = s->model().currentPage();
             return OpenTool{s, &page,
                             [&page](std::size_t f) { return page.text(page.arrayOfInputs().at(f)); },
                             [&page] { return page.outputs(0).monthlyPayment; }};
         }},
        {"period editor",
         [](NavigationController& n) {
             auto* calendar = push(n, new MyGirlsDayCalendarViewController);
             // The editor needs the calendar screen under it, and opens with no period given. It
             // leaves the result lambda at its empty default, so Ctrl+C has nothing to copy.
             auto* s = push(n, new MyGirlsDayEditViewController(*calendar, std::nullopt));
             return OpenTool{s, &s->editor(), [s](std::size_t) { return s->editor().cycleText(); }};
         },
         2, false},
    };
}

// Returns whether the screen took the key. The tests expect true for digits, Tab, Shift+Tab and
// Backspace, and false for a letter.
bool type(ViewController& screen, int key, const QString& text = {}) {
    return screen.handleKey(key, text);
}

// Opens each tool in turn with fresh services, tabs to the field that takes digits, and runs `check`.
void forEachTool(const std::function<void(const Case&, const OpenTool&, Services&)>& check) {
    // Each case gets its own Services, so preferences and files from one tool never reach the
    // next.
    for (const Case& c : cases()) {
        Services services;
        // Stored and synchronized before the tool opens, so this write is already on disk when the
        // write test starts aging the files.
        services.preferences->setString("kDefaultPCalendarWarningMessageSigned", "YES");
        services.preferences->synchronize(); // signed long ago
        NavigationController navigation{new ViewController};
        // The tool is laid out at a fixed phone size before it is opened.
        navigation.resize(320, 460);
        const OpenTool open = c.open(navigation);
        // A failing QVERIFY2 here returns from forEachTool and skips the remaining tools. A
        // failure inside `check` only leaves that lambda, and the loop goes on.
        QVERIFY2(open.screen != nullptr && open.tool != nullptr, c.name);
        // For the date tool, one Tab moves off the date field. For the period editor, two Tabs are
        // needed.
        for (int i = 0; i < c.tabsFirst; ++i) {
            QVERIFY2(type(*open.screen, Qt::Key_Tab), c.name);
        }
        check(c, open, services);
    }
}

// The modification times of the files under `folder`, to tell whether anything was written there.
class FileDates {
public:
    explicit FileDates(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    // Dates every file long ago.
    void age() {
        // Recursive, so files in subfolders count too. The iterator throws
        // std::filesystem::filesystem_error if the folder does not exist.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
            if (entry.is_regular_file()) {
                std::filesystem::last_write_time(entry.path(), kLongAgo);
            }
        }
    }
    // Whether a file was written (or made) since `age`.
    bool written() const { return !writtenFile().empty(); }
    // The name of a file written since `age`; empty for none.
    std::string writtenFile() const {
        // Any regular file whose time is not exactly kLongAgo counts as written. This covers new
        // files, which get the current time. The first one found in directory order is named.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
            if (entry.is_regular_file() && std::filesystem::last_write_time(entry.path()) != kLongAgo) {
                return entry.path().filename().string();
            }
        }
        return {};
    }

private:
    // Stands for the clock's epoch plus 24 hours. That epoch is implementation-defined, so only
    // equality with this value is relied on, never its date.
    static constexpr std::filesystem::file_time_type kLongAgo{std::chrono::hours(24)};
    std::filesystem::path m_folder;
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void typingGoesWhereTheArrowsPointAndTabMovesThem() {
        forEachTool([](const Case& c, const OpenTool& open, Services&) {
            ViewController& screen = *open.screen;
            KeypadTool& tool = *open.tool;
            // A tool that reports no focused field is treated as focused on field 0.
            const std::size_t field = tool.focusedField().value_or(0);
            QVERIFY2(type(screen, Qt::Key_1, QStringLiteral("1")), c.name);
            QVERIFY2(type(screen, Qt::Key_2, QStringLiteral("2")), c.name);
            // Typing digits must not move the focus.
            QVERIFY2(tool.focusedField().value_or(0) == field, c.name);
            const std::string typed = open.fieldText(field);
            // Searched rather than compared, since a field may show the digits among other
            // characters.
            QVERIFY2(typed.find("12") != std::string::npos, (std::string(c.name) + ": " + typed).c_str());

            QVERIFY2(type(screen, Qt::Key_Backspace), c.name);
            const std::string erased = open.fieldText(field);
            // Backspace removed only the 2: "12" is gone, and the 1 is still there.
            QVERIFY2(erased.find("12") == std::string::npos && erased.find('1') != std::string::npos,
                     (std::string(c.name) + ": " + erased).c_str());

            // Tab: the next field, as a touch on it; Shift+Tab back.
            const std::vector<std::size_t> fields = tool.focusFields();
            if (fields.size() >= 2) {
                // The next field wraps around. For example, with focus fields {0, 1, 2} and the
                // focus on 2, `at` is 2 and the next field is fields[3 % 3], which is 0.
                const auto at = std::find(fields.begin(), fields.end(), field) - fields.begin();
                const std::size_t next = fields[static_cast<std::size_t>(at + 1) % fields.size()];
                QVERIFY2(type(screen, Qt::Key_Tab), c.name);
                QVERIFY2(tool.focusedField() == next, c.name);
                // A Tab must leave the focus indicator shown, just as a touch on the field would.
                QVERIFY2(tool.indicatorVisible(), c.name);
                QVERIFY2(type(screen, Qt::Key_Backtab), c.name);
                QVERIFY2(tool.focusedField() == field, c.name);
            }
            // A letter is refused: handleKey returns false, so the key is not taken.
            QVERIFY2(!type(screen, Qt::Key_A, QStringLiteral("a")), c.name);
        });
    }

    void copyTakesTheMainResultAsShown() {
        forEachTool([](const Case& c, const OpenTool& open, Services&) {
            // A digit is typed first, so tools with a result have one to show.
            QVERIFY2(type(*open.screen, Qt::Key_4, QStringLiteral("4")), c.name);
            const std::string result = open.result();
            // Cleared first, so text left from an earlier copy cannot pass the comparison. For a
            // tool with no result, the clipboard must stay empty and copyToClipboard must return
            // false.
            QGuiApplication::clipboard()->clear();
            QVERIFY2(open.screen->copyToClipboard() == !result.empty(), c.name);
            QVERIFY2(QGuiApplication::clipboard()->text().toStdString() == result, c.name);
        });
    }

    void whatIsTypedIsWrittenOnceTheTypingPausesAtQuitAndWhenTheScreenGoes() {
        forEachTool([](const Case& c, const OpenTool& open, Services& services) {
            ViewController& screen = *open.screen;
            // Flushes what the first opening stored, so aging the files afterwards starts from a
            // folder with nothing pending.
            open.tool->flushPreferences(); // what the first opening stores
            FileDates files(services.folder.path().toStdString());
            const std::size_t field = open.tool->focusedField().value_or(0);

            files.age();
            QVERIFY2(type(screen, Qt::Key_7, QStringLiteral("7")), c.name);
            QVERIFY2(type(screen, Qt::Key_5, QStringLiteral("5")), c.name);
            // Checked right after the keys: the write waits for a pause in typing, so nothing is
            // on disk yet.
            QVERIFY2(!files.written(), c.name); // not while the keys come
            if (c.keepsTyping) {
                // QTRY polls until the pause has passed and the file appears, up to QTRY's default
                // timeout of 5 s.
                QTRY_VERIFY2(files.written(), c.name);
            } else {
                // kWritePause is in seconds. The wait covers it plus 200 ms, which is long enough
                // that a pending write would have happened.
                QTest::qWait(static_cast<int>(KeypadTool::kWritePause * 1000) + 200);
                QVERIFY2(!files.written(), c.name);
            }

            files.age();
            QVERIFY2(type(screen, Qt::Key_1, QStringLiteral("1")), c.name);
            // Emits the application's aboutToQuit signal directly on this thread, so what was
            // typed is written before the next line runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
            QVERIFY2(files.written() == c.keepsTyping, c.name);

            files.age();
            QVERIFY2(type(screen, Qt::Key_2, QStringLiteral("2")), c.name);
            // Leaving the screen writes what was typed, with no pause needed.
            screen.viewWillDisappear(false);
            QVERIFY2(files.written() == c.keepsTyping, c.name);

            // Opened again after a restart, the tool shows what was typed last, and opening and leaving it
            // writes nothing.
            const std::string shown = open.fieldText(field);
            // Reloads the preferences from disk, so the reopened tool sees only what was written.
            services.restart();
            files.age();
            NavigationController again{new ViewController};
            const OpenTool reopened = c.open(again);
            // The period editor does not keep typing, so only the tools that do are compared.
            QVERIFY2(!c.keepsTyping || reopened.fieldText(field) == shown,
                     (std::string(c.name) + ": " + reopened.fieldText(field) + " for " + shown).c_str());
            reopened.screen->viewWillDisappear(false);
            // The name of the unexpected file goes into the failure message.
            QVERIFY2(!files.written(), (std::string(c.name) + ": " + files.writtenFile()).c_str());
        });
    }

    void thePhoneScreenHandsTabAndTheClipboardKeysToTheTool() {
        Services services;
        PhoneScreen phone;
        auto* navigation = new NavigationController(new ViewController);
        phone.setRootNavigationController(navigation);
        // Pushed under the phone's navigation, so keys pressed on the phone widget reach the tool.
        auto* price = push(*navigation, new PriceCompareViewController);
        phone.setFocus();
        QTest::keyClick(&phone, Qt::Key_Tab);
        // Tab goes from the first price to the second, and Shift+Tab returns to it.
        QCOMPARE(price->comparison().focusedField(), std::optional<std::size_t>(PriceComparison::kPriceB));
        QTest::keyClick(&phone, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(price->comparison().focusedField(), std::optional<std::size_t>(PriceComparison::kPriceA));
        // Typed as text through the phone, so the digit must reach the focused field's backup.
        QTest::keyClicks(&phone, QStringLiteral("8"));
        QCOMPARE(price->comparison().numberBackup(), std::string("8"));
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        QTest::keyClick(&phone, Qt::Key_V, Qt::ControlModifier);
        // Ctrl+V replaces the backup "8" with the pasted "42".
        QCOMPARE(price->comparison().numberBackup(), std::string("42"));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&phone, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C copies the shown comparison result.
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), price->comparison().resultCompare());
    }

    void pasteReadsTheLocalesNumbersAndRefusesTheRest() {
        Services services;
        NavigationController navigation{new ViewController};
        auto* price = push(navigation, new PriceCompareViewController);
        const auto paste = [price](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            return price->pasteFromClipboard();
        };
        // The leading space, the grouping comma and the newline are dropped: " 1,234.5\n" becomes
        // "1234.5", with no alert.
        QVERIFY(paste(QStringLiteral(" 1,234.5\n")));
        QCOMPARE(price->comparison().numberBackup(), std::string("1234.5"));
        QVERIFY(!AlertView::current());
        // Digits from another script become ASCII digits: the three Arabic-Indic digits give
        // "123".
        QVERIFY(paste(QStringLiteral("١٢٣"))); // Arabic-Indic digits
        QCOMPARE(price->comparison().numberBackup(), std::string("123"));
        // Each refused paste below must leave this text unchanged.
        const std::string shown = price->comparison().inputText(PriceComparison::kPriceA);

        for (const QString& bad :
             {QStringLiteral("12abc"), QStringLiteral("1.2.3"), QString(), QStringLiteral("-5")}) {
            // paste returns true even when the text is refused, since the tool handled it by
            // showing the alert. The four inputs are letters after digits, two decimal points,
            // nothing, and a negative number.
            QVERIFY(paste(bad));
            AlertView* alert = AlertView::current();
            QVERIFY2(alert, qPrintable(bad));
            QCOMPARE(alert->message(), localized("PasteNotANumber", "common"));
            alert->pressButton(0);
            // Waits until the alert has closed, so the next paste opens its own alert.
            QTRY_VERIFY(!AlertView::current());
            QCOMPARE(price->comparison().inputText(PriceComparison::kPriceA), shown);
        }
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::KeyboardTest)
#include "KeyboardTest.moc"
