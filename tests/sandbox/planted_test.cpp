// What a process of an ordinary or admin user can prepare on the simulated
// Mac before root's block and unblock run: each planted case must leave
// root's files, the system's settings and the user's own ones as they should
// be, and block and unblock must still work as usual.

#include "guard_support.h"
#include "hosts_block.h"
#include "log_reader.h"
#include "mac_sandbox.h"
#include "root_sentences.h"
#include "script_messages.h"
#include "system_paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <thread>
#include <unistd.h>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

// Shell words the cases share. `give` hands files to user 501 (only a
// sandbox made by the real root can); `acl_for_501` gives a folder an
// access control list that lets user 501 add files, as Linux keeps one.
const QString PRELUDE = QStringLiteral(
    "S='/Library/Application Support/Stillwick'; L=/Library/Logs/Stillwick; "
    "R=\"$S/settings-before-block\"; U=/Users/tester; "
    "V=/var/folders/ab/cdefghijklmnopqrstuvwx0000gn; "
    "give() { if [ \"$STILLWICK_MAC_MODE\" = root ]; then chown -h 501:20 \"$@\"; fi; }; "
    "acl_of() { python3 -S -c 'import os, sys; print(\" \".join(os.listxattr(sys.argv[1])))' "
    "\"$1\"; }; "
    "acl_for_501() { python3 -S -c 'import os, struct, sys; "
    "e = [(1, 7, 0xffffffff), (2, 7, 501), (4, 5, 0xffffffff), (0x10, 7, 0xffffffff), "
    "(0x20, 5, 0xffffffff)]; "
    "os.setxattr(sys.argv[1], \"system.posix_acl_access\", struct.pack(\"<I\", 2) + "
    "b\"\".join(struct.pack(\"<HHI\", *x) for x in e))' \"$1\"; }; "
    "inherited_acl_for_501() { echo \"$(stat -c %d:%i \"$1\") user:tester inherited allow "
    "add_file,add_subdirectory\" >>/var/run/macsim-inherited-acl; }; "
    "mode_of() { stat -c '%u:%g %a' \"$1\"; }; "
    "secret() { printf 'root only\\n' >/var/root/secret && chmod 0600 /var/root/secret; }; "
    "secret_kept() { [ \"$(cat /var/root/secret)\" = 'root only' ] && "
    "[ \"$(stat -c '%u %a' /var/root/secret)\" = '0 600' ]; }; ");

// A record of someone else's making that names every setting, so that
// unblock would take it whole: its catalog is the attacker's.
const QString FOREIGN_RECORD = QStringLiteral(
    "for k in AutomaticCheckEnabled AutomaticDownload AutomaticallyInstallMacOSUpdates "
    "CriticalUpdateInstall ConfigDataInstall; do defaults write \"$R\" $k -bool true; done && "
    "defaults write \"$R\" ScheduleFrequency -int 1 && "
    "defaults write \"$R\" CatalogURL -string https://updates.example.invalid/catalog");

// The system's catalog is what the seeded Mac had before the block: none.
const QString NO_FOREIGN_CATALOG = QStringLiteral(
    "! defaults read /Library/Preferences/com.apple.SoftwareUpdate CatalogURL 2>/dev/null");

CommandResult sh(const QString &cmd) {
    return MacSandbox::sh(PRELUDE + cmd);
}

} // namespace

class PlantedTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The privileged shell's home is root's, as on a Mac, so that nothing
    // can pass for the user's because of a HOME that was left behind.
    void initTestCase() { qputenv("HOME", "/var/root"); }

    void init() { QVERIFY(MacSandbox::reset()); }

    void planted_cases_data() {
        QTest::addColumn<bool>("needs_user");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("plant");
        QTest::addColumn<QStringList>("after_block");
        QTest::addColumn<QStringList>("after_unblock");

        QTest::newRow("log folder of a user's, the log a hard link to a root-only file")
            << false << false
            << QStringLiteral("secret && mkdir -p $L && give $L && chmod 0775 $L && "
                              "ln /var/root/secret $L/Stillwick.log")
            << QStringList{QStringLiteral("secret_kept"),
                           QStringLiteral(
                               "grep -q \" untrusted log replaced, the file found moved to "
                               "$L/Stillwick.log.untrusted.\" $L/Stillwick.log")}
            << QStringList{QStringLiteral("secret_kept"),
                           QStringLiteral("[ \"$(stat -c %h $L/Stillwick.log)\" = 1 ]")};

        QTest::newRow("log folder of a user's, the log a symbolic link to a root-only file")
            << false << false
            << QStringLiteral("secret && mkdir -p $L && give $L && chmod 0777 $L && "
                              "ln -s /var/root/secret $L/Stillwick.log && give $L/Stillwick.log")
            << QStringList{QStringLiteral("secret_kept"),
                           QStringLiteral("[ ! -L $L/Stillwick.log ]"),
                           QStringLiteral(
                               "grep -q \" untrusted log replaced, the file found moved to "
                               "$L/Stillwick.log.untrusted.\" $L/Stillwick.log")}
            << QStringList{QStringLiteral("secret_kept")};

        QTest::newRow("our folder of a user's making with a record of the user's making")
            << true << false
            << QStringLiteral("mkdir -p \"$S\" && ") + FOREIGN_RECORD +
                   QStringLiteral(" && give \"$S\" \"$R.plist\" && chmod 0777 \"$S\"")
            << QStringList{QStringLiteral("[ \"$(mode_of \"$S\")\" = '0:0 755' ]"),
                           QStringLiteral("[ \"$(mode_of \"$R.plist\")\" = '0:0 644' ]"),
                           QStringLiteral("[ \"$(defaults read \"$R\" AutomaticDownload)\" = 1 ]"),
                           QStringLiteral("! defaults read \"$R\" CatalogURL 2>/dev/null | "
                                          "grep -q example")}
            << QStringList{NO_FOREIGN_CATALOG};

        QTest::newRow("a record that others may write")
            << false << false
            << QStringLiteral("mkdir -p \"$S\" && ") + FOREIGN_RECORD +
                   QStringLiteral(" && chmod 0666 \"$R.plist\"")
            << QStringList{QStringLiteral("[ \"$(mode_of \"$R.plist\")\" = '0:0 644' ]")}
            << QStringList{NO_FOREIGN_CATALOG};

        QTest::newRow("the guard into a world-writable folder of a user's making")
            << true << true
            << QStringLiteral("mkdir -p \"$S\" && give \"$S\" && chmod 0777 \"$S\" && "
                              "acl_for_501 \"$S\" && [ -n \"$(acl_of \"$S\")\" ]")
            << QStringList{QStringLiteral("[ \"$(mode_of \"$S\")\" = '0:0 755' ]"),
                           QStringLiteral("[ -z \"$(acl_of \"$S\")\" ]"),
                           QStringLiteral("[ \"$(mode_of \"$S/keep-blocked.sh\")\" = '0:0 755' ]"),
                           QStringLiteral("launchctl print system/") + KEEP_BLOCKED_LABEL +
                               QStringLiteral(" >/dev/null")}
            << QStringList{QStringLiteral("[ ! -e \"$S/keep-blocked.sh\" ]")};

        // One link leads to root's own folder, one to the update settings,
        // which a later step of the block would write again.
        QTest::newRow("a user's links under /var/folders")
            << false << false
            << QStringLiteral("mkdir -p $V/C/com.apple.SoftwareUpdate /var/root/kept && "
                              "echo scan >$V/C/com.apple.SoftwareUpdate/scan.plist && "
                              "echo kept >/var/root/kept/com.apple.SoftwareUpdate.db && "
                              "ln -s /var/root/kept $V/T && ln -s /Library/Preferences $V/0 && "
                              "give -R $V")
            << QStringList{QStringLiteral("[ \"$(cat /var/root/kept/com.apple.SoftwareUpdate.db)\" "
                                          "= kept ]"),
                           QStringLiteral(
                               "[ \"$(defaults read /Library/Preferences/"
                               "com.apple.SoftwareUpdate AutomaticCheckEnabled)\" = 0 ]"),
                           QStringLiteral("[ -L $V/T ] && [ -L $V/0 ]"),
                           QStringLiteral("[ ! -e $V/C/com.apple.SoftwareUpdate ]")}
            << QStringList{QStringLiteral("[ -f /var/root/kept/com.apple.SoftwareUpdate.db ]")};

        // Root's own domains hold a mark each, which must stay as it is.
        QTest::newRow("the user's steps in uid 501's own preferences and caches")
            << true << false
            << QStringLiteral("mkdir -p /var/root/Library/Preferences && "
                              "defaults write /var/root/Library/Preferences/"
                              "com.apple.preferences.softwareupdate Mark -string root && "
                              "defaults write /var/root/Library/Preferences/"
                              "com.apple.systempreferences Mark -string root")
            << QStringList{QStringLiteral(
                               "[ \"$(defaults read $U/Library/Preferences/"
                               "com.apple.systempreferences AttentionPrefBundleIDs)\" = 0 ]"),
                           QStringLiteral(
                               "[ \"$(stat -c %u "
                               "$U/Library/Preferences/com.apple.systempreferences.plist)\" = "
                               "501 ]"),
                           QStringLiteral("[ ! -e "
                                          "$U/Library/Preferences/"
                                          "com.apple.preferences.softwareupdate.plist ]"),
                           QStringLiteral("[ ! -e $U/Library/Caches/com.apple.SoftwareUpdate ]"),
                           QStringLiteral("[ -e $U/Library/Caches/com.apple.Safari/Cache.db ]"),
                           QStringLiteral("[ \"$(defaults read /var/root/Library/Preferences/"
                                          "com.apple.preferences.softwareupdate Mark)\" = root ]"),
                           QStringLiteral(
                               "! defaults read /var/root/Library/Preferences/"
                               "com.apple.systempreferences AttentionPrefBundleIDs 2>/dev/null")}
            << QStringList{};
    }
    void planted_cases() {
        QFETCH(bool, needs_user);
        QFETCH(bool, keep);
        QFETCH(QString, plant);
        QFETCH(QStringList, after_block);
        QFETCH(QStringList, after_unblock);
        if (needs_user && !MacSandbox::real_root())
            QSKIP("this case needs files of user 501, and a sandbox made without root maps no "
                  "user but its caller (run make test as root to cover it)");
        const CommandResult planted = sh(plant);
        QVERIFY2(planted.returncode == 0, qPrintable(planted.err));

        const CommandResult blocked = block(keep);
        QVERIFY2(blocked.returncode == 0 && blocked.out.endsWith(QStringLiteral("DONE\n")),
                 qPrintable(blocked.out + blocked.err));
        for (const QString &check : after_block)
            QVERIFY2(sh(check).returncode == 0,
                     qPrintable(QStringLiteral("after block: ") + check));
        QCOMPARE(owner_and_mode(LOG_DIR), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(LOG_FILE), QStringLiteral("0:0 644"));
        QVERIFY(log_events().last().endsWith(QStringLiteral(" block: done")));

        const CommandResult unblocked = unblock();
        QVERIFY2(unblocked.returncode == 0 && unblocked.out.endsWith(QStringLiteral("DONE\n")),
                 qPrintable(unblocked.out + unblocked.err));
        for (const QString &check : after_unblock)
            QVERIFY2(sh(check).returncode == 0,
                     qPrintable(QStringLiteral("after unblock: ") + check));
        QCOMPARE(owner_and_mode(LOG_DIR), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(LOG_FILE), QStringLiteral("0:0 644"));
        QVERIFY(log_events().last().endsWith(QStringLiteral(" unblock: done")));
    }

    // /etc/hosts as a link, as people keep it with their dotfiles. Root
    // follows a link only while it lies in a folder that only root can
    // change, and writes only into such a folder: anything else stays as it
    // is, byte for byte, and block, unblock and the guard say why. `file` is
    // where the text lies; `kept` must hold its bytes afterwards too.
    void hosts_links_data() {
        QTest::addColumn<bool>("needs_user");
        QTest::addColumn<QString>("plant");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("refused");

        const QString dotfiles = QStringLiteral("mkdir -p $U/dotfiles && ");
        const QString link = QStringLiteral(" && ln -sfn $U/dotfiles/hosts /etc/hosts");
        QTest::newRow("into a folder of a user's")
            << true
            << dotfiles + QStringLiteral("cp /etc/hosts $U/dotfiles/hosts && give -R $U/dotfiles") +
                   link
            << QStringLiteral("/Users/tester/dotfiles/hosts") << true;
        QTest::newRow("into a folder of a user's, the name there pointed at a root-only file")
            << true
            << QStringLiteral("secret && ") + dotfiles +
                   QStringLiteral("ln -s /var/root/secret $U/dotfiles/hosts && "
                                  "give -R $U/dotfiles") +
                   link
            << QStringLiteral("/var/root/secret") << true;
        QTest::newRow("into a folder others may write")
            << false
            << QStringLiteral("mkdir -p /Users/Shared/dot && chmod 0777 /Users/Shared/dot && "
                              "cp /etc/hosts /Users/Shared/dot/hosts && "
                              "ln -sfn /Users/Shared/dot/hosts /etc/hosts")
            << QStringLiteral("/Users/Shared/dot/hosts") << true;
        QTest::newRow("into a root folder below one that its group may write")
            << false
            << QStringLiteral("mkdir -p /opt/dot/etc && chmod 0775 /opt/dot && "
                              "cp /etc/hosts /opt/dot/etc/hosts && "
                              "ln -sfn /opt/dot/etc/hosts /etc/hosts")
            << QStringLiteral("/opt/dot/etc/hosts") << true;
        QTest::newRow("into a root folder with an access list for user 501")
            << true
            << QStringLiteral("mkdir -p /opt/dot && cp /etc/hosts /opt/dot/hosts && "
                              "acl_for_501 /opt/dot && ln -sfn /opt/dot/hosts /etc/hosts")
            << QStringLiteral("/opt/dot/hosts") << true;
        QTest::newRow("into a root folder with an inherited access list entry for user 501")
            << false
            << QStringLiteral("mkdir -p /opt/dot && cp /etc/hosts /opt/dot/hosts && "
                              "inherited_acl_for_501 /opt/dot && ln -sfn /opt/dot/hosts /etc/hosts")
            << QStringLiteral("/opt/dot/hosts") << true;
        QTest::newRow("through ten links in root's own folder")
            << false
            << QStringLiteral("mv /etc/hosts /etc/hosts.0 && for i in 1 2 3 4 5 6 7 8 9; do "
                              "ln -s hosts.$((i - 1)) /etc/hosts.$i; done && "
                              "ln -s hosts.9 /etc/hosts")
            << QStringLiteral("/etc/hosts.0") << true;
        // A volume mounted to ignore ownership shows root as the owner of
        // what anyone may change: only the volume of /etc's own folder is
        // trusted by its owners.
        QTest::newRow("onto another volume, in a folder of root's")
            << false
            << QStringLiteral("mkdir -p /Volumes/Other && { mountpoint -q /Volumes/Other || "
                              "mount -t tmpfs -o size=1m,mode=0755 other /Volumes/Other; } && "
                              "cp /etc/hosts /Volumes/Other/hosts && "
                              "ln -sfn /Volumes/Other/hosts /etc/hosts")
            << QStringLiteral("/Volumes/Other/hosts") << true;
        // The Mac's own layout: root's links through root's folders.
        QTest::newRow("through root's own folders")
            << false
            << QStringLiteral("mkdir -p /private/etc && mv /etc/hosts /private/etc/hosts && "
                              "ln -s ../private/etc/hosts /etc/hosts")
            << QStringLiteral("/private/etc/hosts") << false;
    }
    void hosts_links() {
        QFETCH(bool, needs_user);
        QFETCH(QString, plant);
        QFETCH(QString, file);
        QFETCH(bool, refused);
        if (needs_user && !MacSandbox::real_root())
            QSKIP("this case needs files or an access list of user 501, and a sandbox made "
                  "without root maps no user but its caller (run make test as root to cover it)");
        const CommandResult planted = sh(plant);
        QVERIFY2(planted.returncode == 0, qPrintable(planted.err));
        const QByteArray before = MacSandbox::read(file);
        const QString points_at = sh(QStringLiteral("readlink /etc/hosts")).out;
        const QString near = QStringLiteral("ls -lAR /etc $(dirname '%1')").arg(file);
        const QString listed = sh(near).out;

        const CommandResult blocked = block(false);
        const CommandResult guarded = MacSandbox::sh(
            QStringLiteral("f=/tmp/guard.sh; cat >$f <<'GUARD'\n") + build_keep_blocked_script() +
            QStringLiteral("GUARD\n/bin/sh $f keep-blocked"));
        QStringList guard_events;
        for (const QString &event : log_events()) {
            if (event.startsWith(LOG_GUARD_ACTOR + QStringLiteral(" hosts ")))
                guard_events << event.section(u' ', 1);
        }
        if (!refused) {
            QVERIFY2(blocked.returncode == 0, qPrintable(blocked.err));
            QCOMPARE(read_hosts_section(file).section, HostsSection::Current);
            QCOMPARE(sh(QStringLiteral("readlink /etc/hosts")).out, points_at);
            const CommandResult unblocked = unblock();
            QVERIFY2(unblocked.returncode == 0, qPrintable(unblocked.err));
            QVERIFY(MacSandbox::read(file) == before);
            return;
        }
        const QString why = hosts_untrusted_sentence();
        QCOMPARE(blocked.returncode, 1);
        QVERIFY2(blocked.err.contains(why), qPrintable(blocked.err));
        QVERIFY(log_events().contains(QStringLiteral("window:tester block: failed: ") + why));
        QVERIFY2(guarded.returncode == 0, qPrintable(guarded.err));
        QVERIFY2(guard_events.size() == 1 &&
                     guard_events[0].startsWith(QStringLiteral("hosts file could not")) &&
                     is_guard_problem(guard_events[0]),
                 qPrintable(guard_events.join(u'\n')));
        const CommandResult unblocked = unblock();
        QCOMPARE(unblocked.returncode, 1);
        QVERIFY2(unblocked.err.contains(why), qPrintable(unblocked.err));
        QVERIFY(MacSandbox::read(file) == before);
        QCOMPARE(sh(QStringLiteral("readlink /etc/hosts")).out, points_at);
        // Nothing new beside the file, nor in /etc but the backup, which
        // is not taken through such a link either.
        QCOMPARE(sh(near).out, listed);
    }

    // /etc/hosts a link into a folder that does not exist yet: block finds
    // the file unreadable, and what a user puts at that path later, while
    // the run goes on, is never read. Neither a file with a current section
    // (which would make the run say DONE) nor a FIFO (which would hold the
    // run, and the lock, for as long as its maker likes).
    void a_path_found_unreadable_is_never_read_again_data() {
        QTest::addColumn<QString>("plant");
        QTest::newRow("a file with a current section")
            << QStringLiteral("cp /tmp/blocked-hosts $U/later/hosts");
        QTest::newRow("a FIFO") << QStringLiteral("mkfifo $U/later/hosts");
    }
    void a_path_found_unreadable_is_never_read_again() {
        QFETCH(QString, plant);
        const QByteArray blocked_hosts =
            MacSandbox::read(HOSTS_FILE) + expected_section(QStringLiteral("2025-03-03 09:07:05"));
        QVERIFY(MacSandbox::write(QStringLiteral("/tmp/blocked-hosts"), blocked_hosts));
        const CommandResult linked = sh(QStringLiteral("rm -f /etc/hosts && "
                                                       "ln -s $U/later/hosts /etc/hosts"));
        QVERIFY2(linked.returncode == 0, qPrintable(linked.err));
        const QByteArray disabled_before =
            MacSandbox::read(QStringLiteral("/var/db/com.apple.xpc.launchd/disabled"));

        std::atomic<bool> ended{false};
        CommandResult blocked;
        std::thread worker([&] {
            blocked = block(false);
            ended = true;
        });
        // Planted once the run is past the hosts file's first look: the
        // update services are switched off after it.
        QElapsedTimer waited;
        waited.start();
        while (!ended && waited.elapsed() < 60000 &&
               MacSandbox::read(QStringLiteral("/var/db/com.apple.xpc.launchd/disabled")) ==
                   disabled_before)
            ::usleep(200);
        const bool planted_in_time = !ended;
        const CommandResult planted = sh(QStringLiteral("mkdir -p $U/later && ") + plant);
        waited.restart();
        while (!ended && waited.elapsed() < 60000)
            ::usleep(1000);
        const bool held = !ended;
        // A run held at the FIFO is let go, so that the test can end.
        if (held)
            sh(QStringLiteral("printf x >$U/later/hosts"));
        worker.join();

        QVERIFY2(planted.returncode == 0, qPrintable(planted.err));
        QVERIFY(planted_in_time);
        QVERIFY2(!held, "the run waited on what was planted");
        QCOMPARE(blocked.returncode, 1);
        QVERIFY2(blocked.err.contains(BLOCK_FAILED), qPrintable(blocked.err));
        QVERIFY(!run_completed(blocked));
        QCOMPARE(log_events().filter(QStringLiteral("window:tester block:")),
                 QStringList{QStringLiteral("window:tester block: failed: ") + BLOCK_FAILED});
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, PlantedTest)

#include "planted_test.moc"
