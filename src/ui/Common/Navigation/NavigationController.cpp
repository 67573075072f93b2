/*
 * Manages a stack of `ViewController` widgets, all children of `m_content` below the bar. Push and
 * pop first update `m_stack`, then the bar, and then call `slide`. The will-appear and
 * will-disappear calls come before the move, and the did- calls come in slide's completion
 * callback. A modal stack is made a child of this one and slides up over it. The two stacks are
 * linked through `m_modal` and `m_presenting`, and `visibleNavigationController` follows that
 * chain. `g_animations` is one switch for every controller; when it is off, each transition
 * finishes synchronously.
 */
#include "NavigationController.hpp"

#include "Common/Theme.hpp"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>

namespace vantro::ui {

namespace {
// Shared by every navigation controller in the process, not kept per instance.
bool g_animations = true;
}

void NavigationController::setAnimationsEnabled(bool enabled) {
    g_animations = enabled;
}
bool NavigationController::animationsEnabled() {
    return g_animations;
}

NavigationController::NavigationController(ViewController* root, QWidget* parent)
    : QWidget(parent), m_bar(new NavigationBar(this)), m_content(new QWidget(this)) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    connect(m_bar, &NavigationBar::backPressed, this, [this] { popViewControllerAnimated(true); });
    if (root != nullptr) {
        root->setParent(m_content);
        // Links the controller back to its stack, as `pushViewController` also does.
        root->m_navigation = this;
        m_stack.push_back(root);
        // A title or button change on any controller in the stack rebuilds the bar from the
        // current top.
        connect(root, &ViewController::navigationItemChanged, this, &NavigationController::refreshBar);
        root->loadViewIfNeeded();
        root->show();
    }
    refreshBar();
}

NavigationController::~NavigationController() = default;

bool NavigationController::pressLeaveControl() {
    // The back button is tried first. A left button is pressed only on a pushed screen or inside a
    // modal stack, so a plain root's left button is never pressed by Esc.
    if (m_bar->pressBack()) {
        return true;
    }
    if (m_stack.size() > 1 || m_presenting) {
        return m_bar->pressLeft();
    }
    return false;
}

ViewController* NavigationController::topViewController() const {
    return m_stack.empty() ? nullptr : m_stack.back();
}

void NavigationController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutBarAndContent();
}

void NavigationController::setNavigationBarHidden(bool hidden) {
    m_barHidden = hidden;
    m_bar->setVisible(!hidden);
    layoutBarAndContent();
}

void NavigationController::layoutBarAndContent() {
    const int barHeight = m_barHidden ? 0 : theme::kNavigationBarHeight;
    // The bar keeps its full height even when hidden, while the content starts at y = 0 in that
    // case.
    m_bar->setGeometry(0, 0, width(), theme::kNavigationBarHeight);
    m_content->setGeometry(0, barHeight, width(), height() - barHeight);
    layoutTop();
    if (m_modal) {
        m_modal->setGeometry(rect());
    }
}

void NavigationController::layoutTop() {
    for (ViewController* vc : m_stack) {
        // Every controller in the stack is sized, not only the top, so a screen revealed by a pop
        // already fits.
        vc->setGeometry(0, 0, m_content->width(), m_content->height());
    }
}

void NavigationController::refreshBar() {
    const ViewController* top = topViewController();
    // The back title comes from the controller just below the top, so a single-entry stack gets
    // none.
    const QString back = m_stack.size() >= 2 ? m_stack[m_stack.size() - 2]->backButtonTitle() : QString();
    m_bar->showItem(top, back);
}

void NavigationController::slide(QWidget* incoming, QWidget* outgoing, bool forward, bool animated,
                                 std::function<void()> done) {
    const int w = m_content->width();
    // The incoming screen always ends at the origin; an animation only moves it there afterwards.
    incoming->setGeometry(0, 0, w, m_content->height());
    incoming->show();
    incoming->raise();
    // With no animation, or with nothing going out, the swap happens at once and `done` runs
    // before `slide` returns.
    if (!animated || !g_animations || outgoing == nullptr) {
        if (outgoing) {
            outgoing->hide();
        }
        done();
        return;
    }
    if (!forward) {
        // On a pop, the leaving screen stays on top so it slides away over the screen being
        // revealed.
        outgoing->raise();
    }
    auto* group = new QParallelAnimationGroup(this);
    auto* in = new QPropertyAnimation(incoming, "pos");
    in->setDuration(kTransitionMilliseconds);
    // For example, with w = 320, a push moves the new screen from 320 to 0 and the old one from 0
    // to -106. A pop moves the revealed screen from -106 to 0 and the leaving one to 320.
    in->setStartValue(QPoint(forward ? w : -w / 3, 0));
    in->setEndValue(QPoint(0, 0));
    in->setEasingCurve(QEasingCurve::OutCubic);
    auto* out = new QPropertyAnimation(outgoing, "pos");
    out->setDuration(kTransitionMilliseconds);
    out->setStartValue(QPoint(0, 0));
    out->setEndValue(QPoint(forward ? -w / 3 : w, 0));
    out->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(in);
    group->addAnimation(out);
    // The outgoing widget may be deleted during the animation, so it is reached only through this
    // guard.
    QPointer<QWidget> guardOut(outgoing);
    connect(group, &QAbstractAnimation::finished, this, [guardOut, done = std::move(done)] {
        if (guardOut) {
            guardOut->hide();
            // It is moved back to the origin so it shows in place if it is revealed later.
            guardOut->move(0, 0);
        }
        done();
    });
    // The group deletes itself, and with it both animations it holds, once it stops.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void NavigationController::pushViewController(ViewController* controller, bool animated) {
    // A null controller is ignored.
    if (controller == nullptr) {
        return;
    }
    ViewController* previous = topViewController();
    controller->setParent(m_content);
    controller->m_navigation = this;
    connect(controller, &ViewController::navigationItemChanged, this, &NavigationController::refreshBar);
    controller->loadViewIfNeeded();
    if (previous) {
        previous->viewWillDisappear(animated);
    }
    controller->viewWillAppear(animated);
    m_stack.push_back(controller);
    // The bar switches to the new item immediately, while the content is still sliding.
    refreshBar();
    QPointer<ViewController> prev(previous);
    QPointer<ViewController> next(controller);
    // Either controller may be deleted before the slide ends, so the completion callback checks
    // both guards.
    slide(controller, previous, true, animated, [prev, next, animated] {
        if (prev) {
            prev->viewDidDisappear(animated);
        }
        if (next) {
            next->viewDidAppear(animated);
        }
    });
}

bool NavigationController::popViewControllerAnimated(bool animated) {
    // The root is never popped.
    if (m_stack.size() < 2) {
        return false;
    }
    ViewController* leaving = m_stack.back();
    m_stack.pop_back();
    ViewController* showing = m_stack.back();
    leaving->viewWillDisappear(animated);
    showing->viewWillAppear(animated);
    refreshBar();
    QPointer<ViewController> gone(leaving);
    QPointer<ViewController> next(showing);
    slide(showing, leaving, false, animated, [gone, next, animated] {
        if (gone) {
            gone->viewDidDisappear(animated);
            // The popped controller is deleted only after its slide and its did-disappear call.
            gone->deleteLater();
        }
        if (next) {
            next->viewDidAppear(animated);
        }
    });
    return true;
}

void NavigationController::popToRootViewControllerAnimated(bool animated) {
    // Removes every controller between the root and the top without any lifecycle calls. For
    // example, [root, A, B, C] becomes [root, C] after B and then A are deleted later. A single
    // pop then slides C away to reveal the root.
    while (m_stack.size() > 2) {
        ViewController* middle = m_stack[m_stack.size() - 2];
        m_stack.erase(m_stack.end() - 2);
        middle->deleteLater();
    }
    popViewControllerAnimated(animated);
}

NavigationController* NavigationController::visibleNavigationController() {
    NavigationController* nav = this;
    // Follows each presented stack while it is visible and stops at the innermost one.
    while (nav->m_modal && nav->m_modal->isVisible()) {
        nav = nav->m_modal;
    }
    return nav;
}

void NavigationController::presentModalViewController(NavigationController* modal, bool animated) {
    // A null stack, or one already presented here, is ignored.
    if (modal == nullptr || m_modal == modal) {
        return;
    }
    m_modal = modal;
    // The back link lets the modal stack dismiss itself through
    // `dismissModalViewControllerAnimated`.
    modal->m_presenting = this;
    modal->setParent(this);
    modal->setGeometry(rect());
    if (auto* top = topViewController()) {
        top->viewWillDisappear(animated);
    }
    if (auto* top = modal->topViewController()) {
        top->loadViewIfNeeded();
        top->viewWillAppear(animated);
    }
    modal->show();
    modal->raise();
    // `this` is captured as a raw pointer, but the modal stack is reached through a guard in case
    // it is deleted before the slide ends.
    auto finish = [this, animated, modalPtr = QPointer<NavigationController>(modal)] {
        if (auto* top = topViewController()) {
            top->viewDidDisappear(animated);
        }
        if (modalPtr && modalPtr->topViewController()) {
            modalPtr->topViewController()->viewDidAppear(animated);
        }
    };
    if (!animated || !g_animations) {
        finish();
        return;
    }
    auto* up = new QPropertyAnimation(modal, "pos", this);
    up->setDuration(kTransitionMilliseconds);
    // It starts just below this stack's bottom edge and rises to cover it.
    up->setStartValue(QPoint(0, height()));
    up->setEndValue(QPoint(0, 0));
    up->setEasingCurve(QEasingCurve::OutCubic);
    connect(up, &QAbstractAnimation::finished, this, finish);
    up->start(QAbstractAnimation::DeleteWhenStopped);
}

void NavigationController::dismissModalViewControllerAnimated(bool animated) {
    // Called on the presented stack, this forwards to the stack that presented it.
    if (!m_modal && m_presenting) {
        m_presenting->dismissModalViewControllerAnimated(animated);
        return;
    }
    if (!m_modal) {
        return;
    }
    QPointer<NavigationController> modal = m_modal;
    // The link is cleared before the animation, so `visibleNavigationController` already returns
    // this stack while the modal slides down.
    m_modal = nullptr;
    if (auto* top = modal->topViewController()) {
        top->viewWillDisappear(animated);
    }
    if (auto* top = topViewController()) {
        top->viewWillAppear(animated);
    }
    auto finish = [this, modal, animated] {
        if (modal) {
            modal->hide();
            // Moving it back to the origin lets a later unanimated presentation show it in place.
            modal->move(0, 0);
            if (auto* top = modal->topViewController()) {
                top->viewDidDisappear(animated);
            }
        }
        if (auto* top = topViewController()) {
            top->viewDidAppear(animated);
        }
    };
    if (!animated || !g_animations) {
        finish();
        return;
    }
    auto* down = new QPropertyAnimation(modal, "pos", this);
    down->setDuration(kTransitionMilliseconds);
    down->setStartValue(QPoint(0, 0));
    down->setEndValue(QPoint(0, height()));
    down->setEasingCurve(QEasingCurve::InCubic);
    connect(down, &QAbstractAnimation::finished, this, finish);
    down->start(QAbstractAnimation::DeleteWhenStopped);
}

void NavigationController::notifyAppearance(bool appearing) {
    // Only the top of the visible stack gets the calls. They are unanimated, and each will- call
    // is followed at once by its did- call.
    ViewController* top = visibleNavigationController()->topViewController();
    if (top == nullptr) {
        return;
    }
    // The view is loaded first so a screen never shown before can respond.
    top->loadViewIfNeeded();
    if (appearing) {
        top->viewWillAppear(false);
        top->viewDidAppear(false);
    } else {
        top->viewWillDisappear(false);
        top->viewDidDisappear(false);
    }
}

} // namespace vantro::ui
