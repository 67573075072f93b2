/*
 * Shows the phone screen inside a QGraphicsView: the screen widget sits in a scene through a
 * proxy, and fitScreen scales the view evenly to the viewport at each resize. The constructor
 * picks the first size: the start scale, else a remembered frame that still lies on a screen, else
 * the phone's own size. closeEvent stores the frame in the preference store, and rememberedFrame
 * reads it back and checks it at the next start. The destructor detaches the screen from the proxy
 * before the scene goes.
 */
#include "DeskWindow.hpp"

#include "AccessibleDeskWindow.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Theme.hpp"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace vantro::ui {
namespace {

// These are the preference keys for the stored frame; renaming them loses frames saved earlier.
constexpr const char* kWindowX = "kDefaultWindowFrameX";
constexpr const char* kWindowY = "kDefaultWindowFrameY";
constexpr const char* kWindowWidth = "kDefaultWindowFrameWidth";
constexpr const char* kWindowHeight = "kDefaultWindowFrameHeight";
// The smallest window height; the smallest width follows from the phone's proportions.
constexpr int kSmallestSide = 120;

// A remembered frame is given back only where enough of it is on one of the screens to take hold of.
bool liesOnAScreen(const QRect& frame) {
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        const QRect shown = screen->availableGeometry().intersected(frame);
        // At least 60 by 40 of the frame must fall inside one screen's available area.
        return shown.width() >= 60 && shown.height() >= 40;
    });
}

} // namespace

DeskWindow::DeskWindow(PhoneScreen& screen, PreferenceStore& preferences, double startScale)
    : m_screen(screen), m_preferences(preferences), m_proxy(nullptr) {
    installAccessibleDeskWindow();
    setWindowTitle(screen.windowTitle());
    setScene(new QGraphicsScene(this));
    m_proxy = scene()->addWidget(&screen);
    // The scene is fixed to the phone screen's bounds, so centring and scaling refer only to it.
    scene()->setSceneRect(m_proxy->boundingRect());
    setBackgroundBrush(Qt::black);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The smallest width keeps the phone's proportions. For example, with a 320 by 480 phone it is
    // 120 × 320 / 480 = 80.
    setMinimumSize(kSmallestSide * theme::kScreenWidth / theme::kScreenHeight, kSmallestSide);

    const QSize phone(theme::kScreenWidth, theme::kScreenHeight);
    const std::optional<QRect> remembered = rememberedFrame(preferences);
    if (startScale > 0) {
        // For example, a scale of 2 with a 320 by 480 phone gives a 640 by 960 window.
        resize((QSizeF(phone) * startScale).toSize());
    } else if (remembered && liesOnAScreen(*remembered)) {
        setGeometry(*remembered);
    } else {
        resize(phone);
    }

    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreen->setContext(Qt::ApplicationShortcut);
    connect(fullScreen, &QShortcut::activated, this, &DeskWindow::toggleFullScreen);
    screen.show();
    screen.setFocus();
    fitScreen();
}

DeskWindow::~DeskWindow() {
    // The phone screen belongs to the application delegate: give it back before the scene goes.
    if (m_proxy != nullptr) {
        // Taking the widget out of the proxy keeps the scene's destruction from deleting the phone
        // screen.
        m_proxy->setWidget(nullptr);
    }
}

double DeskWindow::screenScale() const {
    // The horizontal factor is enough, because fitScreen always scales both axes alike.
    return transform().m11();
}

void DeskWindow::toggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void DeskWindow::fitScreen() {
    // The smaller ratio makes the whole screen fit. For example, an 800 by 600 viewport and a 320
    // by 480 phone give min(2.5, 1.25) = 1.25, with bars left and right.
    const double scale = std::min(static_cast<double>(viewport()->width()) / theme::kScreenWidth,
                                  static_cast<double>(viewport()->height()) / theme::kScreenHeight);
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(m_proxy);
}

void DeskWindow::resizeEvent(QResizeEvent* event) {
    // The base class runs first, so the viewport already has its new size when the scale is worked
    // out.
    QGraphicsView::resizeEvent(event);
    fitScreen();
}

void DeskWindow::closeEvent(QCloseEvent* event) {
    rememberFrame();
    QGraphicsView::closeEvent(event);
}

std::optional<QRect> DeskWindow::rememberedFrame(const PreferenceStore& preferences) {
    if (!preferences.objectForKey(kWindowWidth) || !preferences.objectForKey(kWindowHeight)) {
        return std::nullopt;
    }
    const QRect frame(static_cast<int>(preferences.integerForKey(kWindowX)),
                      static_cast<int>(preferences.integerForKey(kWindowY)),
                      static_cast<int>(preferences.integerForKey(kWindowWidth)),
                      static_cast<int>(preferences.integerForKey(kWindowHeight)));
    // A stored frame narrower than 60, lower than 120, or over 100000 on either side is ignored.
    if (frame.width() < kSmallestSide / 2 || frame.height() < kSmallestSide || frame.width() > 100000 ||
        frame.height() > 100000) {
        return std::nullopt;
    }
    return frame;
}

void DeskWindow::rememberFrame() {
    // Full screen is a passing state: what is kept is the frame it would go back to.
    const QRect frame = isFullScreen() || isMaximized() ? normalGeometry() : geometry();
    // An invalid frame is not stored, so the earlier frame stays.
    if (!frame.isValid()) {
        return;
    }
    m_preferences.setInteger(kWindowX, frame.x());
    m_preferences.setInteger(kWindowY, frame.y());
    m_preferences.setInteger(kWindowWidth, frame.width());
    m_preferences.setInteger(kWindowHeight, frame.height());
    // Written out at once, since the window is closing.
    m_preferences.synchronize();
}

} // namespace vantro::ui
