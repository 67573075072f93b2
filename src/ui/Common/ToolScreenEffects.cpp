/*
 * Gives a tool screen its alerts, sounds and timers, on a QObject parented to the screen widget so
 * they go with it. Alert buttons and timer firings reach the screen through the onAlertButton and
 * onTimer callbacks; each is checked before the call, so an unset one just drops the event. Timers
 * are kept one per ScreenTimer key and reused.
 */
#include "ToolScreenEffects.hpp"

#include "AlertView.hpp"
#include "Common/Resources.hpp"

#include <QTimer>
#include <QWidget>
#ifdef VANTRO_HAVE_MULTIMEDIA
#include <QSoundEffect>
#include <QUrl>
#endif

namespace vantro::ui {

ToolScreenEffects::ToolScreenEffects(QWidget* screen) : QObject(screen), m_screen(screen) {}

ToolScreenEffects::~ToolScreenEffects() = default;

void ToolScreenEffects::showAlert(const AlertRequest& alert) {
    // The cancel button goes first, ahead of the other buttons in their given order.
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
#ifdef VANTRO_HAVE_MULTIMEDIA
    if (const auto path = Resources::soundPath(name, type)) {
        // Each sound gets its own effect, which deletes itself once it stops playing.
        auto* sound = new QSoundEffect(this);
        sound->setSource(QUrl::fromLocalFile(QString::fromStdString(path->string())));
        connect(sound, &QSoundEffect::playingChanged, sound, [sound] {
            if (!sound->isPlaying()) {
                sound->deleteLater();
            }
        });
        sound->play();
    }
#else
    (void)name;
    (void)type;
#endif
}

void ToolScreenEffects::startTimer(ScreenTimer timer, double seconds, bool repeats) {
    // The reference lets a first start create and store the timer. A later start reuses it,
    // restarting it rather than adding a second one.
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
    // Seconds become whole milliseconds, cut short: 1.5 gives 1500, 0.0004 gives 0.
    slot->start(static_cast<int>(seconds * 1000));
}

void ToolScreenEffects::stopTimer(ScreenTimer timer) {
    // A timer never started is ignored.
    if (const auto found = m_timers.find(timer); found != m_timers.end()) {
        found->second->stop();
    }
}

bool ToolScreenEffects::isTimerActive(ScreenTimer timer) const {
    const auto found = m_timers.find(timer);
    return found != m_timers.end() && found->second->isActive();
}

} // namespace vantro::ui
