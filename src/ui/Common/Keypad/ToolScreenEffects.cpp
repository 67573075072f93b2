#include "ToolScreenEffects.hpp"

#include "Common/Navigation/AlertView.hpp"
#include "Common/Services/AppServices.hpp"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vantro::ui {

ToolScreenEffects::ToolScreenEffects(QWidget* screen) : QObject(screen), m_screen(screen) {}

ToolScreenEffects::~ToolScreenEffects() = default;

namespace {
// The screen, or the page it lies on, when it was hidden (a page behind the one on screen); null when
// nothing between the screen and its window was hidden.
QWidget* hiddenPage(QWidget* widget) {
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            return widget;
        }
    }
    return nullptr;
}
} // namespace

void ToolScreenEffects::showAlert(const AlertRequest& alert) {
    m_waitingAlerts.push_back(alert);
    presentWhenOnScreen(false);
}

// At once when the screen is on screen, or would be if its window were shown (tests, snapshots). A
// hidden page's alerts wait until the page is shown. A page still being built (never shown or hidden
// yet) waits for the building to end once: then it is either a page put behind another, or shown.
void ToolScreenEffects::presentWhenOnScreen(bool built) {
    if (m_waitingAlerts.empty()) {
        return;
    }
    if (QWidget* hidden = hiddenPage(m_screen)) {
        if (m_watched != hidden) {
            if (m_watched != nullptr) {
                m_watched->removeEventFilter(this);
            }
            m_watched = hidden;
            hidden->installEventFilter(this);
        }
        return;
    }
    const bool beingBuilt = !m_screen->isWindow() && !m_screen->isVisible() &&
                            !m_screen->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (beingBuilt && !built) {
        QTimer::singleShot(0, this, [this] { presentWhenOnScreen(true); });
    } else {
        presentWaitingAlerts();
    }
}

bool ToolScreenEffects::eventFilter(QObject* watched, QEvent* event) {
    const bool shown = event->type() == QEvent::Show || event->type() == QEvent::ShowToParent;
    if (watched == m_watched && shown) {
        presentWhenOnScreen(true);
    }
    return QObject::eventFilter(watched, event);
}

void ToolScreenEffects::presentWaitingAlerts() {
    std::vector<AlertRequest> waiting;
    waiting.swap(m_waitingAlerts);
    for (const AlertRequest& alert : waiting) {
        present(alert);
    }
}

void ToolScreenEffects::present(const AlertRequest& alert) {
    QStringList buttons{QString::fromStdString(alert.cancelButton)};
    for (const std::string& button : alert.otherButtons) {
        buttons << QString::fromStdString(button);
    }
    AlertView::show(QString::fromStdString(alert.title), QString::fromStdString(alert.message), buttons,
                    [this](int index) {
                        if (onAlertButton) {
                            onAlertButton(index);
                        }
                    });
}

void ToolScreenEffects::playSound(const std::string& name, const std::string& type) {
    AppServices::soundPlayer().play(QString::fromStdString(name), QString::fromStdString(type));
}

void ToolScreenEffects::startTimer(ScreenTimer timer, double seconds, bool repeats) {
    QTimer*& slot = m_timers[timer];
    if (slot == nullptr) {
        slot = new QTimer(this);
        connect(slot, &QTimer::timeout, this, [this, timer] {
            if (onTimer) {
                onTimer(timer);
            }
        });
    }
    slot->setSingleShot(!repeats);
    slot->start(static_cast<int>(seconds * 1000));
}

void ToolScreenEffects::stopTimer(ScreenTimer timer) {
    if (const auto found = m_timers.find(timer); found != m_timers.end()) {
        found->second->stop();
    }
}

bool ToolScreenEffects::isTimerActive(ScreenTimer timer) const {
    const auto found = m_timers.find(timer);
    return found != m_timers.end() && found->second->isActive();
}

} // namespace vantro::ui
