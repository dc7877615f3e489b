// Runs the built stillwick-cli as a user would, with stand-in macOS tools
// first on PATH that answer from the recorded Macs.

#include "cli.h"
#include "mac_fixtures.h"
#include "probes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using namespace stillwick;

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
    int signal = 0; // the signal that ended the process, 0 when it exited
};

} // namespace

class CliExecutableTest : public QObject {
    Q_OBJECT

    static void with_sudo_uid_502(QProcess &process) {
        QProcessEnvironment env = process.processEnvironment();
        env.insert(QStringLiteral("SUDO_UID"), QStringLiteral("502"));
        process.setProcessEnvironment(env);
    }

    Outcome launch(const QString &machine, const QStringList &args,
                   const std::function<void(QProcess &)> &setup = {}) {
        QTemporaryDir tools;
        if (!tools.isValid() || !testing::write_stand_in_tools(tools.path(), machine))
            return {};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   tools.path() + u':' +
                       env.value(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")));
        // Tests run under sudo must not read as a user's run under sudo.
        env.remove(QStringLiteral("SUDO_UID"));
        QProcess process;
        process.setProcessEnvironment(env);
        if (setup)
            setup(process);
        process.start(QStringLiteral(STILLWICK_CLI_PATH), args);
        if (!process.waitForFinished(120000))
            return {};
        const bool exited = process.exitStatus() == QProcess::NormalExit;
        return {exited ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError()), exited ? 0 : process.exitCode()};
    }

    // Off macOS every probing command opens with the one-line note; on a Mac
    // there is nothing on the error stream.
    static void check_platform_note(const Outcome &outcome) {
        if (running_on_macos()) {
            QVERIFY(outcome.err.isEmpty());
        } else {
            QCOMPARE(outcome.err.count(u'\n'), 1);
            QVERIFY(outcome.err.contains(QStringLiteral("describe no Mac")));
        }
    }

private Q_SLOTS:
    void info_from_the_tools_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("intel with T2")
            << QStringLiteral("intel-t2")
            << QStringList{QStringLiteral("MODEL      MacBook Pro"),
                           QStringLiteral("macOS      macOS %1 (20G1427)"),
                           QStringLiteral("CPU        Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz"),
                           QStringLiteral("RAM        16 GB"),
                           QStringLiteral("SERIAL     C02ZK1ABMD6T"),
                           QStringLiteral("UUID       6B1F2C3D-4E5F-5A6B-8C7D-9E0F1A2B3C4D"),
                           QStringLiteral("CHIP       T2 Security Chip"),
                           QStringLiteral("DISK       15Gi / 466Gi (289Gi free)")};
        QTest::newRow("older intel without T2")
            << QStringLiteral("intel-no-t2")
            << QStringList{QStringLiteral("MODEL      iMac"),
                           QStringLiteral("macOS      Mac OS X %1 (19H2026)"),
                           QStringLiteral("CPU        Intel(R) Core(TM) i5-7600K CPU @ 3.80GHz"),
                           QStringLiteral("RAM        8 GB"),
                           QStringLiteral("SERIAL     D25VX0ABJ1GJ"),
                           QStringLiteral("UUID       A0B1C2D3-E4F5-4607-8819-2A3B4C5D6E7F"),
                           QStringLiteral("CHIP       N/A"),
                           QStringLiteral("DISK       11Gi / 932Gi (640Gi free)")};
        // Its text report is German; df, run from a German Terminal, writes a
        // decimal comma, shown as it is.
        QTest::newRow("a Mac run in German")
            << QStringLiteral("german-mac-mini")
            << QStringList{QStringLiteral("MODEL      Mac mini"),
                           QStringLiteral("macOS      macOS %1 (21H1320)"),
                           QStringLiteral("CPU        Intel(R) Core(TM) i5-4260U CPU @ 1.40GHz"),
                           QStringLiteral("RAM        4 GB"),
                           QStringLiteral("SERIAL     C07NX0ABG1HV"),
                           QStringLiteral("UUID       8E4C1A27-3B5D-5F60-9A1B-2C3D4E5F6A7B"),
                           QStringLiteral("CHIP       N/A"),
                           QStringLiteral("DISK       8,5Gi / 466Gi (301Gi free)")};
        QTest::newRow("every command fails")
            << QStringLiteral("all-fail")
            << QStringList{QStringLiteral("MODEL      Unknown"),
                           QStringLiteral("macOS      macOS %1 (Unknown)"),
                           QStringLiteral("CPU        Unknown"),
                           QStringLiteral("RAM        0 GB"),
                           QStringLiteral("SERIAL     Unknown"),
                           QStringLiteral("UUID       Unknown"),
                           QStringLiteral("CHIP       N/A"),
                           QStringLiteral("DISK       ? / ? (? free)")};
    }

    void info_from_the_tools() {
        QFETCH(QString, machine);
        QFETCH(QStringList, rows);
        const Outcome outcome = launch(machine, {QStringLiteral("info")});
        QCOMPARE(outcome.status, 0);
        rows[1] = rows[1].arg(platform_product_version());
        QCOMPARE(outcome.out, rows.join(u'\n') + u'\n');
        check_platform_note(outcome);
    }

    void info_json_from_the_tools() {
        const Outcome outcome = launch(QStringLiteral("apple-silicon"),
                                       {QStringLiteral("--json"), QStringLiteral("info")});
        QCOMPARE(outcome.status, 0);
        const QJsonObject object = QJsonDocument::fromJson(outcome.out.toUtf8()).object();
        QCOMPARE(object.value(QStringLiteral("model")).toString(),
                 QStringLiteral("MacBookPro18,3"));
        QCOMPARE(object.value(QStringLiteral("ram")).toString(), QStringLiteral("32 GB"));
        QCOMPARE(object.value(QStringLiteral("apple_silicon")), QJsonValue(true));
        QCOMPARE(object.value(QStringLiteral("has_t2")), QJsonValue(false));
        QCOMPARE(object.value(QStringLiteral("disk_avail")).toString(), QStringLiteral("212Gi"));
        check_platform_note(outcome);
    }

    // The hosts file is the machine's own, which holds no block section here.
    void status_from_the_tools() {
        if (hosts_contains_block())
            QSKIP("this machine's hosts file holds a block section");
        const Outcome outcome = launch(QStringLiteral("apple-silicon"), {QStringLiteral("status")});
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out,
                 QStringLiteral("HOSTS        Not Blocked\n"
                                "DAEMONS      Running\n"
                                "AUTO UPDATE  On\n"
                                "MESU SERVER  Reachable\n"
                                "\n"
                                "[  NOT BLOCKED  ]\n"
                                "\u274c OTA Updates are NOT blocked \u2014 Mac can update\n"));
        check_platform_note(outcome);

        const Outcome json = launch(QStringLiteral("intel-t2"),
                                    {QStringLiteral("status"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(object.value(QStringLiteral("verdict")).toString(), QStringLiteral("not blocked"));
        QCOMPARE(object.value(QStringLiteral("daemons"))
                     .toObject()
                     .value(QStringLiteral("com.apple.softwareupdated"))
                     .toString(),
                 QStringLiteral("disabled"));
        QCOMPARE(object.value(QStringLiteral("prefs"))
                     .toObject()
                     .value(QStringLiteral("AutomaticCheckEnabled"))
                     .toString(),
                 QStringLiteral("0"));
        QCOMPARE(object.value(QStringLiteral("mesu_reachable")), QJsonValue(false));
    }

    // Admins paste the output and scripts parse it: a German environment
    // changes no byte of it, text or JSON, dates or numbers.
    void output_stays_english_in_any_language_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("info") << QStringList{QStringLiteral("info")};
        QTest::newRow("info as JSON")
            << QStringList{QStringLiteral("--json"), QStringLiteral("info")};
        QTest::newRow("status") << QStringList{QStringLiteral("status")};
        QTest::newRow("status as JSON")
            << QStringList{QStringLiteral("status"), QStringLiteral("--json")};
        QTest::newRow("diagnose") << QStringList{QStringLiteral("diagnose")};
        QTest::newRow("an unknown word") << QStringList{QStringLiteral("blok")};
    }

    void output_stays_english_in_any_language() {
        QFETCH(QStringList, args);
        const Outcome english = launch(QStringLiteral("intel-t2"), args);
        const Outcome german = launch(QStringLiteral("intel-t2"), args, [](QProcess &process) {
            QProcessEnvironment env = process.processEnvironment();
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
            env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
            env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de_DE:de"));
            process.setProcessEnvironment(env);
        });
        QVERIFY(!english.out.isEmpty() || !english.err.isEmpty());
        QCOMPARE(german.status, english.status);
        QCOMPARE(german.out, english.out);
        QCOMPARE(german.err, english.err);
    }

    void diagnose_reports_failures_with_status_1() {
        if (hosts_contains_block())
            QSKIP("this machine's hosts file holds a block section");
        const Outcome outcome = launch(QStringLiteral("intel-t2"), {QStringLiteral("diagnose")});
        QCOMPARE(outcome.status, 1);
        const QStringList lines = outcome.out.split(u'\n');
        QCOMPARE(lines.size(), 9); // headline, empty line, six checks, final line feed
        QCOMPARE(lines[0], QStringLiteral("\u26a0\ufe0f SOME CHECKS FAILED"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral("\u274c /etc/hosts: Not blocked (0 domains)"));
        QCOMPARE(lines[3], QStringLiteral("\u2705 DNS mesu.apple.com: Blocked"));
        QCOMPARE(lines[4], QStringLiteral("\u2705 Ping mesu.apple.com: Blocked"));
        QCOMPARE(lines[5], QStringLiteral("\u2705 CatalogURL: Redirected to localhost"));
        QCOMPARE(lines[6], QStringLiteral("\u2705 AutoCheck: Off"));
        check_platform_note(outcome);
    }

    void refuses_unknown_words_with_status_2() {
        for (const QStringList &args :
             {QStringList{QStringLiteral("block")}, QStringList{QStringLiteral("--force")},
              QStringList{QStringLiteral("info"), QStringLiteral("--yes")}, QStringList()}) {
            const Outcome outcome = launch(QStringLiteral("intel-t2"), args);
            QCOMPARE(outcome.status, 2);
            QVERIFY(outcome.out.isEmpty());
            QVERIFY(outcome.err.contains(QStringLiteral("Usage: stillwick-cli")));
        }
    }

    void help_prints_usage_with_status_0() {
        const Outcome outcome = launch(QStringLiteral("intel-t2"), {QStringLiteral("--help")});
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, cli_usage());
        QVERIFY(outcome.err.isEmpty());
    }

    // The version people see in the bundle and the window, from the
    // built program itself.
    void version_is_the_project_version() {
        const Outcome outcome = launch(QStringLiteral("all-fail"), {QStringLiteral("--version")});
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, QStringLiteral("stillwick-cli " STILLWICK_PROJECT_VERSION "\n"));
        QVERIFY(outcome.err.isEmpty());
    }

    void scripts_print_what_would_run_as_root() {
        const UserId uid = static_cast<UserId>(::getuid());
        const Outcome unblock = launch(QStringLiteral("all-fail"),
                                       {QStringLiteral("script"), QStringLiteral("unblock")});
        QCOMPARE(unblock.status, 0);
        QCOMPARE(unblock.out, build_unblock_script(uid).trimmed() + u'\n');

        // The block script carries the time it was printed; any second while
        // the process ran is right.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const Outcome block =
            launch(QStringLiteral("all-fail"), {QStringLiteral("script"), QStringLiteral("block")});
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QCOMPARE(block.status, 0);
        const QRegularExpressionMatch stamp =
            QRegularExpression(QStringLiteral("\nrun_time="
                                              "'(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)'\n"))
                .match(block.out);
        QVERIFY(stamp.hasMatch());
        const QDateTime when =
            QDateTime::fromString(stamp.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(when >= before.addMSecs(-before.time().msec()) && when <= after);
        QCOMPARE(block.out, build_block_script(stamp.captured(1), uid).trimmed() + u'\n');
    }

    // The scripts are for the user who runs the CLI; under sudo, for the
    // user who ran sudo, whom SUDO_UID names (run by anyone else, the word
    // changes nothing); and for the user --user names above either, a name
    // found by the system's own id.
    void scripts_are_for_the_user_named_data() {
        QTest::addColumn<QStringList>("user_args");
        QTest::addColumn<int>("expected"); // -1: whoever runs the test, 502 for root
        QTest::newRow("SUDO_UID alone") << QStringList() << -1;
        QTest::newRow("--user wins over SUDO_UID")
            << QStringList{QStringLiteral("--user"), QStringLiteral("503")} << 503;
        QTest::newRow("a name the system knows")
            << QStringList{QStringLiteral("--user"), QStringLiteral("root")} << 0;
    }
    void scripts_are_for_the_user_named() {
        QFETCH(QStringList, user_args);
        QFETCH(int, expected);
        const UserId uid = static_cast<UserId>(::getuid());
        const UserId user = expected >= 0 ? static_cast<UserId>(expected) : (uid == 0 ? 502 : uid);
        const Outcome unblock =
            launch(QStringLiteral("all-fail"),
                   QStringList{QStringLiteral("script"), QStringLiteral("unblock")} + user_args,
                   with_sudo_uid_502);
        QCOMPARE(unblock.status, 0);
        QCOMPARE(unblock.out, build_unblock_script(user).trimmed() + u'\n');
        QVERIFY(unblock.out.contains(QStringLiteral("\nrun_user=%1\n").arg(user)));
    }

    void a_name_the_system_does_not_know_prints_no_script() {
        const QString name = QStringLiteral("no-such-user-%1").arg(::getpid());
        const Outcome block = launch(
            QStringLiteral("all-fail"),
            {QStringLiteral("script"), QStringLiteral("block"), QStringLiteral("--user"), name},
            with_sudo_uid_502);
        QCOMPARE(block.status, 2);
        QVERIFY(block.out.isEmpty());
        QVERIFY2(block.err.startsWith(
                     QStringLiteral("stillwick-cli: this Mac knows no user named '%1'").arg(name)),
                 qPrintable(block.err));
    }

    // Output that cannot be written is a failure, said on stderr.
    void output_to_a_full_disk_fails_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("info") << QStringList{QStringLiteral("info")};
        QTest::newRow("status --json")
            << QStringList{QStringLiteral("status"), QStringLiteral("--json")};
        QTest::newRow("script block")
            << QStringList{QStringLiteral("script"), QStringLiteral("block")};
    }
    void output_to_a_full_disk_fails() {
        QFETCH(QStringList, args);
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no /dev/full");
        const Outcome outcome = launch(QStringLiteral("intel-t2"), args, [](QProcess &process) {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        });
        QCOMPARE(outcome.signal, 0);
        QCOMPARE(outcome.status, 1);
        const QString message = QStringLiteral("stillwick-cli: cannot write the output: ") +
                                QString::fromLocal8Bit(std::strerror(ENOSPC)) + u'\n';
        QVERIFY2(outcome.err.endsWith(message), qPrintable(outcome.err));
        // Nothing else is said but the note off macOS for the probing commands.
        QString rest = outcome.err.chopped(message.size());
        QVERIFY2(rest.isEmpty() || rest.count(u'\n') == 1, qPrintable(rest));
    }

    // A reader that has gone, as `stillwick-cli status | head -1` leaves one:
    // the CLI ends as other tools end, by SIGPIPE when that is left at its
    // default, or with status 1 when a parent had it ignored; never a word
    // on stderr.
    void output_to_a_closed_pipe_ends_quietly_data() {
        QTest::addColumn<bool>("ignored");
        QTest::newRow("SIGPIPE at its default") << false;
        QTest::newRow("SIGPIPE ignored") << true;
    }
    void output_to_a_closed_pipe_ends_quietly() {
        QFETCH(bool, ignored);
        int fds[2];
        QCOMPARE(::pipe2(fds, O_CLOEXEC), 0);
        ::close(fds[0]);
        const int writer = fds[1];
        const Outcome outcome = launch(QStringLiteral("intel-t2"),
                                       {QStringLiteral("script"), QStringLiteral("unblock")},
                                       [writer, ignored](QProcess &process) {
                                           process.setChildProcessModifier([writer, ignored] {
                                               ::dup2(writer, STDOUT_FILENO);
                                               ::signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
                                           });
                                       });
        ::close(writer);
        QCOMPARE(outcome.err, QString());
        if (ignored) {
            QCOMPARE(outcome.signal, 0);
            QCOMPARE(outcome.status, 1);
        } else {
            QCOMPARE(outcome.signal, SIGPIPE);
        }
    }

    // A parent may start the CLI with any of descriptors 0 to 2 closed; the
    // descriptors Qt opens must not take their places. A closed standard
    // output is lost output; the others change nothing.
    void closed_standard_descriptors_data() {
        QTest::addColumn<QList<int>>("closed");
        QTest::newRow("input") << QList<int>{STDIN_FILENO};
        QTest::newRow("output") << QList<int>{STDOUT_FILENO};
        QTest::newRow("input and output") << QList<int>{STDIN_FILENO, STDOUT_FILENO};
        QTest::newRow("error") << QList<int>{STDERR_FILENO};
    }
    void closed_standard_descriptors() {
        QFETCH(QList<int>, closed);
        const Outcome outcome =
            launch(QStringLiteral("intel-t2"), {QStringLiteral("status")}, [closed](QProcess &p) {
                p.setChildProcessModifier([closed] {
                    for (int fd : closed)
                        ::close(fd);
                });
            });
        QCOMPARE(outcome.signal, 0);
        if (closed.contains(STDOUT_FILENO)) {
            QCOMPARE(outcome.status, 1);
            QCOMPARE(outcome.out, QString());
            QVERIFY2(
                outcome.err.endsWith(QStringLiteral("stillwick-cli: cannot write the output: ") +
                                     QString::fromLocal8Bit(std::strerror(EBADF)) + u'\n'),
                qPrintable(outcome.err));
        } else {
            QCOMPARE(outcome.status, 0);
            QVERIFY2(outcome.out.contains(QStringLiteral("MESU SERVER")), qPrintable(outcome.out));
            if (!closed.contains(STDERR_FILENO))
                check_platform_note(outcome);
        }
    }

    // Ctrl-C reaches the terminal's foreground group, which the runner's
    // children have left: the CLI must end them itself, pipelines included,
    // before it ends by the signal.
    void ending_the_cli_ends_its_children_data() {
        QTest::addColumn<int>("sig");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("slow_tool");
        QTest::newRow("Ctrl-C during the hardware reports")
            << int(SIGINT) << QStringLiteral("info") << QStringLiteral("system_profiler");
        QTest::newRow("SIGTERM during the ping")
            << int(SIGTERM) << QStringLiteral("status") << QStringLiteral("ping");
        QTest::newRow("hang-up during the lookup")
            << int(SIGHUP) << QStringLiteral("diagnose") << QStringLiteral("dscacheutil");
    }
    void ending_the_cli_ends_its_children() {
        QFETCH(int, sig);
        QFETCH(QString, command);
        QFETCH(QString, slow_tool);
        QTemporaryDir tools;
        QVERIFY(tools.isValid());
        QVERIFY(testing::write_stand_in_tools(tools.path(), QStringLiteral("intel-t2")));
        const QString started = tools.filePath(QStringLiteral("started"));
        QFile slow(tools.filePath(slow_tool));
        QVERIFY(slow.open(QIODevice::WriteOnly | QIODevice::Truncate));
        slow.write(
            QStringLiteral("#!/bin/sh\necho $$ >> '%1'\nexec sleep 60\n").arg(started).toUtf8());
        slow.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   tools.path() + u':' +
                       env.value(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")));
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(STILLWICK_CLI_PATH), {command});
        QVERIFY(cli.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!read_text(started).isEmpty(), 20000);
        QCOMPARE(::kill(static_cast<pid_t>(cli.processId()), sig), 0);
        QVERIFY(cli.waitForFinished(20000));
        QVERIFY2(cli.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("exit status %1: %2")
                                .arg(cli.exitCode())
                                .arg(QString::fromUtf8(cli.readAllStandardError()))));
        QCOMPARE(cli.exitCode(), sig);
        const QStringList pids = read_text(started).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!pids.isEmpty());
        for (const QString &pid : pids)
            QTRY_VERIFY2_WITH_TIMEOUT(
                !running(pid.toInt()),
                qPrintable(slow_tool + u' ' + pid + QStringLiteral(" outlived the CLI")), 10000);
    }

    void ctrl_c_while_a_child_is_being_spawned_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("info") << QStringLiteral("info");
        QTest::newRow("status") << QStringLiteral("status");
        QTest::newRow("diagnose") << QStringLiteral("diagnose");
    }
    void ctrl_c_while_a_child_is_being_spawned() {
        // Every tool waits, so whichever child is spawned first would stay.
        QFETCH(QString, command);
        QTemporaryDir tools;
        QVERIFY(tools.isValid());
        for (const testing::ToolCall &call : testing::recorded_tool_calls()) {
            QFile tool(tools.filePath(call.tool));
            QVERIFY(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
            tool.write("#!/bin/sh\nexec sleep 60\n");
            tool.close();
            QVERIFY(tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner));
        }
        const QString child_file = tools.filePath(QStringLiteral("child"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   tools.path() + u':' +
                       env.value(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")));
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(STILLWICK_SPAWN_HOOKED_CLI), {child_file, command});
        QVERIFY(cli.waitForFinished(60000));
        QVERIFY2(cli.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("exit status %1: %2")
                                .arg(cli.exitCode())
                                .arg(QString::fromUtf8(cli.readAllStandardError()))));
        QCOMPARE(cli.exitCode(), SIGINT);
        const int child = read_text(child_file).trimmed().toInt();
        QVERIFY(child > 0);
        QTRY_VERIFY2_WITH_TIMEOUT(
            !group_running(child),
            qPrintable(QStringLiteral("the group of child %1 outlived the CLI").arg(child)), 10000);
    }

private:
    static QString read_text(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Whether a process of the group `group` runs; ended ones waiting to be
    // reaped do not count.
    static bool group_running(pid_t group) {
#ifdef __linux__
        const QStringList entries =
            QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            bool number = false;
            entry.toInt(&number);
            if (!number)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const qsizetype paren = line.lastIndexOf(')');
            // After the name: state, parent, process group.
            const QList<QByteArray> fields = line.mid(paren + 2).split(' ');
            if (paren >= 0 && fields.size() > 2 && fields[2].toInt() == group && fields[0] != "Z")
                return true;
        }
        return false;
#else
        return ::kill(-group, 0) == 0;
#endif
    }

    // A process that has ended but not yet been reaped by whoever adopted
    // it counts as ended.
    static bool running(pid_t pid) {
#ifdef __linux__
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype paren = line.lastIndexOf(')');
        return paren >= 0 && line.mid(paren + 2, 1) != "Z";
#else
        return ::kill(pid, 0) == 0;
#endif
    }
};

QTEST_GUILESS_MAIN(CliExecutableTest)
#include "test_cli_executable.moc"
