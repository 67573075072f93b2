// The launcher: the tool buttons laid out from the "RootView" resource, "Settings" and "Info" in the bar,
// the bounce of a held button, the banner while on screen and reachable, and the outcome alerts of the
// loan report mail.
//
// The banner: each time the launcher comes on screen it probes the network on a worker thread (the probe
// may take up to its time-out) and requests a banner when the answer of that appearance, delivered back
// on the main thread, says reachable and the launcher is still on screen. An answer that arrives after
// the launcher left, or for an earlier appearance, is dropped.
//
// Each tool button is wired: touch-down → touchDown (the bounce starts), touch-up inside → its action,
// touch-up outside → touchUpOutside. Every action that opens a tool calls `invalidateTimer` first.
// Which screen a tool button opens is one table, `toolScreens()` (ToolScreens.cpp).
//
// From the keyboard, the arrow keys move a ring over the enabled buttons (to the nearest one that way)
// and Enter or Return calls the ringed button's action. The ring appears with the first arrow key and
// goes with the next touch, so nothing of it shows while only the mouse or touches are used.
#pragma once

#include "Common/Controls/BannerView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/QtOneShotScheduler.hpp"
#include "HomeScreen/ButtonBounce.hpp"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace vantro::ui {

class RootViewController;

// A launcher button: a picture with its caption below.
class LauncherButton : public QAbstractButton {
    Q_OBJECT

public:
    LauncherButton(const QPixmap& picture, const QString& caption, QWidget* parent);
    QString action() const { return m_action; }
    void setAction(const QString& action) { m_action = action; }
    QString caption() const { return m_caption; }
    double captionSize() const { return m_captionSize; }
    void setCaptionSize(double pointSize);
    // The ring of keyboard focus around the picture.
    bool isKeyboardFocused() const { return m_keyboardFocused; }
    void setKeyboardFocused(bool focused);
    // The one caption size for these buttons: the largest (12 down to 9 points) at which every caption
    // fits its button's width.
    static double fittingCaptionSize(const std::vector<LauncherButton*>& buttons);

signals:
    void touchDown();
    void touchUpInside();
    void touchUpOutside();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    static constexpr double kLargestCaptionSize = 12;
    static constexpr double kSmallestCaptionSize = 9;
    QString m_caption;
    double m_captionSize = kLargestCaptionSize;
    QString m_action;
    bool m_keyboardFocused = false;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
};

// One entry of the launcher's tool table: the action's name, the tool's name (placeholder title) and the
// screen it opens.
struct ToolScreen {
    QString action;       // "pressCurrency"
    const char* name;     // "Currency"
    bool animated = true; // pushed with animation
    std::function<ViewController*(RootViewController& launcher)> make;
};
const std::vector<ToolScreen>& toolScreens();

// The launcher's buttons as described by the "RootView" resource.
struct RootViewButton {
    QRect frame;
    QString image;
    QString caption;
    QString action;
};
std::vector<RootViewButton> loadRootView();

class RootViewController : public ViewController, public BannerViewDelegate {
    Q_OBJECT

public:
    RootViewController();
    ~RootViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Actions.
    void touchDown(LauncherButton* button);
    void touchUpOutside();
    void invalidateTimer();
    void openTool(const QString& action);
    void settingAction();
    void informationPage();
    void pressMRV();
    void moreApps();
    void vantroPro();
    // Calls the action of that name (the RootView's wiring); false when there is none.
    bool performAction(const QString& action);
    // Arrow keys move the keyboard focus over the buttons, Enter and Return press the focused one.
    bool handleKey(int key, const QString& text) override;
    // The button with the keyboard focus ring, if any.
    LauncherButton* keyboardFocusButton() const;

    // Completion of the loan report mail.
    void messageSent();
    void messageFailed(int code, const QString& description);

    const std::vector<LauncherButton*>& buttons() const { return m_buttons; }
    LauncherButton* buttonForAction(const QString& action) const;
    const ButtonBounce& bounce() const { return *m_bounce; }
    BannerView* bannerView() const { return m_banner; }
    NavigationController* infoNavigationController() const { return m_infoNavigationController; }

private:
    void reachabilityAnswered(unsigned appearance, bool reachable);
    void setKeyboardFocus(int index);

    class Frames;
    std::unique_ptr<QtOneShotScheduler> m_timers;
    std::unique_ptr<Frames> m_frames;
    std::unique_ptr<ButtonBounce> m_bounce;
    std::vector<LauncherButton*> m_buttons;
    QPointer<BannerView> m_banner;
    QPointer<NavigationController> m_infoNavigationController;
    int m_keyboardFocus = -1; // index into m_buttons; -1 until an arrow key is used
    bool m_onScreen = false;
    unsigned m_appearance = 0; // counts viewWillAppear, to match a probe's answer to its appearance
};

} // namespace vantro::ui
