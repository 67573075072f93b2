/*
 * Wires up one calculator page. The constructor builds the keypad tool screen first, because the
 * DateCalculator takes its effects. It then builds the picker, the drawn view and, on the Lunar
 * page only, the leap switch, and passes refresh as the callback for every source of change.
 * refresh is the one place where the widgets are brought back to the calculator's state, and it
 * compares values before setting them, so a widget already in that state is left alone.
 * accessibleFields rebuilds the screen-reader fields on demand from the calculator's captions,
 * inputs and result.
 */
#include "DateCalcViewControllers.hpp"

#include "Common/Controls/StretchedPixmap.hpp"
#include "Common/Controls/Switch.hpp"
#include "Common/CoreGeometry.hpp"
#include "Common/Keypad/MyNumPadView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Tables/DatePickerView.hpp"
#include "DateCalculator/DateCalculator.hpp"
#include "DateCustomView.hpp"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace vantro::ui {
namespace {
// The picker within its frame: the frame pieces take eight points above and below it.
constexpr double kPickerFrameHeight = 8;
QRectF pickerRect() {
    // Shrinks the picker frame by eight points at top and bottom; paintEvent draws the frame
    // pieces into those two strips.
    return toQRect(DateCalculator::kPickerFrame).adjusted(0, kPickerFrameHeight, 0, -kPickerFrameHeight);
}
} // namespace

DateCalcViewControllers::DateCalcViewControllers(int viewMode, QWidget* parent,
                                                 ShakeDetector::Clock shakeClock)
    : QWidget(parent), m_keypad(new KeypadToolScreen(this, std::move(shakeClock))),
      m_calculator(
          std::make_unique<DateCalculator>(viewMode, &AppServices::preferences(), m_keypad->effects())) {
    setGeometry(0, 0, static_cast<int>(DateCalculator::kPageWidth),
                static_cast<int>(DateCalculator::kPageHeight));

    // Built in the page's order: picker, background with heading and captions, controls.
    m_picker = new DatePickerView(this);
    m_picker->setGeometry(pickerRect().toRect());
    m_picker->onDateChanged = [this](Day day) {
        m_calculator->dateChanged(day);
        refresh();
    };
    m_view = new DateCustomView(*m_calculator, this);
    // The custom view covers the page only from the top down to the picker frame, so the picker
    // below keeps its own touches.
    m_view->setGeometry(0, 0, width(), static_cast<int>(DateCalculator::kPickerFrame.y));
    connect(m_view, &DateCustomView::touched, this, [this] { refresh(); });
    if (viewMode == DateCalculator::kLunar) {
        m_leapSwitch = new Switch(m_view);
        m_leapSwitch->setGeometry(toQRect(DateCalculator::kLeapSwitchFrame).toRect());
        m_leapOpacity = new QGraphicsOpacityEffect(m_leapSwitch);
        m_leapSwitch->setGraphicsEffect(m_leapOpacity); // dimmed while disabled
        connect(m_leapSwitch, &Switch::valueChanged, this, [this](bool on) {
            m_calculator->leapMonthSwitchChanged(on);
            refresh();
        });
        // The switch's spoken name is taken from the text of the last caption.
        m_leapSwitch->setAccessibleName(QString::fromStdString(m_calculator->captions().back().text));
    }
    m_keypad->attach(*m_calculator, [this] { refresh(); });
    describeKeypadFields(
        m_view, *m_calculator, [this] { return accessibleFields(); }, [this] { refresh(); });
    // Loaded only after the keypad and the accessibility fields are attached; the refresh that
    // follows brings the widgets to the loaded state.
    m_calculator->loadView();
    refresh();
}

DateCalcViewControllers::~DateCalcViewControllers() {
    // The calculator is told before the unique_ptr destroys it.
    m_calculator->viewDidUnload();
}

std::vector<KeypadFieldView> DateCalcViewControllers::accessibleFields() const {
    DateCalculator& calc = *m_calculator;
    const std::vector<DateCalculator::Caption> captions = calc.captions();
    std::vector<KeypadFieldView> fields;
    for (int input = 0; input < calc.inputCount(); ++input) {
        // at() throws if the calculator reports more inputs than there are captions.
        const DateCalculator::Caption& caption = captions.at(static_cast<std::size_t>(input));
        fields.push_back({QString::fromStdString(caption.text), QString::fromStdString(calc.inputText(input)),
                          toQRect(caption.frame).united(toQRect(calc.inputFrame(input))),
                          static_cast<std::size_t>(input)});
    }
    if (calc.viewMode() == DateCalculator::kLunar) {
        // The direction strip: a press moves the knob to the other side, as a tap there does.
        const QRectF strip = toQRect(DateCalculator::kStripFrame);
        KeypadFieldView direction{
            QString::fromStdString(captions.at(1).text),
            calc.isSolarToLunar() ? localized("Solar to Lunar") : localized("Lunar to Solar"), strip};
        direction.role = QAccessible::Slider;
        // The lambda holds a reference to the calculator owned by this page, so it is usable only
        // while the page lives. It taps one point inside the right edge when converting solar to
        // lunar, and inside the left edge otherwise, beginning and ending the touch at the same
        // point.
        direction.press = [&calc, strip] {
            const Point side = toPoint(
                QPointF(calc.isSolarToLunar() ? strip.right() - 1 : strip.left() + 1, strip.center().y()));
            calc.touchesBegan(side);
            calc.touchesEnded(side);
        };
        fields.push_back(std::move(direction));
    }
    const DateCalculator::Caption result = calc.resultCaption();
    fields.push_back({QString::fromStdString(result.text), QString::fromStdString(calc.resultText()),
                      toQRect(result.frame).united(toQRect(DateCalculator::kResultFrame))});
    return fields;
}

int DateCalcViewControllers::viewMode() const {
    return m_calculator->viewMode();
}

MyNumPadView* DateCalcViewControllers::createNumPad(QWidget* host) {
    m_numPadHost = host;
    m_numPad = m_keypad->createNumPad(host);
    return m_numPad;
}

void DateCalcViewControllers::refresh() {
    // Set only when the dates differ, so a change that came from the picker itself is not written
    // back to it.
    if (m_picker->date() != m_calculator->pickerDay()) {
        m_picker->setDate(m_calculator->pickerDay(), true);
    }
    if (m_leapSwitch != nullptr) {
        m_leapSwitch->setEnabled(m_calculator->leapSwitchEnabled());
        m_leapOpacity->setOpacity(m_calculator->leapSwitchEnabled() ? 1.0 : 0.45);
        if (m_leapSwitch->isOn() != m_calculator->leapSwitchOn()) {
            m_leapSwitch->setOn(m_calculator->leapSwitchOn(), true);
        }
    }
    // Only the Adding page has m_numPad; comparing with isShown keeps a slide from restarting on
    // every refresh.
    if (m_numPad != nullptr && m_numPad->isShown() != m_calculator->numPadShown()) {
        if (m_calculator->numPadShown()) {
            m_numPadHost->show();
            m_numPadHost->raise();
            m_numPad->slideIn();
        } else {
            m_numPad->slideOut();
            // The host stays until the keypad is down, then gives the touches back to the picker.
            const QPointer<QWidget> host = m_numPadHost;
            const QPointer<MyNumPadView> pad = m_numPad;
            // The QPointer guards make the delayed call do nothing if the host or the pad is gone.
            // The isShown check leaves the host up if the keypad was brought back in before the
            // delay ran out.
            const auto hideHost = [host, pad] {
                if (host && pad && !pad->isShown()) {
                    host->hide();
                }
            };
            if (NavigationController::animationsEnabled()) {
                // The delay equals the navigation transition length; with m_numPadHost as context,
                // the timer is dropped if the host is destroyed first.
                QTimer::singleShot(NavigationController::kTransitionMilliseconds, m_numPadHost, hideHost);
            } else {
                hideHost();
            }
        }
    }
    m_view->update();
}

void DateCalcViewControllers::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRectF picker = pickerRect();
    drawPicture(painter,
                QRectF(picker.left(), picker.top() - kPickerFrameHeight, picker.width(), kPickerFrameHeight),
                QStringLiteral("picker_top.png"));
    drawPicture(painter, QRectF(picker.left(), picker.bottom(), picker.width(), kPickerFrameHeight),
                QStringLiteral("picker_bottom_date.png"));
}

} // namespace vantro::ui
