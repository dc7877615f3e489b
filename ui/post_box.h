#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

namespace stillwick {

// Carries callbacks from workers to the UI thread. Workers keep a shared
// reference; once the receiving object is gone, posting does nothing, and
// callbacks already queued for it are dropped with it.
class PostBox {
public:
    explicit PostBox(QObject *target) : target_(target) {}

    // Runs `callback` on the target's thread, after the callbacks posted
    // before it. Safe from any thread.
    void post(std::function<void()> callback);

    // As post, but not before `delay_ms` have passed since this call.
    void post_after(int delay_ms, std::function<void()> callback);

    // Called on the UI thread when the target is about to go.
    void close();

private:
    std::mutex mutex_; // only guards target_ against close() racing a post
    QObject *target_;
};

// The receiving end of a PostBox: closes it when destroyed.
class PostGuard : public QObject {
    Q_OBJECT

public:
    explicit PostGuard(QObject *parent) : QObject(parent), box_(std::make_shared<PostBox>(this)) {}
    ~PostGuard() override { box_->close(); }

    std::shared_ptr<PostBox> box() const { return box_; }

private:
    std::shared_ptr<PostBox> box_;
};

} // namespace stillwick
