// One-shot timers on the Qt main loop for the core's `OneShotScheduler`; timers still pending die with
// their owner.
#pragma once

#include "Common/Keypad/OneShotScheduler.hpp"

#include <QObject>
#include <map>

class QTimer;

namespace vantro::ui {

class QtOneShotScheduler final : public OneShotScheduler {
public:
    explicit QtOneShotScheduler(QObject* owner) : m_owner(owner) {}
    ~QtOneShotScheduler() override;
    QtOneShotScheduler(const QtOneShotScheduler&) = delete;
    QtOneShotScheduler& operator=(const QtOneShotScheduler&) = delete;

    TimerId schedule(double seconds, std::function<void()> fire) override;
    void cancel(TimerId id) override;

private:
    QObject* m_owner;
    TimerId m_next = 0;
    std::map<TimerId, QTimer*> m_timers;
};

} // namespace vantro::ui
