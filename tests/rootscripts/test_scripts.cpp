#include "change_log.h"
#include "fake_runner.h"
#include "hold_majors.h"
#include "hosts_block.h"
#include "hosts_shell.h"
#include "keep_blocked.h"
#include "run_lock.h"
#include "script_messages.h"
#include "scripts.h"
#include "settings_record.h"
#include "temp_file.h"
#include "trusted_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace stillwick;
using stillwick::testing::BLOCK_FAILED;
using stillwick::testing::FakeRunner;
using stillwick::testing::read_all;
using stillwick::testing::UNBLOCK_FAILED;
using stillwick::testing::write_all;

namespace {

const QString TIME = QStringLiteral("2025-03-03 09:07:05");

const QString BACKUP_LINE =
    QStringLiteral("if [ ! -f '/etc/hosts.backup.before_ota_block' ]; then cp -p '/etc/hosts' "
                   "'/etc/hosts.backup.before_ota_block'; fi");

// The hosts-file state as the scripts' last lines read it. The lists below
// are made on call: the host names they hold are built at start-up in
// another file.
QString state_word() {
    return QStringLiteral("\"$(") + hosts_state_command() + QStringLiteral(")\"");
}

// The settings lines come in after the hosts backup in a block, recording
// only where the hosts file holds no section, and after the services in an
// unblock; the settings suite on the simulated Mac checks what they do.
QStringList record_lines() {
    return build_settings_record_lines(QStringLiteral("[ ") + state_word() +
                                       QStringLiteral(" = none ]"));
}

// The block script on a Mac whose user has id 501, line for line, after the
// backup, the settings record and the hosts lines.
QStringList block_501_after_hosts() {
    return {
        QStringLiteral("dscacheutil -flushcache"),
        QStringLiteral("killall -HUP mDNSResponder 2>/dev/null || true"),
        QStringLiteral("launchctl disable system/com.apple.softwareupdated 2>/dev/null || true"),
        QStringLiteral("launchctl bootout system/com.apple.softwareupdated 2>/dev/null || true"),
        QStringLiteral("launchctl disable system/com.apple.mobileassetd 2>/dev/null || true"),
        QStringLiteral("launchctl bootout system/com.apple.mobileassetd 2>/dev/null || true"),
        QStringLiteral("launchctl disable gui/501/com.apple.SoftwareUpdate 2>/dev/null || true"),
        QStringLiteral("launchctl bootout gui/501/com.apple.SoftwareUpdate 2>/dev/null || true"),
        QStringLiteral("launchctl disable gui/501/com.apple.SoftwareUpdateNotificationManager "
                       "2>/dev/null || true"),
        QStringLiteral("launchctl bootout gui/501/com.apple.SoftwareUpdateNotificationManager "
                       "2>/dev/null || true"),
        QStringLiteral("defaults write /Library/Preferences/com.apple.SoftwareUpdate "
                       "AutomaticCheckEnabled -bool false"),
        QStringLiteral(
            "defaults write /Library/Preferences/com.apple.SoftwareUpdate AutomaticDownload "
            "-bool false"),
        QStringLiteral("defaults write /Library/Preferences/com.apple.SoftwareUpdate "
                       "AutomaticallyInstallMacOSUpdates -bool false"),
        QStringLiteral("defaults write /Library/Preferences/com.apple.SoftwareUpdate "
                       "CriticalUpdateInstall -bool false"),
        QStringLiteral(
            "defaults write /Library/Preferences/com.apple.SoftwareUpdate ConfigDataInstall "
            "-bool false"),
        QStringLiteral(
            "defaults write /Library/Preferences/com.apple.SoftwareUpdate ScheduleFrequency "
            "-int 0"),
        QStringLiteral("defaults write /Library/Preferences/com.apple.SoftwareUpdate CatalogURL "
                       "-string 'https://127.0.0.1'"),
        QStringLiteral("rm -rf /Library/Updates/* 2>/dev/null || true"),
        QStringLiteral("/usr/bin/find /var/folders -mindepth 4 -maxdepth 4 -name "
                       "'com.apple.SoftwareUpdate*' -execdir /bin/rm -rf {} + 2>/dev/null || true"),
        QStringLiteral(
            "/usr/bin/find /var/folders -mindepth 4 -maxdepth 4 -name "
            "'com.apple.softwareupdated*' -execdir /bin/rm -rf {} + 2>/dev/null || true"),
        QStringLiteral(
            "rm -f /var/db/softwareupdate/SoftwareUpdateAttempt.plist 2>/dev/null || true"),
        QStringLiteral("rm -rf /Library/Caches/com.apple.SoftwareUpdate* 2>/dev/null || true"),
        QStringLiteral("user_home=$(/usr/bin/dscacheutil -q user -a uid 501 2>/dev/null | "
                       "/usr/bin/awk 'sub(/^dir: /, \"\") { print; exit }')"),
        QStringLiteral("# shellcheck disable=SC2016"),
        QStringLiteral(
            "if [ -n \"$user_home\" ]; then launchctl asuser 501 /usr/bin/sudo -u '#501' "
            "/bin/sh -c 'rm -rf \"$1\"/Library/Caches/com.apple.SoftwareUpdate*' sh "
            "\"$user_home\" 2>/dev/null || true; fi"),
        QStringLiteral("rm -rf /var/db/softwareupdate/*.plist 2>/dev/null || true"),
        QStringLiteral("launchctl asuser 501 /usr/bin/sudo -u '#501' /usr/bin/defaults write "
                       "com.apple.systempreferences AttentionPrefBundleIDs 0 2>/dev/null || true"),
        QStringLiteral("launchctl asuser 501 /usr/bin/sudo -u '#501' /usr/bin/defaults delete "
                       "com.apple.preferences.softwareupdate 2>/dev/null || true"),
        QStringLiteral("softwareupdate --reset-ignored 2>/dev/null || true"),
        QStringLiteral("softwareupdate --ignore 'macOS Sequoia' 2>/dev/null || true"),
        QStringLiteral("killall softwareupdated 2>/dev/null || true"),
        QStringLiteral("killall mobileassetd 2>/dev/null || true"),
        QStringLiteral("killall -9 'System Preferences' 2>/dev/null || true"),
        QStringLiteral("killall -9 'System Settings' 2>/dev/null || true"),
    };
}

QStringList unblock_501_after_hosts() {
    return QStringList{
               QStringLiteral("dscacheutil -flushcache"),
               QStringLiteral("killall -HUP mDNSResponder 2>/dev/null || true"),
               QStringLiteral(
                   "launchctl enable system/com.apple.softwareupdated 2>/dev/null || true"),
               QStringLiteral(
                   "launchctl bootstrap system "
                   "/System/Library/LaunchDaemons/com.apple.softwareupdated.plist 2>/dev/null || "
                   "true"),
               QStringLiteral("launchctl enable system/com.apple.mobileassetd 2>/dev/null || true"),
               QStringLiteral("launchctl bootstrap system "
                              "/System/Library/LaunchDaemons/com.apple.mobileassetd.plist "
                              "2>/dev/null || true"),
               QStringLiteral(
                   "launchctl enable gui/501/com.apple.SoftwareUpdate 2>/dev/null || true"),
               QStringLiteral(
                   "launchctl enable gui/501/com.apple.SoftwareUpdateNotificationManager "
                   "2>/dev/null || true"),
           } +
           build_settings_restore_lines() +
           QStringList{
               QStringLiteral("softwareupdate --reset-ignored 2>/dev/null || true"),
               QStringLiteral("killall softwareupdated 2>/dev/null || true"),
           };
}

// Who asked, and the log's writer: the lines before the guard's. The block
// defines the tests of what root may trust before it records the settings,
// the unblock before the log's writer.
QStringList actor_and_log_501(bool with_trust = false) {
    return QStringList{QStringLiteral("actor=$(/usr/bin/id -un 501 2>/dev/null); case $actor in "
                                      "'' | *[!A-Za-z0-9._-]*) actor=501 ;; esac; "
                                      "actor=window:$actor")} +
           (with_trust ? build_trust_function_lines() : QStringList{}) + build_log_function_lines();
}

// The scripts' last lines: the hosts file's outcome, the guard's failure
// added to it, one log line, and the verdict.
QStringList closing_lines(const char *action, const QString &outcome) {
    const QString name = QLatin1String(action);
    return {
        outcome,
        QStringLiteral(
            "[ -z \"$guard_failure\" ] || failure=\"${failure:+$failure }$guard_failure\""),
        QStringLiteral("if [ -z \"$failure\" ]; then log_change \"$actor\" '") + name +
            QStringLiteral(": done'; else log_change \"$actor\" \"") + name +
            QStringLiteral(": failed: $failure\"; fi"),
        QStringLiteral("if [ -z \"$failure\" ]; then echo 'DONE'; else printf '%s\\n' "
                       "\"$failure\" >&2; exit 1; fi"),
    };
}

QStringList block_closing() {
    return closing_lines("block",
                         QStringLiteral("if [ ") + state_word() +
                             QStringLiteral(" = current ]; then failure=''; else failure='") +
                             BLOCK_FAILED + QStringLiteral("'; fi"));
}

QStringList unblock_closing() {
    return closing_lines("unblock",
                         QStringLiteral("if [ ") + state_word() +
                             QStringLiteral(" = none ]; then failure=''; else failure='") +
                             UNBLOCK_FAILED + QStringLiteral("'; fi"));
}

// The closing lines of a script as the shell runs them alone: no log.
QStringList without_log(const QStringList &lines) {
    return QStringList{QStringLiteral("log_change() { :; }")} + lines.mid(lines.size() - 4);
}

QString shell_quoted(const QString &path) {
    return u'\'' + path + u'\'';
}

} // namespace

class TestScripts : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // Runs one script line with the hosts path swapped for a temporary file
    // and, first on PATH, a sed that takes the BSD form "-i ''" as GNU sed's -i.
    CommandResult run_on_file(QString line, const QString &hosts) {
        const QString shim_dir = dir_.filePath(QStringLiteral("shim"));
        const QString shim = shim_dir + QStringLiteral("/sed");
        if (!QFile::exists(shim)) {
            QDir().mkpath(shim_dir);
            write_all(shim,
                      "#!/bin/sh\n"
                      "if [ \"$1\" = -i ] && [ \"$2\" = '' ]; then shift 2; set -- -i \"$@\"; fi\n"
                      "PATH=/usr/bin:/bin exec sed \"$@\"\n");
            QFile::setPermissions(shim, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        line.replace(shell_quoted(HOSTS_FILE), shell_quoted(hosts));
        ProcessRunner runner;
        return runner.run(
            QStringLiteral("PATH=%1:\"$PATH\"; export PATH; ").arg(shell_quoted(shim_dir)) + line);
    }

    QByteArray expected_section() {
        return "\n" + build_hosts_section_lines(TIME).join(u'\n').toUtf8() + "\n";
    }

    // The block's hosts lines and its last line, as one text.
    static QString block_hosts_part() {
        const QStringList lines = build_block_script(TIME).split(u'\n');
        const qsizetype n = build_hosts_update_lines(quoted_time_word(TIME)).size();
        const qsizetype at = build_take_run_lock_lines().size() + build_hosts_rule_lines().size() +
                             1 + build_trust_function_lines().size() + record_lines().size();
        return (build_hosts_rule_lines() + lines.mid(at, n) + without_log(lines)).join(u'\n');
    }

    // The unblock's hosts lines and its last line, as one text.
    static QString unblock_hosts_part() {
        const QStringList lines = build_unblock_script().split(u'\n');
        const qsizetype n = build_hosts_removal_lines().size();
        const qsizetype at = build_take_run_lock_lines().size() + actor_and_log_501(true).size() +
                             build_keep_blocked_removal_lines().size() +
                             build_unblock_hold_majors_lines().size() +
                             build_hosts_rule_lines().size();
        return (build_hosts_rule_lines() + lines.mid(at, n) + without_log(lines)).join(u'\n');
    }

private Q_SLOTS:
    void blockScriptText_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("box cleared") << false;
        QTest::newRow("box ticked") << true;
    }
    void blockScriptText() {
        QFETCH(bool, keep);
        const QString script = build_block_script(TIME, 501, keep);
        QVERIFY(!script.startsWith(u'\n') && !script.endsWith(u'\n'));
        // After every change to the settings: who asked, then the guard,
        // then the outcome, logged before it is printed.
        const QStringList guard =
            keep ? build_keep_blocked_install_lines() : build_keep_blocked_removal_lines();
        const QString tail = (actor_and_log_501() + guard + block_closing()).join(u'\n');
        QVERIFY(script.endsWith(u'\n' + tail));
        const QString block = script.chopped(tail.size() + 1);
        const QStringList hosts = build_hosts_update_lines(QStringLiteral("'2025-03-03 09:07:05'"));
        // The lock first, then the hosts rule, then the backup.
        const QStringList head = build_take_run_lock_lines() + build_hosts_rule_lines();
        QStringList lines = block.split(u'\n');
        QCOMPARE(lines.mid(0, head.size()), head);
        lines = lines.mid(head.size());
        const QStringList record = build_trust_function_lines() + record_lines();
        QCOMPARE(lines.first(), BACKUP_LINE);
        QCOMPARE(lines.mid(1, record.size()), record);
        QCOMPARE(lines.mid(1 + record.size(), hosts.size()), hosts);
        QCOMPARE(lines.mid(1 + record.size() + hosts.size()), block_501_after_hosts());
        // Up to the guard, the only backslashes are those of the lock's
        // printf formats, each the first of a backslash-n pair.
        QCOMPARE(block.count(u'\\'), 2);
        QCOMPARE(block.count(QStringLiteral("printf '%s\\n' ")), 2);
        QVERIFY(script.contains(QStringLiteral(
            "none | outdated) hosts_replace '/etc/hosts' current '2025-03-03 09:07:05' && ")));
        QCOMPARE(script.trimmed(), script);
    }

    void unblockScriptText() {
        const QString script = build_unblock_script();
        QVERIFY(!script.startsWith(u'\n') && !script.endsWith(u'\n'));
        const QStringList hosts = build_hosts_removal_lines();
        const QStringList lines = script.split(u'\n');
        // The guard goes before anything else is undone; the major-upgrade
        // hold right after it.
        const QStringList head = build_take_run_lock_lines() + actor_and_log_501(true) +
                                 build_keep_blocked_removal_lines() +
                                 build_unblock_hold_majors_lines() + build_hosts_rule_lines();
        QCOMPARE(lines.mid(0, head.size()), head);
        QCOMPARE(lines.mid(head.size(), hosts.size()), hosts);
        QCOMPARE(lines.mid(head.size() + hosts.size()),
                 unblock_501_after_hosts() + unblock_closing());
    }

    // What osascript hands the shell is what the script says: the wrapping
    // escapes the fragments' quotes and backslashes and nothing else.
    void hostsLinesSurviveTheAppleScriptWrapping() {
        for (const QString &script : {build_block_script(TIME), build_block_script(TIME, 501, true),
                                      build_unblock_script()}) {
            const QString wrapped = build_admin_applescript(script);
            const qsizetype open = wrapped.indexOf(u'"');
            const qsizetype close = wrapped.lastIndexOf(u'"');
            QVERIFY(open >= 0 && close > open);
            QString body = wrapped.mid(open + 1, close - open - 1);
            QString unescaped;
            for (qsizetype i = 0; i < body.size(); ++i) {
                if (body[i] == u'\\' && i + 1 < body.size())
                    ++i;
                else
                    QVERIFY2(body[i] != u'"', "an unescaped double quote");
                unescaped += body[i];
            }
            QCOMPARE(unescaped, script);
        }
    }

    // What a person reads before trusting a script, printed with each run;
    // test_hosts_rule checks that the rule stands once in each.
    void scriptSizes() {
        const qsizetype block = build_block_script(TIME).toUtf8().size();
        const qsizetype keep = build_block_script(TIME, 501, true).toUtf8().size();
        const qsizetype unblock = build_unblock_script().toUtf8().size();
        const qsizetype guard = build_keep_blocked_script().toUtf8().size();
        qInfo("script sizes in bytes: block %lld, block --keep %lld, unblock %lld, "
              "keep-blocked %lld",
              static_cast<long long>(block), static_cast<long long>(keep),
              static_cast<long long>(unblock), static_cast<long long>(guard));
        // Below the 17.5 KB of the four copies of the rule it held before.
        QVERIFY2(block < 17514, qPrintable(QString::number(block)));
    }

    void scriptsTargetTheRunningUser() {
        const QString block = build_block_script(TIME, 502);
        const QString unblock = build_unblock_script(502);
        QVERIFY(!block.contains(QStringLiteral("gui/501/")));
        QVERIFY(!unblock.contains(QStringLiteral("gui/501/")));
        QCOMPARE(block.count(QStringLiteral("gui/502/com.apple.SoftwareUpdate")), 4);
        QCOMPARE(unblock.count(QStringLiteral("gui/502/com.apple.SoftwareUpdate")), 2);
        QCOMPARE(build_block_script(TIME, 502).split(u'\n').size(),
                 build_block_script(TIME, 501).split(u'\n').size());
        // The user's own steps act as that user, never as root.
        QCOMPARE(block.count(QStringLiteral("launchctl asuser 502 /usr/bin/sudo -u '#502' ")), 3);
        QVERIFY(block.contains(QStringLiteral("dscacheutil -q user -a uid 502 ")));
        QVERIFY(!block.contains(QStringLiteral("asuser 501")));
    }

    // Root is no user with a session of its own: its script holds no step
    // of a user's, and nothing names root's home or preferences instead.
    void rootsScriptsLeaveTheUsersStepsOut() {
        const QString block = build_block_script(TIME, 0);
        for (const QString &gone : {QStringLiteral("asuser"), QStringLiteral("/usr/bin/sudo"),
                                    QStringLiteral("user_home"), QStringLiteral("~"),
                                    QStringLiteral("com.apple.systempreferences"),
                                    QStringLiteral("com.apple.preferences.softwareupdate")})
            QVERIFY2(!block.contains(gone), qPrintable(gone));
        QCOMPARE(block.split(u'\n').size(), build_block_script(TIME, 501).split(u'\n').size() - 5);
    }

    void doBlockReadsTheClockOnceAndRunsTheTrimmedScript() {
        FakeRunner runner;
        runner.answer_root({1, {}, QStringLiteral("execution error: User canceled. (-128)\n")});
        int reads = 0;
        const Clock clock = [&reads] {
            ++reads;
            return QDateTime(QDate(2025, 3, 3), QTime(9, 7, 5));
        };
        const CommandResult result = do_block(runner, clock, 501);
        QCOMPARE(reads, 1);
        QCOMPARE(result.returncode, 1);
        QCOMPARE(result.err, QStringLiteral("execution error: User canceled. (-128)\n"));
        QCOMPARE(runner.root_calls(), QStringList{build_block_script(TIME, 501)});
        QVERIFY(runner.root_calls().first().startsWith(QStringLiteral("# One run at a time")));
        QVERIFY(runner.root_calls().first().endsWith(QStringLiteral("exit 1; fi")));
        QVERIFY(runner.calls().isEmpty());
    }

    void doBlockWithTheBoxRunsTheScriptThatInstallsTheGuard() {
        FakeRunner runner;
        runner.answer_root({0, QStringLiteral("DONE\n"), {}});
        const Clock clock = [] { return QDateTime(QDate(2025, 3, 3), QTime(9, 7, 5)); };
        QCOMPARE(do_block(runner, clock, 501, true).returncode, 0);
        QCOMPARE(runner.root_calls(), QStringList{build_block_script(TIME, 501, true)});
        QVERIFY(
            runner.root_calls().first().contains(QStringLiteral("if keep_blocked_install; then")));
    }

    void doUnblockRunsTheUnblockScript() {
        FakeRunner runner;
        runner.answer_root({0, QStringLiteral("DONE\n"), {}});
        QCOMPARE(do_unblock(runner, 501).returncode, 0);
        QCOMPARE(runner.root_calls(), QStringList{build_unblock_script(501)});
    }

    void blockLineAppendsExactlyTheSection_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("ends with a line feed") << QByteArray("127.0.0.1 localhost\n");
        QTest::newRow("no final line feed") << QByteArray("127.0.0.1 localhost");
        QTest::newRow("empty file") << QByteArray();
    }

    void blockLineAppendsExactlyTheSection() {
        QFETCH(QByteArray, before);
        const QString hosts = dir_.filePath(QStringLiteral("hosts-block"));
        write_all(hosts, before);
        const CommandResult r = run_on_file(block_hosts_part(), hosts);
        QCOMPARE(r.returncode, 0);
        QCOMPARE(read_all(hosts), before + expected_section());
        QCOMPARE(get_blocked_domains(hosts), APPLE_OTA_DOMAINS);
    }

    void guardedUnblockLine_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray section = expected_section();
        const QByteArray start = MARKER_START.toUtf8() + "\n";
        const QByteArray end = MARKER_END.toUtf8() + "\n";
        const QByteArray mine = "127.0.0.1 localhost\n";
        QTest::newRow("one section") << mine + section << mine;
        QTest::newRow("two sections and lines between")
            << mine + section + "10.0.0.1 nas\n" + section + "# tail\n"
            << mine + "10.0.0.1 nas\n# tail\n";
        QTest::newRow("no section") << mine << mine;
        QTest::newRow("end marker alone") << mine + end + "1.1.1.1 x\n"
                                          << mine + end + "1.1.1.1 x\n";
        QTest::newRow("dangling start is left alone")
            << mine + start + "0.0.0.0 a.example.com\n10.0.0.2 printer\n"
            << mine + start + "0.0.0.0 a.example.com\n10.0.0.2 printer\n";
        QTest::newRow("complete section then a dangling start")
            << mine + section + "10.0.0.3 mine\n" + start + "10.0.0.4 mine-too\n"
            << mine + section + "10.0.0.3 mine\n" + start + "10.0.0.4 mine-too\n";
        QTest::newRow("start marker again inside a section")
            << mine + start + start + "0.0.0.0 a\n" + end + "10.0.0.5 kept\n"
            << mine + "10.0.0.5 kept\n";
    }

    void guardedUnblockLine() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString hosts = dir_.filePath(QStringLiteral("hosts-unblock"));
        write_all(hosts, before);
        run_on_file(unblock_hosts_part(), hosts);
        QCOMPARE(read_all(hosts), after);
    }

    // The lines that decide the block's hosts-file outcome, run together: the
    // conditional append (lines 2 to 4) and the verdict (the last line).
    void blockOutcome_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("appends");
        QTest::addColumn<bool>("succeeds");
        const QByteArray section = expected_section();
        const QByteArray start = MARKER_START.toUtf8() + "\n";
        const QByteArray end = MARKER_END.toUtf8() + "\n";
        const QByteArray mine = "127.0.0.1 localhost\n";
        QTest::newRow("no section") << mine << true << true;
        QTest::newRow("empty file") << QByteArray() << true << true;
        QTest::newRow("section present") << mine + section << false << true;
        QTest::newRow("stray end line") << mine + end + "10.0.0.1 nas\n" << true << true;
        QTest::newRow("start marker inside a longer line")
            << mine + "x " + start + end << true << true;
        QTest::newRow("dangling start") << mine + start + "10.0.0.2 printer\n" << false << false;
        QTest::newRow("section, then a dangling start") << mine + section + start + "10.0.0.3 tv\n"
                                                        << false << false;
    }

    void blockOutcome() {
        QFETCH(QByteArray, before);
        QFETCH(bool, appends);
        QFETCH(bool, succeeds);
        const QString hosts = dir_.filePath(QStringLiteral("hosts-block-outcome"));
        write_all(hosts, before);
        const CommandResult r = run_on_file(block_hosts_part(), hosts);
        QCOMPARE(read_all(hosts), appends ? before + expected_section() : before);
        if (succeeds) {
            QCOMPARE(r.returncode, 0);
            QCOMPARE(r.out, QStringLiteral("DONE\n"));
            QCOMPARE(r.err, QString());
            QVERIFY(hosts_contains_block(hosts));
        } else {
            QCOMPARE(r.returncode, 1);
            QCOMPARE(r.out, QString());
            QCOMPARE(r.err, BLOCK_FAILED + u'\n');
        }
    }

    // Root writes to a read-only file, so the paths that cannot be written
    // here are ones no file can be created at.
    void blockOnAPathThatCannotBeWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("in a missing folder") << QStringLiteral("missing/hosts");
    }

    void blockOnAPathThatCannotBeWritten() {
        QFETCH(QString, name);
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder")));
        const CommandResult r = run_on_file(block_hosts_part(), dir_.filePath(name));
        QCOMPARE(r.returncode, 1);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, BLOCK_FAILED + u'\n');
    }

    // The unblock's deletion (line 1) and its verdict (the last line).
    void unblockOutcome_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("succeeds");
        const QByteArray section = expected_section();
        const QByteArray start = MARKER_START.toUtf8() + "\n";
        const QByteArray end = MARKER_END.toUtf8() + "\n";
        const QByteArray mine = "127.0.0.1 localhost\n";
        QTest::newRow("section present") << mine + section << mine << true;
        QTest::newRow("no section") << mine << mine << true;
        QTest::newRow("stray end line") << mine + end << mine + end << true;
        QTest::newRow("dangling start") << mine + start + "10.0.0.2 printer\n"
                                        << mine + start + "10.0.0.2 printer\n"
                                        << false;
        QTest::newRow("section, then a dangling start") << mine + section + start + "10.0.0.3 tv\n"
                                                        << mine + section + start + "10.0.0.3 tv\n"
                                                        << false;
    }

    void unblockOutcome() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, succeeds);
        const QString hosts = dir_.filePath(QStringLiteral("hosts-unblock-outcome"));
        write_all(hosts, before);
        const CommandResult r = run_on_file(unblock_hosts_part(), hosts);
        QCOMPARE(read_all(hosts), after);
        if (succeeds) {
            QCOMPARE(r.returncode, 0);
            QCOMPARE(r.out, QStringLiteral("DONE\n"));
            QCOMPARE(r.err, QString());
            QVERIFY(!hosts_contains_block(hosts));
        } else {
            QCOMPARE(r.returncode, 1);
            QCOMPARE(r.out, QString());
            QCOMPARE(r.err, UNBLOCK_FAILED + u'\n');
        }
    }
};

QTEST_GUILESS_MAIN(TestScripts)
#include "test_scripts.moc"
