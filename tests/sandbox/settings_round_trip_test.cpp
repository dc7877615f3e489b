// The update settings through a block and an unblock on the simulated Mac:
// whatever the Mac held before the first block, with its types, is what it
// holds after the unblock.

#include "hosts_block.h"
#include "mac_sandbox.h"
#include "probes.h"
#include "root_sentences.h"
#include "scripts.h"
#include "system_paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

using namespace stillwick;
using stillwick::testing::MacSandbox;

namespace {

const QString PREFS = QStringLiteral("/Library/Preferences/com.apple.SoftwareUpdate");
const QString DAMAGED = SETTINGS_RECORD + QStringLiteral(".damaged");

// The keys the first block records, in the table's order.
const QStringList RECORDED_SETTINGS = [] {
    QStringList keys;
    for (const UpdateSetting &setting : UPDATE_SETTINGS)
        keys << setting.key;
    return keys;
}();

// One `defaults write` of the update preferences: key, type flag, value.
struct Write {
    QString key;
    QString flag;
    QString value;
};
using Writes = QList<Write>;

QString quoted(const QString &text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

CommandResult block(int day = 3) {
    ProcessRunner runner(MacSandbox::osascript());
    const QDateTime when(QDate(2025, 3, day), QTime(9, 7, 5));
    return do_block(
        runner, [when] { return when; }, 501);
}

CommandResult block_keeping() {
    ProcessRunner runner(MacSandbox::osascript());
    const QDateTime when(QDate(2025, 3, 6), QTime(9, 7, 5));
    return do_block(
        runner, [when] { return when; }, 501, true);
}

CommandResult unblock() {
    ProcessRunner runner(MacSandbox::osascript());
    return do_unblock(runner, 501);
}

// The seven settings as `defaults` tells them apart: type and value, or
// "not set".
QStringList settings() {
    // One shell for all seven: the sandbox's defaults is slow to start.
    const CommandResult read = MacSandbox::sh(
        QStringLiteral("for k in %1; do printf '%s\\037' \"$k\"; "
                       "if t=$(defaults read-type %2 \"$k\" 2>/dev/null); then "
                       "printf '%s = ' \"$t\"; defaults read %2 \"$k\"; else echo 'not set'; fi; "
                       "printf '\\036'; done")
            .arg(RECORDED_SETTINGS.join(u' '), PREFS));
    QStringList out;
    for (const QString &entry : read.out.split(QChar(0x1e), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QChar(0x1f));
        if (parts.size() != 2)
            return {QStringLiteral("unreadable: ") + read.out + read.err};
        out << parts[0] + QStringLiteral(": ") +
                   (parts[1] == QStringLiteral("not set\n") ? QStringLiteral("not set") : parts[1]);
    }
    return out;
}

// Sets the listed keys and deletes every other one of the seven.
bool prepare(const Writes &writes) {
    for (const QString &key : RECORDED_SETTINGS)
        MacSandbox::sh(QStringLiteral("defaults delete %1 %2 2>/dev/null").arg(PREFS, key));
    for (const Write &w : writes) {
        const CommandResult r = MacSandbox::sh(QStringLiteral("defaults write %1 %2 %3 %4")
                                                   .arg(PREFS, w.key, w.flag, quoted(w.value)));
        if (r.returncode != 0) {
            qWarning("cannot write %s: %s", qPrintable(w.key), qPrintable(r.err));
            return false;
        }
    }
    return true;
}

// The settings a block leaves, and an unblock without a record to trust.
QStringList blocked_settings() {
    return {QStringLiteral("AutomaticCheckEnabled: Type is boolean = 0\n"),
            QStringLiteral("AutomaticDownload: Type is boolean = 0\n"),
            QStringLiteral("AutomaticallyInstallMacOSUpdates: Type is boolean = 0\n"),
            QStringLiteral("CriticalUpdateInstall: Type is boolean = 0\n"),
            QStringLiteral("ConfigDataInstall: Type is boolean = 0\n"),
            QStringLiteral("ScheduleFrequency: Type is integer = 0\n"),
            QStringLiteral("CatalogURL: Type is string = https://127.0.0.1\n")};
}

QStringList switched_on_settings() {
    return {QStringLiteral("AutomaticCheckEnabled: Type is boolean = 1\n"),
            QStringLiteral("AutomaticDownload: Type is boolean = 1\n"),
            QStringLiteral("AutomaticallyInstallMacOSUpdates: Type is boolean = 1\n"),
            QStringLiteral("CriticalUpdateInstall: Type is boolean = 1\n"),
            QStringLiteral("ConfigDataInstall: Type is boolean = 1\n"),
            QStringLiteral("ScheduleFrequency: not set"),
            QStringLiteral("CatalogURL: not set")};
}

// The seven as settings() prints them once exactly `writes` are set.
QStringList settings_of(const Writes &writes) {
    const QMap<QString, QString> types = {{QStringLiteral("-bool"), QStringLiteral("boolean")},
                                          {QStringLiteral("-int"), QStringLiteral("integer")},
                                          {QStringLiteral("-float"), QStringLiteral("float")},
                                          {QStringLiteral("-string"), QStringLiteral("string")}};
    QStringList out;
    for (const QString &key : RECORDED_SETTINGS) {
        QString shown = key + QStringLiteral(": not set");
        for (const Write &w : writes) {
            if (w.key != key)
                continue;
            QString value = w.value;
            if (w.flag == QStringLiteral("-bool"))
                value = value == QStringLiteral("true") ? QStringLiteral("1") : QStringLiteral("0");
            shown = key + QStringLiteral(": Type is ") + types.value(w.flag) +
                    QStringLiteral(" = ") + value + u'\n';
        }
        out << shown;
    }
    return out;
}

bool settings_record_shown() {
    ProcessRunner runner(MacSandbox::osascript());
    return get_ota_status(runner).settings_record;
}

} // namespace

Q_DECLARE_METATYPE(Writes)

class SettingsRoundTripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    void unblock_gives_back_what_the_block_found_data() {
        QTest::addColumn<bool>("seeded");
        QTest::addColumn<Writes>("writes");
        const auto w = [](const char *key, const char *flag, const QString &value) {
            return Write{QLatin1String(key), QLatin1String(flag), value};
        };
        QTest::newRow("a new Mac as it ships") << true << Writes{};
        QTest::newRow("every key set, of several types")
            << false
            << Writes{w("AutomaticCheckEnabled", "-bool", QStringLiteral("false")),
                      w("AutomaticDownload", "-int", QStringLiteral("1")),
                      w("AutomaticallyInstallMacOSUpdates", "-bool", QStringLiteral("true")),
                      w("CriticalUpdateInstall", "-string", QStringLiteral("YES")),
                      w("ConfigDataInstall", "-float", QStringLiteral("0.5")),
                      w("ScheduleFrequency", "-int", QStringLiteral("7")),
                      w("CatalogURL", "-string",
                        QStringLiteral("https://su.example.com/my catalog.sucatalog"))};
        QTest::newRow("none set") << false << Writes{};
        QTest::newRow("a mix, with text the shell must not touch")
            << false
            << Writes{w("AutomaticDownload", "-bool", QStringLiteral("false")),
                      w("AutomaticallyInstallMacOSUpdates", "-bool", QStringLiteral("false")),
                      w("ScheduleFrequency", "-int", QStringLiteral("-1")),
                      w("CatalogURL", "-string",
                        QStringLiteral("it's \"$HOME\" `id` * ; -x \\n caf\u00e9"))};
    }
    void unblock_gives_back_what_the_block_found() {
        QFETCH(bool, seeded);
        QFETCH(Writes, writes);
        if (!seeded)
            QVERIFY(prepare(writes));
        const QStringList before = settings();

        const CommandResult blocked = block();
        QCOMPARE(blocked.returncode, 0);
        QCOMPARE(settings(), blocked_settings());
        QVERIFY(MacSandbox::exists(SETTINGS_RECORD));
        QVERIFY(settings_record_shown());

        const CommandResult unblocked = unblock();
        QCOMPARE(unblocked.returncode, 0);
        QVERIFY(unblocked.out.endsWith(QStringLiteral("DONE\n")));
        QVERIFY(!unblocked.out.contains(settings_record_damaged_sentence()));
        QCOMPARE(settings(), before);
        QVERIFY(!MacSandbox::exists(SETTINGS_RECORD));
        QVERIFY(!MacSandbox::exists(SUPPORT_DIR));
        QVERIFY(!settings_record_shown());
    }

    // Every way the hosts step of a block or an unblock can fail, then the
    // user mends the file as the sentence asks and runs again: whatever
    // failed, the user's own values (a company catalog, a schedule) are
    // what the Mac holds once it is unblocked, and a second round gives
    // them back again. `breaks` runs after the block when the unblock is
    // the run that fails; `mends` puts back the bytes kept in $HOSTS_KEPT.
    void the_settings_survive_every_failing_hosts_step_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("breaks");
        QTest::addColumn<QString>("mends");
        QTest::addColumn<bool>("read_only");
        const QString put_back = QStringLiteral("cat \"$HOSTS_KEPT\" >/etc/hosts");
        const struct {
            const char *name;
            QString breaks;
            QString mends;
            bool read_only;
        } ways[] = {
            {"missing", QStringLiteral("rm /etc/hosts"), put_back, false},
            {"a start line without an end line",
             QStringLiteral("printf '%s\\n' ") + quoted(MARKER_START) +
                 QStringLiteral(" >>/etc/hosts"),
             put_back, false},
            {"a link into a folder others may write",
             QStringLiteral("mkdir -p /Users/Shared/dot && chmod 0777 /Users/Shared/dot && "
                            "cp /etc/hosts /Users/Shared/dot/hosts && "
                            "ln -sfn /Users/Shared/dot/hosts /etc/hosts"),
             QStringLiteral("rm /etc/hosts && ") + put_back, false},
            {"through ten links",
             QStringLiteral("mv /etc/hosts /etc/hosts.0 && for i in 1 2 3 4 5 6 7 8 9; do "
                            "ln -s hosts.$((i - 1)) /etc/hosts.$i; done && "
                            "ln -s hosts.9 /etc/hosts"),
             QStringLiteral("rm /etc/hosts /etc/hosts.? && ") + put_back, false},
            {"locked by a flag", QStringLiteral("chflags uchg /etc/hosts"),
             QStringLiteral("chflags nouchg /etc/hosts"), false},
            {"on a read-only volume", QString(), QString(), true},
        };
        for (const char *failing : {"block", "unblock"}) {
            for (const auto &way : ways) {
                QTest::addRow("%s, the hosts file %s", failing, way.name)
                    << QString::fromLatin1(failing) << way.breaks << way.mends << way.read_only;
            }
        }
    }
    void the_settings_survive_every_failing_hosts_step() {
        QFETCH(QString, failing);
        QFETCH(QString, breaks);
        QFETCH(QString, mends);
        QFETCH(bool, read_only);
        QVERIFY(prepare(
            {{QStringLiteral("AutomaticCheckEnabled"), QStringLiteral("-bool"),
              QStringLiteral("true")},
             {QStringLiteral("AutomaticDownload"), QStringLiteral("-bool"),
              QStringLiteral("false")},
             {QStringLiteral("ScheduleFrequency"), QStringLiteral("-int"), QStringLiteral("7")},
             {QStringLiteral("CatalogURL"), QStringLiteral("-string"),
              QStringLiteral("https://su.example.com/company.sucatalog")}}));
        const QStringList users = settings();
        const QByteArray hosts_before = MacSandbox::read(HOSTS_FILE);
        const QString kept = QStringLiteral("/var/root/hosts-kept");
        const auto run_shell = [&](const QString &cmd) {
            if (cmd.isEmpty())
                return true;
            const CommandResult r =
                MacSandbox::sh(QStringLiteral("HOSTS_KEPT=%1; %2").arg(kept, cmd));
            if (r.returncode != 0)
                qWarning("%s: %s", qPrintable(cmd), qPrintable(r.err));
            return r.returncode == 0;
        };
        const auto break_hosts = [&] {
            QVERIFY(MacSandbox::write(kept, MacSandbox::read(HOSTS_FILE)));
            QVERIFY(read_only ? MacSandbox::make_read_only(HOSTS_FILE) : run_shell(breaks));
        };
        const auto mend_hosts = [&] {
            QVERIFY(read_only ? MacSandbox::make_writable(HOSTS_FILE) : run_shell(mends));
            QCOMPARE(MacSandbox::read(HOSTS_FILE), MacSandbox::read(kept));
        };

        if (failing == QStringLiteral("block")) {
            break_hosts();
            const CommandResult failed = block();
            QCOMPARE(failed.returncode, 1);
            QCOMPARE(settings(), blocked_settings());
            mend_hosts();
            const CommandResult blocked = block(4);
            QVERIFY2(blocked.returncode == 0, qPrintable(blocked.err));
        } else {
            QCOMPARE(block().returncode, 0);
            break_hosts();
            const CommandResult failed = unblock();
            QCOMPARE(failed.returncode, 1);
            QCOMPARE(settings(), users);
            mend_hosts();
        }
        QVERIFY(hosts_contains_block());
        const CommandResult unblocked = unblock();
        QVERIFY2(unblocked.returncode == 0, qPrintable(unblocked.err));
        QVERIFY(!unblocked.out.contains(settings_record_damaged_sentence()));
        QCOMPARE(settings(), users);
        QCOMPARE(MacSandbox::read(HOSTS_FILE), hosts_before);

        // The next round on the mended file gives the same values back.
        QCOMPARE(block(5).returncode, 0);
        QCOMPARE(settings(), blocked_settings());
        QCOMPARE(unblock().returncode, 0);
        QCOMPARE(settings(), users);
        QVERIFY(!MacSandbox::exists(SETTINGS_RECORD));
        QVERIFY(!MacSandbox::exists(DAMAGED));
    }

    // Root's file in root's folder, readable by the window and the CLI that
    // run with the user's rights.
    void the_record_belongs_to_root() {
        QCOMPARE(block().returncode, 0);
        const QFileInfo record(SETTINGS_RECORD);
        const QFileInfo folder(SUPPORT_DIR);
        QVERIFY(record.isFile());
        QCOMPARE(record.ownerId(), 0u);
        QCOMPARE(record.groupId(), 0u);
        QCOMPARE(record.permissions(), QFileDevice::Permissions(0x6644));
        QVERIFY(folder.isDir());
        QCOMPARE(folder.ownerId(), 0u);
        QCOMPARE(folder.groupId(), 0u);
        QCOMPARE(folder.permissions(), QFileDevice::Permissions(0x7755));
    }

    // The second block finds the first one's section and record: the keys
    // then hold the block's values, not the user's, and the record stays.
    void block_twice_then_unblock_gives_back_the_first() {
        QVERIFY(prepare({{QStringLiteral("AutomaticDownload"), QStringLiteral("-bool"),
                          QStringLiteral("false")},
                         {QStringLiteral("CatalogURL"), QStringLiteral("-string"),
                          QStringLiteral("https://su.example.com/a.sucatalog")}}));
        const QStringList before = settings();
        QCOMPARE(block().returncode, 0);
        const QByteArray first_record = MacSandbox::read(SETTINGS_RECORD);
        QVERIFY(!first_record.isEmpty());

        // Someone switches a setting while the Mac is blocked, the others
        // left as the block wrote them; blocking again must not take that
        // for the user's own.
        QVERIFY(MacSandbox::sh(
                    QStringLiteral("defaults write %1 AutomaticDownload -bool true").arg(PREFS))
                    .returncode == 0);
        QCOMPARE(block(4).returncode, 0);
        QCOMPARE(MacSandbox::read(SETTINGS_RECORD), first_record);

        QCOMPARE(unblock().returncode, 0);
        QCOMPARE(settings(), before);
    }

    // A Mac blocked by a build that kept no record: a section in the hosts
    // file and no record. A block then records nothing, and the unblock
    // switches the settings on, as unblock always did.
    void without_a_record_unblock_switches_updates_on() {
        QCOMPARE(block().returncode, 0);
        QVERIFY(MacSandbox::sh(QStringLiteral("rm -r ") + quoted(SUPPORT_DIR)).returncode == 0);
        QCOMPARE(block(4).returncode, 0);
        QVERIFY(!MacSandbox::exists(SETTINGS_RECORD));
        QVERIFY(!settings_record_shown());

        const CommandResult result = unblock();
        QCOMPARE(result.returncode, 0);
        QVERIFY(result.out.endsWith(QStringLiteral("DONE\n")));
        QVERIFY(!result.out.contains(settings_record_damaged_sentence()));
        QCOMPARE(settings(), switched_on_settings());
    }

    // A record that is missing, stale or out of reach for one run. Each row
    // is a story of steps on a Mac that held `before`; after its last
    // unblock the Mac holds exactly `after`, with no record and nothing kept
    // as damaged. The steps:
    //   block, block keeping (with the guard), unblock: each succeeds;
    //   unblock fails: ID: it fails, saying the root file's sentence ID;
    //   as before, as blocked: the seven settings as `before`, as a block
    //   leaves them;
    //   record kept: the record is there, nothing kept as damaged;
    //   guard runs: the guard's job at the next start-up, as launchd runs it;
    //   read-only: PATH, writable: PATH: as MacSandbox makes them;
    //   sh: COMMAND: a shell command as root, which must succeed.
    void a_record_missing_stale_or_out_of_reach_data() {
        QTest::addColumn<Writes>("before");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Writes>("after");
        const auto w = [](const char *key, const char *flag, const char *value) {
            return Write{QLatin1String(key), QLatin1String(flag), QLatin1String(value)};
        };
        // An admin's own: one switch off, a schedule, a company catalog.
        const Writes users = {
            w("AutomaticCheckEnabled", "-bool", "true"), w("AutomaticDownload", "-bool", "false"),
            w("ScheduleFrequency", "-int", "7"),
            w("CatalogURL", "-string", "https://su.example.com/company.sucatalog")};
        // Settings none of which holds the block's value.
        const Writes by_hand = {w("AutomaticCheckEnabled", "-bool", "true"),
                                w("AutomaticDownload", "-bool", "true"),
                                w("AutomaticallyInstallMacOSUpdates", "-bool", "true"),
                                w("ScheduleFrequency", "-int", "7"),
                                w("CatalogURL", "-string", "https://su.example.com/new.sucatalog")};
        QString writes_by_hand = QStringLiteral("sh: ");
        for (const Write &write : by_hand)
            writes_by_hand += QStringLiteral("defaults write %1 %2 %3 %4 && ")
                                  .arg(PREFS, write.key, write.flag, write.value);
        writes_by_hand += QStringLiteral("defaults delete %1 CriticalUpdateInstall; "
                                         "defaults delete %1 ConfigDataInstall; true")
                              .arg(PREFS);
        const QString folder = quoted(SUPPORT_DIR);
        const QString record = quoted(SETTINGS_RECORD);
        // A Mac blocked by a build that kept no record, on which the
        // automatic check was switched back on and a schedule set since.
        const QString record_lost_one_switch_on =
            QStringLiteral("sh: rm -r %1 && defaults write %2 AutomaticCheckEnabled -bool true "
                           "&& defaults write %2 ScheduleFrequency -int 7")
                .arg(folder, PREFS);
        const Writes given_back = {w("AutomaticCheckEnabled", "-bool", "true"),
                                   w("AutomaticDownload", "-bool", "true"),
                                   w("AutomaticallyInstallMacOSUpdates", "-bool", "true"),
                                   w("CriticalUpdateInstall", "-bool", "true"),
                                   w("ConfigDataInstall", "-bool", "true"),
                                   w("ScheduleFrequency", "-int", "7")};

        QTest::newRow("no record, one switch turned back on")
            << Writes{}
            << QStringList{QStringLiteral("block"), record_lost_one_switch_on,
                           QStringLiteral("unblock")}
            << given_back;
        QTest::newRow("no record, one switch turned back on, then blocked again")
            << Writes{}
            << QStringList{QStringLiteral("block"), record_lost_one_switch_on,
                           QStringLiteral("block"), QStringLiteral("unblock")}
            << given_back;
        // Without a record and without a block's trace, values that happen
        // to be the block's are the user's own.
        QTest::newRow("no record on a Mac that holds no block")
            << Writes{w("AutomaticDownload", "-bool", "false"), w("ScheduleFrequency", "-int", "0")}
            << QStringList{QStringLiteral("unblock")}
            << Writes{w("AutomaticDownload", "-bool", "false"),
                      w("ScheduleFrequency", "-int", "0")};
        QTest::newRow("a guard that outlived a failed unblock")
            << users
            << QStringList{QStringLiteral("block keeping"),
                           QStringLiteral("read-only: ") + KEEP_BLOCKED_PLIST,
                           QStringLiteral("read-only: ") + KEEP_BLOCKED_SCRIPT,
                           QStringLiteral("unblock fails: say_guard_not_removed"),
                           QStringLiteral("as before"),
                           QStringLiteral("record kept"),
                           QStringLiteral("guard runs"),
                           QStringLiteral("writable: ") + KEEP_BLOCKED_PLIST,
                           QStringLiteral("writable: ") + KEEP_BLOCKED_SCRIPT,
                           QStringLiteral("sh: launchctl bootout system/%1; rm -f %2 %3")
                               .arg(KEEP_BLOCKED_LABEL, quoted(KEEP_BLOCKED_PLIST),
                                    quoted(KEEP_BLOCKED_SCRIPT)),
                           QStringLiteral("unblock")}
            << users;
        // The record's folder on a volume of its own that is full: the copy
        // unblock reads from cannot be made, until space is freed.
        QTest::newRow("the record's folder full for one run")
            << users
            << QStringList{QStringLiteral("block"),
                           QStringLiteral("sh: cp -a %1 /var/root/support-kept && rm %2 && "
                                          "mount -t tmpfs -o size=64k,mode=0755 stillwick-full %1 "
                                          "&& cp -a /var/root/support-kept/. %1/ && "
                                          "{ dd if=/dev/zero of=%1/.filler bs=4096 2>/dev/null; "
                                          "true; }")
                               .arg(folder, record),
                           QStringLiteral("unblock fails: say_record_not_copied"),
                           QStringLiteral("as blocked"),
                           QStringLiteral("record kept"),
                           QStringLiteral("sh: rm %1/.filler").arg(folder),
                           QStringLiteral("unblock")}
            << users;
        QTest::newRow("a stale record, the Mac unblocked by hand")
            << users
            << QStringList{QStringLiteral("block"), writes_by_hand, QStringLiteral("block"),
                           QStringLiteral("unblock")}
            << by_hand;
        QTest::newRow("a stale record, brought over from another Mac")
            << users
            << QStringList{QStringLiteral("block"),
                           QStringLiteral("sh: cp %1 /var/root/brought.plist").arg(record),
                           QStringLiteral("unblock"),
                           writes_by_hand,
                           QStringLiteral("sh: mkdir -m 755 %1 && cp /var/root/brought.plist %2")
                               .arg(folder, record),
                           QStringLiteral("block"),
                           QStringLiteral("unblock")}
            << by_hand;
    }
    void a_record_missing_stale_or_out_of_reach() {
        QFETCH(Writes, before);
        QFETCH(QStringList, steps);
        QFETCH(Writes, after);
        // A volume mounted on the record's folder goes whatever the row did.
        const auto unmount = qScopeGuard([] {
            MacSandbox::sh(QStringLiteral("umount %1 2>/dev/null").arg(quoted(SUPPORT_DIR)));
        });
        QVERIFY(prepare(before));
        for (const QString &step : steps) {
            const QString arg = step.section(QStringLiteral(": "), 1);
            if (step == QStringLiteral("block") || step == QStringLiteral("block keeping")) {
                const CommandResult r = step == QStringLiteral("block") ? block() : block_keeping();
                QVERIFY2(r.returncode == 0, qPrintable(step + u' ' + r.err));
            } else if (step == QStringLiteral("unblock")) {
                const CommandResult r = unblock();
                QVERIFY2(r.returncode == 0, qPrintable(r.err));
                QVERIFY(r.out.endsWith(QStringLiteral("DONE\n")));
            } else if (step.startsWith(QStringLiteral("unblock fails: "))) {
                const CommandResult r = unblock();
                QVERIFY2(r.returncode == 1, qPrintable(r.out));
                QString sentence;
                for (const RootSentence &said : root_sentences()) {
                    if (said.id == arg)
                        sentence = said.text;
                }
                QVERIFY(!sentence.isEmpty());
                QVERIFY2(r.err.contains(sentence), qPrintable(r.err));
            } else if (step == QStringLiteral("as before")) {
                QCOMPARE(settings(), settings_of(before));
            } else if (step == QStringLiteral("as blocked")) {
                QCOMPARE(settings(), blocked_settings());
            } else if (step == QStringLiteral("record kept")) {
                QVERIFY(MacSandbox::exists(SETTINGS_RECORD));
                QVERIFY(!MacSandbox::exists(DAMAGED));
            } else if (step == QStringLiteral("guard runs")) {
                QVERIFY(MacSandbox::sh(QStringLiteral("launchctl bootstrap system ") +
                                       quoted(KEEP_BLOCKED_PLIST))
                            .returncode == 0);
                QCOMPARE(MacSandbox::run_job(KEEP_BLOCKED_LABEL).returncode, 0);
            } else if (step.startsWith(QStringLiteral("read-only: "))) {
                QVERIFY(MacSandbox::make_read_only(arg));
            } else if (step.startsWith(QStringLiteral("writable: "))) {
                QVERIFY(MacSandbox::make_writable(arg));
            } else if (step.startsWith(QStringLiteral("sh: "))) {
                const CommandResult r = MacSandbox::sh(arg);
                QVERIFY2(r.returncode == 0, qPrintable(arg + u' ' + r.err));
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
            }
        }
        QCOMPARE(settings(), settings_of(after));
        QVERIFY(!MacSandbox::exists(SETTINGS_RECORD));
        QVERIFY(!MacSandbox::exists(DAMAGED));
    }

    void a_record_that_cannot_be_trusted_data() {
        QTest::addColumn<QByteArray>("record");
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<plist version=\"1.0\">\n<dict>\n";
        QByteArray keys;
        for (const QString &key : RECORDED_SETTINGS.mid(1))
            keys += "<key>" + key.toUtf8() + "</key><true/>\n";
        QTest::newRow("not a property list") << QByteArray("\x00\x01garbage<plist", 14);
        QTest::newRow("cut off") << head + keys;
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("a key missing") << head + keys + "</dict>\n</plist>\n";
        QTest::newRow("a dictionary where a value belongs")
            << head + "<key>AutomaticCheckEnabled</key><dict/>\n" + keys + "</dict>\n</plist>\n";
        QTest::newRow("a date where a value belongs")
            << head + "<key>AutomaticCheckEnabled</key><date>2025-03-03T09:07:05Z</date>\n" + keys +
                   "</dict>\n</plist>\n";
        QTest::newRow("not a dictionary") << QByteArray("<plist version=\"1.0\"><array/></plist>");
    }
    void a_record_that_cannot_be_trusted() {
        QFETCH(QByteArray, record);
        // As a block leaves it, but for the record: its values, its folder.
        QVERIFY(prepare({{QStringLiteral("AutomaticCheckEnabled"), QStringLiteral("-bool"),
                          QStringLiteral("false")}}));
        QVERIFY(MacSandbox::sh(QStringLiteral("mkdir -m 755 ") + quoted(SUPPORT_DIR)).returncode ==
                0);
        QVERIFY(MacSandbox::write(SETTINGS_RECORD, record));

        const CommandResult result = unblock();
        // The hosts file is clean, so the unblock itself succeeded; the
        // sentence reaches the caller on the output, since do shell script
        // drops the error stream of a script that succeeds.
        QCOMPARE(result.returncode, 0);
        const QString sentence = settings_record_damaged_sentence();
        QVERIFY(!sentence.contains(u'\''));
        QVERIFY2(result.out.contains(sentence), qPrintable(result.out));
        QVERIFY(result.out.endsWith(QStringLiteral("DONE\n")));
        QVERIFY(!hosts_contains_block());
        QCOMPARE(settings(), switched_on_settings());
        QVERIFY(!MacSandbox::exists(SETTINGS_RECORD));
        QCOMPARE(MacSandbox::read(DAMAGED), record);
        QVERIFY(MacSandbox::exists(SUPPORT_DIR));
    }

    // A record that root alone did not make is not read, however good its
    // content: unblock takes it for damaged, whatever stands at the name.
    void a_record_root_did_not_make_alone_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("others may write it") << QStringLiteral("chmod 0646 \"$R\"");
        QTest::newRow("a link to a good record") << QStringLiteral(
            "mv \"$R\" /var/root/good.plist && ln -s /var/root/good.plist \"$R\"");
    }
    void a_record_root_did_not_make_alone() {
        QFETCH(QString, change);
        QVERIFY(prepare({{QStringLiteral("AutomaticCheckEnabled"), QStringLiteral("-bool"),
                          QStringLiteral("false")}}));
        QCOMPARE(block().returncode, 0);
        QVERIFY(MacSandbox::sh(QStringLiteral("R=") + quoted(SETTINGS_RECORD) +
                               QStringLiteral("; ") + change)
                    .returncode == 0);

        const CommandResult result = unblock();
        QCOMPARE(result.returncode, 0);
        QVERIFY2(result.out.contains(settings_record_damaged_sentence()), qPrintable(result.out));
        QCOMPARE(settings(), switched_on_settings());
        QVERIFY(!MacSandbox::exists(SETTINGS_RECORD));
        QVERIFY(QFileInfo(DAMAGED).exists() || QFileInfo(DAMAGED).isSymLink());
    }

    // A block that finds at the record's name what root alone did not make
    // moves it aside unread and records afresh; the folder it moved it into
    // keeps ours alive, and the sentence names both.
    void a_block_sets_aside_a_record_root_did_not_make() {
        QVERIFY(prepare(
            {{QStringLiteral("ScheduleFrequency"), QStringLiteral("-int"), QStringLiteral("7")}}));
        const QStringList before = settings();
        const QByteArray planted = "planted by someone else\n";
        QVERIFY(MacSandbox::sh(QStringLiteral("mkdir -m 755 ") + quoted(SUPPORT_DIR)).returncode ==
                0);
        QVERIFY(MacSandbox::write(SETTINGS_RECORD, planted));
        QVERIFY(
            MacSandbox::sh(QStringLiteral("chmod 0646 ") + quoted(SETTINGS_RECORD)).returncode ==
            0);

        const CommandResult blocked = block();
        QCOMPARE(blocked.returncode, 0);
        const QString sentence = settings_record_set_aside_sentence();
        QVERIFY(sentence.contains(SUPPORT_DIR));
        QVERIFY2(blocked.out.contains(sentence), qPrintable(blocked.out));
        const QString aside =
            MacSandbox::sh(
                QStringLiteral("ls -d %1/%2??????").arg(quoted(SUPPORT_DIR), set_aside_prefix()))
                .out.trimmed();
        QVERIFY2(!aside.isEmpty() && !aside.contains(u'\n'), qPrintable(aside));
        QCOMPARE(MacSandbox::read(aside + QStringLiteral("/settings-before-block.plist")), planted);

        QCOMPARE(unblock().returncode, 0);
        QCOMPARE(settings(), before);
        QVERIFY(!MacSandbox::exists(SETTINGS_RECORD));
        QVERIFY(MacSandbox::exists(aside));
    }

    // Anyone may give a file they can reach a second name on the same
    // volume: the record stays root's, and unblock still gives it back.
    void a_second_name_of_the_record_changes_nothing() {
        QVERIFY(prepare(
            {{QStringLiteral("ScheduleFrequency"), QStringLiteral("-int"), QStringLiteral("7")}}));
        const QStringList before = settings();
        QCOMPARE(block().returncode, 0);
        QVERIFY(MacSandbox::sh(
                    QStringLiteral("ln %1 /var/root/other-name").arg(quoted(SETTINGS_RECORD)))
                    .returncode == 0);
        QCOMPARE(block(4).returncode, 0);
        const CommandResult result = unblock();
        QCOMPARE(result.returncode, 0);
        QVERIFY2(!result.out.contains(settings_record_damaged_sentence()), qPrintable(result.out));
        QCOMPARE(settings(), before);
        QVERIFY(!MacSandbox::exists(DAMAGED));
    }

    // Our folder as a link elsewhere: neither block nor unblock uses it, and
    // both say so; the folder it leads to is not touched.
    void a_folder_that_is_a_link_is_not_used() {
        const QString elsewhere = QStringLiteral("/var/root/elsewhere");
        QVERIFY(MacSandbox::sh(QStringLiteral("mkdir -m 700 %1 && ln -s %1 %2")
                                   .arg(elsewhere, quoted(SUPPORT_DIR)))
                    .returncode == 0);
        const CommandResult blocked = block();
        QCOMPARE(blocked.returncode, 0);
        QVERIFY2(blocked.out.contains(settings_not_recorded_sentence()), qPrintable(blocked.out));
        QVERIFY(blocked.out.endsWith(QStringLiteral("DONE\n")));
        QVERIFY(MacSandbox::sh(QStringLiteral("ls -A ") + elsewhere).out.isEmpty());

        // A record a user put there would name the catalog; none is read.
        QVERIFY(MacSandbox::sh(QStringLiteral("defaults write %1/settings-before-block CatalogURL "
                                              "-string https://updates.example.invalid")
                                   .arg(elsewhere))
                    .returncode == 0);
        const CommandResult unblocked = unblock();
        QCOMPARE(unblocked.returncode, 0);
        QVERIFY2(unblocked.out.contains(settings_folder_untrusted_sentence()),
                 qPrintable(unblocked.out));
        QCOMPARE(settings(), switched_on_settings());
        QVERIFY(QFileInfo(SUPPORT_DIR).isSymLink());
        QCOMPARE(MacSandbox::sh(QStringLiteral("stat -c %a ") + elsewhere).out,
                 QStringLiteral("700\n"));
    }

    // The sentence goes out on the error stream as well, where a failing
    // unblock carries it with its own.
    void a_failing_unblock_names_the_damaged_record_too() {
        // As a block leaves the hosts file, without running one.
        QVERIFY(MacSandbox::write(
            HOSTS_FILE, MacSandbox::read(HOSTS_FILE) +
                            testing::expected_section(QStringLiteral("2025-03-03 09:07:05"))));
        QVERIFY(MacSandbox::sh(QStringLiteral("mkdir -m 755 ") + quoted(SUPPORT_DIR)).returncode ==
                0);
        QVERIFY(MacSandbox::write(SETTINGS_RECORD, "damaged"));
        QVERIFY(MacSandbox::make_read_only(HOSTS_FILE));
        const CommandResult result = unblock();
        QVERIFY(MacSandbox::make_writable(HOSTS_FILE));
        QCOMPARE(result.returncode, 1);
        QVERIFY2(result.err.contains(settings_record_damaged_sentence()), qPrintable(result.err));
        QCOMPARE(settings(), switched_on_settings());
    }

    // A key of a type the record cannot hold leaves the record incomplete:
    // unblock then trusts none of it rather than guess.
    void a_setting_the_record_cannot_hold() {
        QVERIFY(MacSandbox::sh(QStringLiteral("defaults write %1 CatalogURL -array a b").arg(PREFS))
                    .returncode == 0);
        QCOMPARE(block().returncode, 0);
        const CommandResult result = unblock();
        QCOMPARE(result.returncode, 0);
        QVERIFY2(result.out.contains(settings_record_damaged_sentence()), qPrintable(result.out));
        QCOMPARE(settings(), switched_on_settings());
    }

    // The folder may hold other files: the unblock takes the record and
    // leaves the folder to whoever still has a file in it.
    void the_folder_goes_only_when_empty() {
        QCOMPARE(block().returncode, 0);
        const QString other = SUPPORT_DIR + QStringLiteral("/notes.txt");
        QVERIFY(MacSandbox::write(other, "kept\n"));
        QCOMPARE(unblock().returncode, 0);
        QVERIFY(!MacSandbox::exists(SETTINGS_RECORD));
        QCOMPARE(MacSandbox::read(other), QByteArray("kept\n"));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, SettingsRoundTripTest)

#include "settings_round_trip_test.moc"
