#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>
#include <utility>

namespace stillwick {

// Runs `task` on `pool`, then `done` with its result on `context`'s thread.
// The watcher belongs to `context`: once `context` is gone, `done` never
// runs, so a task may outlive the window without reaching back into it. The
// task itself takes copies only; whoever owns `pool` waits for it.
template <typename Task, typename Done>
void run_then(QThreadPool &pool, QObject *context, Task task, Done done) {
    using Result = std::invoke_result_t<Task>;
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         if constexpr (std::is_void_v<Result>)
                             done();
                         else
                             done(watcher->result());
                     });
    watcher->setFuture(QtConcurrent::run(&pool, std::move(task)));
}

} // namespace stillwick
