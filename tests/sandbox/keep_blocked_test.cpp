// The keep-blocked guard on the simulated Mac: installed and removed by the
// real block and unblock scripts, and refused by launchd where its files are
// not safe.

#include "guard_support.h"
#include "hosts_block.h"
#include "root_sentences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

// The folder may stay: a block also keeps the settings record there.
bool guard_gone() {
    return !MacSandbox::exists(KEEP_BLOCKED_SCRIPT) && !MacSandbox::exists(KEEP_BLOCKED_PLIST) &&
           !MacSandbox::loaded(GUARD_TARGET);
}

// A property list for launchd's refusals, as root writes it.
void write_job(const QString &path, const QString &program) {
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
                                  "version=\"1.0\">\n<dict>\n\t<key>Label</key>\n\t<string>"
                                  "test.job</string>\n\t<key>Program</key>\n\t<string>") +
                   program + QStringLiteral("</string>\n</dict>\n</plist>\n");
    QVERIFY(MacSandbox::write(path, text.toUtf8()));
}

} // namespace

class KeepBlockedTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    void block_with_the_box_installs_the_guard() {
        const CommandResult result = block(true);
        QCOMPARE(result.returncode, 0);
        QVERIFY2(result.out.endsWith(QStringLiteral("DONE\n")), qPrintable(result.err));

        // The files carry exactly what the program composed, through the
        // password prompt's quoting and the here-documents.
        QCOMPARE(QString::fromUtf8(MacSandbox::read(KEEP_BLOCKED_SCRIPT)),
                 build_keep_blocked_script());
        QCOMPARE(QString::fromUtf8(MacSandbox::read(KEEP_BLOCKED_PLIST)),
                 build_keep_blocked_plist());
        QCOMPARE(owner_and_mode(SUPPORT_DIR), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(KEEP_BLOCKED_SCRIPT), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(KEEP_BLOCKED_PLIST), QStringLiteral("0:0 644"));
        QCOMPARE(owner_and_mode(LOG_DIR), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(LOG_FILE), QStringLiteral("0:0 644"));
        // No temporary file is left beside them, only the settings record.
        QCOMPARE(
            MacSandbox::sh(QStringLiteral("ls -A '%1' /Library/LaunchDaemons").arg(SUPPORT_DIR))
                .out,
            SUPPORT_DIR + QStringLiteral(":\nkeep-blocked.sh\nsettings-before-block.plist\n\n"
                                         "/Library/LaunchDaemons:\n"
                                         "app.stillwick.keep-blocked.plist\n"));

        QVERIFY(MacSandbox::loaded(GUARD_TARGET));
        const CommandResult printed =
            MacSandbox::sh(QStringLiteral("launchctl print ") + GUARD_TARGET);
        QVERIFY2(printed.out.contains(QStringLiteral("path = ") + KEEP_BLOCKED_PLIST),
                 qPrintable(printed.out));
        QVERIFY2(printed.out.contains(QStringLiteral("program = ") + KEEP_BLOCKED_SCRIPT),
                 qPrintable(printed.out));
        QVERIFY(!MacSandbox::read(QStringLiteral("/var/db/com.apple.xpc.launchd/disabled"))
                     .contains(KEEP_BLOCKED_LABEL.toUtf8()));

        QCOMPARE(log_events(), QStringList({QStringLiteral("window:tester keep-blocked: installed"),
                                            QStringLiteral("window:tester block: done")}));
    }

    // A disabled mark left by someone else would make launchd refuse the
    // job; a job loaded already is loaded again from the new files.
    void a_second_block_with_the_box_keeps_the_guard() {
        QCOMPARE(block(true).returncode, 0);
        QVERIFY(MacSandbox::sh(QStringLiteral("launchctl disable ") + GUARD_TARGET).returncode ==
                0);
        QVERIFY(MacSandbox::write(KEEP_BLOCKED_SCRIPT, "#!/bin/sh\nexit 0\n"));

        const CommandResult again = block(true);
        QCOMPARE(again.returncode, 0);
        QCOMPARE(QString::fromUtf8(MacSandbox::read(KEEP_BLOCKED_SCRIPT)),
                 build_keep_blocked_script());
        QCOMPARE(owner_and_mode(KEEP_BLOCKED_SCRIPT), QStringLiteral("0:0 755"));
        QVERIFY(MacSandbox::loaded(GUARD_TARGET));
        QCOMPARE(log_events().mid(2),
                 QStringList({QStringLiteral("window:tester keep-blocked: installed"),
                              QStringLiteral("window:tester block: done")}));
    }

    void block_without_the_box_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("guard installed")
            << true
            << QStringList({QStringLiteral("window:tester keep-blocked: removed"),
                            QStringLiteral("window:tester block: done")});
        QTest::newRow("no guard") << false
                                  << QStringList({QStringLiteral("window:tester block: done")});
    }
    void block_without_the_box() {
        QFETCH(bool, installed);
        QFETCH(QStringList, events);
        if (installed)
            QCOMPARE(block(true).returncode, 0);
        const qsizetype earlier = log_events().size();

        const CommandResult result = block(false);
        QCOMPARE(result.returncode, 0);
        QVERIFY(guard_gone());
        QCOMPARE(log_events().mid(earlier), events);
    }

    void unblock_removes_the_guard() {
        QCOMPARE(block(true).returncode, 0);
        const CommandResult result = unblock();
        QCOMPARE(result.returncode, 0);
        QVERIFY2(result.out.endsWith(QStringLiteral("DONE\n")), qPrintable(result.err));
        QVERIFY(guard_gone());
        // With the settings given back, nothing of ours is left in the folder.
        QVERIFY(!MacSandbox::exists(SUPPORT_DIR));
        QCOMPARE(log_events().mid(2),
                 QStringList({QStringLiteral("window:tester keep-blocked: removed"),
                              QStringLiteral("window:tester unblock: done")}));
        // The log stays: it is the record of what was done.
        QCOMPARE(owner_and_mode(LOG_FILE), QStringLiteral("0:0 644"));
    }

    // The folder may hold a file that is not the guard's; it goes only
    // when empty.
    void unblock_leaves_the_folder_to_its_other_files() {
        QCOMPARE(block(true).returncode, 0);
        const QString other = SUPPORT_DIR + QStringLiteral("/notes.txt");
        QVERIFY(MacSandbox::write(other, "kept\n"));
        QCOMPARE(unblock().returncode, 0);
        QVERIFY(!MacSandbox::exists(KEEP_BLOCKED_SCRIPT));
        QVERIFY(!MacSandbox::exists(KEEP_BLOCKED_PLIST));
        QCOMPARE(MacSandbox::read(other), QByteArray("kept\n"));
    }

    // A job file that cannot be deleted (a locked file does that on a
    // Mac): the unblock does the rest, and its last line says what is left
    // and how to remove it.
    void unblock_reports_a_guard_it_could_not_remove() {
        QCOMPARE(block(true).returncode, 0);
        QVERIFY(MacSandbox::make_read_only(KEEP_BLOCKED_PLIST));
        const CommandResult result = unblock();
        QVERIFY(MacSandbox::make_writable(KEEP_BLOCKED_PLIST));

        QCOMPARE(result.returncode, 1);
        const QString sentence = keep_blocked_removal_failure_sentence();
        QVERIFY2(result.err.contains(sentence), qPrintable(result.err));
        QVERIFY(sentence.contains(QStringLiteral("sudo launchctl bootout ") + GUARD_TARGET));
        QCOMPARE(log_events().mid(2),
                 QStringList({QStringLiteral("window:tester keep-blocked: could not be removed"),
                              QStringLiteral("window:tester unblock: failed: ") + sentence}));
        QCOMPARE(MacSandbox::update_pref(QStringLiteral("AutomaticCheckEnabled")),
                 QStringLiteral("1"));
        QVERIFY(!hosts_contains_block());
    }

    // A guard that cannot be installed is reported, and nothing of it is
    // left half-done.
    void block_reports_a_guard_it_could_not_install() {
        QVERIFY(MacSandbox::make_read_only(QStringLiteral("/Library/LaunchDaemons")));
        const CommandResult result = block(true);
        QVERIFY(MacSandbox::make_writable(QStringLiteral("/Library/LaunchDaemons")));

        QCOMPARE(result.returncode, 1);
        const QString sentence = keep_blocked_install_failure_sentence();
        QVERIFY2(result.err.contains(sentence), qPrintable(result.err));
        QVERIFY(guard_gone());
        QCOMPARE(log_events(),
                 QStringList({QStringLiteral("window:tester keep-blocked: could not be installed"),
                              QStringLiteral("window:tester block: failed: ") + sentence}));
        // The block itself holds.
        QVERIFY(hosts_contains_block());
        QCOMPARE(guarded_values(), ALL_HELD);
    }

    // The log names the user by the number where the Mac has no name for it.
    void a_user_without_a_name_is_logged_by_number() {
        QCOMPARE(block(false, 502).returncode, 0);
        QCOMPARE(log_events(), QStringList{QStringLiteral("window:502 block: done")});
    }

    void launchd_refuses_unsafe_jobs_data() {
        QTest::addColumn<QString>("plist_mode");
        QTest::addColumn<QString>("program_mode");
        QTest::addColumn<bool>("program_exists");
        QTest::addColumn<bool>("loads");
        QTest::newRow("root's, 0644, program 0755") << "644"
                                                    << "755" << true << true;
        QTest::newRow("job writable by its group") << "664"
                                                   << "755" << true << false;
        QTest::newRow("job writable by anyone") << "666"
                                                << "755" << true << false;
        QTest::newRow("program writable by anyone") << "644"
                                                    << "757" << true << false;
        QTest::newRow("program missing") << "644"
                                         << "755" << false << false;
    }
    void launchd_refuses_unsafe_jobs() {
        QFETCH(QString, plist_mode);
        QFETCH(QString, program_mode);
        QFETCH(bool, program_exists);
        QFETCH(bool, loads);
        const QString program = QStringLiteral("/Library/Application Support/test job.sh");
        const QString plist = QStringLiteral("/Library/LaunchDaemons/test.job.plist");
        write_job(plist, program);
        if (program_exists)
            QVERIFY(MacSandbox::write(program, "#!/bin/sh\n"));
        QCOMPARE(MacSandbox::sh(QStringLiteral("chmod %1 '%2' && { [ ! -e '%3' ] || chmod %4 "
                                               "'%3'; }")
                                    .arg(plist_mode, plist, program, program_mode))
                     .returncode,
                 0);

        const CommandResult r =
            MacSandbox::sh(QStringLiteral("launchctl bootstrap system ") + plist);
        QCOMPARE(MacSandbox::loaded(QStringLiteral("system/test.job")), loads);
        if (loads) {
            QCOMPARE(r.returncode, 0);
        } else {
            QCOMPARE(r.returncode, 5);
            QCOMPARE(r.err, QStringLiteral("Bootstrap failed: 5: Input/output error\n"));
        }
    }

    // Only the real root can give a file to another user.
    void launchd_refuses_a_job_root_does_not_own() {
        if (!MacSandbox::real_root())
            QSKIP("user mode: no file can belong to another user here");
        const QString plist = QStringLiteral("/Library/LaunchDaemons/test.job.plist");
        write_job(plist, QStringLiteral("/bin/true"));
        QCOMPARE(MacSandbox::sh(QStringLiteral("chown 501 ") + plist).returncode, 0);
        const CommandResult r =
            MacSandbox::sh(QStringLiteral("launchctl bootstrap system ") + plist);
        QCOMPARE(r.returncode, 5);
        QVERIFY(!MacSandbox::loaded(QStringLiteral("system/test.job")));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, KeepBlockedTest)

#include "keep_blocked_test.moc"
