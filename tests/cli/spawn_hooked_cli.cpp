// stillwick-cli wired as cli/main.cpp wires it, but the CLI sends itself
// SIGINT right after its runner has spawned the first child and before the
// runner has entered it anywhere: the moment a Ctrl-C is easiest to miss.
// The hook then waits until the ending waits for that spawn, and returns. It
// writes the child's id to the file named by the first argument; the other
// arguments are the CLI's.
#include "cli.h"
#include "probes.h"
#include "process_setup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

std::mutex waits_mutex;
std::condition_variable waits_seen;
bool ending_waits = false;

void write_child(const char *path, pid_t pid) {
    const std::string text = std::to_string(pid) + '\n';
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const ssize_t written = ::write(fd, text.data(), text.size());
    (void)written;
    ::close(fd);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2)
        return 64;
    stillwick::fill_closed_standard_descriptors();
    const auto runner = std::make_shared<stillwick::ProcessRunner>();
    const char *child_file = argv[1];
    runner->set_ending_waits_hook([] {
        {
            std::lock_guard lock(waits_mutex);
            ending_waits = true;
        }
        waits_seen.notify_all();
    });
    runner->set_spawned_hook(
        [child_file, first = std::make_shared<std::atomic<bool>>(true)](pid_t pid) {
            if (!first->exchange(false))
                return;
            write_child(child_file, pid);
            ::kill(::getpid(), SIGINT);
            // Without the wait the signal's handler would be free to end the
            // process while this child is still unknown to it. The limit only
            // keeps a broken handler from hanging the test.
            std::unique_lock lock(waits_mutex);
            waits_seen.wait_for(lock, std::chrono::seconds(30), [] { return ending_waits; });
        });
    stillwick::end_children_on_signals(runner);

    QCoreApplication app(argc, argv);
    stillwick::CliContext context{
        .runner = *runner,
        .os_product_version = stillwick::platform_product_version(),
        .clock = [] { return QDateTime::currentDateTime(); },
        .uid = stillwick::current_user_id(),
        .on_macos = stillwick::running_on_macos(),
        .before_output = stillwick::hold_if_ending,
    };
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = stillwick::run_cli(QCoreApplication::arguments().mid(2), context, out, err);
    out.flush();
    err.flush();
    return status;
}
