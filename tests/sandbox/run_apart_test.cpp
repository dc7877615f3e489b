// Runs of the root file kept apart whatever their environment, and whatever
// a user's process does: another time zone or language, a caller's umask, a
// lock folder a user could write in, a step of the user's that never ends.

#include "guard_support.h"
#include "hold_majors.h"
#include "mac_sandbox.h"
#include "root_sentences.h"
#include "system_paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

const QString HELD = QStringLiteral("/tmp/lock-held");
const QString RELEASE = QStringLiteral("/tmp/lock-release");
const QString STOPPED = QStringLiteral("/var/run/macsim-user-session-stopped");

// The library with a short wait for the lock and this run's facts, ready
// for one verb: the same code the scripts run, without a minute's wait.
QString library_for(const QString &verb, int wait_seconds = 2) {
    return build_root_library() +
           QStringLiteral("lock_wait=%1\nrun_user=501\nrun_time='2025-03-03 09:07:05'\n"
                          "run_keep=0\nstillwick_main %2\n")
               .arg(wait_seconds)
               .arg(verb);
}

// A run that takes the lock with `env` in front of it and holds it until
// the test lets it go.
class Holder {
public:
    explicit Holder(const QString &env) {
        MacSandbox::sh(QStringLiteral("rm -f ") + HELD + u' ' + RELEASE);
        const QString script = saved(
            QStringLiteral("holder.sh"),
            build_root_library() + QStringLiteral("run_lock || exit 1\n: >%1\n"
                                                  "while [ ! -e %2 ]; do /bin/sleep 0.1; done\n")
                                       .arg(HELD, RELEASE));
        process_.setProgram(QStringLiteral("/bin/sh"));
        process_.setArguments({QStringLiteral("-c"), env + QStringLiteral(" /bin/sh ") + script});
        process_.start();
    }
    ~Holder() {
        MacSandbox::write(RELEASE, {});
        process_.waitForFinished(-1);
    }

private:
    QProcess process_;
};

} // namespace

class RunApartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }
    void cleanup() { MacSandbox::sh(QStringLiteral("rm -f ") + STOPPED); }

    // The holder's start time is read as the next run reads it, whatever
    // time zone or language either was started with.
    void a_run_in_another_time_zone_keeps_the_lock_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("other");
        QTest::newRow("Tokyo, then UTC") << "TZ=Asia/Tokyo"
                                         << "TZ=UTC0";
        QTest::newRow("UTC, then New York") << "TZ=UTC0"
                                            << "TZ=America/New_York";
        QTest::newRow("German, then none") << "TZ=Europe/Berlin LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8"
                                           << "env -u TZ";
    }
    void a_run_in_another_time_zone_keeps_the_lock() {
        QFETCH(QString, holder);
        QFETCH(QString, other);
        Holder held(holder);
        QTRY_VERIFY_WITH_TIMEOUT(MacSandbox::exists(HELD), 30000);
        const QString script =
            saved(QStringLiteral("release.sh"), library_for(QStringLiteral("release-majors")));
        const CommandResult r = MacSandbox::sh(other + QStringLiteral(" /bin/sh ") + script);
        QCOMPARE(r.returncode, 1);
        QCOMPARE(r.err, run_lock_busy_sentence() + u'\n');
    }

    // Release Major Upgrades, and the guard's note on a managed Mac, wait
    // for the lock like every other run: neither logs while another runs.
    void every_verb_waits_for_the_lock() {
        Holder held(QStringLiteral("TZ=UTC0"));
        QTRY_VERIFY_WITH_TIMEOUT(MacSandbox::exists(HELD), 30000);
        QVERIFY(MacSandbox::write(MacSandbox::enrollment_file(), "dep"));
        const QString guard =
            saved(QStringLiteral("guard.sh"), library_for(QStringLiteral("keep-blocked")));
        const CommandResult g = MacSandbox::sh(QStringLiteral("/bin/sh ") + guard);
        QCOMPARE(g.returncode, 0);
        QCOMPARE(log_events(),
                 QStringList{QStringLiteral(
                     "keep-blocked another run was under way for the whole 2 seconds, "
                     "nothing changed")});
        const QString release =
            saved(QStringLiteral("release.sh"), library_for(QStringLiteral("release-majors")));
        const CommandResult r = MacSandbox::sh(QStringLiteral("/bin/sh ") + release);
        QCOMPARE(r.returncode, 1);
        QCOMPARE(r.err, run_lock_busy_sentence() + u'\n');
    }

    // Whatever umask the caller had, what root makes is root's alone: the
    // lock folder, the log, the record and the guard's files.
    void a_callers_umask_opens_nothing() {
        const QString block =
            saved(QStringLiteral("block.sh"),
                  build_block_script(QStringLiteral("2025-03-03 09:07:05"), 501, true));
        const CommandResult r = MacSandbox::sh(QStringLiteral("umask 000; /bin/sh ") + block);
        QVERIFY2(r.returncode == 0, qPrintable(r.err));
        QCOMPARE(owner_and_mode(RUN_LOCK_DIR), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(LOG_DIR), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(LOG_FILE), QStringLiteral("0:0 644"));
        QCOMPARE(owner_and_mode(SUPPORT_DIR), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(SETTINGS_RECORD), QStringLiteral("0:0 644"));
        QCOMPARE(owner_and_mode(KEEP_BLOCKED_SCRIPT), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(KEEP_BLOCKED_PLIST), QStringLiteral("0:0 644"));
    }

    // A lock folder that a user could write in, with an entry of theirs
    // that names a process of theirs that runs on: taken over, not obeyed.
    void a_lock_folder_a_user_prepared_holds_nothing() {
        if (!MacSandbox::real_root())
            QSKIP("only a sandbox made by root can give the planted entry to user 501");
        const CommandResult planted = MacSandbox::sh(
            QStringLiteral("mkdir -p '%1' && chmod 0777 '%1' && "
                           "setpriv --reuid=501 --regid=20 --clear-groups sh -c "
                           "'sleep 600 </dev/null >/dev/null 2>&1 & ln -s \"$! $(LC_ALL=C TZ=UTC0 ps -o lstart= -p $!)\" "
                           "\"$1/999\" && echo ok' sh '%1'")
                .arg(RUN_LOCK_DIR));
        QCOMPARE(planted.out.trimmed(), QStringLiteral("ok"));
        ProcessRunner runner(MacSandbox::osascript());
        QElapsedTimer timer;
        timer.start();
        const CommandResult r = do_release_majors(runner, 501);
        QVERIFY2(r.returncode == 0, qPrintable(r.err));
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(owner_and_mode(RUN_LOCK_DIR), QStringLiteral("0:0 755"));
        QVERIFY(!MacSandbox::exists(RUN_LOCK_DIR + QStringLiteral("/999")));
        MacSandbox::sh(QStringLiteral("pkill -u 501 sleep"));
    }

    // A step that runs as the user and never ends (a wedged preferences
    // daemon, or a process of the user's that stopped it) holds neither
    // the block nor the lock: the block ends, says done, and logs the step.
    void a_user_step_that_never_ends_is_left_behind() {
        QVERIFY(MacSandbox::write(STOPPED, {}));
        QElapsedTimer timer;
        timer.start();
        const CommandResult r = block(false);
        QVERIFY2(r.returncode == 0 && r.out.endsWith(QStringLiteral("DONE\n")), qPrintable(r.err));
        // Three steps of five seconds, and the rest of the block.
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
        const QStringList events = log_events();
        QVERIFY2(events.contains(QStringLiteral(
                     "window:tester user step timed out after 5 seconds, left behind: the "
                     "Settings badge")),
                 qPrintable(events.join(u'\n')));
        QCOMPARE(events.last(), QStringLiteral("window:tester block: done"));
        // The lock is free again for the next run.
        MacSandbox::sh(QStringLiteral("rm -f ") + STOPPED);
        QCOMPARE(unblock().returncode, 0);
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, RunApartTest)
#include "run_apart_test.moc"
