#pragma once

#include "fake_runner.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace stillwick::testing {

// A FakeRunner that can hold commands: while a gate is closed, every command
// line containing the gate's text (or every privileged script, for the root
// gate) waits inside run() until the test opens the gate again. Tests see
// which commands are waiting, so they can catch a job in the middle.
class GatedRunner : public FakeRunner {
public:
    void close_gate(const QString &part) {
        std::lock_guard lock(gate_mutex_);
        closed_.append(part);
    }
    void close_root_gate() {
        std::lock_guard lock(gate_mutex_);
        root_closed_ = true;
    }
    void open_gates() {
        {
            std::lock_guard lock(gate_mutex_);
            closed_.clear();
            root_closed_ = false;
        }
        changed_.notify_all();
    }
    // How many calls are held right now.
    int waiting() const {
        std::lock_guard lock(gate_mutex_);
        return waiting_;
    }
    // The command lines held right now; a privileged script is "root".
    QStringList held() const {
        std::lock_guard lock(gate_mutex_);
        return held_;
    }

    CommandResult run(const QString &cmd) override {
        hold(cmd, [&] {
            for (const QString &part : closed_)
                if (cmd.contains(part))
                    return true;
            return false;
        });
        return FakeRunner::run(cmd);
    }
    CommandResult run_as_root(const QString &script_body) override {
        hold(QStringLiteral("root"), [&] { return root_closed_; });
        CommandResult result = FakeRunner::run_as_root(script_body);
        std::lock_guard lock(gate_mutex_);
        root_returned_at_ = std::chrono::steady_clock::now();
        return result;
    }
    // When the last privileged script returned.
    std::chrono::steady_clock::time_point root_returned_at() const {
        std::lock_guard lock(gate_mutex_);
        return root_returned_at_;
    }

    ~GatedRunner() override { open_gates(); }

private:
    template <typename Closed> void hold(const QString &what, Closed closed) {
        std::unique_lock lock(gate_mutex_);
        if (!closed())
            return;
        ++waiting_;
        held_.append(what);
        changed_.notify_all();
        changed_.wait(lock, [&] { return !closed(); });
        held_.removeOne(what);
        --waiting_;
    }

    mutable std::mutex gate_mutex_;
    std::condition_variable changed_;
    QStringList closed_;
    QStringList held_;
    bool root_closed_ = false;
    int waiting_ = 0;
    std::chrono::steady_clock::time_point root_returned_at_;
};

} // namespace stillwick::testing
