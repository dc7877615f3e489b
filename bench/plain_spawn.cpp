#include "plain_spawn.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace stillwick::bench {
namespace {

// Pipe ends the child must not keep beyond the two it is given.
bool open_pipe(int fds[2]) {
    if (::pipe(fds) != 0)
        return false;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return true;
}

int wait_for(pid_t pid) {
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t spawn_sh(const std::string &cmd, posix_spawn_file_actions_t *actions) {
    char sh[] = "/bin/sh";
    char dash_c[] = "-c";
    std::string line = cmd;
    char *argv[] = {sh, dash_c, line.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, sh, actions, nullptr, argv, environ) != 0)
        return -1;
    return pid;
}

} // namespace

int run_to_null(const std::string &cmd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const pid_t pid = spawn_sh(cmd, &actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid < 0 ? -1 : wait_for(pid);
}

long long run_and_discard(const std::string &cmd) {
    int out[2];
    int err[2];
    if (!open_pipe(out))
        return -1;
    if (!open_pipe(err)) {
        ::close(out[0]);
        ::close(out[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    const pid_t pid = spawn_sh(cmd, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);

    long long total = 0;
    static char buffer[1 << 16];
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open_streams = pid < 0 ? 0 : 2;
    while (open_streams > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (pollfd &p : fds) {
            if (p.fd < 0 || p.revents == 0)
                continue;
            const ssize_t got = ::read(p.fd, buffer, sizeof buffer);
            if (got > 0) {
                total += got;
            } else if (got == 0 || errno != EINTR) {
                p.fd = -1;
                --open_streams;
            }
        }
    }
    ::close(out[0]);
    ::close(err[0]);
    if (pid < 0 || wait_for(pid) != 0)
        return -1;
    return total;
}

} // namespace stillwick::bench
