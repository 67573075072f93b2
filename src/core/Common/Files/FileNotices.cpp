/*
 * Holds one process-wide notice listener behind a mutex; reporters copy it under the lock and call
 * the copy after releasing it.
 */
#include "FileNotices.hpp"

#include <mutex>

namespace vantro {
namespace {

std::mutex& listenerMutex() {
    static std::mutex m;
    return m;
}

FileNoticeListener& currentListener() {
    static FileNoticeListener listener;
    return listener;
}

} // namespace

void setFileNoticeListener(FileNoticeListener listener) {
    const std::lock_guard lock(listenerMutex());
    currentListener() = std::move(listener);
}

void reportFileNotice(const FileNotice& notice) {
    FileNoticeListener listener;
    {
        const std::lock_guard lock(listenerMutex());
        // Calling the copy outside the lock lets a listener report or replace the listener without
        // deadlock, and a concurrent replacement cannot destroy it mid-call.
        listener = currentListener();
    }
    if (listener) {
        listener(notice);
    }
}

} // namespace vantro
