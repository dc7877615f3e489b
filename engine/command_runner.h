#pragma once

#include "stream_text.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <sys/types.h>
#include <thread>
#include <utility>

namespace stillwick {

// The outcome of one finished command: `out` and `err` hold what it wrote to
// its standard output and standard error. (Not named stdout and stderr:
// <stdio.h> may define both as macros, as macOS's does.) A process ended by
// a signal has the negated signal number as its returncode. Line ends are
// always plain line feeds.
struct CommandResult {
    int returncode = 0;
    QString out;
    QString err;

    bool operator==(const CommandResult &) const = default;
};

// The one way the program starts processes. Production code gets a
// ProcessRunner; tests hand in a runner with prepared results. Every runner
// must be safe to call from several threads at once: the probes run their
// commands side by side.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;

    // One command line, run as /bin/sh -c runs it, with the rights of the
    // current user.
    virtual CommandResult run(const QString &cmd) = 0;

    // A whole shell script run as root behind the system's password prompt.
    virtual CommandResult run_as_root(const QString &script_body) = 0;
};

// A command line that the shell would only split into words and run: the
// program and its arguments, and whether the line ends in "2>/dev/null".
struct DirectCommand {
    QStringList argv;
    bool discard_errors = false;

    bool operator==(const DirectCommand &) const = default;
};

// The program and arguments of `cmd` when it holds nothing but plain words
// separated by blanks, and at most a final "2>/dev/null": no quotes,
// expansions, patterns, pipes, lists, other redirections or line breaks,
// and a first word that is a program, not a reserved word, builtin or
// assignment of some shell. Otherwise nothing: the line needs the shell.
std::optional<DirectCommand> direct_command(const QString &cmd);

// The AppleScript text that makes osascript run `script_body` with
// administrator privileges; AppleScript reads the body back unchanged.
QString build_admin_applescript(const QString &script_body);

// Where macOS keeps osascript. The program that shows the password prompt
// receives the administrator's password, so it is started by this path and
// never looked up on PATH, where any earlier folder could hold a fake.
inline const QString SYSTEM_OSASCRIPT = QStringLiteral("/usr/bin/osascript");

// The whole environment osascript starts with. macOS's /bin/sh imports
// exported functions and SHELLOPTS before a script's first line runs, and
// any process of the user's can put such variables into the app's
// environment (launchctl setenv), so nothing of the app's reaches root.
inline const QString ROOT_PROMPT_PATH = QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin");

// Starts real processes: for run the program of a line that direct_command
// reads, without a shell (a shell would only add a process), otherwise
// /bin/sh -c; `osascript_path` -e for run_as_root. Waits without a time
// limit and captures both streams at once, so no amount of output can stall
// the child.
class ProcessRunner final : public CommandRunner {
public:
    // Only the simulated Mac of the tests hands in another osascript; that
    // one is also handed the variables named STANDIN_..., which steer its
    // password prompt.
    explicit ProcessRunner(QString osascript_path = SYSTEM_OSASCRIPT)
        : osascript_path_(std::move(osascript_path)) {}

    CommandResult run(const QString &cmd) override;
    CommandResult run_as_root(const QString &script_body) override;

    // Sends SIGTERM to the process group of every child this runner has
    // started and not yet seen end, so that the tools of a pipeline end with
    // their shell, and starts no child from then on (a command asked for
    // later ends at once as if by SIGTERM). Returns only when every spawn
    // that other threads had under way has been entered and signalled too,
    // so the program may end right after it without leaving a tool behind.
    // The program calls it when it quits with a worker still waiting, so
    // that no password prompt outlives the window that asked. Safe from any
    // thread.
    void terminate_running();

    // Tests only, both set before any command runs. The first runs on the
    // spawning thread right after each child is spawned and before the
    // runner has entered it anywhere, the moment at which a quit is easiest
    // to miss; the second on the thread in terminate_running when it starts
    // to wait for such spawns.
    void set_spawned_hook(std::function<void(pid_t)> hook) {
        children_.spawned_hook = std::move(hook);
    }
    void set_ending_waits_hook(std::function<void()> hook) {
        children_.ending_waits_hook = std::move(hook);
    }

    // The processes a runner is waiting for. A process leaves the set before
    // it is reaped, so its id is never signalled after it could be reused.
    class Children {
    public:
        // Called before each spawn: 0 when it may go ahead, otherwise the
        // signal the runner is being ended with, and nothing may be spawned.
        int begin_spawn();
        // Ends what begin_spawn began: `pid` is the new child, or -1 when the
        // spawn failed.
        void end_spawn(pid_t pid);
        void remove(pid_t pid);
        // Signals every child in the set and every one whose spawn is under
        // way on another thread, waiting for those, and refuses new spawns.
        void signal_all(int signal);

        std::function<void(pid_t)> spawned_hook;
        std::function<void()> ending_waits_hook;

    private:
        bool others_spawning() const;

        std::mutex mutex_;
        std::condition_variable spawn_ended_;
        std::set<pid_t> pids_;
        // One entry per spawn under way, naming the thread that makes it.
        std::multiset<std::thread::id> spawning_;
        int ending_signal_ = 0;
    };

    // Runs `program` (looked up on PATH when it holds no slash) with `args`
    // and no shell in between, entering it in `children` while it runs. The
    // child gets /dev/null as standard input, the two captured streams and no
    // other descriptor, default signal dispositions and an empty signal
    // mask, and leads a process group of its own. Safe to call from several
    // threads at once. The child gets `environment` ("NAME=value" each)
    // where one is given, otherwise this process's own.
    static CommandResult execute(const QString &program, const QStringList &args,
                                 Children *children = nullptr,
                                 const std::optional<QStringList> &environment = std::nullopt);

private:
    // As execute; standard error goes to /dev/null when `discard_errors`.
    // Sets `spawn_error` when the program could not be started.
    static CommandResult start(const QString &program, const QStringList &args, Children *children,
                               bool discard_errors, int &spawn_error,
                               const std::optional<QStringList> &environment = std::nullopt);

    const QString osascript_path_;
    Children children_;
};

} // namespace stillwick
