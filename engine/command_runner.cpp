#include "command_runner.h"

#include <QByteArray>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace stillwick {
namespace {

struct Pipe {
    int read_end = -1;
    int write_end = -1;

    bool open() {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        read_end = fds[0];
        write_end = fds[1];
        // Only the child's copies (dup'ed onto 1 and 2) may stay open in it.
        ::fcntl(read_end, F_SETFD, FD_CLOEXEC);
        ::fcntl(write_end, F_SETFD, FD_CLOEXEC);
        return true;
    }
    void close_read() { close_fd(read_end); }
    void close_write() { close_fd(write_end); }
    ~Pipe() {
        close_read();
        close_write();
    }

private:
    static void close_fd(int &fd) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

QString decode(const QByteArray &bytes) {
    // Invalid UTF-8 becomes U+FFFD: callers need text in every case.
    return normalize_line_ends(QString::fromUtf8(bytes));
}

CommandResult start_failure(const QString &program, int error) {
    return {127, QString(),
            QStringLiteral("cannot start %1: %2\n")
                .arg(program, QString::fromLocal8Bit(std::strerror(error)))};
}

// Reads both pipes until both reach end of file, so that a child filling one
// of them while we wait on the other can never block.
void drain(Pipe &out, Pipe &err, QByteArray &out_bytes, QByteArray &err_bytes) {
    pollfd fds[2] = {{out.read_end, POLLIN, 0}, {err.read_end, POLLIN, 0}};
    QByteArray *sinks[2] = {&out_bytes, &err_bytes};
    int open_streams = 2;
    std::vector<char> buffer(1 << 16);
    while (open_streams > 0) {
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                sinks[i]->append(buffer.data(), got);
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                fds[i].fd = -1;
                --open_streams;
            }
        }
    }
}

} // namespace

QString normalize_line_ends(const QString &text) {
    if (!text.contains(u'\r'))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r') {
            out.append(c);
            continue;
        }
        out.append(u'\n');
        if (i + 1 < n && text[i + 1] == u'\n')
            ++i;
    }
    return out;
}

QString build_admin_applescript(const QString &script_body) {
    QString escaped = script_body;
    // Backslashes first: doubling them afterwards would double the ones that
    // escape the quotes.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'"', QStringLiteral("\\\""));
    return QStringLiteral("do shell script \"") + escaped +
           QStringLiteral("\" with administrator privileges");
}

CommandResult ProcessRunner::execute(const QString &program, const QStringList &args) {
    Pipe out;
    Pipe err;
    if (!out.open() || !err.open())
        return start_failure(program, errno);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.write_end, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write_end, STDERR_FILENO);

    const QByteArray program_bytes = program.toLocal8Bit();
    std::vector<QByteArray> arg_bytes;
    arg_bytes.reserve(args.size() + 1);
    arg_bytes.push_back(program_bytes);
    for (const QString &arg : args)
        arg_bytes.push_back(arg.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &arg : arg_bytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned =
        ::posix_spawnp(&pid, program_bytes.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return start_failure(program, spawned);

    // Our copies of the write ends must go, or the reads never see the end.
    out.close_write();
    err.close_write();
    QByteArray out_bytes;
    QByteArray err_bytes;
    drain(out, err, out_bytes, err_bytes);

    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);

    CommandResult result;
    if (waited < 0)
        result.returncode = 127;
    else if (WIFSIGNALED(status))
        result.returncode = -WTERMSIG(status);
    else
        result.returncode = WEXITSTATUS(status);
    result.stdout = decode(out_bytes);
    result.stderr = decode(err_bytes);
    return result;
}

CommandResult ProcessRunner::run(const QString &cmd) {
    return execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), cmd});
}

CommandResult ProcessRunner::run_as_root(const QString &script_body) {
    return execute(QStringLiteral("osascript"),
                   {QStringLiteral("-e"), build_admin_applescript(script_body)});
}

} // namespace stillwick
