// Runs whose caller goes away, or whose shell is short of room, on the
// simulated Mac. The window quits after the password was given (the runner
// ends its children, as the program does at quit), or osascript alone is
// ended, at several moments of a Block and of an Unblock: root's run goes on
// to its end, the Mac is wholly blocked or wholly unblocked, and the change
// log says which. And a /tmp too full for a here-document changes nothing
// of what a run does or says.

#include "guard_support.h"
#include "hosts_block.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

const QString LAUNCHD_DISABLED = QStringLiteral("/var/db/com.apple.xpc.launchd/disabled");
const QStringList SWITCHED = {
    QStringLiteral("system/com.apple.softwareupdated"),
    QStringLiteral("system/com.apple.mobileassetd"),
    QStringLiteral("gui/501/com.apple.SoftwareUpdate"),
    QStringLiteral("gui/501/com.apple.SoftwareUpdateNotificationManager")};

// The highest entry of the run lock, 0 for none.
int lock_top() {
    int top = 0;
    if (DIR *folder = ::opendir(RUN_LOCK_DIR.toLocal8Bit().constData())) {
        while (const dirent *entry = ::readdir(folder))
            top = std::max(top, std::atoi(entry->d_name));
        ::closedir(folder);
    }
    return top;
}

// Whether the run named by the highest lock entry ("PID START") still runs;
// a zombie has ended, though nobody has collected it yet.
bool lock_holder_runs() {
    const QByteArray entry = (RUN_LOCK_DIR + u'/' + QString::number(lock_top())).toLocal8Bit();
    char target[256] = {};
    if (::readlink(entry.constData(), target, sizeof target - 1) <= 0)
        return false;
    const int pid = std::atoi(target);
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the command's closing parenthesis.
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

QStringList disabled() {
    return QString::fromUtf8(MacSandbox::read(LAUNCHD_DISABLED)).split(u'\n', Qt::SkipEmptyParts);
}

QStringList switches() {
    QStringList values;
    for (const UpdateSetting &setting : UPDATE_SETTINGS)
        values << setting.key + u'=' + MacSandbox::update_pref(setting.key);
    return values;
}

// The last line of the window's runs in the change log.
QString last_window_event() {
    QString last;
    for (const QString &event : log_events()) {
        if (event.startsWith(QStringLiteral("window:")))
            last = event;
    }
    return last;
}

} // namespace

class CutShortTest : public QObject {
    Q_OBJECT

    // Runs `verb` as the window does and, once `reached` holds, ends it as
    // `how` says: "quit" ends every child as the program does at quit,
    // "osascript" ends osascript alone, as a Mac's may end apart from the
    // shell it started. Returns what the window was told.
    CommandResult cut_short(const QString &verb, const std::function<bool()> &reached,
                            const QString &how) {
        ProcessRunner runner(MacSandbox::osascript());
        std::atomic<pid_t> osascript{0};
        runner.set_spawned_hook([&osascript](pid_t pid) { osascript = pid; });
        std::atomic<bool> ended{false};
        CommandResult result;
        std::thread worker([&] {
            const QDateTime when(QDate(2025, 3, 3), QTime(9, 7, 5));
            result = verb == QStringLiteral("block")
                         ? do_block(
                               runner, [when] { return when; }, 501, false)
                         : do_unblock(runner, 501);
            ended = true;
        });
        QElapsedTimer waited;
        waited.start();
        while (!ended && !reached() && waited.elapsed() < 60000)
            ::usleep(200);
        if (how == QStringLiteral("quit"))
            runner.terminate_running();
        else if (osascript > 0)
            ::kill(osascript, SIGTERM);
        worker.join();
        return result;
    }

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    // Nothing of a cut-short run may still run when the next case lays out
    // a fresh Mac.
    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(!lock_holder_runs(), 60000); }

    void quitting_after_the_password_leaves_a_whole_change_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("how");
        const QStringList block_moments = {
            QStringLiteral("the lock taken"), QStringLiteral("the hosts file written"),
            QStringLiteral("the services switched"), QStringLiteral("the settings written"),
            QStringLiteral("the downloads deleted")};
        const QStringList unblock_moments = {
            QStringLiteral("the lock taken"), QStringLiteral("the hosts file written"),
            QStringLiteral("the services switched"), QStringLiteral("the settings written")};
        for (const QString &how : {QStringLiteral("quit"), QStringLiteral("osascript")}) {
            for (const QString &moment : block_moments)
                QTest::addRow("block, %s, %s", qPrintable(moment), qPrintable(how))
                    << QStringLiteral("block") << moment << how;
            for (const QString &moment : unblock_moments)
                QTest::addRow("unblock, %s, %s", qPrintable(moment), qPrintable(how))
                    << QStringLiteral("unblock") << moment << how;
        }
    }
    void quitting_after_the_password_leaves_a_whole_change() {
        QFETCH(QString, verb);
        QFETCH(QString, moment);
        QFETCH(QString, how);
        const QByteArray stock_hosts = MacSandbox::read(HOSTS_FILE);
        const QStringList stock_switches = switches();
        if (verb == QStringLiteral("unblock")) {
            const CommandResult blocked = block(false);
            QVERIFY2(run_completed(blocked), qPrintable(blocked.err));
        }
        const int lock_before = lock_top();
        const QByteArray hosts_before = MacSandbox::read(HOSTS_FILE);
        const QStringList disabled_before = disabled();
        const QByteArray prefs_before = MacSandbox::read(PREFS_FILE);
        const QMap<QString, std::function<bool()>> moments = {
            {QStringLiteral("the lock taken"), [&] { return lock_top() > lock_before; }},
            {QStringLiteral("the hosts file written"),
             [&] { return MacSandbox::read(HOSTS_FILE) != hosts_before; }},
            {QStringLiteral("the services switched"),
             [&] { return disabled() != disabled_before; }},
            {QStringLiteral("the settings written"),
             [&] { return MacSandbox::read(PREFS_FILE) != prefs_before; }},
            {QStringLiteral("the downloads deleted"),
             [] { return !MacSandbox::exists(QStringLiteral("/Library/Updates/062-01234")); }},
        };

        const CommandResult told = cut_short(verb, moments.value(moment), how);
        // Cut short indeed: osascript ended before the run did.
        QVERIFY2(told.returncode == -SIGTERM, qPrintable(told.out + told.err));

        // The run goes on without its caller, to its end and its log line.
        const QString done = QStringLiteral("window:tester ") + verb + QStringLiteral(": done");
        QTRY_COMPARE_WITH_TIMEOUT(last_window_event(), done, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!lock_holder_runs(), 60000);
        if (verb == QStringLiteral("block")) {
            QCOMPARE(read_hosts_section(HOSTS_FILE).section, HostsSection::Current);
            for (const QString &target : SWITCHED)
                QVERIFY2(disabled().contains(target), qPrintable(target));
            QCOMPARE(guarded_values(), ALL_HELD);
            QCOMPARE(MacSandbox::update_pref(QStringLiteral("CatalogURL")), LOOPBACK_CATALOG_URL);
            for (const QString &cache : MacSandbox::update_caches())
                QVERIFY2(!MacSandbox::exists(cache), qPrintable(cache));
        } else {
            QCOMPARE(MacSandbox::read(HOSTS_FILE), stock_hosts);
            for (const QString &target : SWITCHED)
                QVERIFY2(!disabled().contains(target), qPrintable(target));
            QCOMPARE(switches(), stock_switches);
        }
    }

    // macOS's /bin/sh writes each here-document to a temporary file. With
    // /tmp full to the last block no such file can be written; the run must
    // still carry the whole root file, do the whole block and say DONE.
    void a_full_tmp_takes_nothing_from_a_run() {
        const CommandResult mounted = MacSandbox::sh(QStringLiteral(
            "mount -t tmpfs -o size=64k,mode=1777 full /tmp && "
            "dd if=/dev/zero of=/tmp/filler bs=1024 2>/dev/null; "
            "dd if=/dev/zero of=/tmp/room bs=1 count=1 2>/dev/null && exit 1; exit 0"));
        QVERIFY2(mounted.returncode == 0, qPrintable(mounted.err));
        // The shell indeed cannot carry a here-document there.
        const CommandResult here = MacSandbox::sh(QStringLiteral("cat <<'END'\nhere\nEND"));
        const CommandResult blocked = block(false);
        const CommandResult unmounted = MacSandbox::sh(QStringLiteral("umount /tmp"));
        QVERIFY2(unmounted.returncode == 0, qPrintable(unmounted.err));

        QVERIFY2(here.out.isEmpty(), qPrintable(here.out));
        QVERIFY2(run_completed(blocked), qPrintable(blocked.out + blocked.err));
        QCOMPARE(read_hosts_section(HOSTS_FILE).section, HostsSection::Current);
        QCOMPARE(guarded_values(), ALL_HELD);
        QCOMPARE(last_window_event(), QStringLiteral("window:tester block: done"));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, CutShortTest)

#include "cut_short_test.moc"
