/*
 * Hosts the editor for one period entry. The screen shows three inputs as rows, a date picker
 * under them, the predicted next period, and a Delete button. `MyGirlsDayEditor` holds the state
 * and the rules; this screen forwards touches, picker changes, keypad keys and the bar buttons to
 * it. It repaints through `refresh`, which also slides the number pad to match the editor. The
 * screen closes only when save, delete or the overlap alert report success. The same row
 * rectangles serve hit-testing, painting and the accessibility fields.
 */
#include "MyGirlsDayEditViewController.hpp"

#include "Common/DeclaredFonts.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Keypad/AccessibleKeypadFields.hpp"
#include "Common/Keypad/FieldArrows.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Tables/DatePickerView.hpp"
#include "Common/Theme.hpp"
#include "MyGirlsDay/MyGirlsDayCalendar.hpp"
#include "MyGirlsDay/MyGirlsDayEditor.hpp"
#include "MyGirlsDayCalendarViewController.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <array>

namespace vantro::ui {

namespace {

constexpr int kRowTop = 6;
constexpr int kRowHeight = 38;
// 6 + 3·38 + 4 = 124, and `kNextTop` = 124 + 150 + 6 = 280.
constexpr int kPickerTop = kRowTop + 3 * kRowHeight + 4;
constexpr int kPickerHeight = 150;
constexpr int kNextTop = kPickerTop + kPickerHeight + 6;

// A caption beside its heart, shrunk to fit.
void drawCaption(QPainter& p, double top, double height, const QString& heart, const QString& caption) {
    const QPixmap icon = imageNamed(heart);
    if (!icon.isNull()) {
        p.drawPixmap(QRectF(8, top + (height - 19) / 2, 19, 19), icon, icon.rect());
    }
    const FittedLine line = fitLine(caption, 92, 14, 9, true);
    p.setFont(line.font);
    p.setPen(Qt::white);
    p.drawText(QRectF(30, top, 94, height), Qt::AlignLeft | Qt::AlignVCenter, line.text);
}

// Spans x 124..310, to the right of the caption.
const QRectF kNextPeriodBox(124, kNextTop, 186, 34);

std::array<QString, 3> inputCaptions() {
    return {localized("Start Date"), localized("End Date"), localized("Cycle Length")};
}

} // namespace

// The editor shares the calendar screen's model and the keypad's effects. `row` is passed to
// `init` as given.
MyGirlsDayEditViewController::MyGirlsDayEditViewController(MyGirlsDayCalendarViewController& calendarView,
                                                           std::optional<std::size_t> row, QWidget* parent)
    : ViewController(parent), m_calendarView(calendarView), m_keypad(new KeypadToolScreen(this)),
      m_editor(
          std::make_unique<MyGirlsDayEditor>(calendarView.calendar(), m_keypad->effects(), dayOf(now()))) {
    setTitle(QString::fromStdString(MyGirlsDayCalendar::title()));
    // With the back button hidden, the screen can be left only through Cancel, Save, Delete or the
    // alert.
    setHidesBackButton(true);
    setLeftBarButton(BarButton{localized("Cancel"), BarButton::Style::Bordered, [this] { cancel(); }});
    setRightBarButton(BarButton{localized("Save"), BarButton::Style::Done, [this] { save(); }});
    m_editor->init(row);
    // Every key press ends in `refresh`, so the values and the pad state are repainted.
    m_keypad->attach(*m_editor, [this] { refresh(); });
    // The fields are rebuilt on each request, so they follow the editor's current text and
    // visibility.
    describeKeypadFields(
        this, *m_editor, [this] { return accessibleFields(); }, [this] { refresh(); });
    // The overlap alert's "Continue" saves, and the editor closes then.
    screenEffects().onAlertButton = [this](int index) {
        if (m_editor->alertViewClickedButtonAtIndex(index)) {
            close();
        }
    };
}

MyGirlsDayEditViewController::~MyGirlsDayEditViewController() = default;

// Input 0 is at y 6, input 1 at y 44 and input 2 at y 82, each 38 high and spanning x 142..296.
QRectF MyGirlsDayEditViewController::inputRect(int input) {
    return {142, static_cast<double>(kRowTop + input * kRowHeight), 154, kRowHeight};
}

QRectF MyGirlsDayEditViewController::deleteButtonRect() {
    // A 42-high button 50 points above the bottom of the content area.
    return {10, theme::kContentHeight - 50.0, 300, 42};
}

void MyGirlsDayEditViewController::viewDidLoad() {
    resize(theme::kScreenWidth, theme::kContentHeight);
    m_datePickerView = new DatePickerView(this);
    m_datePickerView->setGeometry(0, kPickerTop, theme::kScreenWidth, kPickerHeight);
    m_datePickerView->setDate(m_editor->pickerDate(), false);
    // Each picker change goes to the editor first and is then repainted.
    m_datePickerView->onDateChanged = [this](Day day) {
        m_editor->dateChanged(day);
        refresh();
    };
    m_datePickerView->show();
    // The pad is created after the picker; `refresh` then shows or hides it to match the editor.
    m_numPad = m_keypad->createNumPad(this);
    refresh();
}

void MyGirlsDayEditViewController::viewWillAppear(bool /*animated*/) {
    // Blinking starts on appearance and stops on disappearance, so it never runs while the screen
    // is hidden.
    m_editor->startBlinking();
}

void MyGirlsDayEditViewController::viewWillDisappear(bool /*animated*/) {
    m_editor->stopBlinking();
}

void MyGirlsDayEditViewController::refresh() {
    // The pad slides only when its shown state differs from the editor's, so repeated refreshes
    // don't restart the slide. It is raised before sliding in so it covers the rest of the screen.
    if (m_numPad != nullptr && m_numPad->isShown() != m_editor->isNumPadShown()) {
        if (m_editor->isNumPadShown()) {
            m_numPad->raise();
            m_numPad->slideIn();
        } else {
            m_numPad->slideOut();
        }
    }
    update();
}

void MyGirlsDayEditViewController::close() {
    if (NavigationController* navigation = navigationController()) {
        navigation->popViewControllerAnimated(true);
    }
}

void MyGirlsDayEditViewController::save() {
    // Any other result keeps the screen open, for example while an alert is shown.
    if (m_editor->save() == MyGirlsDayEditor::SaveResult::Saved) {
        close();
    }
}

void MyGirlsDayEditViewController::cancel() {
    close();
}

void MyGirlsDayEditViewController::btnDelete() {
    if (m_editor->btnDelete()) {
        close();
    }
}

void MyGirlsDayEditViewController::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // The inputs are tested in order and the first hit wins; a hit returns before the delete and
    // outside checks.
    for (int input = MyGirlsDayEditor::kStartDate; input <= MyGirlsDayEditor::kCycleLength; ++input) {
        if (inputRect(input).contains(at)) {
            m_editor->touchInput(input);
            // A touch on either date input moves the picker, animated, to that input's date. The
            // cycle-length input leaves the picker as it is.
            if (input != MyGirlsDayEditor::kCycleLength && m_datePickerView != nullptr) {
                m_datePickerView->setDate(m_editor->pickerDate(), true);
            }
            refresh();
            return;
        }
    }
    // Delete responds only when it is drawn and the pad is hidden. This is the same condition
    // `accessibleFields` uses.
    if (m_editor->isDeleteButtonVisible() && !m_editor->isNumPadShown() && deleteButtonRect().contains(at)) {
        btnDelete();
        return;
    }
    // Any other touch goes to the editor as a touch outside the inputs.
    m_editor->touchOutside();
    refresh();
}

std::array<QString, 3> MyGirlsDayEditViewController::inputValues() const {
    return {QString::fromStdString(m_editor->startDateText()),
            QString::fromStdString(m_editor->endDateText()), QString::fromStdString(m_editor->cycleText())};
}

std::vector<KeypadFieldView> MyGirlsDayEditViewController::accessibleFields() {
    const std::array<QString, 3> captions = inputCaptions();
    const std::array<QString, 3> values = inputValues();
    std::vector<KeypadFieldView> fields;
    for (int input = 0; input < 3; ++input) {
        fields.push_back(
            {captions.at(input), values.at(input), inputRect(input), static_cast<std::size_t>(input)});
    }
    // A read-only row across the full width, 34 high, holding the prediction.
    fields.push_back({localized("Next Period"), QString::fromStdString(m_editor->nextPeriodText()),
                      QRectF(0, kNextTop, theme::kScreenWidth, kNextPeriodBox.height())});
    if (m_editor->isDeleteButtonVisible() && !m_editor->isNumPadShown()) {
        // Exposed as a button whose press takes the same path as a touch.
        KeypadFieldView remove{localized("Delete"), {}, deleteButtonRect()};
        remove.role = QAccessible::Button;
        remove.press = [this] { btnDelete(); };
        fields.push_back(std::move(remove));
    }
    return fields;
}

void MyGirlsDayEditViewController::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPixmap background = imageNamed(QStringLiteral("bg_myGirlsDay_add.png"));
    if (background.isNull()) {
        p.fillRect(rect(), QColor(40, 24, 40));
    } else {
        p.drawPixmap(rect(), background, background.rect());
    }

    const std::array<QString, 3> captions = inputCaptions();
    const std::array<QString, 3> values = inputValues();
    for (int input = 0; input < 3; ++input) {
        const QRectF box = inputRect(input);
        drawCaption(p, box.top(), box.height(), QStringLiteral("icon_heart_red.png"), captions[input]);
        // The text is fitted to the box, and eliding from the left keeps the end of a long value
        // visible.
        const FittedLine line =
            fitLine(values[input], box.width(), 23, 12, false, fonts::helvetica(), Qt::ElideLeft);
        p.setFont(line.font);
        // The current input is drawn in the highlight colour and the others in white, each with a
        // one-point black shadow.
        drawShadowedText(p, box, Qt::AlignRight | Qt::AlignVCenter, line.text,
                         input == m_editor->currentInput() ? theme::fieldHighlight() : QColor(Qt::white),
                         Qt::black, QPointF(0, 1));
    }
    // The blinking arrows around the focused input.
    if (m_editor->isIndicatorVisible()) {
        const QRectF focus = inputRect(m_editor->currentInput());
        drawFieldArrows(p, focus);
    }

    drawCaption(p, kNextTop, 34, QStringLiteral("icon_heart_blue.png"), localized("Next Period"));
    const QString next = QString::fromStdString(m_editor->nextPeriodText());
    // Fitted to 180 of the box's 186 width.
    const FittedLine nextLine = fitLine(next, 180, 26, 12, false, fonts::helvetica());
    p.setFont(nextLine.font);
    drawShadowedText(p, kNextPeriodBox, Qt::AlignRight | Qt::AlignVCenter, nextLine.text, theme::resultText(),
                     Qt::black, QPointF(0, 1));
    const FittedLine margin = fitLine(localized("+/- 2days"), 186, 14, 9, false, fonts::helvetica());
    p.setFont(margin.font);
    p.setPen(QColor(160, 160, 160));
    // The margin note sits just under the predicted date, in the same x range.
    p.drawText(QRectF(124, kNextTop + 34, 186, 18), Qt::AlignRight | Qt::AlignVCenter, margin.text);

    if (m_editor->isDeleteButtonVisible()) {
        const QRectF button = deleteButtonRect();
        const QPixmap image = imageNamed(QStringLiteral("bt_delete.png"));
        // If the image is missing, a red rounded rectangle stands in for it; the caption is drawn
        // either way.
        if (image.isNull()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 40, 40));
            p.drawRoundedRect(button, 8, 8);
        } else {
            p.drawPixmap(button, image, image.rect());
        }
        p.setPen(Qt::white);
        p.setFont(theme::font(18, true));
        p.drawText(button, Qt::AlignCenter, localized("Delete"));
    }
}

} // namespace vantro::ui
