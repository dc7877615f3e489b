#include "process_setup.h"

#include "cli.h"

#include <QString>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace stillwick {
namespace {

// Signal handling is the process's own, so its one piece of state is too.
std::atomic<bool> ending{false};

} // namespace

void fill_closed_standard_descriptors() {
    // In order, so that each open takes the lowest free number, the one
    // that is missing.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

void end_children_on_signals(std::shared_ptr<ProcessRunner> runner) {
    sigset_t caught;
    sigemptyset(&caught);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&caught, sig);
    pthread_sigmask(SIG_BLOCK, &caught, nullptr);
    // The thread keeps the runner alive for as long as the process lives.
    std::thread([runner = std::move(runner), caught] {
        int sig = 0;
        while (::sigwait(&caught, &sig) != 0) {
        }
        // Set first: whoever sees a child end from here on must find it set.
        ending = true;
        // Returns once a child whose spawn another thread had under way has
        // been ended too, since the process ends right after.
        runner->terminate_running();
        // End by the signal itself, as an uncaught one would have, so that
        // a shell sees why the program ended.
        ::signal(sig, SIG_DFL);
        sigset_t just_this;
        sigemptyset(&just_this);
        sigaddset(&just_this, sig);
        pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
        ::raise(sig);
        ::_exit(128 + sig);
    }).detach();
}

void hold_if_ending() {
    while (ending)
        ::pause();
}

UserId script_user_id(UserId uid, const char *sudo_uid) {
    if (uid != 0 || sudo_uid == nullptr)
        return uid;
    return parse_user_id(QString::fromLatin1(sudo_uid)).value_or(uid);
}

} // namespace stillwick
