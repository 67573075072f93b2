/*
 * Implements the launcher. LauncherButton draws a picture with a caption and reports touches,
 * loadRootView reads the button layout from the RootView JSON resource, and RootViewController
 * builds the buttons from it and dispatches their actions by name. The Frames adapter lets
 * ButtonBounce read and animate button frames, while the one-shot scheduler gives the bounce its
 * timers; both are built before the bounce, which refers to them. Arrow keys move a focus ring to
 * the button nearestButtonToward picks. Each appearance starts a network probe whose answer may
 * request a banner.
 */
#include "RootViewController.hpp"

#include "AppSettingTableViewController.hpp"
#include "Common/Controls/KeyboardFocusRing.hpp"
#include "Common/Files/Resources.hpp"
#include "Common/FittingFont.hpp"
#include "Common/Navigation/AlertView.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Network/Reachability.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Services/Diagnostics.hpp"
#include "Common/Services/Worker.hpp"
#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Theme.hpp"
#include "InfoViewController.hpp"

#include <QAccessible>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>
#include <algorithm>
#include <map>

namespace vantro::ui {

// ---- launcher button --------------------------------------------------------------------------------

LauncherButton::LauncherButton(const QPixmap& picture, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), m_picture(picture), m_caption(caption) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(caption);
    // A touch target: the keyboard works on the launcher's ring, so a click leaves the focus where it is.
    setFocusPolicy(Qt::NoFocus);
}

// Both the global and the local press points are kept so the release can be judged against the
// press even if the button moves in between.
void LauncherButton::mousePressEvent(QMouseEvent* event) {
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressPos = event->position().toPoint();
    setDown(true);
    emit touchDown();
}

void LauncherButton::mouseReleaseEvent(QMouseEvent* event) {
    setDown(false);
    // Where the finger is relative to where the button was touched, so that the bounce does not matter;
    // a touch keeps counting as inside a little beyond the edges, as on the phone.
    const QPoint where = m_pressPos + (event->globalPosition().toPoint() - m_pressGlobal);
    // The hit area reaches 24 pixels past each edge. On an 80-wide button pressed at x 30, a
    // release 60 pixels to the right gives x 90, still inside because the right limit is 103.
    if (rect().adjusted(-24, -24, 24, 24).contains(where)) {
        emit touchUpInside();
    } else {
        emit touchUpOutside();
    }
}

void LauncherButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is a 60-pixel square centered horizontally, 4 pixels from the top, with the
    // caption below it. Without a picture, a dark rounded square is drawn in its place.
    const int side = 60;
    const QRectF icon((width() - side) / 2.0, 4, side, side);
    if (!m_picture.isNull()) {
        p.drawPixmap(icon, m_picture, QRectF(m_picture.rect()));
    } else {
        p.setBrush(QColor(60, 64, 72));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(icon, 13, 13);
    }
    // Layers are drawn in this order: darkening while held, then the keyboard ring, then the
    // disabled shade.
    if (isDown()) {
        QPainterPath shape;
        shape.addRoundedRect(icon, 13, 13);
        p.fillPath(shape, QColor(0, 0, 0, 90));
    }
    if (m_keyboardFocused) {
        drawKeyboardFocusRing(p, icon.adjusted(-3, -3, 3, 3), 15);
    }
    if (!isEnabled()) {
        // The opacity stays at 0.4 for the caption drawn after it, so a disabled button's caption
        // is dimmed too.
        p.setOpacity(0.4);
        QPainterPath shape;
        shape.addRoundedRect(icon, 13, 13);
        p.fillPath(shape, Qt::black);
    }
    const double room = width();
    const QFont font = theme::font(m_captionSize, true);
    p.setFont(font);
    p.setPen(QColor(236, 238, 242));
    // A caption that is still wider than the button after size fitting is cut with an ellipsis.
    p.drawText(QRectF(0, icon.bottom() + 4, room, 18), Qt::AlignHCenter | Qt::AlignTop,
               QFontMetricsF(font).elidedText(m_caption, Qt::ElideRight, room));
}

double LauncherButton::fittingCaptionSize(const std::vector<LauncherButton*>& buttons) {
    // Captions side by side look alike: they share the largest size at which the longest fits, shrinking
    // a little rather than being cut short.
    std::vector<std::pair<QString, double>> captions;
    for (const LauncherButton* button : buttons) {
        // Each caption is paired with its own button's width, so the buttons must already have
        // their geometry when this is called.
        captions.emplace_back(button->m_caption, button->width());
    }
    return sharedFittingSize(captions, kLargestCaptionSize, kSmallestCaptionSize, true);
}

void LauncherButton::setKeyboardFocused(bool focused) {
    m_keyboardFocused = focused;
    update();
}

void LauncherButton::setCaptionSize(double pointSize) {
    m_captionSize = pointSize;
    update();
}

namespace {

// The enabled button nearest to `from` in the direction of an arrow key, preferring one in line with it;
// -1 when there is none that way.
int nearestButtonToward(const std::vector<LauncherButton*>& buttons, int from, int key) {
    // from must be a valid index. The origin is its button's center, and all distances are
    // measured between centers.
    const QPointF origin = buttons[static_cast<std::size_t>(from)]->geometry().center();
    int best = -1;
    double bestScore = 0;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const LauncherButton* button = buttons[static_cast<std::size_t>(i)];
        if (i == from || !button->isEnabled()) {
            continue;
        }
        const QPointF d = button->geometry().center() - origin;
        double along = 0;
        double across = 0;
        // The offset is split into distance along the arrow's direction and distance sideways from
        // it. Any key other than Left, Right and Up is treated as Down.
        switch (key) {
        case Qt::Key_Left:
            along = -d.x(), across = d.y();
            break;
        case Qt::Key_Right:
            along = d.x(), across = d.y();
            break;
        case Qt::Key_Up:
            along = -d.y(), across = d.x();
            break;
        default:
            along = d.y(), across = d.x();
            break;
        }
        // Buttons behind, or less than one pixel ahead, are never candidates.
        if (along < 1) {
            continue;
        }
        // Sideways distance counts double, so a button in line wins. From (100,100) with Right, a
        // button at (180,100) scores 80, while one at (140,150) scores 40 + 100 = 140.
        const double score = along + 2 * std::abs(across);
        // On a tie, the earlier button in the vector is kept.
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

// ---- RootView resource ------------------------------------------------------------------------------

std::vector<RootViewButton> loadRootView() {
    std::vector<RootViewButton> buttons;
    const auto path = Resources::dataPath("RootView", "json");
    // Without the resource the launcher gets no buttons, and a warning is logged.
    if (!path) {
        qWarning().noquote() << "vantro: the launcher layout RootView.json is missing";
        return buttons;
    }
    QFile file(QString::fromStdString(path->string()));
    if (!file.open(QIODevice::ReadOnly)) {
        return buttons;
    }
    // Unparsable JSON gives an empty object and so no buttons. An entry whose frame is not exactly
    // four values is skipped, and missing strings become empty.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    for (const QJsonValue& value : document.object().value(QStringLiteral("buttons")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonArray frame = entry.value(QStringLiteral("frame")).toArray();
        if (frame.size() != 4) {
            continue;
        }
        buttons.push_back({QRect(frame[0].toInt(), frame[1].toInt(), frame[2].toInt(), frame[3].toInt()),
                           entry.value(QStringLiteral("image")).toString(),
                           entry.value(QStringLiteral("caption")).toString(),
                           entry.value(QStringLiteral("action")).toString()});
    }
    return buttons;
}

// ---- bounce adapters --------------------------------------------------------------------------------

class RootViewController::Frames final : public BounceButtons {
public:
    explicit Frames(RootViewController& launcher) : m_launcher(launcher) {}
    // The bounce reads the target frame, so chained moves start from where the previous one ends,
    // not from a position partway through an animation.
    BounceRect frame(int button) const override {
        const QRect r = target(button);
        return {static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                static_cast<float>(r.height())};
    }
    void setFrame(int button, const BounceRect& frame, double seconds, BounceCurve curve) override {
        LauncherButton* widget = at(button);
        if (!widget) {
            return;
        }
        const QRect r(qRound(frame.x), qRound(frame.y), qRound(frame.width), qRound(frame.height));
        // The target is recorded before any animation, so frame() returns it at once.
        m_targets[button] = r;
        // Only one animation exists at a time: a new frame for any button stops and deletes the
        // running one, leaving that button wherever it had reached.
        if (m_animation) {
            m_animation->stop();
            delete m_animation;
        }
        // A zero or negative duration, or animations switched off, moves the button at once.
        if (seconds <= 0 || !NavigationController::animationsEnabled()) {
            widget->setGeometry(r);
            return;
        }
        m_animation = new QPropertyAnimation(widget, "geometry", widget);
        // Seconds become rounded milliseconds: 0.3 gives 300.
        m_animation->setDuration(static_cast<int>(seconds * 1000 + 0.5));
        // Any curve other than ease-in, ease-out and linear maps to ease-in-out.
        m_animation->setEasingCurve(curve == BounceCurve::EaseIn    ? QEasingCurve::InQuad
                                    : curve == BounceCurve::EaseOut ? QEasingCurve::OutQuad
                                    : curve == BounceCurve::Linear  ? QEasingCurve::Linear
                                                                    : QEasingCurve::InOutQuad);
        m_animation->setEndValue(r);
        m_animation->start();
    }

private:
    LauncherButton* at(int button) const {
        // An index outside m_buttons gives null, and setFrame then ignores the call.
        const auto& all = m_launcher.m_buttons;
        return button >= 0 && button < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(button)]
                                                                    : nullptr;
    }
    // Where the button is headed (the model frame), not where an animation has it now.
    QRect target(int button) const {
        if (auto found = m_targets.find(button); found != m_targets.end()) {
            return found->second;
        }
        LauncherButton* widget = at(button);
        return widget ? widget->geometry() : QRect();
    }
    RootViewController& m_launcher;
    std::map<int, QRect> m_targets;
    QPointer<QPropertyAnimation> m_animation;
};

// ---- launcher ---------------------------------------------------------------------------------------

RootViewController::RootViewController()
    : m_timers(std::make_unique<QtOneShotScheduler>(this)), m_frames(std::make_unique<Frames>(*this)),
      m_bounce(std::make_unique<ButtonBounce>(*m_timers, *m_frames)) {
    setTitle(QStringLiteral("Vantro Lite"));
    setBackButtonTitle(localized("Vantro Lite"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    PreferenceStore& preferences = AppServices::preferences();
    // Registering these defaults means later reads of shake-to-clear and automatic currency rates
    // get YES until the user changes them.
    preferences.registerDefault(kDefaultUseShakeToAllClear, "YES");
    preferences.registerDefault(kDefaultCurrencyUpdateRatesAuto, "YES");
    preferences.synchronize();
    // The reachability object probes the host named in the settings; viewWillAppear asks it for a
    // probe.
    AppServices::reachability().setHostName(AppServices::settings().probeHost);
}

RootViewController::~RootViewController() {
    // The bounce is destroyed first, while the scheduler and frames it refers to still exist.
    m_bounce.reset();
    // The info stack is created without a parent argument, so it is deleted here. Once its
    // QPointer has been cleared, this deletes null, which does nothing.
    delete m_infoNavigationController.data();
    delete m_banner.data();
}

void RootViewController::viewDidLoad() {
    setRightBarButton(
        BarButton{localized("Settings"), BarButton::Style::Bordered, [this] { settingAction(); }});
    setLeftBarButton(BarButton{localized("Info"), BarButton::Style::Bordered, [this] { informationPage(); }});
    // Buttons are created in resource order. That order is also the order of m_buttons, of the
    // bounce's indices and of keyboard search ties.
    for (const RootViewButton& entry : loadRootView()) {
        auto* button =
            new LauncherButton(imageNamed(entry.image), localized(entry.caption.toStdString()), this);
        button->setAction(entry.action);
        button->setObjectName(entry.action);
        button->setGeometry(entry.frame);
        // A button whose destination is not configured is there, but shown disabled.
        if (entry.action == QLatin1String("vantroPro")) {
            button->setEnabled(AppServices::storeLink().has_value());
        } else if (entry.action == QLatin1String("moreApps") || entry.action == QLatin1String("pressMRV")) {
            button->setEnabled(AppServices::makerWebSite().has_value());
        }
        button->show();
        // Touch-up inside goes through performAction by name, the same path that Enter takes.
        connect(button, &LauncherButton::touchDown, this, [this, button] { touchDown(button); });
        connect(button, &LauncherButton::touchUpInside, this,
                [this, action = entry.action] { performAction(action); });
        connect(button, &LauncherButton::touchUpOutside, this, [this] { touchUpOutside(); });
        m_buttons.push_back(button);
    }
    // The caption size is fitted only once every button exists and has its frame, then applied to
    // all of them.
    const double captionSize = LauncherButton::fittingCaptionSize(m_buttons);
    for (LauncherButton* button : m_buttons) {
        button->setCaptionSize(captionSize);
    }
}

void RootViewController::viewWillAppear(bool) {
    m_onScreen = true;
    // The counter rises on every appearance, even when a banner already exists, so any probe still
    // running from an earlier appearance becomes stale.
    const unsigned appearance = ++m_appearance;
    if (m_banner) {
        return;
    }
    // A probe is only started when no banner is shown.
    auto probe = AppServices::reachability().probe();
    if (!probe) {
        return; // no probe host: not reachable
    }
    // The connect can take up to its time-out: it runs on a worker, the answer comes back here. The
    // continuation is dropped with the launcher.
    runOnWorker<bool>(
        this, [probe = std::move(probe)] { return probe(); },
        [this, appearance](bool reachable) { reachabilityAnswered(appearance, reachable); });
}

void RootViewController::reachabilityAnswered(unsigned appearance, bool reachable) {
    // Stale answers are dropped: the launcher has left, it has come back since (so the appearance
    // differs), or a banner already came from another answer.
    if (!reachable || !m_onScreen || appearance != m_appearance || m_banner) {
        return;
    }
    m_banner = BannerView::requestBanner(this, this);
    m_banner->setGeometry(bannerStripRect());
    m_banner->show();
    qCInfo(diagnostics).noquote() << QStringLiteral("Ad requested");
}

void RootViewController::viewWillDisappear(bool) {
    m_onScreen = false;
    if (m_banner) {
        // The banner is deleted on leaving, so each new appearance requests a fresh one once the
        // network is reachable.
        delete m_banner.data();
    }
}

void RootViewController::viewDidDisappear(bool) {
    // The bounce is told after the launcher is fully off screen, which follows viewWillDisappear.
    m_bounce->viewDidDisappear();
}

LauncherButton* RootViewController::buttonForAction(const QString& action) const {
    for (LauncherButton* button : m_buttons) {
        if (button->action() == action) {
            return button;
        }
    }
    return nullptr;
}

void RootViewController::touchDown(LauncherButton* button) {
    // Any touch removes the keyboard ring.
    setKeyboardFocus(-1);
    // A button that is not in m_buttons still clears the ring but starts no bounce.
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), button);
    if (found != m_buttons.end()) {
        m_bounce->touchDown(static_cast<int>(found - m_buttons.begin()));
    }
}

LauncherButton* RootViewController::keyboardFocusButton() const {
    // Relies on m_keyboardFocus being -1 or a valid index into m_buttons.
    return m_keyboardFocus >= 0 ? m_buttons[static_cast<std::size_t>(m_keyboardFocus)] : nullptr;
}

void RootViewController::setKeyboardFocus(int index) {
    // The old button loses its ring before the index changes; passing -1 only clears the ring.
    if (LauncherButton* old = keyboardFocusButton()) {
        old->setKeyboardFocused(false);
    }
    m_keyboardFocus = index;
    if (LauncherButton* button = keyboardFocusButton()) {
        button->setKeyboardFocused(true);
        // A screen reader follows the ring and says the tool's name.
        QAccessibleEvent focus(button, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

bool RootViewController::handleKey(int key, const QString& /*text*/) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The first arrow key only places the ring on the first enabled button in resource order,
        // without moving it. With no enabled button, nothing shows.
        if (m_keyboardFocus < 0) {
            const auto first = std::find_if(m_buttons.begin(), m_buttons.end(),
                                            [](const LauncherButton* button) { return button->isEnabled(); });
            if (first != m_buttons.end()) {
                setKeyboardFocus(static_cast<int>(first - m_buttons.begin()));
            }
        } else if (const int next = nearestButtonToward(m_buttons, m_keyboardFocus, key); next >= 0) {
            setKeyboardFocus(next);
        }
        // Arrow keys are consumed even when no button lies in that direction.
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const LauncherButton* button = keyboardFocusButton(); button && button->isEnabled()) {
            // The pending bounce timer is stopped before the action runs. With no ring, or a
            // ringed button that is disabled, the key is not handled.
            invalidateTimer();
            performAction(button->action());
            return true;
        }
        return false;
    default:
        return false;
    }
}

void RootViewController::touchUpOutside() {
    invalidateTimer();
}

void RootViewController::invalidateTimer() {
    m_bounce->invalidateTimer();
}

bool RootViewController::performAction(const QString& action) {
    // Fixed actions are matched first. Any other name must appear in toolScreens(); otherwise
    // false is returned and nothing happens.
    if (action == QLatin1String("settingAction")) {
        settingAction();
    } else if (action == QLatin1String("informationPage")) {
        informationPage();
    } else if (action == QLatin1String("pressMRV")) {
        pressMRV();
    } else if (action == QLatin1String("moreApps")) {
        moreApps();
    } else if (action == QLatin1String("vantroPro")) {
        vantroPro();
    } else {
        for (const ToolScreen& tool : toolScreens()) {
            if (tool.action == action) {
                openTool(action);
                return true;
            }
        }
        return false;
    }
    return true;
}

void RootViewController::openTool(const QString& action) {
    // The bounce timer is stopped before pushing. Each open makes a fresh screen with the tool's
    // make function and pushes it with the tool's own animated flag; nothing happens without a
    // navigation controller.
    invalidateTimer();
    for (const ToolScreen& tool : toolScreens()) {
        if (tool.action == action && navigationController()) {
            navigationController()->pushViewController(tool.make(*this), tool.animated);
            return;
        }
    }
}

void RootViewController::settingAction() {
    if (navigationController()) {
        // Each call pushes a new settings screen.
        navigationController()->pushViewController(new AppSettingTableViewController(), true);
    }
}

void RootViewController::informationPage() {
    invalidateTimer();
    // The stack is built only on the first call. If it is ever destroyed, the QPointer clears and
    // the next call builds a new one.
    if (!m_infoNavigationController) {
        m_infoNavigationController = new NavigationController(new InfoViewController());
    }
    if (navigationController()) {
        navigationController()->presentModalViewController(m_infoNavigationController, true);
    }
}

void RootViewController::pressMRV() {
    // pressMRV and moreApps open the same maker site; viewDidLoad disables their buttons when that
    // site is not configured.
    AppServices::openLink(AppServices::makerWebSite());
}

void RootViewController::moreApps() {
    AppServices::openLink(AppServices::makerWebSite());
}

void RootViewController::vantroPro() {
    AppServices::openLink(AppServices::storeLink());
}

void RootViewController::messageSent() {
    if (auto* screen = PhoneScreen::instance()) {
        // The activity indicator is turned off for either outcome before the alert is shown.
        screen->statusBar()->setNetworkActivityIndicatorVisible(false);
    }
    qCInfo(diagnostics).noquote() << QStringLiteral("delegate - message sent");
    AlertView::show(localized("Loan"), localized("Mail sent successfully!"), {localized("OK")});
}

void RootViewController::messageFailed(int code, const QString& description) {
    if (auto* screen = PhoneScreen::instance()) {
        screen->statusBar()->setNetworkActivityIndicatorVisible(false);
    }
    qCInfo(diagnostics).noquote() << QStringLiteral("delegate - error(%1): %2").arg(code).arg(description);
    AlertView::show(localized("Loan"),
                    localized("Mail send failed! Please check network connection or e-mail address."),
                    {localized("OK")});
}

} // namespace vantro::ui
