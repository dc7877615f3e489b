#include "post_box.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace stillwick {

void PostBox::post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    if (target_)
        QMetaObject::invokeMethod(target_, std::move(callback), Qt::QueuedConnection);
}

void PostBox::post_after(int delay_ms, std::function<void()> callback) {
    using clock = std::chrono::steady_clock;
    const auto due = clock::now() + std::chrono::milliseconds(delay_ms);
    std::lock_guard lock(mutex_);
    if (!target_)
        return;
    QObject *target = target_;
    // Timers belong to the UI thread, so the wait starts there, shortened by
    // however long the hand-over took.
    QMetaObject::invokeMethod(
        target,
        [target, due, callback = std::move(callback)]() {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(due - clock::now()).count();
            QTimer::singleShot(std::chrono::milliseconds(std::max<long long>(left, 0)),
                               Qt::PreciseTimer, target, callback);
        },
        Qt::QueuedConnection);
}

void PostBox::close() {
    std::lock_guard lock(mutex_);
    target_ = nullptr;
}

} // namespace stillwick
