// A stack of screens under a navigation bar, with animated or immediate push and pop and modal
// presentation of another stack over it.
//
// The stack owns its controllers: a popped controller is deleted once its slide has ended. A stack
// presented modally stays owned by whoever created it, so it can be presented again with its state kept.
#pragma once

#include "NavigationBar.hpp"
#include "ViewController.hpp"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace vantro::ui {

class NavigationController : public QWidget {
    Q_OBJECT

public:
    explicit NavigationController(ViewController* root, QWidget* parent = nullptr);
    ~NavigationController() override;

    void pushViewController(ViewController* controller, bool animated);
    // Pops the top controller (never the root); returns false when only the root is left.
    bool popViewControllerAnimated(bool animated);
    void popToRootViewControllerAnimated(bool animated);

    // What Esc does: presses the top screen's visible leave control, the back button or the left bar
    // button (Cancel, Done ...) of a screen that can be left (one pushed, or the root of a stack
    // presented modally). False, and nothing happens, where there is none.
    bool pressLeaveControl();

    ViewController* topViewController() const;
    ViewController* rootViewController() const { return m_stack.empty() ? nullptr : m_stack.front(); }
    const std::vector<ViewController*>& viewControllers() const { return m_stack; }
    NavigationBar* navigationBar() const { return m_bar; }
    // Hides the bar; the screens then fill the whole stack.
    void setNavigationBarHidden(bool hidden);
    bool isNavigationBarHidden() const { return m_barHidden; }

    // Presents another stack over this one, sliding up; it covers this stack's whole area.
    void presentModalViewController(NavigationController* modal, bool animated);
    // Dismisses the stack presented over this one (called on either of the two).
    void dismissModalViewControllerAnimated(bool animated);
    NavigationController* modalViewController() const { return m_modal; }
    NavigationController* presentingController() const { return m_presenting; }
    // The stack on screen: this one or the innermost stack presented over it.
    NavigationController* visibleNavigationController();

    // Animations are skipped everywhere when off (tests and snapshots).
    static void setAnimationsEnabled(bool enabled);
    static bool animationsEnabled();
    static constexpr int kTransitionMilliseconds = 300;

    // Called by the window when it is shown or hidden as a whole.
    void notifyAppearance(bool appearing);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutTop();
    void layoutBarAndContent();
    void refreshBar();
    void slide(QWidget* incoming, QWidget* outgoing, bool forward, bool animated, std::function<void()> done);

    NavigationBar* m_bar;
    QWidget* m_content;
    std::vector<ViewController*> m_stack;
    QPointer<NavigationController> m_modal;
    QPointer<NavigationController> m_presenting;
    bool m_barHidden = false;
};

} // namespace vantro::ui
