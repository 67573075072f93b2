// Work off the main thread: `work` runs on a thread of the global pool, and `done` gets its result on
// `context`'s thread (the main thread for a screen). When `context` is destroyed first, `done` is dropped;
// the work itself runs to its end.
//
//     runOnWorker<bool>(this, [probe] { return probe(); }, [this](bool reachable) { ... });
#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <utility>

namespace vantro::ui {

template <typename Result, typename Work, typename Done>
void runOnWorker(QObject* context, Work work, Done done) {
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> result = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    result.then(context, std::move(done));
}

} // namespace vantro::ui
