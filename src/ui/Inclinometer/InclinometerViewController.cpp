/*
 * Hosts the inclinometer screen: two faces and two calibration pages stacked over the full area,
 * with five turned buttons down the right edge. The Inclinometer model holds the readings, mode
 * and calibration state. Each button, page callback and alert calls the model first and then
 * refresh(), which copies the model's titles, face state and page state into the widgets. Face and
 * page changes go through flipTo, which swaps visibility and, when animations are on and the
 * screen is visible, plays a flip over snapshots.
 */
#include "InclinometerViewController.hpp"

#include "CalibrationView.hpp"
#include "Common/Keypad/ToolScreenEffects.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Services/AppServices.hpp"
#include "Inclinometer/Inclinometer.hpp"
#include "InclinometerView.hpp"
#include "TurnedButton.hpp"

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <cmath>
#include <numbers>

namespace vantro::ui {

namespace {

// The width in points of each turned button in the right-edge column.
constexpr int kButtonWidth = 44;
constexpr int kFlipMilliseconds = 750;

// The flip between two views: the old one turns away about the vertical axis, the new one turns in.
class FlipOverlay : public QWidget {
public:
    FlipOverlay(QWidget* parent, QPixmap from, QPixmap to, bool fromLeft)
        : QWidget(parent), m_from(std::move(from)), m_to(std::move(to)), m_fromLeft(fromLeft) {
        // The overlay lets clicks pass through to the widgets beneath it while the flip plays.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setProgress(double progress) {
        m_progress = progress;
        update();
    }

protected:
    // squeeze = |cos(π·progress)| falls from 1 to 0 at the midpoint and rises back to 1. The old
    // snapshot shows before 0.5 and the new one after. Example: at progress 0.25 the width is
    // about 0.71 of the view, darkened with alpha ≈ 35. At 0.5 the image has no width.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const bool firstHalf = m_progress < 0.5;
        const QPixmap& shown = firstHalf ? m_from : m_to;
        const double squeeze = std::abs(std::cos(m_progress * std::numbers::pi));
        const double w = width() * squeeze;
        // Turning from the left moves the old face's left edge away first.
        const double x = (firstHalf == m_fromLeft) ? width() - w : 0;
        p.drawPixmap(QRectF(x, 0, w, height()), shown, QRectF(shown.rect()));
        p.fillRect(QRectF(x, 0, w, height()), QColor(0, 0, 0, static_cast<int>(120 * (1 - squeeze))));
    }

private:
    QPixmap m_from;
    QPixmap m_to;
    bool m_fromLeft;
    double m_progress = 0;
};

} // namespace

// The model is built with m_effects->effects(), so m_effects must be initialised first.
// Initialisation follows the members' declaration order, not the order in this list.
InclinometerViewController::InclinometerViewController()
    : m_effects(std::make_unique<ToolScreenEffects>(this)),
      m_inclinometer(std::make_unique<Inclinometer>(&AppServices::preferences(), m_effects->effects())) {
    setTitle(localized("Inclinometer"));
    // An alert answer may end calibration inside the model. When that happens, the screen returns
    // to the face the same way the Back button does.
    m_effects->onAlertButton = [this](int index) {
        m_inclinometer->alertViewClickedButtonAtIndex(index);
        if (!m_inclinometer->calibrating()) {
            calibrateDoneAction();
        }
        refresh();
    };
}

// The delegate is cleared only if it is still this controller, so a registration made by another
// controller is left alone.
InclinometerViewController::~InclinometerViewController() {
    if (Accelerometer::shared().delegate() == this) {
        Accelerometer::shared().setDelegate(nullptr);
    }
}

void InclinometerViewController::viewDidLoad() {
    layoutSubviews();
}

// Builds every subview and wires it up. The two faces and two pages fill the same area, and only
// the Surface face starts visible. m_shown records the visible one for flipTo.
void InclinometerViewController::layoutSubviews() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    m_surfaceView = new InclinometerView(InclinometerFace::Surface, this);
    m_barView = new InclinometerView(InclinometerFace::Bubble, this);
    m_calibrationViewForSurface = new CalibrationView(InclinometerFace::Surface, this);
    m_calibrationViewForBubble = new CalibrationView(InclinometerFace::Bubble, this);
    for (CalibrationView* page : {m_calibrationViewForSurface, m_calibrationViewForBubble}) {
        // All three page callbacks go through the model and then refresh(), so each page's enabled
        // buttons follow the model after every step.
        page->onBack = [this] { calibrateDoneAction(); };
        page->onCalibrate1 = [this] {
            m_inclinometer->calibrate1Action();
            refresh();
        };
        page->onCalibrate2 = [this] {
            m_inclinometer->calibrate2Action();
            refresh();
        };
        page->hide();
    }
    m_barView->hide();
    m_shown = m_surfaceView;

    m_homeButton = new TurnedButton(QStringLiteral("bt_zentrix.png"), this);
    m_homeButton->setTitle(QStringLiteral("Vantro Lite"));
    m_unitButton = new TurnedButton(QStringLiteral("bt_inclinometer.png"), this);
    m_flipViewButton = new TurnedButton(QStringLiteral("bt_inclinometer.png"), this);
    m_calibrateButton = new TurnedButton(QStringLiteral("bt_inclinometer.png"), this);
    m_lockButton = new TurnedButton(QStringLiteral("bt_inclinometer.png"), this);
    connect(m_homeButton, &TurnedButton::clicked, this, &InclinometerViewController::homeAction);
    connect(m_unitButton, &TurnedButton::clicked, this, &InclinometerViewController::unitAction);
    connect(m_flipViewButton, &TurnedButton::clicked, this, &InclinometerViewController::flipViewAction);
    connect(m_calibrateButton, &TurnedButton::clicked, this, &InclinometerViewController::calibrateAction);
    connect(m_lockButton, &TurnedButton::clicked, this, &InclinometerViewController::lockAction);
    // refresh() returns early until m_unitButton exists, so it must run only after the buttons are
    // made.
    refresh();
}

void InclinometerViewController::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has created the subviews, and there is then nothing
    // to lay out.
    if (m_surfaceView == nullptr) {
        return;
    }
    for (QWidget* view : {static_cast<QWidget*>(m_surfaceView), static_cast<QWidget*>(m_barView),
                          static_cast<QWidget*>(m_calibrationViewForSurface),
                          static_cast<QWidget*>(m_calibrationViewForBubble)}) {
        view->setGeometry(rect());
    }
    // A row in landscape: from the portrait bottom (home) up to the top (lock), at the right edge.
    TurnedButton* const order[] = {m_homeButton, m_unitButton, m_flipViewButton, m_calibrateButton,
                                   m_lockButton};
    // Integer division, so any remainder is left above the top button. Example: height 480 gives
    // step 96, placing home at y 384, unit at 288, flip at 192, calibrate at 96 and lock at 0.
    const int step = height() / 5;
    for (int i = 0; i < 5; ++i) {
        order[i]->setGeometry(width() - kButtonWidth, height() - (i + 1) * step, kButtonWidth, step);
        // The buttons are raised so they stay above the full-screen faces and pages.
        order[i]->raise();
    }
}

void InclinometerViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (PhoneScreen* screen = PhoneScreen::instance()) {
        screen->setStatusBarHidden(true);
    }
    if (NavigationController* nav = navigationController()) {
        nav->setNavigationBarHidden(true);
    }
    m_inclinometer->viewWillAppear();
    // Samples arrive only between this call and viewWillDisappear or destruction, at the model's
    // update interval.
    Accelerometer::shared().setDelegate(this, Inclinometer::kUpdateInterval);
    refresh();
}

void InclinometerViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (Accelerometer::shared().delegate() == this) {
        Accelerometer::shared().setDelegate(nullptr);
    }
    // Whatever way the screen is left, the chrome comes back with its normal frames.
    if (PhoneScreen* screen = PhoneScreen::instance()) {
        screen->setStatusBarHidden(false);
    }
    if (NavigationController* nav = navigationController()) {
        nav->setNavigationBarHidden(false);
    }
}

// The model filters each sample first, and only the face for the current mode is repainted. The
// hidden face catches up on the next refresh().
void InclinometerViewController::didAccelerate(const Acceleration& sample) {
    m_inclinometer->accelerometerDidAccelerate(sample);
    if (InclinometerView* face = currentFace()) {
        face->updateToInclination(m_inclinometer->face());
    }
}

InclinometerView* InclinometerViewController::currentFace() const {
    return m_inclinometer->inclinometerMode() == InclinometerFace::Bubble ? m_barView : m_surfaceView;
}

CalibrationView* InclinometerViewController::currentPage() const {
    return m_inclinometer->inclinometerMode() == InclinometerFace::Bubble ? m_calibrationViewForBubble
                                                                          : m_calibrationViewForSurface;
}

// While calibrating, Escape acts like the page's Back button. Otherwise the key goes to the
// default handling.
bool InclinometerViewController::handleKey(int key, const QString& text) {
    if (key == Qt::Key_Escape && m_inclinometer->calibrating()) {
        calibrateDoneAction();
        return true;
    }
    return ViewController::handleKey(key, text);
}

// Both the current face and the current page receive state on every refresh, whether or not they
// are the one shown.
void InclinometerViewController::refresh() {
    if (m_unitButton == nullptr) {
        return;
    }
    const Inclinometer& meter = *m_inclinometer;
    m_unitButton->setTitle(localized(meter.unitButtonTitle(), kInclinometerTable));
    m_flipViewButton->setTitle(localized(meter.flipViewButtonTitle(), kInclinometerTable));
    m_calibrateButton->setTitle(localized("Calibrate", kInclinometerTable));
    m_lockButton->setTitle(localized(meter.lockButtonTitle(), kInclinometerTable));
    m_calibrateButton->setEnabled(meter.calibrateButtonEnabled());
    // A calibration page covers the whole screen with its own Back button.
    for (TurnedButton* button :
         {m_homeButton, m_unitButton, m_flipViewButton, m_calibrateButton, m_lockButton}) {
        button->setVisible(!meter.calibrating());
    }
    currentFace()->updateToInclination(meter.face());
    currentPage()->setPageState(meter.calibrationPage());
}

// m_shown is updated before the same-widget check, so repeated calls are harmless. The old
// snapshot is grabbed before it is hidden. The new one is grabbed after it is sized and shown, so
// both snapshots are full-screen.
void InclinometerViewController::flipTo(QWidget* next, bool fromLeft) {
    QWidget* previous = m_shown;
    m_shown = next;
    if (previous == next) {
        return;
    }
    const bool animate = NavigationController::animationsEnabled() && isVisible();
    QPixmap from;
    if (animate) {
        from = previous->grab();
    }
    previous->hide();
    next->setGeometry(rect());
    next->show();
    // lower() keeps the shown view beneath the turned buttons, which were raised in resizeEvent.
    next->lower(); // behind the buttons
    if (!animate) {
        return;
    }
    auto* overlay = new FlipOverlay(this, from, next->grab(), fromLeft);
    overlay->setGeometry(rect());
    overlay->show();
    overlay->raise();
    // The buttons are raised above the overlay so they stay visible and clickable during the flip.
    for (TurnedButton* button :
         {m_homeButton, m_unitButton, m_flipViewButton, m_calibrateButton, m_lockButton}) {
        button->raise();
    }
    auto* animation = new QVariantAnimation(overlay);
    animation->setDuration(kFlipMilliseconds);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // The animation and the callbacks belong to the overlay, so they are torn down with it. The
    // animation deletes itself when stopped, and the overlay is deleted once the flip finishes.
    QPointer<FlipOverlay> guard(overlay);
    connect(animation, &QVariantAnimation::valueChanged, overlay,
            [guard](const QVariant& value) { guard->setProgress(value.toDouble()); });
    connect(animation, &QVariantAnimation::finished, overlay, [guard] { guard->deleteLater(); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void InclinometerViewController::homeAction() {
    if (NavigationController* nav = navigationController()) {
        nav->popViewControllerAnimated(true);
    }
}

void InclinometerViewController::unitAction() {
    m_inclinometer->unitAction();
    refresh();
}

// The direction is read before the model switches modes. Leaving Surface flips from the left, and
// leaving Bubble flips from the right.
void InclinometerViewController::flipViewAction() {
    if (m_inclinometer->calibrating()) {
        return;
    }
    const bool fromLeft = m_inclinometer->inclinometerMode() == InclinometerFace::Surface;
    m_inclinometer->flipViewAction();
    flipTo(currentFace(), fromLeft);
    refresh();
}

void InclinometerViewController::calibrateAction() {
    if (m_inclinometer->calibrating() || !m_inclinometer->calibrateButtonEnabled()) {
        return;
    }
    m_inclinometer->calibrateAction();
    // The page flips in from the left, and calibrateDoneAction flips back from the right.
    flipTo(currentPage(), true);
    refresh();
}

// This is reached from Back, Escape and the alert handler. It has no calibrating check; flipTo
// does nothing if the face is already shown.
void InclinometerViewController::calibrateDoneAction() {
    m_inclinometer->calibrateDoneAction();
    flipTo(currentFace(), false);
    refresh();
}

void InclinometerViewController::lockAction() {
    m_inclinometer->lockAction();
    refresh();
}

} // namespace vantro::ui
