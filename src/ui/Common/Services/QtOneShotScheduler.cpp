/*
 * Runs one-shot callbacks on Qt timers parented to the owner and keyed by increasing ids. A fired
 * or cancelled timer leaves the map at once and is deleted later, so the destructor deletes only
 * the timers still pending.
 */
#include "QtOneShotScheduler.hpp"

#include <QTimer>

namespace vantro::ui {

QtOneShotScheduler::~QtOneShotScheduler() {
    for (auto& [id, timer] : m_timers) {
        delete timer;
    }
}

OneShotScheduler::TimerId QtOneShotScheduler::schedule(double seconds, std::function<void()> fire) {
    const TimerId id = ++m_next;
    auto* timer = new QTimer(m_owner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The entry is erased before `fire` runs, so `fire` may schedule again, and cancelling its own
    // id is then a no-op.
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, fire = std::move(fire)] {
        auto found = m_timers.find(id);
        if (found == m_timers.end()) {
            return;
        }
        found->second->deleteLater();
        m_timers.erase(found);
        fire();
    });
    m_timers[id] = timer;
    // Rounds to the nearest millisecond: 0.25 s gives 250 ms.
    timer->start(static_cast<int>(seconds * 1000 + 0.5));
    return id;
}

void QtOneShotScheduler::cancel(TimerId id) {
    if (auto found = m_timers.find(id); found != m_timers.end()) {
        found->second->stop();
        found->second->deleteLater();
        m_timers.erase(found);
    }
}

} // namespace vantro::ui
