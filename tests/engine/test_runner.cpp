#include "command_runner.h"
#include "run_together.h"
#include "stream_text.h"
#include "temp_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace stillwick;

namespace {

// Reads an AppleScript string literal the way AppleScript does: the text
// between the quotes, with backslash escapes resolved.
QString read_applescript_literal(const QString &literal) {
    QString out;
    for (qsizetype i = 1; i + 1 < literal.size(); ++i) {
        QChar c = literal[i];
        if (c == u'\\') {
            const QChar next = literal[++i];
            if (next == u'n')
                c = u'\n';
            else if (next == u't')
                c = u'\t';
            else if (next == u'r')
                c = u'\r';
            else
                c = next;
        } else if (c == u'"') {
            return QStringLiteral("<unescaped quote inside the literal>");
        }
        out.append(c);
    }
    return out;
}

// Lists the descriptors below 256 that the child shell holds open.
const QString LIST_OPEN_DESCRIPTORS = QStringLiteral(
    "n=0; while [ $n -lt 256 ]; do [ -e /dev/fd/$n ] && printf ' %s' $n; n=$((n+1)); done; echo");

// While alive, the test process's standard input reads `path`.
class StdinFrom {
public:
    explicit StdinFrom(const QString &path) : saved_(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3)) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        ok_ = saved_ >= 0 && fd >= 0 && ::dup2(fd, STDIN_FILENO) == STDIN_FILENO;
        if (fd >= 0)
            ::close(fd);
    }
    ~StdinFrom() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDIN_FILENO);
            ::close(saved_);
        }
    }
    bool ok() const { return ok_; }

private:
    int saved_;
    bool ok_ = false;
};

// A child that has ended and waits for its parent to reap it.
bool exited_unreaped(pid_t pid) {
#ifdef __linux__
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype paren = line.lastIndexOf(')');
    return paren < 0 || line.mid(paren + 2, 1) == "Z";
#else
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
#endif
}

const QString PREFIX = QStringLiteral("do shell script ");
const QString SUFFIX = QStringLiteral(" with administrator privileges");

} // namespace

class TestRunner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exitStatusWithoutOutput() {
        ProcessRunner runner;
        const CommandResult r = runner.run(QStringLiteral("exit 3"));
        QCOMPARE(r.returncode, 3);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QString());
    }

    void lineEndsBecomeLineFeeds() {
        ProcessRunner runner;
        const CommandResult r =
            runner.run(QStringLiteral("printf 'a\\r\\nb\\rc\\n\\n'; printf 'e\\r\\n' >&2"));
        QCOMPARE(r.returncode, 0);
        QCOMPARE(r.out, QStringLiteral("a\nb\nc\n\n"));
        QCOMPARE(r.err, QStringLiteral("e\n"));
    }

    void pipeGivesTheLastStatusAndDiscardsErrors() {
        ProcessRunner runner;
        const CommandResult r =
            runner.run(QStringLiteral("ls /definitely/not/here 2>/dev/null | grep -q anything"));
        QCOMPARE(r.returncode, 1);
        QCOMPARE(r.err, QString());
        const CommandResult ok =
            runner.run(QStringLiteral("echo 'Model Name: Mac' 2>/dev/null | grep 'Model Name'"));
        QCOMPARE(ok.returncode, 0);
        QCOMPARE(ok.out, QStringLiteral("Model Name: Mac\n"));
    }

    void signalGivesNegatedNumber() {
        ProcessRunner runner;
        QCOMPARE(runner.run(QStringLiteral("kill -TERM $$")).returncode, -15);
        QCOMPARE(runner.run(QStringLiteral("kill -KILL $$")).returncode, -9);
    }

    void terminateRunningEndsWaitingChildren() {
        ProcessRunner runner;
        auto waiting = std::async(
            std::launch::async, [&runner] { return runner.run(QStringLiteral("exec sleep 60")); });
        // The child is entered once it has started; keep asking until the
        // call returns.
        QTRY_VERIFY_WITH_TIMEOUT(
            (runner.terminate_running(),
             waiting.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready),
            10000);
        QCOMPARE(waiting.get().returncode, -15);
        // A runner being ended ends what it starts afterwards, too; other
        // runners are not affected.
        runner.terminate_running();
        QCOMPARE(runner.run(QStringLiteral("exec sleep 60")).returncode, -15);
        QCOMPARE(ProcessRunner().run(QStringLiteral("exit 4")).returncode, 4);
    }

    void terminateRunningCannotMissAJustSpawnedChild() {
        // The quit arrives after the spawn and before the child is entered
        // in the set of children: the one moment signal_all cannot see it.
        ProcessRunner runner;
        int hooked = 0;
        runner.set_spawned_hook([&runner, &hooked](pid_t) {
            if (hooked++ == 0)
                runner.terminate_running();
        });
        const CommandResult r = runner.run(QStringLiteral("exec sleep 60"));
        QCOMPARE(hooked, 1);
        QCOMPARE(r.returncode, -SIGTERM);
    }

    void terminateRunningWaitsForASpawnUnderWayOnAnotherThread() {
        // The ending comes from another thread while a child is spawned and
        // not yet entered: when terminate_running returns, that child must
        // have been signalled, since the program may end right after.
        ProcessRunner runner;
        std::promise<pid_t> spawned;
        std::promise<void> waiting;
        std::future<void> waited = waiting.get_future();
        runner.set_ending_waits_hook([&waiting] { waiting.set_value(); });
        runner.set_spawned_hook([&spawned, &waited](pid_t pid) {
            spawned.set_value(pid);
            // The limit only keeps an ending that never waits from hanging
            // the test; the check below fails long before it.
            waited.wait_for(std::chrono::seconds(30));
        });
        auto job = std::async(std::launch::async,
                              [&runner] { return runner.run(QStringLiteral("exec sleep 60")); });
        const pid_t child = spawned.get_future().get();
        runner.terminate_running();
        QTRY_VERIFY_WITH_TIMEOUT(::kill(child, 0) != 0 || exited_unreaped(child), 10000);
        QCOMPARE(job.get().returncode, -SIGTERM);
    }

    void childReadingTheProgramsTerminalDoesNotStop() {
        // A child leads its own process group, which is never the terminal's
        // foreground group: one that read the terminal would be stopped by
        // SIGTTIN and the runner would wait for it for ever.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const QString terminal = QString::fromLocal8Bit(::ptsname(master));
        QProcess reader;
        reader.start(QStringLiteral(STILLWICK_TERMINAL_READER),
                     {terminal, QStringLiteral("cat; echo read to the end")});
        const bool finished = reader.waitForFinished(20000);
        if (!finished) {
            reader.kill();
            reader.waitForFinished();
        }
        ::close(master);
        QVERIFY2(finished, "the runner waited for a child stopped by SIGTTIN");
        QCOMPARE(reader.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(reader.readAllStandardOutput()),
                 QStringLiteral("0:read to the end\n"));
    }

    void manyCommandsFromSeveralThreadsAtOnce() {
        // Each command writes its own number on both streams and exits with
        // it: a child entered in the wrong call, a stream read into the wrong
        // result or a lost child shows as a wrong number.
        ProcessRunner runner;
        const auto command = [](int n) {
            return QStringLiteral("i=0; while [ $i -lt 200 ]; do printf '%1 '; i=$((i+1)); done; "
                                  "printf '%1' >&2; exit %2")
                .arg(n)
                .arg(n % 200);
        };
        constexpr int threads = 6;
        constexpr int per_thread = 8;
        std::vector<std::future<QStringList>> workers;
        for (int t = 0; t < threads; ++t) {
            workers.push_back(std::async(std::launch::async, [&runner, &command, t] {
                QStringList commands;
                for (int k = 0; k < per_thread; ++k)
                    commands << command(t * per_thread + k);
                // Half the threads start their commands together, the
                // others one after another.
                QStringList wrong;
                const CommandResults together =
                    t % 2 ? run_together(runner, commands) : CommandResults();
                for (int k = 0; k < per_thread; ++k) {
                    const int n = t * per_thread + k;
                    const CommandResult r = t % 2 ? together[commands[k]] : runner.run(commands[k]);
                    if (r.returncode != n % 200 ||
                        r.out != QStringLiteral("%1 ").arg(n).repeated(200) ||
                        r.err != QString::number(n))
                        wrong << QStringLiteral("%1: %2 %3").arg(n).arg(r.returncode).arg(r.err);
                }
                return wrong;
            }));
        }
        QStringList wrong;
        for (auto &worker : workers)
            wrong << worker.get();
        QCOMPARE(wrong, QStringList());
    }

    void runTogetherOverlapsTheWaits() {
        // Eight commands of a second or more each: one after another they
        // would take eight seconds.
        ProcessRunner runner;
        QStringList commands;
        for (int i = 0; i < 8; ++i)
            commands << QStringLiteral("sleep 1; echo %1").arg(i);
        QElapsedTimer timer;
        timer.start();
        const CommandResults ran = run_together(runner, commands);
        QVERIFY2(timer.elapsed() < 6000, qPrintable(QString::number(timer.elapsed())));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(ran[commands[i]].out, QStringLiteral("%1\n").arg(i));
        QCOMPARE(ran[QStringLiteral("never asked")].returncode, 127);
    }

    void streamTextDoesNotDependOnHowReadsCutTheStream() {
        // Byte-order marks at the start and inside, a two-byte character and
        // a CR LF pair: cut into three reads at every pair of places.
        const QByteArray bytes = "\xEF\xBB\xBF"
                                 "a\xEF\xBB\xBF"
                                 "b\xC3\xA9\r\nc";
        const QString expected = QStringLiteral("\ufeffa\ufeffb\u00e9\nc");
        QStringList wrong;
        for (qsizetype i = 0; i <= bytes.size(); ++i) {
            for (qsizetype j = i; j <= bytes.size(); ++j) {
                StreamText text;
                text.add(bytes.constData(), i);
                text.add(bytes.constData() + i, j - i);
                text.add(bytes.constData() + j, bytes.size() - j);
                const QString got = text.finish();
                if (got != expected)
                    wrong << QStringLiteral("%1|%2: %3").arg(i).arg(j).arg(got.size());
            }
        }
        QCOMPARE(wrong, QStringList());
    }

    void byteOrderMarkReachesTheCaller() {
        ProcessRunner runner;
        QCOMPARE(runner.run(QStringLiteral("printf '\\357\\273\\277x'")).out,
                 QStringLiteral("\ufeffx"));
    }

    void childGetsNullInputTheCapturedStreamsAndNoOtherDescriptor() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = stillwick::testing::write_temp_file(dir, QStringLiteral("input"),
                                                                  QStringLiteral("hello\n"));
        // Descriptors opened the careless way, as a library might: one low,
        // one high, neither close-on-exec.
        const int low = ::open("/dev/null", O_RDONLY);
        QVERIFY(low > STDERR_FILENO);
        const int high = ::fcntl(low, F_DUPFD, 200);
        QVERIFY(high >= 200 && high < 256);
        QVERIFY(!(::fcntl(low, F_GETFD) & FD_CLOEXEC));
        QVERIFY(!(::fcntl(high, F_GETFD) & FD_CLOEXEC));
        CommandResult r;
        {
            StdinFrom stdin_from(input);
            QVERIFY(stdin_from.ok());
            r = ProcessRunner().run(QStringLiteral("cat; ") + LIST_OPEN_DESCRIPTORS);
        }
        ::close(low);
        ::close(high);
        // The program's own input is not handed on.
        QCOMPARE(r.returncode, 0);
        QCOMPARE(r.out, QStringLiteral(" 0 1 2\n"));
    }

    void childStartsWithDefaultSignalsWhateverTheProgramIgnoresOrBlocks_data() {
        QTest::addColumn<int>("sig");
        // What the program (or a toolkit under it) may ignore or block.
        QTest::newRow("ignored SIGPIPE") << int(SIGPIPE);
        QTest::newRow("ignored SIGHUP") << int(SIGHUP);
        QTest::newRow("blocked SIGUSR1") << int(SIGUSR1);
        QTest::newRow("blocked SIGTERM") << int(SIGTERM);
    }

    void childStartsWithDefaultSignalsWhateverTheProgramIgnoresOrBlocks() {
        QFETCH(int, sig);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        struct sigaction old_pipe {};
        struct sigaction old_hup {};
        QCOMPARE(::sigaction(SIGPIPE, &ignore, &old_pipe), 0);
        QCOMPARE(::sigaction(SIGHUP, &ignore, &old_hup), 0);
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR1);
        sigaddset(&blocked, SIGTERM);
        sigset_t old_mask;
        QCOMPARE(::pthread_sigmask(SIG_BLOCK, &blocked, &old_mask), 0);

        ProcessRunner runner;
        // A shell cannot undo a signal ignored on entry, and a blocked one
        // stays pending: either way it would print "survived".
        const CommandResult r = runner.run(QStringLiteral("kill -%1 $$; echo survived").arg(sig));
#ifdef __linux__
        const CommandResult status =
            runner.run(QStringLiteral("grep -E '^Sig(Blk|Ign):' /proc/self/status"));
#endif

        ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
        ::sigaction(SIGPIPE, &old_pipe, nullptr);
        ::sigaction(SIGHUP, &old_hup, nullptr);

        QCOMPARE(r.out, QString());
        QCOMPARE(r.returncode, -sig);
#ifdef __linux__
        // The kernel's view of all of 1 to 31 at once; bit n-1 is signal n.
        const QStringList lines = status.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines) {
            bool ok = false;
            const qulonglong mask = line.section(u'\t', 1).toULongLong(&ok, 16);
            QVERIFY2(ok, qPrintable(line));
            QVERIFY2((mask & 0x7fffffffULL) == 0, qPrintable(line));
        }
#endif
    }

    void endingAPipelineEndsAllItsTools() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString started = dir.filePath(QStringLiteral("started"));
        ProcessRunner runner;
        // The marker comes from the second tool, forked after the first.
        auto job = std::async(std::launch::async, [&runner, started] {
            return runner.run(QStringLiteral("sleep 30 | { : > '%1'; cat; }").arg(started));
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 10000);
        QElapsedTimer ended;
        ended.start();
        runner.terminate_running();
        // sleep and cat keep the output pipe open while they live.
        QTRY_VERIFY_WITH_TIMEOUT(
            job.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready, 10000);
        QVERIFY2(ended.elapsed() < 1000, qPrintable(QString::number(ended.elapsed())));
        QCOMPARE(job.get().returncode, -SIGTERM);
    }

    void invalidUtf8IsReplaced() {
        ProcessRunner runner;
        const CommandResult r = runner.run(QStringLiteral("printf 'a\\377b'"));
        QCOMPARE(r.out, QStringLiteral("a\ufffdb"));
    }

    void missingProgramFailsWithAMessage() {
        const CommandResult r = ProcessRunner::execute(QStringLiteral("stillwick-no-such-program"),
                                                       {QStringLiteral("-e")});
        QVERIFY(r.returncode != 0);
        QVERIFY(r.err.contains(QStringLiteral("stillwick-no-such-program")));
        ProcessRunner runner;
        const CommandResult shell = runner.run(QStringLiteral("stillwick-no-such-program"));
        QCOMPARE(shell.returncode, 127);
    }

    // A line of plain words starts its program without the shell; anything
    // the shell would read otherwise still goes to the shell.
    void whichLinesGoWithoutTheShell_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("argv"); // empty: through the shell
        QTest::addColumn<bool>("discard_errors");
        const QStringList shell;
        const auto direct = [](const char *name, const QString &line, const QStringList &argv,
                               bool discard) { QTest::newRow(name) << line << argv << discard; };
        direct("a probe's line", QStringLiteral("sw_vers -buildVersion 2>/dev/null"),
               {QStringLiteral("sw_vers"), QStringLiteral("-buildVersion")}, true);
        direct("path, dots and slashes",
               QStringLiteral("defaults read /Library/Preferences/com.apple.SoftwareUpdate "
                              "AutomaticCheckEnabled 2>/dev/null"),
               {QStringLiteral("defaults"), QStringLiteral("read"),
                QStringLiteral("/Library/Preferences/com.apple.SoftwareUpdate"),
                QStringLiteral("AutomaticCheckEnabled")},
               true);
        direct("no redirection", QStringLiteral("sysctl -n hw.model"),
               {QStringLiteral("sysctl"), QStringLiteral("-n"), QStringLiteral("hw.model")}, false);
        direct("blanks and tabs around the words", QStringLiteral("  df\t-h   /  2>/dev/null "),
               {QStringLiteral("df"), QStringLiteral("-h"), QStringLiteral("/")}, true);
        direct("a builtin's name given as a path", QStringLiteral("/bin/echo a"),
               {QStringLiteral("/bin/echo"), QStringLiteral("a")}, false);
        direct("equals sign inside a later word", QStringLiteral("env -u A B=1"),
               {QStringLiteral("env"), QStringLiteral("-u"), QStringLiteral("A"),
                QStringLiteral("B=1")},
               false);
        direct("colon, comma, plus, at and percent", QStringLiteral("x a:b,c+d@e%f"),
               {QStringLiteral("x"), QStringLiteral("a:b,c+d@e%f")}, false);
        const char *const through_the_shell[][2] = {
            {"pipe", "system_profiler SPHardwareDataType 2>/dev/null | grep 'Model Name'"},
            {"pipe without quotes", "df -h / 2>/dev/null | tail -1"},
            {"single quotes", "grep 'a b' f"},
            {"double quotes", "ls \"a\""},
            {"backslash", "ls a\\ b"},
            {"variable", "ls $HOME"},
            {"command substitution", "ls `pwd`"},
            {"star", "ls *.txt"},
            {"question mark", "ls file?"},
            {"bracket", "ls [ab]"},
            {"tilde", "ls ~"},
            {"comment", "ls #x"},
            {"list", "ls; ls"},
            {"and-list", "ls && ls"},
            {"background", "sleep 1 &"},
            {"output redirection", "ls >/dev/null"},
            {"errors into a file", "ls 2>errors"},
            {"errors redirected before the last word", "ls 2>/dev/null -l"},
            {"redirection glued to a word", "ls x2>/dev/null"},
            {"errors onto the output", "ls 2>&1"},
            {"input redirection", "cat </dev/null"},
            {"line break", "ls\nls"},
            {"carriage return", "ls\rls"},
            {"assignment before the program", "LC_ALL=C sysctl -n hw.model"},
            {"equals sign starting a word", "ls =ls"},
            {"braces", "ls {a,b}"},
            {"parentheses", "(ls)"},
            {"exclamation mark", "! ls"},
            {"caret", "ls a^b"},
            {"builtin exit", "exit 4"},
            {"builtin cd", "cd /"},
            {"builtin echo", "echo a"},
            {"builtin kill", "kill 1"},
            {"builtin exec", "exec sleep 60"},
            {"dot builtin", ". /etc/profile"},
            {"reserved word", "if"},
            {"nothing but the redirection", "2>/dev/null"},
            {"empty line", ""},
            {"blanks only", "  \t "},
            {"beyond ASCII", "ls caf\xc3\xa9"},
        };
        for (const auto &row : through_the_shell)
            QTest::newRow(row[0]) << QString::fromUtf8(row[1]) << shell << false;
    }

    void whichLinesGoWithoutTheShell() {
        QFETCH(QString, line);
        QFETCH(QStringList, argv);
        QFETCH(bool, discard_errors);
        const std::optional<DirectCommand> direct = direct_command(line);
        if (argv.isEmpty()) {
            QVERIFY2(!direct, qPrintable(direct ? direct->argv.join(u'|') : QString()));
        } else {
            QVERIFY(direct);
            QCOMPARE(direct->argv, argv);
            QCOMPARE(direct->discard_errors, discard_errors);
        }
    }

    // A probe's line with its "2>/dev/null" is a child of the program
    // itself: a shell would have stood between them, since it cannot hand
    // the redirection to a program it replaces itself with.
    void probeLineStartsNoShell() {
#ifdef __linux__
        const CommandResult r =
            ProcessRunner().run(QStringLiteral("cat /proc/self/stat 2>/dev/null"));
        QCOMPARE(r.returncode, 0);
        const QStringList fields = r.out.mid(r.out.lastIndexOf(u')') + 2).split(u' ');
        QVERIFY(fields.size() > 1);
        QCOMPARE(fields[1].toInt(), int(::getpid()));
        // The same line through the shell shows its parent differently, so
        // the check above can tell the two apart.
        const CommandResult shell =
            ProcessRunner().run(QStringLiteral("cat /proc/self/stat 2>/dev/null | cat"));
        const QStringList shell_fields = shell.out.mid(shell.out.lastIndexOf(u')') + 2).split(u' ');
        QVERIFY(shell_fields.size() > 1);
        QVERIFY(shell_fields[1].toInt() != int(::getpid()));
#else
        QSKIP("reads the parent from /proc, which only Linux has");
#endif
    }

    // What a line of plain words gives, started without the shell, against
    // what the shell gave for the same line: status, output and errors.
    void directLineGivesWhatTheShellGave_data() {
        QTest::addColumn<QString>("line"); // %1 is a folder of prepared files
        QTest::newRow("status and both streams") << QStringLiteral("%1/tool a b");
        QTest::newRow("errors discarded") << QStringLiteral("%1/tool a 2>/dev/null");
        QTest::newRow("missing program") << QStringLiteral("stillwick-no-such-program x");
        QTest::newRow("missing program, errors discarded")
            << QStringLiteral("stillwick-no-such-program x 2>/dev/null");
        QTest::newRow("missing path") << QStringLiteral("%1/absent");
        QTest::newRow("not executable") << QStringLiteral("%1/not-executable");
        QTest::newRow("not executable, errors discarded")
            << QStringLiteral("%1/not-executable 2>/dev/null");
        QTest::newRow("script without a first line naming its interpreter")
            << QStringLiteral("%1/bare-script");
        QTest::newRow("a folder") << QStringLiteral("%1");
        QTest::newRow("found on PATH") << QStringLiteral("ls %1");
    }

    void directLineGivesWhatTheShellGave() {
        QFETCH(QString, line);
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/stillwick-direct-XXXXXX"));
        QVERIFY(dir.isValid());
        using stillwick::testing::write_temp_file;
        const QString tool = write_temp_file(
            dir, QStringLiteral("tool"),
            QStringLiteral("#!/bin/sh\nprintf 'out %s\\n' \"$@\"\necho 'err' >&2\nexit 3\n"));
        const QString bare = write_temp_file(dir, QStringLiteral("bare-script"),
                                             QStringLiteral("echo ran as a script; exit 5\n"));
        write_temp_file(dir, QStringLiteral("not-executable"), QStringLiteral("#!/bin/sh\n"));
        for (const QString &path : {tool, bare})
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
        if (line.contains(QStringLiteral("%1")))
            line = line.arg(dir.path());
        QVERIFY2(direct_command(line), qPrintable(line));

        ProcessRunner runner;
        const CommandResult direct = runner.run(line);
        const CommandResult shell =
            ProcessRunner::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
        QCOMPARE(direct.returncode, shell.returncode);
        QCOMPARE(direct.out, shell.out);
        QCOMPARE(direct.err, shell.err);
        if (line.endsWith(QStringLiteral("2>/dev/null")))
            QCOMPARE(direct.err, QString());
    }

    // The shell adds variables of its own (PWD, and SHLVL and _ where it is
    // bash); everything else reaches a direct child as it reached the
    // shell's.
    void directChildGetsTheProgramsEnvironment() {
        qputenv("STILLWICK_RUNNER_PROBE", "a b=c");
        ProcessRunner runner;
        const CommandResult direct = runner.run(QStringLiteral("env"));
        const CommandResult shell = runner.run(QStringLiteral("env | cat"));
        qunsetenv("STILLWICK_RUNNER_PROBE");
        QVERIFY(direct_command(QStringLiteral("env")));
        const auto own = [](const QString &out) {
            QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
            lines.removeIf([](const QString &v) {
                return v.startsWith(QStringLiteral("PWD=")) ||
                       v.startsWith(QStringLiteral("OLDPWD=")) ||
                       v.startsWith(QStringLiteral("SHLVL=")) || v.startsWith(QStringLiteral("_="));
            });
            lines.sort();
            return lines;
        };
        QVERIFY(direct.out.contains(QStringLiteral("STILLWICK_RUNNER_PROBE=a b=c\n")));
        QCOMPARE(own(direct.out), own(shell.out));
    }

    void directChildGetsNullInputAndNoOtherDescriptor() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = stillwick::testing::write_temp_file(dir, QStringLiteral("input"),
                                                                  QStringLiteral("hello\n"));
        const int careless = ::fcntl(STDERR_FILENO, F_DUPFD, 200);
        QVERIFY(careless >= 200);
        CommandResult listed;
        CommandResult read;
        {
            StdinFrom stdin_from(input);
            QVERIFY(stdin_from.ok());
            // ls holds the folder it lists open as one more descriptor.
            listed = ProcessRunner().run(QStringLiteral("ls /dev/fd/"));
            read = ProcessRunner().run(QStringLiteral("cat"));
        }
        ::close(careless);
        QCOMPARE(listed.out, QStringLiteral("0\n1\n2\n3\n"));
        QCOMPARE(read.returncode, 0);
        QCOMPARE(read.out, QString());
    }

    // Each direct child leads a group of its own, which an ending signals.
    void endingEndsADirectChild() {
        ProcessRunner runner;
        QVERIFY(direct_command(QStringLiteral("sleep 60")));
        auto waiting = std::async(std::launch::async,
                                  [&runner] { return runner.run(QStringLiteral("sleep 60")); });
        QTRY_VERIFY_WITH_TIMEOUT(
            (runner.terminate_running(),
             waiting.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready),
            10000);
        QCOMPARE(waiting.get().returncode, -SIGTERM);
    }

    void adminPromptIsStartedByItsPathNeverFromPath() {
        // An osascript early on PATH would see the administrator's password.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString impostor = stillwick::testing::write_temp_file(
            dir, QStringLiteral("osascript"), QStringLiteral("#!/bin/sh\necho impostor\n"));
        const QString trusted =
            stillwick::testing::write_temp_file(dir, QStringLiteral("trusted-osascript"),
                                                QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\"\n"));
        for (const QString &path : {impostor, trusted})
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray saved_path = qgetenv("PATH");
        qputenv("PATH", dir.path().toLocal8Bit() + ':' + saved_path);

        const CommandResult given = ProcessRunner(trusted).run_as_root(QStringLiteral("true"));
        // A real osascript would put up a password prompt in the middle of
        // the test run; without one, the failed start shows what was asked for.
        const bool real_prompt = QFile::exists(SYSTEM_OSASCRIPT);
        const CommandResult system =
            real_prompt ? CommandResult{} : ProcessRunner().run_as_root(QStringLiteral("true"));
        qputenv("PATH", saved_path);

        QCOMPARE(given.returncode, 0);
        QCOMPARE(given.out,
                 QStringLiteral("-e|") + build_admin_applescript(QStringLiteral("true")) + u'|');
        if (real_prompt)
            QSKIP("this machine has a real osascript, which would ask for a password");
        QCOMPARE(system.returncode, 127);
        QVERIFY(system.err.contains(SYSTEM_OSASCRIPT));
        QVERIFY(!system.out.contains(QStringLiteral("impostor")));
    }

    // Anything of the app's environment could change what root's shell
    // does (bash 3.2 imports exported functions and SHELLOPTS before a
    // script's first line), so osascript gets PATH and nothing else; only
    // a stand-in gets its STANDIN_ switches besides. The shell that reports
    // may add its own PWD, SHLVL and _.
    void adminPromptStartsWithPathAlone() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString prompt = stillwick::testing::write_temp_file(
            dir, QStringLiteral("osascript"), QStringLiteral("#!/bin/sh\nexec /usr/bin/env\n"));
        QVERIFY(QFile::setPermissions(prompt, QFile::ReadOwner | QFile::ExeOwner));
        const QList<QByteArray> planted = {"BASH_FUNC_cd%%",    "SHELLOPTS",
                                           "BASH_ENV",          "ENV",
                                           "STILLWICK_PLANTED", "STANDIN_PASSWORD_PROMPT"};
        for (const QByteArray &name : planted)
            qputenv(name.constData(), name == "SHELLOPTS" ? "xtrace" : "() { echo planted; }");
        const CommandResult stand_in = ProcessRunner(prompt).run_as_root(QStringLiteral("true"));
        for (const QByteArray &name : planted)
            qunsetenv(name.constData());

        QCOMPARE(stand_in.returncode, 0);
        QStringList names;
        for (const QString &line : stand_in.out.split(u'\n', Qt::SkipEmptyParts)) {
            const QString name = line.section(u'=', 0, 0);
            if (name != QStringLiteral("PWD") && name != QStringLiteral("SHLVL") &&
                name != QStringLiteral("_"))
                names << (name == QStringLiteral("PATH") ? line : name);
        }
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin"),
                                     QStringLiteral("STANDIN_PASSWORD_PROMPT")}));
    }

    void argumentsReachTheProgramUnchanged() {
        const QString tricky = QStringLiteral("a \"b\" $HOME `x` 'c'\nd\\n");
        const CommandResult r =
            ProcessRunner::execute(QStringLiteral("printf"), {QStringLiteral("%s"), tricky});
        QCOMPARE(r.returncode, 0);
        QCOMPARE(r.out, tricky);
    }

    void largeOutputOnBothStreamsDoesNotStall() {
        // 24 MiB on each stream, written interleaved: a runner that reads one
        // pipe to its end before the other would wait forever.
        ProcessRunner runner;
        const CommandResult r = runner.run(
            QStringLiteral("i=0; while [ $i -lt 24 ]; do head -c 1048576 /dev/zero | tr '\\0' o; "
                           "head -c 1048576 /dev/zero | tr '\\0' e >&2; i=$((i+1)); done"));
        QCOMPARE(r.returncode, 0);
        QCOMPARE(r.out.size(), qsizetype(24) << 20);
        QCOMPARE(r.err.size(), qsizetype(24) << 20);
        QCOMPARE(r.out.count(u'o'), r.out.size());
        QCOMPARE(r.err.count(u'e'), r.err.size());
    }

    void textSurvivesAnyChunking_data() {
        QTest::addColumn<QString>("cmd");
        QTest::addColumn<QString>("expected");
        // Line lengths that do not divide a pipe read, so characters of two,
        // three and four bytes and CR LF pairs straddle read boundaries.
        QTest::newRow("two-byte") << QStringLiteral("yes 'aé' | head -n 90000")
                                  << QStringLiteral("aé\n").repeated(90000);
        QTest::newRow("three-byte and CR LF")
            << QStringLiteral("yes '✅\r' | head -n 90000") << QStringLiteral("✅\n").repeated(90000);
        QTest::newRow("four-byte")
            << QStringLiteral("yes '😀' | head -n 90000") << QStringLiteral("😀\n").repeated(90000);
        QTest::newRow("cut off at the end")
            << QStringLiteral("printf 'a\\342\\234'") << QStringLiteral("a\ufffd\ufffd");
        QTest::newRow("invalid inside valid")
            << QStringLiteral("printf 'é\\200é'") << QStringLiteral("é\ufffdé");
    }

    void textSurvivesAnyChunking() {
        QFETCH(QString, cmd);
        QFETCH(QString, expected);
        ProcessRunner runner;
        const CommandResult r = runner.run(cmd);
        QCOMPARE(r.returncode, 0);
        QCOMPARE(r.out.size(), expected.size());
        QVERIFY(r.out == expected);
    }

    void applescriptEscaping_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("inside");
        QTest::newRow("plain body unchanged")
            << QStringLiteral("sed -i '' '/a/d' '/etc/hosts'\necho 'DONE'")
            << QStringLiteral("sed -i '' '/a/d' '/etc/hosts'\necho 'DONE'");
        QTest::newRow("backslash n and a quote") << QStringLiteral("printf 'a\\nb' \"q\"")
                                                 << QStringLiteral("printf 'a\\\\nb' \\\"q\\\"");
        QTest::newRow("backslash before a quote")
            << QStringLiteral("x\\\"y") << QStringLiteral("x\\\\\\\"y");
        QTest::newRow("empty") << QString() << QString();
    }

    void applescriptEscaping() {
        QFETCH(QString, body);
        QFETCH(QString, inside);
        QCOMPARE(build_admin_applescript(body), PREFIX + u'"' + inside + u'"' + SUFFIX);
    }

    void applescriptReadsBackTheBody_data() {
        QTest::addColumn<QString>("body");
        QTest::newRow("backslashes") << QStringLiteral("a\\b\\\\c\\");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\" \"\"");
        QTest::newRow("escape lookalikes") << QStringLiteral("\\n \\t \\r \\\" \\\\n");
        QTest::newRow("real line feeds and tabs") << QStringLiteral("one\n\ttwo\nthree\t");
    }

    void applescriptReadsBackTheBody() {
        QFETCH(QString, body);
        const QString script = build_admin_applescript(body);
        QVERIFY(script.startsWith(PREFIX + u'"'));
        QVERIFY(script.endsWith(u'"' + SUFFIX));
        const QString literal =
            script.mid(PREFIX.size(), script.size() - PREFIX.size() - SUFFIX.size());
        QCOMPARE(read_applescript_literal(literal), body);
    }
};

QTEST_GUILESS_MAIN(TestRunner)
#include "test_runner.moc"
