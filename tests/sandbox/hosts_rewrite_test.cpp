// The hosts file under what stops a run half-way, and runs that overlap, on
// the simulated Mac: a volume too full for the old and the new file at once,
// runs killed at many moments while they rewrite a file of megabytes, and
// blocks, unblocks and the keep-blocked guard started at the same time.
// Afterwards the file is always the old one or the complete new one, and
// runs at the same time end as if they had run one after the other.

#include "guard_support.h"
#include "hosts_block.h"
#include "root_sentences.h"
#include "script_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

const QString TIME_TEXT = QStringLiteral("2025-03-03 09:07:05");
const QByteArray MINE = "##\n# Host Database\n127.0.0.1\tlocalhost\n10.0.0.2 nas.local # my NAS\n";

QByteArray ipv4_only_section() {
    QByteArray out = "\n" + MARKER_START.toUtf8() + "\n# Added on 2024-05-01 08:00:00\n";
    for (const QString &host : APPLE_OTA_DOMAINS)
        out += "0.0.0.0 " + host.toUtf8() + "\n";
    return out + MARKER_END.toUtf8() + "\n";
}

QByteArray user_lines(qsizetype at_least) {
    QByteArray out = MINE;
    for (int i = 0; out.size() < at_least; ++i)
        out += QByteArrayLiteral("10.") + QByteArray::number((i >> 16) & 255) + '.' +
               QByteArray::number((i >> 8) & 255) + '.' + QByteArray::number(i & 255) +
               QByteArrayLiteral("\tdevice-") + QByteArray::number(i) +
               QByteArrayLiteral(".example.lan\n");
    return out;
}

QString block_script() {
    const QDateTime when = QDateTime::fromString(TIME_TEXT, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return build_block_script(format_block_timestamp(when), 501);
}

// A script run by /bin/sh as root, with launchd's bare environment, in a
// process group of its own so that all of it can be killed at once.
class Run {
public:
    explicit Run(const QString &script) {
        process_.setChildProcessModifier([] { ::setsid(); });
        process_.setProgram(QStringLiteral("/usr/bin/env"));
        process_.setArguments({QStringLiteral("-i"),
                               QStringLiteral("PATH=/usr/bin:/bin:/usr/sbin:/sbin"),
                               QStringLiteral("/bin/sh"), script});
        process_.setWorkingDirectory(QStringLiteral("/"));
        process_.start();
        process_.waitForStarted();
    }
    ~Run() {
        kill();
        process_.waitForFinished(-1);
    }
    void kill() {
        if (process_.processId() > 0 && process_.state() != QProcess::NotRunning)
            ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
    }
    bool running() { return !process_.waitForFinished(0); }
    CommandResult finish() {
        process_.waitForFinished(-1);
        const int status = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
        return {status, QString::fromUtf8(process_.readAllStandardOutput()),
                QString::fromUtf8(process_.readAllStandardError())};
    }

private:
    QProcess process_;
};

qint64 size_of(const QString &path) {
    struct stat info = {};
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_size : -1;
}

QString describe(const QByteArray &bytes, const QByteArray &before, const QByteArray &after) {
    return QStringLiteral("%1 bytes, neither the %2 of before nor the %3 of after")
        .arg(bytes.size())
        .arg(before.size())
        .arg(after.size());
}

} // namespace

class HostsRewriteTest : public QObject {
    Q_OBJECT

    // Runs `script` on `before` again and again and kills it: once the
    // moment /etc/hosts changes size, then at moments spread over a whole
    // run. The file is always `before` or `after`; an uninterrupted run then
    // leaves `after` and succeeds at once, whatever lock the killed runs left.
    void killed_at_many_moments(const QString &script, const QByteArray &before,
                                const QByteArray &after) {
        QVERIFY(MacSandbox::write(HOSTS_FILE, before));
        QElapsedTimer timer;
        timer.start();
        {
            Run whole(script);
            const CommandResult done = whole.finish();
            QVERIFY2(done.returncode == 0, qPrintable(done.err));
        }
        const qint64 whole_ms = timer.elapsed();
        QVERIFY(MacSandbox::read(HOSTS_FILE) == after);

        const int moments = 16;
        int cut_short = 0;
        for (int i = -1; i < moments; ++i) {
            QVERIFY(MacSandbox::write(HOSTS_FILE, before));
            {
                Run run(script);
                QElapsedTimer since;
                since.start();
                if (i < 0) {
                    // The moment the file starts to change.
                    while (size_of(HOSTS_FILE) == before.size() && run.running() &&
                           since.elapsed() < 4 * whole_ms + 10000)
                        ::usleep(100);
                } else {
                    ::usleep(static_cast<useconds_t>(whole_ms * 1000 * i / moments));
                }
                if (run.running())
                    ++cut_short;
                run.kill();
            }
            const QByteArray left = MacSandbox::read(HOSTS_FILE);
            QVERIFY2(left == before || left == after, qPrintable(describe(left, before, after)));
        }
        qInfo("%d of %d runs killed before their end; a whole run takes %lld ms", cut_short,
              moments + 1, static_cast<long long>(whole_ms));

        QVERIFY(MacSandbox::write(HOSTS_FILE, before));
        timer.restart();
        Run last(script);
        const CommandResult done = last.finish();
        QVERIFY2(done.returncode == 0, qPrintable(done.err));
        QVERIFY(MacSandbox::read(HOSTS_FILE) == after);
        QVERIFY2(timer.elapsed() < 2 * whole_ms + 10000,
                 qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        // Nothing of the killed runs' copies is left beside the file.
        const CommandResult listed = MacSandbox::sh(QStringLiteral("ls -A /etc"));
        QVERIFY2(!listed.out.contains(QStringLiteral("stillwick")), qPrintable(listed.out));
    }

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    // /etc on a volume that holds the hosts file but not it and its new
    // version at once (root follows a hosts link onto no other volume): the
    // file stays byte for byte, and the last line says the block failed.
    void a_full_volume_data() {
        QTest::addColumn<QByteArray>("before");
        const QByteArray mine = user_lines(3400);
        QTest::newRow("no section") << mine;
        QTest::newRow("an out-of-date section") << mine + ipv4_only_section();
    }
    void a_full_volume() {
        QFETCH(QByteArray, before);
        // A volume of its own at /etc with /etc's own files, the folders
        // bound into it bound again, so that programs still start.
        const CommandResult mounted = MacSandbox::sh(QStringLiteral(
            "set -e; mkdir -p /Volumes/etc-was && mount --rbind /etc /Volumes/etc-was && "
            "mount -t tmpfs -o size=1m,mode=0755 small /etc && "
            "find /Volumes/etc-was/ -mindepth 1 -maxdepth 1 ! -type d -exec cp -a {} /etc/ \\; && "
            "for d in $(find /Volumes/etc-was/ -mindepth 1 -maxdepth 1 -type d); do "
            "mkdir /etc/${d##*/} && mount --rbind $d /etc/${d##*/}; done"));
        QVERIFY2(mounted.returncode == 0, qPrintable(mounted.err));
        QVERIFY(MacSandbox::write(HOSTS_FILE, before));
        const QString names = MacSandbox::sh(QStringLiteral("ls -A /etc")).out;
        // The rest of the volume filled up, to the last block.
        MacSandbox::sh(QStringLiteral("chmod 0644 /etc/hosts && "
                                      "dd if=/dev/zero of=/etc/filler bs=1024 2>/dev/null"));
        const bool still_room =
            MacSandbox::sh(QStringLiteral("dd if=/dev/zero of=/etc/room bs=1 count=1 2>/dev/null; "
                                          "status=$?; rm -f /etc/room; exit $status"))
                .returncode == 0;

        ProcessRunner runner(MacSandbox::osascript());
        const QDateTime when =
            QDateTime::fromString(TIME_TEXT, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const CommandResult result = do_block(
            runner, [when] { return when; }, 501);
        const QByteArray left = MacSandbox::read(HOSTS_FILE);
        const CommandResult listed =
            MacSandbox::sh(QStringLiteral("rm -f /etc/filler && ls -A /etc"));
        const CommandResult unmounted =
            MacSandbox::sh(QStringLiteral("umount -R /etc && umount -R /Volumes/etc-was"));

        QVERIFY2(unmounted.returncode == 0, qPrintable(unmounted.err));
        QVERIFY(!still_room);
        QVERIFY2(left == before, qPrintable(describe(left, before, before)));
        QCOMPARE(result.returncode, 1);
        // The password prompt hands on the script's stderr as its reason.
        QVERIFY2(result.err.contains(BLOCK_FAILED), qPrintable(result.err));
        QCOMPARE(listed.out, names);
    }

    // Block killed the moment the backup's name appears, round after round:
    // the backup is then missing or whole, and the next whole run takes it
    // whole, leaving nothing of the killed runs' copies behind.
    void a_block_killed_while_it_takes_the_backup() {
        const QByteArray mine = user_lines(16 * 1024 * 1024);
        const QString script = saved(QStringLiteral("block.sh"), block_script());
        const QString backup = HOSTS_BACKUP;
        for (int round = 0; round < 4; ++round) {
            QVERIFY(MacSandbox::write(HOSTS_FILE, mine));
            QVERIFY(MacSandbox::sh(QStringLiteral("rm -f ") + backup).returncode == 0);
            {
                Run run(script);
                QElapsedTimer since;
                since.start();
                while (!QFileInfo::exists(backup) && run.running() && since.elapsed() < 60000)
                    ::usleep(100);
                run.kill();
            }
            if (QFileInfo::exists(backup)) {
                const qint64 size = size_of(backup);
                QVERIFY2(
                    MacSandbox::read(backup) == mine,
                    qPrintable(
                        QStringLiteral("a backup of %1 bytes of %2").arg(size).arg(mine.size())));
            }
        }
        QVERIFY(MacSandbox::write(HOSTS_FILE, mine));
        Run whole(script);
        const CommandResult done = whole.finish();
        QVERIFY2(done.returncode == 0, qPrintable(done.err));
        QVERIFY(MacSandbox::read(backup) == mine);
        const CommandResult listed = MacSandbox::sh(QStringLiteral("ls -A /etc"));
        QVERIFY2(!listed.out.contains(QStringLiteral("stillwick")), qPrintable(listed.out));
    }

    // What killed runs left of the record of the settings and of a new log:
    // later runs clear it, so that unblock can still remove our folder.
    void what_killed_runs_left_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("path");
        QTest::newRow("a new record")
            << QStringLiteral("d='/Library/Application Support/Stillwick/.settings.Ab12Cd' && "
                              "mkdir -p \"$d\" && defaults write \"$d/settings-before-block\" "
                              "AutomaticCheckEnabled -bool true")
            << QStringLiteral("/Library/Application Support/Stillwick");
        QTest::newRow("a new log, a day ago")
            << QStringLiteral("mkdir -p /Library/Logs/Stillwick && "
                              "printf 'cut sh' >/Library/Logs/Stillwick/.Stillwick.log.Ab12Cd && "
                              "touch -t 202001010000 /Library/Logs/Stillwick/.Stillwick.log.Ab12Cd")
            << QStringLiteral("/Library/Logs/Stillwick/.Stillwick.log.Ab12Cd");
    }
    void what_killed_runs_left() {
        QFETCH(QString, left);
        QFETCH(QString, path);
        const CommandResult planted = MacSandbox::sh(left);
        QVERIFY2(planted.returncode == 0, qPrintable(planted.err));
        const CommandResult blocked = block(false);
        QVERIFY2(blocked.returncode == 0, qPrintable(blocked.err));
        const CommandResult unblocked = unblock();
        QVERIFY2(unblocked.returncode == 0, qPrintable(unblocked.err));
        QVERIFY2(!MacSandbox::exists(path),
                 qPrintable(MacSandbox::sh(QStringLiteral("ls -lAR '%1'").arg(path)).out));
    }

    // A hosts file with a flag as macOS's chflags sets it. One that locks
    // the file is refused before anything is copied, with a sentence that
    // says so; one that does not lets the run go on, and the new file does
    // not carry it. Either way no copy is left beside the file, and the
    // backup holds the file's bytes without its flags.
    void a_hosts_file_with_flags_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("locks");
        QTest::newRow("uchg") << QStringLiteral("uchg") << true;
        QTest::newRow("schg") << QStringLiteral("schg") << true;
        QTest::newRow("uappnd") << QStringLiteral("uappnd") << true;
        QTest::newRow("uchg and hidden") << QStringLiteral("hidden,uchg") << true;
        QTest::newRow("hidden") << QStringLiteral("hidden") << false;
    }
    void a_hosts_file_with_flags() {
        QFETCH(QString, flag);
        QFETCH(bool, locks);
        const QString flags_of = QStringLiteral("ls -ldO %1 | awk '{ print $5 }'");
        for (const QByteArray &before : {MINE, MINE + expected_section(TIME_TEXT)}) {
            QVERIFY(MacSandbox::reset());
            QVERIFY(MacSandbox::write(HOSTS_FILE, before));
            QVERIFY(MacSandbox::sh(QStringLiteral("chflags %1 /etc/hosts").arg(flag)).returncode ==
                    0);
            const bool blocking = before == MINE;
            ProcessRunner runner(MacSandbox::osascript());
            const QDateTime when =
                QDateTime::fromString(TIME_TEXT, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const CommandResult result = blocking ? do_block(
                                                        runner, [when] { return when; }, 501)
                                                  : do_unblock(runner, 501);
            const QByteArray left = MacSandbox::read(HOSTS_FILE);
            if (locks) {
                QCOMPARE(result.returncode, 1);
                QVERIFY2(result.err.contains(hosts_locked_sentence()), qPrintable(result.err));
                QVERIFY(left == before);
            } else {
                QVERIFY2(result.returncode == 0, qPrintable(result.err));
                QVERIFY(left == (blocking ? MINE + expected_section(TIME_TEXT) : MINE));
                QCOMPARE(MacSandbox::sh(flags_of.arg(HOSTS_FILE)).out, QStringLiteral("-\n"));
            }
            if (blocking) {
                QVERIFY(MacSandbox::read(HOSTS_BACKUP) == before);
                QCOMPARE(MacSandbox::sh(flags_of.arg(HOSTS_BACKUP)).out, QStringLiteral("-\n"));
            }
            const CommandResult listed = MacSandbox::sh(QStringLiteral("ls -A /etc"));
            QVERIFY2(!listed.out.contains(QStringLiteral("stillwick")), qPrintable(listed.out));
        }
    }

    // A flag on the folder that keeps anyone, root included, from renaming
    // into or out of it: a new file made there could never take the hosts
    // file's place nor be removed, and one more would pile up each run. The
    // run says the file is locked and makes nothing there, the backup
    // included.
    void a_hosts_folder_with_flags_data() {
        QTest::addColumn<QString>("flag");
        QTest::newRow("uchg") << QStringLiteral("uchg");
        QTest::newRow("schg") << QStringLiteral("schg");
        QTest::newRow("uappnd") << QStringLiteral("uappnd");
        QTest::newRow("sappnd") << QStringLiteral("sappnd");
    }
    void a_hosts_folder_with_flags() {
        QFETCH(QString, flag);
        for (const QByteArray &before : {MINE, MINE + expected_section(TIME_TEXT)}) {
            QVERIFY(MacSandbox::reset());
            QVERIFY(MacSandbox::write(HOSTS_FILE, before));
            QVERIFY(MacSandbox::sh(QStringLiteral("chflags %1 /etc").arg(flag)).returncode == 0);
            const bool blocking = before == MINE;
            ProcessRunner runner(MacSandbox::osascript());
            const QDateTime when =
                QDateTime::fromString(TIME_TEXT, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const CommandResult result = blocking ? do_block(
                                                        runner, [when] { return when; }, 501)
                                                  : do_unblock(runner, 501);
            QCOMPARE(result.returncode, 1);
            QVERIFY2(result.err.contains(hosts_locked_sentence()), qPrintable(result.err));
            QVERIFY(MacSandbox::read(HOSTS_FILE) == before);
            QVERIFY(!MacSandbox::exists(HOSTS_BACKUP));
            const CommandResult listed = MacSandbox::sh(QStringLiteral("ls -A /etc"));
            QVERIFY2(!listed.out.contains(QStringLiteral("stillwick")), qPrintable(listed.out));
        }
    }

    // Block on an out-of-date section of a hosts file of megabytes.
    void a_block_killed_at_many_moments() {
        const QByteArray mine = user_lines(4 * 1024 * 1024);
        killed_at_many_moments(saved(QStringLiteral("block.sh"), block_script()),
                               mine + ipv4_only_section(), mine + expected_section(TIME_TEXT));
    }

    // Unblock on a current section of a hosts file of megabytes.
    void an_unblock_killed_at_many_moments() {
        const QByteArray mine = user_lines(4 * 1024 * 1024);
        killed_at_many_moments(saved(QStringLiteral("unblock.sh"), build_unblock_script(501)),
                               mine + expected_section(TIME_TEXT), mine);
    }

    // Two blocks and the guard at once on a Mac with no section, round after
    // round: one current section each time, every run successful.
    void two_blocks_and_the_guard_at_once() {
        const QString block = saved(QStringLiteral("block.sh"), block_script());
        const QString guard = saved(QStringLiteral("guard.sh"), build_keep_blocked_script());
        for (int round = 0; round < 3; ++round) {
            QVERIFY(MacSandbox::write(HOSTS_FILE, MINE));
            const qsizetype earlier = log_events().size();
            Run first(block);
            Run second(block);
            Run checker(guard);
            const CommandResult a = first.finish();
            const CommandResult b = second.finish();
            const CommandResult c = checker.finish();
            QVERIFY2(a.returncode == 0 && a.out.endsWith(QStringLiteral("DONE\n")),
                     qPrintable(a.err));
            QVERIFY2(b.returncode == 0 && b.out.endsWith(QStringLiteral("DONE\n")),
                     qPrintable(b.err));
            QVERIFY2(c.returncode == 0 && c.err.isEmpty(), qPrintable(c.err));
            const QByteArray hosts = MacSandbox::read(HOSTS_FILE);
            QCOMPARE(read_hosts_section().section, HostsSection::Current);
            QVERIFY(hosts.startsWith(MINE));
            QCOMPARE(hosts.count(MARKER_START.toUtf8()), 1);
            for (const QString &event : log_events().mid(earlier))
                QVERIFY2(!event.contains(QStringLiteral("fail")) &&
                             !event.contains(QStringLiteral("could not")) &&
                             !event.contains(QStringLiteral("another run")),
                         qPrintable(event));
        }
    }

    // A block beside an unblock, round after round: no section or one
    // current section, every line of the user's kept, both successful.
    void a_block_beside_an_unblock() {
        const QString block = saved(QStringLiteral("block.sh"), block_script());
        const QString unblock = saved(QStringLiteral("unblock.sh"), build_unblock_script(501));
        for (int round = 0; round < 4; ++round) {
            QVERIFY(MacSandbox::write(HOSTS_FILE,
                                      round % 2 ? MINE + expected_section(TIME_TEXT) : MINE));
            Run blocking(round % 3 ? block : unblock);
            Run unblocking(round % 3 ? unblock : block);
            const CommandResult a = blocking.finish();
            const CommandResult b = unblocking.finish();
            QVERIFY2(a.returncode == 0 && a.out.endsWith(QStringLiteral("DONE\n")),
                     qPrintable(a.err));
            QVERIFY2(b.returncode == 0 && b.out.endsWith(QStringLiteral("DONE\n")),
                     qPrintable(b.err));
            const QByteArray hosts = MacSandbox::read(HOSTS_FILE);
            QVERIFY2(hosts == MINE || hosts == MINE + expected_section(TIME_TEXT),
                     hosts.constData());
        }
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, HostsRewriteTest)

#include "hosts_rewrite_test.moc"
