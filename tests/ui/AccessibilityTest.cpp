/*
 * Checks, through Qt's accessibility interfaces, that the app's screens expose roles, names,
 * values and actions matching what they draw, in the device's language. A test that depends on
 * wording pins a locale with ScopedDeviceContext and then reloads the StringTable, so the
 * localized labels come out in that language. Each test queries the interface of a widget and
 * walks its direct children by role and name with childNamed. Presses go through the action
 * interface, and the test then checks that the underlying model (calculator, page, switch or alert
 * callback) changed as a touch would change it. Animations are switched off once before all the
 * tests.
 */
#include "Common/Controls/AccessibleControls.hpp"
#include "Common/Controls/Switch.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Tables/PickerView.hpp"
#include "Common/Text/StringTable.hpp"
#include "DateCalculator/DateCalcMainViewController.hpp"
#include "DateCalculator/DateCalcPreferences.hpp"
#include "DateCalculator/DateCalcViewControllers.hpp"
#include "DateCalculator/DateCalculator.hpp"
#include "DateCalculator/DateCustomView.hpp"
#include "HomeScreen/RootViewController.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"
#include "LoanCalculator/LoanCalculatorSubViewController.hpp"
#include "LoanCalculator/LoanCalculatorViewController.hpp"
#include "PriceGrab/PriceCompareViewController.hpp"
#include "PriceGrab/PriceComparison.hpp"
#include "Tips/TipsCalculator.hpp"
#include "Tips/TipsRows.hpp"
#include "Tips/TipsView.hpp"
#include "Tips/TipsViewController.hpp"
#include "UiTestSupport.hpp"

#include <QAccessible>
#include <QtTest>

namespace vantro::ui::test {
namespace {

// The child of `parent` with that role and name, if any.
QAccessibleInterface* childNamed(QAccessibleInterface* parent, QAccessible::Role role, const QString& name) {
    // Only direct children are searched. The first child whose role and name both match is
    // returned; null children are skipped, and no match gives nullptr.
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child != nullptr && child->role() == role && child->text(QAccessible::Name) == name) {
            return child;
        }
    }
    return nullptr;
}

void press(QAccessibleInterface* part) {
    // On a part with no action interface, QVERIFY fails the test and returns from this helper
    // before doAction could be called through a null pointer.
    QVERIFY(part->actionInterface() != nullptr);
    part->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // With animations off, a push or pop finishes inside the call. The bar and the top view
    // controller can then be checked right after a press.
    void initTestCase() { NavigationController::setAnimationsEnabled(false); }

    void launcherAndBarSpeakTheUsersLanguageAndPress() {
        Services services;
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
        // The reload comes after the locale is pinned, so the launcher and bar are built with
        // German strings.
        StringTable::reload();
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        RootViewController* launcher = app.launcher();

        QAccessibleInterface* currency =
            QAccessible::queryAccessibleInterface(launcher->buttonForAction(QStringLiteral("pressCurrency")));
        QCOMPARE(currency->role(), QAccessible::Button);
        QCOMPARE(currency->text(QAccessible::Name), QStringLiteral("Währung"));

        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(app.navigationController()->navigationBar());
        QCOMPARE(bar->role(), QAccessible::ToolBar);
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Vantro Lite"));
        QVERIFY(childNamed(bar, QAccessible::Button, QStringLiteral("Info")));
        QAccessibleInterface* settings =
            childNamed(bar, QAccessible::Button, QStringLiteral("Einstellungen"));
        QVERIFY(settings);
        // The settings button must be the bar's last child, so assistive tools reach it after the
        // bar's other parts.
        QCOMPARE(bar->indexOfChild(settings), bar->childCount() - 1);
        // A non-empty rect shows the button is laid out where a screen reader can point at it.
        QVERIFY(!settings->rect().isEmpty());
        press(settings);
        // Pressing the bar button pushes the settings screen; its title confirms the press worked
        // like a tap.
        QCOMPARE(app.navigationController()->topViewController()->title(), QStringLiteral("Einstellungen"));
        // The bar's parts follow the screen on top.
        QVERIFY(childNamed(bar, QAccessible::Button, QStringLiteral("Abbrechen")));
        // Once the settings screen is on top, the launcher's Info button is no longer among the
        // bar's children.
        QVERIFY(!childNamed(bar, QAccessible::Button, QStringLiteral("Info")));

        // The settings' switches: check boxes named by their rows, toggled by the toggle action.
        Switch* shake = app.navigationController()->topViewController()->findChildren<Switch*>().value(0);
        QVERIFY(shake);
        QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(shake);
        QCOMPARE(toggle->role(), QAccessible::CheckBox);
        QVERIFY(!toggle->text(QAccessible::Name).isEmpty());
        const bool wasOn = shake->isOn();
        // The accessible checked state must mirror the Switch both before and after the toggle
        // action.
        QCOMPARE(bool(toggle->state().checked), wasOn);
        toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(shake->isOn(), !wasOn);
        QCOMPARE(bool(toggle->state().checked), !wasOn);
        StringTable::reload();
    }

    void tipCalculatorFieldsAndStrips() {
        Services services;
        ScopedDeviceContext american(DeviceContext::forLocale("en_US"));
        StringTable::reload();
        NavigationController navigation{new ViewController};
        auto* tips = new TipsViewController;
        navigation.pushViewController(tips, false);
        TipsCalculator& calc = tips->calculator();
        // The amount input is focused before typing, so the keys 4 and then 2 build 42 in it.
        calc.touchInput(TipsCalculator::kAmount);
        for (const char* key : {"4", "2"}) {
            calc.pressKey(key);
        }
        // refresh copies the calculator's new state into the view before its interface is read.
        tips->refresh();
        auto* view = tips->findChild<TipsView*>();
        QVERIFY(view);
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(screen->text(QAccessible::Name), tips->title());

        // Every row: an input is an editable field, an output a text, each named by its caption and
        // carrying the value shown.
        const TipsRows rows = tipsRows(calc);
        for (const TipsRow& row : rows.rows) {
            const QAccessible::Role role = row.input ? QAccessible::EditableText : QAccessible::StaticText;
            QAccessibleInterface* field = childNamed(screen, role, row.caption);
            QVERIFY2(field, qPrintable(row.caption));
            QCOMPARE(field->text(QAccessible::Value), row.value);
            // Only the row that is the calculator's current input reports focus. Output rows,
            // whose input is zero, are never focused.
            QCOMPARE(bool(field->state().focused), row.input && calc.currentInput() == row.input);
        }
        // The amount row is found so the check can confirm the typed 42 appears in its value,
        // whatever formatting surrounds it.
        const TipsRow& amount = *std::find_if(rows.rows.begin(), rows.rows.end(), [](const TipsRow& row) {
            return row.input == TipsCalculator::kAmount;
        });
        QVERIFY(amount.value.contains(QStringLiteral("42")));

        // The strips are radio buttons; a press chooses as a touch does.
        QAccessibleInterface* twenty = childNamed(screen, QAccessible::RadioButton, QStringLiteral("20%"));
        QVERIFY(twenty);
        // The 20% strip starts unchosen. After the press the calculator's tip selection is 2 and
        // the button reports checked.
        QVERIFY(!twenty->state().checked);
        press(twenty);
        QCOMPARE(calc.tipPercentSelection(), 2);
        QVERIFY(twenty->state().checked);
        // The round-up button is found by the same label the strip draws, roundModeLabels() at
        // kRoundUp.
        press(childNamed(screen, QAccessible::RadioButton, roundModeLabels().at(TipsCalculator::kRoundUp)));
        QCOMPARE(calc.roundMode(), TipsCalculator::kRoundUp);
        StringTable::reload();
    }

    void loanFieldsAndKeypadKeysSpeakGerman() {
        Services services;
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
        StringTable::reload();
        NavigationController navigation{new ViewController};
        // A fixed 320 by 460 size gives the page room to lay out its fields and keypad, so the
        // rects and childAt below mean something.
        navigation.resize(320, 460);
        auto* loan = new LoanCalculatorViewController;
        navigation.pushViewController(loan, false);
        LoanCalculatorSubViewController* page = loan->vc1();
        LoanCalculatorPage& model = page->page();
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(page);

        // Inputs are editable fields named by their captions, with the text shown; a press focuses as a
        // touch does, keypad and arrows included.
        QAccessibleInterface* amount =
            childNamed(screen, QAccessible::EditableText, QStringLiteral("Betrag"));
        QAccessibleInterface* rate =
            childNamed(screen, QAccessible::EditableText, QStringLiteral("Jahreszins (%)"));
        QVERIFY(amount && rate);
        // The accessible value is the model's own text for the field, so any formatting comes from
        // the model.
        QCOMPARE(amount->text(QAccessible::Value), QString::fromStdString(model.text(LoanField::Amount)));
        // Pressing the rate field focuses it as a tap does: the model's current field changes, the
        // keypad shows, and focus moves off the amount field.
        press(rate);
        QCOMPARE(model.currentField(), LoanField::AnnualInterestRate);
        QVERIFY(page->numPad()->isShown());
        QVERIFY(rate->state().focused);
        QVERIFY(!amount->state().focused);
        // Hit testing at the centre of the field's rect must return that same field, so rect and
        // childAt agree.
        QVERIFY(screen->childAt(rate->rect().center().x(), rate->rect().center().y()) == rate);

        // The keypad: a button per key, named in German; pressing types into the focused field.
        QAccessibleInterface* pad = QAccessible::queryAccessibleInterface(page->numPad());
        for (const char* name :
             {"7", "Dezimaltrennzeichen", "Löschen", "Leeren", "Alles löschen", "Fertig"}) {
            // The names are passed through fromUtf8 because some contain non-ASCII letters;
            // QVERIFY2 reports the missing name on failure.
            QVERIFY2(childNamed(pad, QAccessible::Button, QString::fromUtf8(name)), name);
        }
        // The field is cleared first, so the 7 typed next becomes the start of the rate's text.
        press(childNamed(pad, QAccessible::Button, QStringLiteral("Leeren")));
        press(childNamed(pad, QAccessible::Button, QStringLiteral("7")));
        QCOMPARE(rate->text(QAccessible::Value),
                 QString::fromStdString(model.text(LoanField::AnnualInterestRate)));
        // The value begins with 7, which shows both the clear and the typed key reached the
        // focused field.
        QVERIFY(rate->text(QAccessible::Value).startsWith(QLatin1Char('7')));

        // Outputs are read-only texts carrying the result shown.
        QAccessibleInterface* payment =
            childNamed(screen, QAccessible::StaticText, QStringLiteral("Monatliche Rate"));
        QVERIFY(payment);
        QVERIFY(payment->state().readOnly);
        // An output offers no action: it has either no action interface or one with an empty list
        // of actions.
        QVERIFY(!payment->actionInterface() || payment->actionInterface()->actionNames().isEmpty());
        // The label's value must equal the monthly payment the model gives in outputs(0).
        QCOMPARE(payment->text(QAccessible::Value), QString::fromStdString(model.outputs(0).monthlyPayment));
        StringTable::reload();
    }

    void lunarPageFieldsSliderAndLeapSwitch() {
        Services services;
        // The preference is stored before the screen is built, so the date calculator opens on its
        // lunar page.
        services.preferences->setInteger(kDefaultLastViewDateCalc, DateCalculator::kLunar);
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
        StringTable::reload();
        NavigationController navigation{new ViewController};
        navigation.resize(320, 460);
        auto* screen = new DateCalcMainViewController;
        navigation.pushViewController(screen, false);
        DateCalcViewControllers* lunar = screen->visiblePage();
        QCOMPARE(lunar->viewMode(), DateCalculator::kLunar);
        DateCalculator& calc = lunar->calculator();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(lunar->customView());

        // The face's last three children are read from the end: the third from last is the date
        // input, the second from last the direction slider, and the last the result.
        QAccessibleInterface* date = face->child(face->childCount() - 3);
        QCOMPARE(date->role(), QAccessible::EditableText);
        QCOMPARE(date->text(QAccessible::Value), QString::fromStdString(calc.inputText(0)));
        // The date input holds focus from the moment the page opens.
        QVERIFY(date->state().focused);
        QAccessibleInterface* result = face->child(face->childCount() - 1);
        QCOMPARE(result->role(), QAccessible::StaticText);
        QCOMPARE(result->text(QAccessible::Value), QString::fromStdString(calc.resultText()));

        // The direction slider turns the other way at each press, as a tap on its far side does.
        QAccessibleInterface* slider = face->child(face->childCount() - 2);
        QCOMPARE(slider->role(), QAccessible::Slider);
        const bool solarToLunar = calc.isSolarToLunar();
        const QString before = slider->text(QAccessible::Value);
        // Each press flips the direction and changes the slider's value text, and the result
        // follows the new direction. The second press restores both.
        press(slider);
        QCOMPARE(calc.isSolarToLunar(), !solarToLunar);
        QVERIFY(slider->text(QAccessible::Value) != before);
        QCOMPARE(result->text(QAccessible::Value), QString::fromStdString(calc.resultText()));
        press(slider);
        QCOMPARE(calc.isSolarToLunar(), solarToLunar);
        QCOMPARE(slider->text(QAccessible::Value), before);

        // The leap-month switch is named by its caption.
        QAccessibleInterface* leap = QAccessible::queryAccessibleInterface(lunar->leapSwitch());
        // The switch takes its name from the calculator's last caption, which must not be empty.
        QCOMPARE(leap->text(QAccessible::Name), QString::fromStdString(calc.captions().back().text));
        QVERIFY(!leap->text(QAccessible::Name).isEmpty());
        StringTable::reload();
    }

    void priceGrabFieldsAreFoundUnderTheChartByTheirPlace() {
        Services services;
        NavigationController navigation{new ViewController};
        navigation.resize(320, 460);
        auto* screen = new PriceCompareViewController;
        navigation.pushViewController(screen, false);
        // Showing the screen runs layout, so the chart then lies over the fields; the childAt
        // checks below depend on that overlap.
        navigation.show(); // shown, the chart takes room under the fields
        PriceComparison& price = screen->comparison();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(screen);
        // The inputs in their order: prices A and B, sizes A and B.
        std::vector<QAccessibleInterface*> inputs;
        for (int i = 0; i < spoken->childCount(); ++i) {
            if (spoken->child(i)->role() == QAccessible::EditableText) {
                inputs.push_back(spoken->child(i));
            }
        }
        // There must be exactly kInputCount editable fields, so the inputs can be indexed by
        // PriceComparison's input constants.
        QCOMPARE(inputs.size(), PriceComparison::kInputCount);
        // The chart covers the screen but lets touches through: a point on a field finds the field, whose
        // press focuses it.
        for (const std::size_t input : {PriceComparison::kSizeB, PriceComparison::kPriceA}) {
            QAccessibleInterface* field = inputs[input];
            QCOMPARE(field->text(QAccessible::Value), QString::fromStdString(price.inputText(input)));
            const QPoint middle = field->rect().center();
            QCOMPARE(spoken->childAt(middle.x(), middle.y()), field);
            press(field);
            QCOMPARE(price.currentInput(), input);
            QVERIFY(field->state().focused);
        }
    }

    void keypadKeysFollowTheOptionsAndPictureKeysHaveTooltips() {
        Services services;
        ScopedDeviceContext german(DeviceContext::forLocale("de_DE"));
        StringTable::reload();
        // The options drop the fraction key and add the update key; designated initializers name
        // each option set.
        MyNumPadView pad({.notUseFraction = true, .useUpdate = true});
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&pad);
        QVERIFY(childNamed(spoken, QAccessible::Button, QStringLiteral("Kurse aktualisieren")));
        // Keys drawn blank (no fraction, no "Done") are left out.
        QVERIFY(!childNamed(spoken, QAccessible::Button, QStringLiteral("Dezimaltrennzeichen")));
        QVERIFY(!childNamed(spoken, QAccessible::Button, QStringLiteral("Fertig")));
        // 13 buttons remain once the blank keys are left out.
        QCOMPARE(spoken->childCount(), 13);
        // Each case pairs a key label with its expected tooltip. The picture keys B and P have
        // one, and the text keys 7 and C have an empty one.
        const struct {
            const char* key;
            QString tip;
        } cases[] = {{"B", QStringLiteral("Löschen")},
                     {"P", QStringLiteral("Kurse aktualisieren")},
                     {"7", {}},
                     {"C", {}}};
        for (const auto& c : cases) {
            // indexOfKey gives the key's place in the pad's model, which is what keyToolTip takes.
            QCOMPARE(pad.keyToolTip(*pad.model().indexOfKey(c.key)), c.tip);
        }
        StringTable::reload();
    }

    void alertIsAnnouncedAndItsButtonsPress() {
        Services services;
        VantroAppDelegate app;
        app.applicationDidFinishLaunching(false);
        std::vector<QWidget*> announced;
        // The listener collects each alert as it is shown. It is cleared right after the show, so
        // alerts raised later are not pushed into this local vector.
        setAlertListener([&](QWidget* alert) { announced.push_back(alert); });
        int pressed = -1;
        AlertView* alert = AlertView::show(QStringLiteral("Loan"), QStringLiteral("Mail sent successfully!"),
                                           {QStringLiteral("Cancel"), QStringLiteral("OK")},
                                           [&](int index) { pressed = index; });
        setAlertListener({});
        // Showing the alert announces it exactly once.
        QCOMPARE(announced, std::vector<QWidget*>{alert});
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(alert);
        QCOMPARE(spoken->role(), QAccessible::AlertMessage);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Loan"));
        QCOMPARE(spoken->text(QAccessible::Description), QStringLiteral("Mail sent successfully!"));
        QAccessibleInterface* ok = childNamed(spoken, QAccessible::Button, QStringLiteral("OK"));
        QVERIFY(ok);
        // Hit testing at the OK button's centre must return the button, so its rect matches where
        // it is drawn.
        QVERIFY(spoken->childAt(ok->rect().center().x(), ok->rect().center().y()) == ok);
        press(ok);
        // The callback receives the index of the button pressed; OK is the second button given, so
        // the result is 1.
        QCOMPARE(pressed, 1);
    }

    void pickerWheelsAreSpinBoxesWithTheirRow() {
        // The delegate builds 2 wheels of 3 rows each, and every row is titled "component-row";
        // for example, wheel 1, row 2 reads "1-2".
        struct Rows : PickerViewDelegate {
            int numberOfComponentsInPickerView(PickerView&) override { return 2; }
            int numberOfRowsInComponent(PickerView&, int) override { return 3; }
            QString titleForRow(PickerView&, int row, int component) override {
                return QStringLiteral("%1-%2").arg(component).arg(row);
            }
        } rows;
        PhoneScreen screen;
        PickerView picker(&screen);
        picker.resize(320, 216);
        picker.setDelegate(&rows);
        picker.reloadAllComponents();
        // This selects row 2 on wheel 1, so that wheel reads "1-2" while wheel 0 stays on its
        // first row, "0-0".
        picker.selectRow(2, 1, false);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&picker);
        // Each wheel appears as one spin box child whose value is the title of its selected row.
        QCOMPARE(spoken->childCount(), 2);
        QCOMPARE(spoken->child(0)->role(), QAccessible::SpinBox);
        QCOMPARE(spoken->child(0)->text(QAccessible::Value), QStringLiteral("0-0"));
        QCOMPARE(spoken->child(1)->text(QAccessible::Value), QStringLiteral("1-2"));
    }
};

} // namespace vantro::ui::test

// QTEST_MAIN creates the application object and runs each private slot as a test, with
// initTestCase first.
QTEST_MAIN(vantro::ui::test::AccessibilityTest)
#include "AccessibilityTest.moc"
