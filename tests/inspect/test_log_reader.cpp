#include "fake_runner.h"
#include "keep_blocked_row.h"
#include "log_reader.h"
#include "probes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace stillwick;

Q_DECLARE_METATYPE(stillwick::LogEntry)
Q_DECLARE_METATYPE(std::vector<stillwick::LogEntry>)
Q_DECLARE_METATYPE(stillwick::KeepBlockedState)
Q_DECLARE_METATYPE(stillwick::Tone)

namespace {

LogEntry guard(const char *time, const char *event) {
    return {QLatin1String(time), GUARD_ACTOR, QString::fromUtf8(event)};
}

LogEntry window(const char *time, const char *event) {
    return {QLatin1String(time), QStringLiteral("window:ada"), QString::fromUtf8(event)};
}

KeepBlockedState guard_state_of(bool installed, std::optional<LogEntry> run = {},
                                std::optional<LogEntry> drift = {},
                                std::optional<LogEntry> problem = {}) {
    KeepBlockedState state;
    state.installed = installed;
    state.last_run = std::move(run);
    state.last_drift = std::move(drift);
    state.last_problem = std::move(problem);
    return state;
}

LogEntry damaged(const QString &line) {
    return {QString(), QString(), line};
}

const char *const T1 = "2026-12-14T06:00:02+01:00";
const char *const T2 = "2026-12-15T12:00:01+01:00";
const char *const T3 = "2026-12-16T08:30:00+01:00";

// Where the row is looked at: 16 December 2026, 09:00 at UTC+1.
const QDateTime NOW(QDate(2026, 12, 16), QTime(9, 0), QTimeZone(3600));

} // namespace

class ChangeLogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            return {};
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void parsing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::vector<LogEntry>>("entries");

        QTest::newRow("empty") << QByteArray() << std::vector<LogEntry>{};
        QTest::newRow("one run, one block")
            << QByteArray("2026-12-16T08:30:00+01:00 window:ada block: done\n"
                          "2026-12-16T08:30:02+01:00 keep-blocked checked: nothing drifted\n")
            << std::vector<LogEntry>{
                   window("2026-12-16T08:30:00+01:00", "block: done"),
                   guard("2026-12-16T08:30:02+01:00", "checked: nothing drifted")};
        QTest::newRow("event keeps its own spaces and colons")
            << QByteArray("2026-12-16T08:30:00-05:00 keep-blocked drift: AutomaticCheckEnabled "
                          "was 1, set to 0")
            << std::vector<LogEntry>{guard("2026-12-16T08:30:00-05:00",
                                           "drift: AutomaticCheckEnabled was 1, set to 0")};
        QTest::newRow("line ends of another system, blank lines")
            << QByteArray("\r\n2026-12-16T08:30:00+01:00 window:ada unblock: done\r\n  \n\n")
            << std::vector<LogEntry>{window("2026-12-16T08:30:00+01:00", "unblock: done")};
        QTest::newRow("other spellings of the offset")
            << QByteArray("2026-12-16T07:30:00Z keep-blocked checked: nothing drifted\n"
                          "2026-12-16T08:30:00+0100 keep-blocked checked: nothing drifted\n")
            << std::vector<LogEntry>{guard("2026-12-16T07:30:00Z", "checked: nothing drifted"),
                                     guard("2026-12-16T08:30:00+0100", "checked: nothing drifted")};
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("2026-12-16T08:30:00+01:00 window:j\xe9r\xf4me block: failed: no\xff\n")
            << std::vector<LogEntry>{{QStringLiteral("2026-12-16T08:30:00+01:00"),
                                      QStringLiteral("window:j\ufffdr\ufffdme"),
                                      QStringLiteral("block: failed: no\ufffd")}};
        // Damaged lines are kept whole, in their place, never dropped.
        QTest::newRow("a line cut short by a full disk")
            << QByteArray("2026-12-16T08:30:00+01:00 keep-blocked checked: nothing drifted\n"
                          "2026-12-16T08:3")
            << std::vector<LogEntry>{guard("2026-12-16T08:30:00+01:00", "checked: nothing drifted"),
                                     damaged(QStringLiteral("2026-12-16T08:3"))};
        QTest::newRow("time and actor only")
            << QByteArray("2026-12-16T08:30:00+01:00 keep-blocked\n"
                          "2026-12-16T08:30:00+01:00 keep-blocked \n")
            << std::vector<LogEntry>{
                   damaged(QStringLiteral("2026-12-16T08:30:00+01:00 keep-blocked")),
                   damaged(QStringLiteral("2026-12-16T08:30:00+01:00 keep-blocked "))};
        QTest::newRow("two spaces between fields")
            << QByteArray("2026-12-16T08:30:00+01:00  keep-blocked checked: nothing drifted\n")
            << std::vector<LogEntry>{damaged(QStringLiteral(
                   "2026-12-16T08:30:00+01:00  keep-blocked checked: nothing drifted"))};
        QTest::newRow("times that are not ISO 8601 with an offset")
            << QByteArray("2026-12-16T08:30:00 keep-blocked a\n"
                          "2026-13-45T08:30:00+01:00 keep-blocked b\n"
                          "Dec 16 08:30:00 keep-blocked c\n"
                          "2026-12-16 08:30:00+01:00 keep-blocked d\n")
            << std::vector<LogEntry>{
                   damaged(QStringLiteral("2026-12-16T08:30:00 keep-blocked a")),
                   damaged(QStringLiteral("2026-13-45T08:30:00+01:00 keep-blocked b")),
                   damaged(QStringLiteral("Dec 16 08:30:00 keep-blocked c")),
                   damaged(QStringLiteral("2026-12-16 08:30:00+01:00 keep-blocked d"))};
        QTest::newRow("a NUL byte inside a line")
            << QByteArray("2026-12-16T08:30:00+01:00 keep-blocked a\0b\n", 43)
            << std::vector<LogEntry>{{QStringLiteral("2026-12-16T08:30:00+01:00"), GUARD_ACTOR,
                                      QString::fromUtf8("a\0b", 3)}};
    }

    void parsing() {
        QFETCH(QByteArray, bytes);
        QFETCH(std::vector<LogEntry>, entries);
        const std::vector<LogEntry> parsed = parse_change_log(bytes);
        QCOMPARE(parsed.size(), entries.size());
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            QCOMPARE(parsed[i].time, entries[i].time);
            QCOMPARE(parsed[i].actor, entries[i].actor);
            QCOMPARE(parsed[i].event, entries[i].event);
        }
    }

    // What `stillwick-cli log` prints is the file's lines again.
    void lines_read_back_as_written() {
        const QByteArray text = "2026-12-16T08:30:00+01:00 window:ada block: done\n"
                                "not a log line at all\n"
                                "2026-12-16T08:30:02+01:00 keep-blocked drift: hosts section "
                                "missing, restored\n";
        QString again;
        for (const LogEntry &entry : parse_change_log(text))
            again += log_line_text(entry) + u'\n';
        QCOMPARE(again, QString::fromUtf8(text));
    }

    void drift_subjects_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("subject");
        QTest::newRow("key") << QStringLiteral("drift: AutomaticCheckEnabled was 1, set to 0")
                             << QStringLiteral("AutomaticCheckEnabled");
        QTest::newRow("key not set before")
            << QStringLiteral("drift: ScheduleFrequency was not set, set to 0")
            << QStringLiteral("ScheduleFrequency");
        QTest::newRow("section missing") << QStringLiteral("drift: hosts section missing, restored")
                                         << QStringLiteral("hosts section");
        QTest::newRow("section out of date")
            << QStringLiteral("drift: hosts section out of date, restored")
            << QStringLiteral("hosts section");
        QTest::newRow("no drift") << QStringLiteral("checked: nothing drifted") << QString();
        QTest::newRow("drift of an unknown form")
            << QStringLiteral("drift: something") << QString();
    }

    void drift_subjects() {
        QFETCH(QString, event);
        QTEST(drift_subject(event), "subject");
    }

    void guard_state_data() {
        QTest::addColumn<std::vector<LogEntry>>("entries");
        QTest::addColumn<KeepBlockedState>("state");

        QTest::newRow("no log") << std::vector<LogEntry>{} << guard_state_of(true, {}, {});
        QTest::newRow("only the window's lines")
            << std::vector<LogEntry>{window(T1, "block: done"),
                                     window(T2, "keep-blocked: installed")}
            << guard_state_of(true, {}, {});
        const LogEntry drift = guard(T1, "drift: AutomaticCheckEnabled was 1, set to 0");
        const LogEntry checked = guard(T2, "checked: nothing drifted");
        QTest::newRow("a drift, then a quiet run, then the window")
            << std::vector<LogEntry>{guard("2026-12-01T00:00:01+01:00",
                                           "drift: hosts section missing, restored"),
                                     drift, checked, window(T3, "unblock: done")}
            << guard_state_of(true, checked, drift);
        const LogEntry last = guard(T3, "drift: hosts section out of date, restored");
        QTest::newRow("the last run put something back")
            << std::vector<LogEntry>{checked, last} << guard_state_of(true, last, last);
        // The file's order is the order of events, whatever the clock said.
        const LogEntry after_clock_change = guard(T1, "checked: nothing drifted");
        QTest::newRow("a clock set back") << std::vector<LogEntry>{checked, after_clock_change}
                                          << guard_state_of(true, after_clock_change, {});
        QTest::newRow("damaged lines are no runs")
            << std::vector<LogEntry>{checked, damaged(QStringLiteral("keep-blocked drift: x"))}
            << guard_state_of(true, checked, {});
    }

    void guard_state() {
        QFETCH(std::vector<LogEntry>, entries);
        QFETCH(KeepBlockedState, state);
        QVERIFY(keep_blocked_state(true, entries) == state);
    }

    void reading_the_mac() {
        const QString plist = write(QStringLiteral("guard.plist"), "<plist/>");
        const QByteArray lines =
            "2026-12-15T12:00:01+01:00 keep-blocked drift: "
            "ConfigDataInstall was 1, set to 0\n"
            "2026-12-16T08:30:02+01:00 keep-blocked checked: nothing drifted\n";
        const QString log = write(QStringLiteral("log"), lines);
        const QString absent = dir_.filePath(QStringLiteral("absent"));

        const KeepBlockedState state = read_keep_blocked_state(plist, log);
        QVERIFY(state.installed);
        QCOMPARE(state.last_run->event, QStringLiteral("checked: nothing drifted"));
        QCOMPARE(state.last_drift->time, QStringLiteral("2026-12-15T12:00:01+01:00"));

        // Removed by hand: the job is gone, its history stays readable.
        const KeepBlockedState removed = read_keep_blocked_state(absent, log);
        QVERIFY(!removed.installed);
        QVERIFY(removed.last_run.has_value());

        QVERIFY(read_keep_blocked_state(plist, absent) == (guard_state_of(true, {}, {})));
        QVERIFY(read_keep_blocked_state(absent, absent) == guard_state_of(false));
        // A folder where the log should be reads as no log.
        QVERIFY(read_keep_blocked_state(plist, dir_.path()) == (guard_state_of(true, {}, {})));
    }

    // Only the end of a log is read; a line cut there does not count.
    void reading_the_end_of_a_long_log() {
        QByteArray lines;
        for (int i = 0; i < 2000; ++i)
            lines +=
                "2026-12-10T06:00:00+01:00 keep-blocked drift: AutomaticDownload was 1, set to 0\n";
        lines += "2026-12-16T08:30:02+01:00 keep-blocked checked: nothing drifted\n";
        const QString log = write(QStringLiteral("long"), lines);
        const qint64 tail = 100; // cuts the drift line before the last one in two
        const KeepBlockedState state = read_keep_blocked_state(QString(), log, tail);
        QCOMPARE(state.last_run->event, QStringLiteral("checked: nothing drifted"));
        QVERIFY(!state.last_drift.has_value());
        QCOMPARE(read_keep_blocked_state(QString(), log).last_drift->event,
                 QStringLiteral("drift: AutomaticDownload was 1, set to 0"));
    }

    void status_probe_reads_the_guard() {
        testing::FakeRunner runner;
        const QString plist = write(QStringLiteral("probe.plist"), "<plist/>");
        const QString log =
            write(QStringLiteral("probe.log"),
                  "2026-12-16T08:30:02+01:00 keep-blocked checked: nothing drifted\n");
        const OtaStatus status =
            get_ota_status(runner, dir_.filePath(QStringLiteral("no-hosts")),
                           dir_.filePath(QStringLiteral("no-record")), plist, log);
        QVERIFY(status.keep_blocked.installed);
        QCOMPARE(status.keep_blocked.last_run->time, QStringLiteral("2026-12-16T08:30:02+01:00"));
        // File reads only: the same four commands as without a guard.
        QCOMPARE(runner.calls().size(), 4);
    }

    void time_texts_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("this morning")
            << QStringLiteral("2026-12-16T06:00:02+01:00") << QStringLiteral("today 06:00");
        QTest::newRow("written in another zone")
            << QStringLiteral("2026-12-16T05:00:02Z") << QStringLiteral("today 06:00");
        QTest::newRow("after midnight there, before here")
            << QStringLiteral("2026-12-16T00:30:00+02:00") << QStringLiteral("yesterday 23:30");
        QTest::newRow("yesterday")
            << QStringLiteral("2026-12-15T18:00:01+01:00") << QStringLiteral("yesterday 18:00");
        QTest::newRow("this week")
            << QStringLiteral("2026-12-10T12:00:00+01:00") << QStringLiteral("Thu 12:00");
        QTest::newRow("a week ago")
            << QStringLiteral("2026-12-09T12:00:00+01:00") << QStringLiteral("9 Dec 12:00");
        QTest::newRow("last year")
            << QStringLiteral("2025-12-20T12:00:00+01:00") << QStringLiteral("20 Dec 2025");
    }

    void time_texts() {
        QFETCH(QString, time);
        QTEST(log_time_text(*log_time(time), NOW, QLocale::c()), "text");
    }

    void row_data() {
        QTest::addColumn<KeepBlockedState>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Tone>("tone");
        const QString on = QStringLiteral("On \u00b7 ");
        const LogEntry quiet = guard(T3, "checked: nothing drifted");
        const LogEntry key = guard(T2, "drift: AutomaticallyInstallMacOSUpdates was 1, set to 0");
        const LogEntry hosts = guard(T1, "drift: hosts section missing, restored");
        const LogEntry old_drift =
            guard("2026-12-09T08:59:00+01:00", "drift: AutomaticCheckEnabled was 1, set to 0");

        QTest::newRow("checked") << guard_state_of(true, quiet, {})
                                 << on + QStringLiteral("checked today 08:30") << Tone::Good;
        QTest::newRow("a key put back yesterday")
            << guard_state_of(true, quiet, key)
            << on + QStringLiteral("put back AutomaticallyInstallMacOSUpdates yesterday 12:00")
            << Tone::Warn;
        QTest::newRow("the hosts section put back")
            << guard_state_of(true, hosts, hosts)
            << on + QStringLiteral("put back hosts section Mon 06:00") << Tone::Warn;
        QTest::newRow("a drift more than seven days ago")
            << guard_state_of(true, quiet, old_drift) << on + QStringLiteral("checked today 08:30")
            << Tone::Good;
        QTest::newRow("a drift of an unknown form")
            << guard_state_of(true, quiet, guard(T3, "drift: something"))
            << on + QStringLiteral("put back a setting today 08:30") << Tone::Warn;
        // The whole of the last run counts, not only its last line.
        const auto from_log = [](std::vector<LogEntry> lines) {
            return keep_blocked_state(true, lines);
        };
        QTest::newRow("a managed Mac")
            << from_log({key, guard(T3, "managed Mac (device management owns updates), nothing "
                                        "changed")})
            << on + QStringLiteral("managed Mac, left alone today 08:30") << Tone::Warn;
        QTest::newRow("a damaged hosts section, then a key put back")
            << from_log(
                   {guard("2026-12-16T08:30:00+01:00",
                          "hosts section damaged (a start line has no end line), left as it "
                          "is"),
                    guard("2026-12-16T08:30:01+01:00", "drift: ConfigDataInstall was 1, set to 0")})
            << on + QStringLiteral("hosts section damaged today 08:30") << Tone::Warn;
        QTest::newRow("a key that could not be set, then a quiet key")
            << from_log(
                   {guard("2026-12-16T08:30:00+01:00", "could not set AutomaticDownload (was 1)"),
                    guard("2026-12-16T08:30:01+01:00",
                          "drift: ScheduleFrequency was not set, set to 0")})
            << on + QStringLiteral("could not set AutomaticDownload today 08:30") << Tone::Warn;
        QTest::newRow("a hosts file that could not be changed")
            << from_log({guard(T3, "hosts file could not be read or changed, left as it is")})
            << on + QStringLiteral("hosts file could not be changed today 08:30") << Tone::Warn;
        QTest::newRow("a problem of an earlier run")
            << from_log({guard(T2, "could not set AutomaticDownload (was 1)"), quiet})
            << on + QStringLiteral("checked today 08:30") << Tone::Good;
        QTest::newRow("never ran") << guard_state_of(true, {}, {})
                                   << on + QStringLiteral("no check logged yet") << Tone::Warn;
    }

    void row() {
        QFETCH(KeepBlockedState, state);
        const std::optional<RowView> row = keep_blocked_row(state, NOW, QLocale::c());
        QVERIFY(row.has_value());
        QCOMPARE(row->key, QStringLiteral("KEEP BLOCKED"));
        QCOMPARE(row->label, QStringLiteral("KEEP BLOCKED"));
        QTEST(row->text, "text");
        QTEST(row->tone, "tone");
    }

    void no_row_without_the_guard() {
        const LogEntry quiet = guard(T3, "checked: nothing drifted");
        QVERIFY(
            !keep_blocked_row(guard_state_of(false, quiet, quiet), NOW, QLocale::c()).has_value());
        QVERIFY(!keep_blocked_row(guard_state_of(false), NOW, QLocale::c()).has_value());
    }
};

QTEST_GUILESS_MAIN(ChangeLogTest)
#include "test_log_reader.moc"
