#include "command_runner.h"

#include "stream_text.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

// glibc has had a close-from spawn action since 2.34.
#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 34)
#define STILLWICK_HAVE_CLOSEFROM_ACTION 1
#endif
#endif
#ifndef STILLWICK_HAVE_CLOSEFROM_ACTION
#define STILLWICK_HAVE_CLOSEFROM_ACTION 0
#endif

namespace stillwick {
namespace {

#ifdef __APPLE__
// macOS has no pipe2: between pipe() and fcntl() a spawn on another thread
// would hand the new ends to its child, so making pipes and spawning take
// turns.
std::mutex spawn_mutex;
using SpawnLock = std::unique_lock<std::mutex>;
SpawnLock lock_spawns() {
    return SpawnLock(spawn_mutex);
}
#else
struct SpawnLock {};
SpawnLock lock_spawns() {
    return {};
}
#endif

// Both ends are close-on-exec before any child of ours can be spawned: at
// once where pipe2 exists, and on macOS under the spawn lock the caller holds.
bool make_pipe(int fds[2]) {
#ifdef __APPLE__
    if (::pipe(fds) != 0)
        return false;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return true;
#else
    return ::pipe2(fds, O_CLOEXEC) == 0;
#endif
}

struct Pipe {
    int read_end = -1;
    int write_end = -1;

    bool open() {
        int fds[2];
        // Only the child's copies (dup'ed onto 1 and 2) may stay open in it.
        if (!make_pipe(fds))
            return false;
        read_end = fds[0];
        write_end = fds[1];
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

// What a child gets from us: /dev/null as standard input, standard output
// and error on our pipes, and no other descriptor, even one that some library
// opened without close-on-exec. A child leads its own process group, so one
// that read a terminal it inherited would be stopped by SIGTTIN and never
// end; none of the tools needs input. On Linux the close happens in the child
// after the open and the two dup2 actions, which only touch descriptors 0 to 2.
void hand_over_only_the_standard_streams(posix_spawn_file_actions_t *actions, short *flags) {
    posix_spawn_file_actions_addopen(actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#ifdef __APPLE__
    // The flag closes every descriptor that no action names.
    *flags |= POSIX_SPAWN_CLOEXEC_DEFAULT;
#elif STILLWICK_HAVE_CLOSEFROM_ACTION
    posix_spawn_file_actions_addclosefrom_np(actions, STDERR_FILENO + 1);
    (void)flags;
#else
    // Without a close-from action only our own pipes are kept from the
    // child (they are close-on-exec); a descriptor some library opened
    // without that flag is inherited.
    (void)actions;
    (void)flags;
#endif
}

// Dispositions and the blocked mask survive exec, so a child would inherit
// whatever this program ignores or blocks (a GUI toolkit ignores SIGPIPE,
// for one) and a shell script could not undo an ignored signal. Every child
// starts from the defaults instead, and leads a process group of its own so
// that it can be ended together with whatever it started.
void start_clean(posix_spawnattr_t *attr, short *flags) {
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig = 1; sig <= 31; ++sig) {
        // The two that cannot be caught or ignored have nothing to reset.
        if (sig != SIGKILL && sig != SIGSTOP)
            sigaddset(&defaults, sig);
    }
    sigset_t nothing_blocked;
    sigemptyset(&nothing_blocked);
    posix_spawnattr_setsigdefault(attr, &defaults);
    posix_spawnattr_setsigmask(attr, &nothing_blocked);
    posix_spawnattr_setpgroup(attr, 0);
    *flags |= POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP;
}

CommandResult start_failure(const QString &program, int error) {
    return {127, QString(),
            QStringLiteral("cannot start %1: %2\n")
                .arg(program, QString::fromLocal8Bit(std::strerror(error)))};
}

// Reads both pipes until both reach end of file, so that a child filling one
// of them while we wait on the other can never block.
void drain(Pipe &out, Pipe &err, StreamText &out_text, StreamText &err_text) {
    pollfd fds[2] = {{out.read_end, POLLIN, 0}, {err.read_end, POLLIN, 0}};
    StreamText *sinks[2] = {&out_text, &err_text};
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
                sinks[i]->add(buffer.data(), got);
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                fds[i].fd = -1;
                --open_streams;
            }
        }
    }
}

} // namespace

std::optional<DirectCommand> direct_command(const QString &cmd) {
    // Words the shell itself may take as a command in place of a program:
    // reserved words and builtins of the shells /bin/sh may be (bash, dash,
    // zsh), besides the ones a plain word cannot spell anyway.
    static const QSet<QString> shell_words = {
        QStringLiteral("."),        QStringLiteral(":"),          QStringLiteral("alias"),
        QStringLiteral("autoload"), QStringLiteral("bg"),         QStringLiteral("bind"),
        QStringLiteral("bindkey"),  QStringLiteral("break"),      QStringLiteral("builtin"),
        QStringLiteral("bye"),      QStringLiteral("caller"),     QStringLiteral("case"),
        QStringLiteral("cd"),       QStringLiteral("chdir"),      QStringLiteral("command"),
        QStringLiteral("compgen"),  QStringLiteral("complete"),   QStringLiteral("compopt"),
        QStringLiteral("continue"), QStringLiteral("coproc"),     QStringLiteral("declare"),
        QStringLiteral("dirs"),     QStringLiteral("disown"),     QStringLiteral("do"),
        QStringLiteral("done"),     QStringLiteral("echo"),       QStringLiteral("elif"),
        QStringLiteral("else"),     QStringLiteral("emulate"),    QStringLiteral("enable"),
        QStringLiteral("end"),      QStringLiteral("esac"),       QStringLiteral("eval"),
        QStringLiteral("exec"),     QStringLiteral("exit"),       QStringLiteral("export"),
        QStringLiteral("false"),    QStringLiteral("fc"),         QStringLiteral("fg"),
        QStringLiteral("fi"),       QStringLiteral("float"),      QStringLiteral("for"),
        QStringLiteral("foreach"),  QStringLiteral("function"),   QStringLiteral("getopts"),
        QStringLiteral("hash"),     QStringLiteral("help"),       QStringLiteral("history"),
        QStringLiteral("if"),       QStringLiteral("in"),         QStringLiteral("integer"),
        QStringLiteral("jobs"),     QStringLiteral("kill"),       QStringLiteral("let"),
        QStringLiteral("limit"),    QStringLiteral("local"),      QStringLiteral("logout"),
        QStringLiteral("mapfile"),  QStringLiteral("nocorrect"),  QStringLiteral("noglob"),
        QStringLiteral("popd"),     QStringLiteral("print"),      QStringLiteral("printf"),
        QStringLiteral("pushd"),    QStringLiteral("pwd"),        QStringLiteral("r"),
        QStringLiteral("read"),     QStringLiteral("readarray"),  QStringLiteral("readonly"),
        QStringLiteral("rehash"),   QStringLiteral("repeat"),     QStringLiteral("return"),
        QStringLiteral("sched"),    QStringLiteral("select"),     QStringLiteral("set"),
        QStringLiteral("setopt"),   QStringLiteral("shift"),      QStringLiteral("shopt"),
        QStringLiteral("source"),   QStringLiteral("suspend"),    QStringLiteral("test"),
        QStringLiteral("then"),     QStringLiteral("time"),       QStringLiteral("times"),
        QStringLiteral("trap"),     QStringLiteral("true"),       QStringLiteral("type"),
        QStringLiteral("typeset"),  QStringLiteral("ulimit"),     QStringLiteral("umask"),
        QStringLiteral("unalias"),  QStringLiteral("unfunction"), QStringLiteral("unhash"),
        QStringLiteral("unlimit"),  QStringLiteral("unset"),      QStringLiteral("unsetopt"),
        QStringLiteral("until"),    QStringLiteral("vared"),      QStringLiteral("wait"),
        QStringLiteral("whence"),   QStringLiteral("where"),      QStringLiteral("which"),
        QStringLiteral("while"),    QStringLiteral("zmodload"),
    };
    // Characters that stand for themselves anywhere in a word in every one
    // of those shells. "=" does too inside a later word; in the first it may
    // make an assignment, and at a word's start zsh may expand it.
    const auto plain = [](QChar c, bool first_word, bool word_start) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'-' || u == u'_' || u == u'.' || u == u'/' || u == u',' || u == u':' ||
               u == u'+' || u == u'@' || u == u'%' || (u == u'=' && !first_word && !word_start);
    };

    // Blanks and tabs part the words; a line break would end a command.
    DirectCommand direct;
    QString word;
    for (QChar c : cmd + u' ') {
        if (c != u' ' && c != u'\t') {
            word += c;
        } else if (!word.isEmpty()) {
            direct.argv.append(word);
            word.clear();
        }
    }
    if (!direct.argv.isEmpty() && direct.argv.last() == QStringLiteral("2>/dev/null")) {
        direct.argv.removeLast();
        direct.discard_errors = true;
    }
    if (direct.argv.isEmpty() || shell_words.contains(direct.argv.first()))
        return std::nullopt;
    for (qsizetype i = 0; i < direct.argv.size(); ++i) {
        const QString &w = direct.argv[i];
        for (qsizetype k = 0; k < w.size(); ++k) {
            if (!plain(w[k], i == 0, k == 0))
                return std::nullopt;
        }
    }
    return direct;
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

int ProcessRunner::Children::begin_spawn() {
    std::lock_guard lock(mutex_);
    if (ending_signal_ == 0)
        spawning_.insert(std::this_thread::get_id());
    return ending_signal_;
}

void ProcessRunner::Children::end_spawn(pid_t pid) {
    {
        std::lock_guard lock(mutex_);
        spawning_.erase(spawning_.find(std::this_thread::get_id()));
        if (pid > 0) {
            pids_.insert(pid);
            // A child whose spawn was under way when signal_all ran, and so
            // missed by it, is ended here: under the same lock, so one of the
            // two always sees the other.
            if (ending_signal_ != 0)
                ::kill(-pid, ending_signal_);
        }
    }
    spawn_ended_.notify_all();
}

void ProcessRunner::Children::remove(pid_t pid) {
    std::lock_guard lock(mutex_);
    pids_.erase(pid);
}

// A spawn hook may end the runner from the spawning thread itself; waiting
// for its own spawn would wait for ever.
bool ProcessRunner::Children::others_spawning() const {
    return spawning_.size() > spawning_.count(std::this_thread::get_id());
}

void ProcessRunner::Children::signal_all(int signal) {
    std::unique_lock lock(mutex_);
    ending_signal_ = signal;
    // Each child leads its own group, whose id is the child's id; while the
    // child is in the set it is not reaped, so neither id can be reused yet.
    for (pid_t pid : pids_)
        ::kill(-pid, signal);
    // A child being spawned exists before its id is known here: the caller
    // may end the process next, and nobody would end that child after.
    if (others_spawning()) {
        if (ending_waits_hook) {
            lock.unlock();
            ending_waits_hook();
            lock.lock();
        }
        spawn_ended_.wait(lock, [this] { return !others_spawning(); });
    }
}

void ProcessRunner::terminate_running() {
    children_.signal_all(SIGTERM);
}

CommandResult ProcessRunner::execute(const QString &program, const QStringList &args,
                                     Children *children,
                                     const std::optional<QStringList> &environment) {
    int spawn_error = 0;
    return start(program, args, children, false, spawn_error, environment);
}

CommandResult ProcessRunner::start(const QString &program, const QStringList &args,
                                   Children *children, bool discard_errors, int &spawn_error,
                                   const std::optional<QStringList> &environment) {
    SpawnLock spawning = lock_spawns();
    Pipe out;
    Pipe err;
    if (!out.open() || !err.open())
        return start_failure(program, errno);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.write_end, STDOUT_FILENO);
    // As the shell opens it for "2>/dev/null"; the pipe then stays empty.
    if (discard_errors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                         O_WRONLY | O_CREAT | O_TRUNC, 0666);
    else
        posix_spawn_file_actions_adddup2(&actions, err.write_end, STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    short flags = 0;
    hand_over_only_the_standard_streams(&actions, &flags);
    start_clean(&attr, &flags);
    posix_spawnattr_setflags(&attr, flags);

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
    std::vector<QByteArray> env_bytes;
    std::vector<char *> envp;
    if (environment) {
        for (const QString &entry : *environment)
            env_bytes.push_back(entry.toLocal8Bit());
        for (QByteArray &entry : env_bytes)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
    }

    if (children) {
        if (const int ending = children->begin_spawn()) {
            posix_spawnattr_destroy(&attr);
            posix_spawn_file_actions_destroy(&actions);
            return {-ending, QString(), QString()};
        }
    }
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, program_bytes.constData(), &actions, &attr,
                                       argv.data(), environment ? envp.data() : environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    spawning = {};
    if (children) {
        if (spawned == 0 && children->spawned_hook)
            children->spawned_hook(pid);
        children->end_spawn(spawned == 0 ? pid : -1);
    }
    if (spawned != 0) {
        spawn_error = spawned;
        return start_failure(program, spawned);
    }

    // Our copies of the write ends must go, or the reads never see the end.
    out.close_write();
    err.close_write();
    StreamText out_text;
    StreamText err_text;
    drain(out, err, out_text, err_text);

    if (children) {
        // Wait for the end without reaping, so the id stays taken until it
        // has left the set that terminate_running signals.
        siginfo_t info{};
        while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 &&
               errno == EINTR) {
        }
        children->remove(pid);
    }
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
    result.out = out_text.finish();
    result.err = err_text.finish();
    return result;
}

CommandResult ProcessRunner::run(const QString &cmd) {
    // Without PATH each shell searches a default list of its own, which the
    // spawn's default list need not match.
    if (std::getenv("PATH") != nullptr) {
        if (const std::optional<DirectCommand> direct = direct_command(cmd)) {
            int spawn_error = 0;
            const QString program = direct->argv.first();
            CommandResult result = start(program, direct->argv.mid(1), &children_,
                                         direct->discard_errors, spawn_error);
            // A program that is missing, not executable or no binary: the
            // shell's own answer (127 or 126 and its message, or the file
            // run as a script) is the one callers have always had.
            if (spawn_error == 0)
                return result;
        }
    }
    return execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), cmd}, &children_);
}

CommandResult ProcessRunner::run_as_root(const QString &script_body) {
    QStringList environment = {ROOT_PROMPT_PATH};
    if (osascript_path_ != SYSTEM_OSASCRIPT) {
        for (char **entry = environ; *entry != nullptr; ++entry) {
            if (std::strncmp(*entry, "STANDIN_", 8) == 0)
                environment << QString::fromLocal8Bit(*entry);
        }
    }
    return execute(osascript_path_, {QStringLiteral("-e"), build_admin_applescript(script_body)},
                   &children_, environment);
}

} // namespace stillwick
