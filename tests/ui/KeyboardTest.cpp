// The physical keyboard on every keypad tool: typed keys go to the field with the arrows from the start,
// Tab and Shift+Tab move the focus as a touch would, Backspace takes the last key back.
#include "Common/Keypad/KeypadTool.hpp"
#include "Common/Navigation/NavigationController.hpp"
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

#include <QtTest>
#include <algorithm>
#include <functional>

namespace vantro::ui::test {

namespace {

// One opened tool: its screen on top, its keypad tool and the text of one of its fields.
struct OpenTool {
    ViewController* screen = nullptr;
    KeypadTool* tool = nullptr;
    std::function<std::string(std::size_t)> fieldText;
};

struct Case {
    const char* name;
    std::function<OpenTool(NavigationController&)> open;
    // Tabs before typing: the field with the arrows at the start takes no digits (a date).
    int tabsFirst = 0;
};

template <typename T>
T* push(NavigationController& navigation, T* screen) {
    navigation.pushViewController(screen, false);
    return screen;
}

std::vector<Case> cases() {
    return {
        {"tips",
         [](NavigationController& n) {
             auto* s = push(n, new TipsViewController);
             return OpenTool{s, &s->calculator(),
                             [s](std::size_t f) { return s->calculator().inputText(f); }};
         }},
        {"price grab",
         [](NavigationController& n) {
             auto* s = push(n, new PriceCompareViewController);
             return OpenTool{s, &s->comparison(),
                             [s](std::size_t f) { return s->comparison().inputText(f); }};
         }},
        {"unit converter",
         [](NavigationController& n) {
             auto* s = push(n, new UnitConverterViewController);
             return OpenTool{s, &s->converter(), [s](std::size_t) { return s->converter().numberField(); }};
         }},
        {"currency converter",
         [](NavigationController& n) {
             auto* s = push(n, new CurrencyViewController);
             return OpenTool{s, &s->converter(), [s](std::size_t) { return s->converter().numberField(); }};
         }},
        {"date calculator",
         [](NavigationController& n) {
             auto* s = push(n, new DateCalcMainViewController);
             s->selectPage(DateCalculator::kAdding);
             DateCalculator& calc = s->visiblePage()->calculator();
             return OpenTool{s, &calc,
                             [&calc](std::size_t f) { return calc.inputText(static_cast<int>(f)); }};
         },
         1},
        {"loan calculator",
         [](NavigationController& n) {
             auto* s = push(n, new LoanCalculatorViewController);
             LoanCalculatorPage& page = s->model().currentPage();
             return OpenTool{s, &page,
                             [&page](std::size_t f) { return page.text(page.arrayOfInputs().at(f)); }};
         }},
        {"period editor",
         [](NavigationController& n) {
             auto* calendar = push(n, new MyGirlsDayCalendarViewController);
             auto* s = push(n, new MyGirlsDayEditViewController(*calendar, std::nullopt));
             return OpenTool{s, &s->editor(), [s](std::size_t) { return s->editor().cycleText(); }};
         },
         2},
    };
}

bool type(ViewController& screen, int key, const QString& text = {}) {
    return screen.handleKey(key, text);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void typingGoesWhereTheArrowsPointAndTabMovesThem() {
        for (const Case& c : cases()) {
            Services services;
            services.preferences->setString("kDefaultPCalendarWarningMessageSigned", "YES");
            NavigationController navigation{new ViewController};
            navigation.resize(320, 460);
            const OpenTool open = c.open(navigation);
            QVERIFY2(open.screen != nullptr && open.tool != nullptr, c.name);
            ViewController& screen = *open.screen;
            KeypadTool& tool = *open.tool;
            for (int i = 0; i < c.tabsFirst; ++i) {
                QVERIFY2(type(screen, Qt::Key_Tab), c.name);
            }

            const std::size_t field = tool.focusedField().value_or(0);
            QVERIFY2(type(screen, Qt::Key_1, QStringLiteral("1")), c.name);
            QVERIFY2(type(screen, Qt::Key_2, QStringLiteral("2")), c.name);
            QVERIFY2(tool.focusedField().value_or(0) == field, c.name);
            const std::string typed = open.fieldText(field);
            QVERIFY2(typed.find("12") != std::string::npos, (std::string(c.name) + ": " + typed).c_str());

            QVERIFY2(type(screen, Qt::Key_Backspace), c.name);
            const std::string erased = open.fieldText(field);
            QVERIFY2(erased.find("12") == std::string::npos && erased.find('1') != std::string::npos,
                     (std::string(c.name) + ": " + erased).c_str());

            // Tab: the next field, as a touch on it; Shift+Tab back.
            const std::vector<std::size_t> fields = tool.focusFields();
            if (fields.size() >= 2) {
                const auto at = std::find(fields.begin(), fields.end(), field) - fields.begin();
                const std::size_t next = fields[static_cast<std::size_t>(at + 1) % fields.size()];
                QVERIFY2(type(screen, Qt::Key_Tab), c.name);
                QVERIFY2(tool.focusedField() == next, c.name);
                QVERIFY2(tool.indicatorVisible(), c.name);
                QVERIFY2(type(screen, Qt::Key_Backtab), c.name);
                QVERIFY2(tool.focusedField() == field, c.name);
            }
            QVERIFY2(!type(screen, Qt::Key_A, QStringLiteral("a")), c.name);
        }
    }
};

} // namespace vantro::ui::test

QTEST_MAIN(vantro::ui::test::KeyboardTest)
#include "KeyboardTest.moc"
