#include "cli.h"
#include "descriptor_output.h"
#include "fake_runner.h"
#include "keep_blocked.h"
#include "mac_fixtures.h"
#include "output.h"
#include "probes.h"
#include "process_setup.h"
#include "shell_words.h"
#include "temp_file.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace stillwick;
using stillwick::testing::FakeRunner;

Q_DECLARE_METATYPE(stillwick::CliCommand)
Q_DECLARE_METATYPE(stillwick::CommandResult)

namespace {

const QDateTime NOW(QDate(2026, 3, 1), QTime(9, 15, 7));

struct Run {
    int status = -1;
    QString out;
    QString err;
};

QJsonObject parse_object(const QString &text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return doc.object();
}

QStringList sorted_keys(const QJsonObject &object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

} // namespace

class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString blocked_hosts_;
    QString plain_hosts_;
    QString backup_;
    QString settings_record_;
    // The keep-blocked guard's job file and the change log; absent unless a
    // test writes them.
    QString guard_plist_;
    QString log_;
    // The restrictions of installed profiles; absent unless a test writes it.
    QString managed_prefs_;

    QString write_file(const QString &name, const QString &text) {
        return testing::write_temp_file(dir_, name, text);
    }

    Run run(FakeRunner &runner, const QStringList &args, bool blocked = true, bool on_macos = true,
            bool backup = true) {
        CliContext context{
            .runner = runner,
            .hosts_path = blocked ? blocked_hosts_ : plain_hosts_,
            .backup_path = backup ? backup_ : dir_.filePath(QStringLiteral("none")),
            // A blocked Mac here is one blocked by this build, with a record.
            .settings_record_path =
                blocked ? settings_record_ : dir_.filePath(QStringLiteral("no-record")),
            .os_product_version = QStringLiteral("14.5"),
            .clock = [] { return NOW; },
            .uid = 502,
            .on_macos = on_macos,
            .before_output = {},
            .keep_blocked_plist = guard_plist_,
            .log_path = log_,
            .managed_prefs_path = managed_prefs_,
        };
        Run result;
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.status = run_cli(args, context, out, err);
        return result;
    }

private Q_SLOTS:
    // Under sudo the scripts are for the user who ran sudo; nothing else
    // in the environment can make them another user's.
    void scriptUserId_data() {
        QTest::addColumn<uint>("uid");
        QTest::addColumn<QByteArray>("sudo_uid"); // "-" for unset
        QTest::addColumn<uint>("expected");
        QTest::newRow("a user, no sudo") << 501u << QByteArray("-") << 501u;
        QTest::newRow("root under sudo") << 0u << QByteArray("502") << 502u;
        QTest::newRow("root, no sudo") << 0u << QByteArray("-") << 0u;
        QTest::newRow("sudo from root") << 0u << QByteArray("0") << 0u;
        QTest::newRow("a user with the word set") << 501u << QByteArray("0") << 501u;
        QTest::newRow("empty") << 0u << QByteArray("") << 0u;
        QTest::newRow("signed") << 0u << QByteArray("+502") << 0u;
        QTest::newRow("blank") << 0u << QByteArray(" 502") << 0u;
        QTest::newRow("not a number") << 0u << QByteArray("tester") << 0u;
        QTest::newRow("too large") << 0u << QByteArray("4294967296") << 0u;
        QTest::newRow("no one") << 0u << QByteArray("4294967295") << 0u;
    }
    void scriptUserId() {
        QFETCH(uint, uid);
        QFETCH(QByteArray, sudo_uid);
        QFETCH(uint, expected);
        QCOMPARE(script_user_id(uid, sudo_uid == "-" ? nullptr : sudo_uid.constData()), expected);
    }

    void initTestCase() {
        QVERIFY(dir_.isValid());
        blocked_hosts_ = write_file(QStringLiteral("hosts-blocked"), testing::mac_hosts_text(true));
        plain_hosts_ = write_file(QStringLiteral("hosts-plain"), testing::mac_hosts_text(false));
        backup_ = write_file(QStringLiteral("backup"), testing::mac_hosts_text(false));
        settings_record_ = write_file(QStringLiteral("settings-before-block.plist"),
                                      QStringLiteral("<plist version=\"1.0\"><dict/></plist>\n"));
    }

    void init() {
        guard_plist_ = dir_.filePath(QStringLiteral("keep-blocked.plist"));
        log_ = dir_.filePath(QStringLiteral("Stillwick.log"));
        managed_prefs_ = dir_.filePath(QStringLiteral("com.apple.applicationaccess.plist"));
        QFile::remove(guard_plist_);
        QFile::remove(log_);
        QFile::remove(managed_prefs_);
    }

    void write_log(const QByteArray &bytes) {
        QFile file(log_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    void parsing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<CliCommand>("command");
        QTest::addColumn<bool>("json");
        const auto words = [](const char *text) {
            return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
        };
        QTest::newRow("info") << words("info") << CliCommand::Info << false;
        QTest::newRow("status --json") << words("status --json") << CliCommand::Status << true;
        QTest::newRow("--json before") << words("--json diagnose") << CliCommand::Diagnose << true;
        QTest::newRow("script block") << words("script block") << CliCommand::ScriptBlock << false;
        QTest::newRow("script unblock")
            << words("script unblock") << CliCommand::ScriptUnblock << false;
        QTest::newRow("script block --keep")
            << words("script block --keep") << CliCommand::ScriptBlockKeep << false;
        QTest::newRow("--keep first")
            << words("--keep script block") << CliCommand::ScriptBlockKeep << false;
        QTest::newRow("script keep-blocked")
            << words("script keep-blocked") << CliCommand::ScriptKeepBlocked << false;
        QTest::newRow("script release-majors")
            << words("script release-majors") << CliCommand::ScriptReleaseMajors << false;
        QTest::newRow("script release-majors --keep")
            << words("script release-majors --keep") << CliCommand::Invalid << false;
        QTest::newRow("--keep with unblock")
            << words("script unblock --keep") << CliCommand::Invalid << false;
        QTest::newRow("--keep with the guard's script")
            << words("script keep-blocked --keep") << CliCommand::Invalid << false;
        QTest::newRow("--keep with status")
            << words("status --keep") << CliCommand::Invalid << false;
        QTest::newRow("--help") << words("--help") << CliCommand::Help << false;
        QTest::newRow("-h after a command") << words("status -h") << CliCommand::Help << false;
        QTest::newRow("--version") << words("--version") << CliCommand::Version << false;
        QTest::newRow("--version after a command")
            << words("status --version") << CliCommand::Version << false;
        QTest::newRow("--help wins over --version")
            << words("--version --help") << CliCommand::Help << false;
        QTest::newRow("-v is not --version") << words("-v") << CliCommand::Invalid << false;
        QTest::newRow("nothing") << QStringList() << CliCommand::Invalid << false;
        QTest::newRow("unknown command") << words("block") << CliCommand::Invalid << false;
        QTest::newRow("unknown option") << words("info --verbose") << CliCommand::Invalid << false;
        QTest::newRow("extra word") << words("info status") << CliCommand::Invalid << false;
        QTest::newRow("script alone") << words("script") << CliCommand::Invalid << false;
        QTest::newRow("unknown script") << words("script reboot") << CliCommand::Invalid << false;
        QTest::newRow("script with extra word")
            << words("script block now") << CliCommand::Invalid << false;
        QTest::newRow("script as json")
            << words("script block --json") << CliCommand::Invalid << false;
        QTest::newRow("case matters") << words("INFO") << CliCommand::Invalid << false;
        QTest::newRow("log") << words("log") << CliCommand::Log << false;
        QTest::newRow("log --json") << words("log --json") << CliCommand::Log << true;
        QTest::newRow("log with extra word") << words("log all") << CliCommand::Invalid << false;
    }

    void parsing() {
        QFETCH(QStringList, args);
        QFETCH(CliCommand, command);
        const CliRequest request = parse_cli_args(args);
        QCOMPARE(request.command, command);
        QTEST(request.json, "json");
        QCOMPARE(request.error.isEmpty(), command != CliCommand::Invalid);
    }

    void refused_arguments_print_usage_on_stderr() {
        for (const QStringList &args :
             {QStringList{QStringLiteral("bogus")},
              QStringList{QStringLiteral("info"), QStringLiteral("--x")}, QStringList()}) {
            FakeRunner runner;
            const Run result = run(runner, args, true, false);
            QCOMPARE(result.status, 2);
            QVERIFY(result.out.isEmpty());
            QVERIFY(result.err.startsWith(QStringLiteral("stillwick-cli: ")));
            QVERIFY(result.err.endsWith(cli_usage()));
            QVERIFY(runner.calls().isEmpty());
        }
    }

    void help_prints_usage() {
        FakeRunner runner;
        const Run result = run(runner, {QStringLiteral("--help")}, true, false);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, cli_usage());
        QVERIFY(result.err.isEmpty());
        QVERIFY(runner.calls().isEmpty());
    }

    void version_prints_the_project_version() {
        FakeRunner runner;
        const Run result = run(runner, {QStringLiteral("--version")}, true, false);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("stillwick-cli " STILLWICK_PROJECT_VERSION "\n"));
        QVERIFY(result.err.isEmpty());
        QVERIFY(runner.calls().isEmpty());
    }

    void info_text() {
        FakeRunner runner;
        testing::prepare_machine(runner, QStringLiteral("intel-t2"));
        const Run result = run(runner, {QStringLiteral("info")});
        QCOMPARE(result.status, 0);
        QVERIFY(result.err.isEmpty());
        QCOMPARE(result.out, QStringLiteral("MODEL      MacBook Pro\n"
                                            "macOS      macOS 14.5 (20G1427)\n"
                                            "CPU        Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz\n"
                                            "RAM        16 GB\n"
                                            "SERIAL     C02ZK1ABMD6T\n"
                                            "UUID       6B1F2C3D-4E5F-5A6B-8C7D-9E0F1A2B3C4D\n"
                                            "CHIP       T2 Security Chip\n"
                                            "DISK       15Gi / 466Gi (289Gi free)\n"));
    }

    void info_text_without_disk() {
        FakeRunner runner;
        testing::prepare_machine(runner, QStringLiteral("all-fail"));
        const Run result = run(runner, {QStringLiteral("info")});
        QVERIFY(result.out.contains(QStringLiteral("\nCHIP       N/A\n")));
        QVERIFY(result.out.endsWith(QStringLiteral("\nDISK       ? / ? (? free)\n")));
    }

    void info_json_data() {
        QTest::addColumn<QString>("machine");
        QTest::newRow("apple silicon") << QStringLiteral("apple-silicon");
        QTest::newRow("every command fails") << QStringLiteral("all-fail");
    }

    void info_json() {
        QFETCH(QString, machine);
        FakeRunner runner;
        testing::prepare_machine(runner, machine);
        const Run result = run(runner, {QStringLiteral("info"), QStringLiteral("--json")});
        QCOMPARE(result.status, 0);
        const QJsonObject object = parse_object(result.out);
        QCOMPARE(sorted_keys(object),
                 (QStringList{QStringLiteral("apple_silicon"), QStringLiteral("build"),
                              QStringLiteral("cpu"), QStringLiteral("disk_avail"),
                              QStringLiteral("disk_total"), QStringLiteral("disk_used"),
                              QStringLiteral("has_t2"), QStringLiteral("macos_ver"),
                              QStringLiteral("model"), QStringLiteral("model_name"),
                              QStringLiteral("product"), QStringLiteral("ram"),
                              QStringLiteral("serial"), QStringLiteral("uuid")}));
        FakeRunner again;
        testing::prepare_machine(again, machine);
        const MacInfo info = get_mac_info(again, QStringLiteral("14.5"));
        QCOMPARE(object.value(QStringLiteral("macos_ver")).toString(), info.macos_ver);
        QCOMPARE(object.value(QStringLiteral("ram")).toString(), info.ram);
        QCOMPARE(object.value(QStringLiteral("cpu")).toString(), info.cpu);
        QCOMPARE(object.value(QStringLiteral("has_t2")), QJsonValue(info.has_t2));
        QCOMPARE(object.value(QStringLiteral("apple_silicon")), QJsonValue(info.apple_silicon));
        for (const char *key : {"disk_total", "disk_used", "disk_avail"}) {
            const QJsonValue value = object.value(QLatin1String(key));
            if (machine == QStringLiteral("all-fail"))
                QVERIFY2(value.isNull(), key);
            else
                QVERIFY2(value.isString() && !value.toString().isEmpty(), key);
        }
        if (machine == QStringLiteral("apple-silicon")) {
            QCOMPARE(object.value(QStringLiteral("disk_used")).toString(), QStringLiteral("10Gi"));
            QCOMPARE(object.value(QStringLiteral("apple_silicon")), QJsonValue(true));
        }
    }

    void status_text_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("text");
        QTest::newRow("blocked")
            << QStringLiteral("intel-t2") << true
            << QStringLiteral("HOSTS        Blocked (32 domains)\n"
                              "DAEMONS      Disabled\n"
                              "AUTO UPDATE  Off\n"
                              "MESU SERVER  Blocked\n"
                              "\n"
                              "[  OTA BLOCKED  ]\n"
                              "\u2705 OTA Updates are BLOCKED \u2014 Your Mac is protected\n");
        QTest::newRow("partial")
            << QStringLiteral("intel-no-t2") << true
            << QStringLiteral("HOSTS        Blocked (32 domains)\n"
                              "DAEMONS      Running\n"
                              "AUTO UPDATE  On\n"
                              "MESU SERVER  Reachable\n"
                              "\n"
                              "[  PARTIAL  ]\n"
                              "\u26a0\ufe0f Partially blocked \u2014 mesu.apple.com reachable\n");
        QTest::newRow("not blocked")
            << QStringLiteral("apple-silicon") << false
            << QStringLiteral("HOSTS        Not Blocked\n"
                              "DAEMONS      Running\n"
                              "AUTO UPDATE  On\n"
                              "MESU SERVER  Reachable\n"
                              "\n"
                              "[  NOT BLOCKED  ]\n"
                              "\u274c OTA Updates are NOT blocked \u2014 Mac can update\n");
    }

    void status_text() {
        QFETCH(QString, machine);
        QFETCH(bool, blocked);
        FakeRunner runner;
        testing::prepare_machine(runner, machine);
        const Run result = run(runner, {QStringLiteral("status")}, blocked);
        QCOMPARE(result.status, 0);
        QTEST(result.out, "text");
    }

    void status_json_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("blocked") << QStringLiteral("intel-t2") << true << QStringLiteral("blocked");
        QTest::newRow("partial") << QStringLiteral("intel-no-t2") << true
                                 << QStringLiteral("partial");
        QTest::newRow("not blocked")
            << QStringLiteral("apple-silicon") << false << QStringLiteral("not blocked");
    }

    void status_json() {
        QFETCH(QString, machine);
        QFETCH(bool, blocked);
        FakeRunner runner;
        testing::prepare_machine(runner, machine);
        const Run result =
            run(runner, {QStringLiteral("--json"), QStringLiteral("status")}, blocked);
        QCOMPARE(result.status, 0);
        const QJsonObject object = parse_object(result.out);
        QCOMPARE(sorted_keys(object),
                 (QStringList{QStringLiteral("blocked_domains"), QStringLiteral("daemons"),
                              QStringLiteral("hosts_blocked"), QStringLiteral("hosts_section"),
                              QStringLiteral("keep_blocked"), QStringLiteral("majors_held"),
                              QStringLiteral("mesu_reachable"), QStringLiteral("prefs"),
                              QStringLiteral("settings_record"), QStringLiteral("verdict")}));
        QCOMPARE(object.value(QStringLiteral("hosts_section")).toString(),
                 blocked ? QStringLiteral("current") : QStringLiteral("none"));
        QTEST(object.value(QStringLiteral("verdict")).toString(), "verdict");
        QCOMPARE(object.value(QStringLiteral("settings_record")), QJsonValue(blocked));
        // No profile holds major upgrades back on this Mac.
        QCOMPARE(object.value(QStringLiteral("majors_held")), QJsonValue(QJsonValue::Null));
        // No guard and no log on this Mac.
        QCOMPARE(object.value(QStringLiteral("keep_blocked")).toObject(),
                 (QJsonObject{{QStringLiteral("installed"), false},
                              {QStringLiteral("last_run"), QJsonValue::Null},
                              {QStringLiteral("last_drift"), QJsonValue::Null}}));
        QCOMPARE(object.value(QStringLiteral("hosts_blocked")).toBool(), blocked);
        QCOMPARE(object.value(QStringLiteral("blocked_domains")).toArray().toVariantList(),
                 blocked ? QJsonArray::fromStringList(APPLE_OTA_DOMAINS).toVariantList()
                         : QVariantList());

        FakeRunner again;
        testing::prepare_machine(again, machine);
        const OtaStatus ota = get_ota_status(again, blocked ? blocked_hosts_ : plain_hosts_);
        const QJsonObject daemons = object.value(QStringLiteral("daemons")).toObject();
        QCOMPARE(daemons.size(), 2);
        for (const auto &[label, state] : ota.daemons)
            QCOMPARE(daemons.value(label).toString(), state);
        const QJsonObject prefs = object.value(QStringLiteral("prefs")).toObject();
        QCOMPARE(prefs.size(), 1);
        QCOMPARE(prefs.value(QStringLiteral("AutomaticCheckEnabled")).toString(),
                 ota.prefs.front().second);
        QCOMPARE(object.value(QStringLiteral("mesu_reachable")), QJsonValue(ota.mesu_reachable));
    }

    void status_shows_the_guard() {
        QVERIFY(!write_file(QStringLiteral("keep-blocked.plist"), QStringLiteral("<plist/>"))
                     .isEmpty());
        write_log("2026-02-28T18:00:01+01:00 keep-blocked drift: AutomaticCheckEnabled was 1, "
                  "set to 0\n"
                  "2026-03-01T06:00:02+01:00 keep-blocked checked: nothing drifted\n"
                  "2026-03-01T09:00:00+01:00 window:ada block: done\n");
        FakeRunner runner;
        testing::prepare_machine(runner, QStringLiteral("intel-t2"));
        const QJsonObject object =
            parse_object(run(runner, {QStringLiteral("status"), QStringLiteral("--json")}).out);
        QCOMPARE(
            object.value(QStringLiteral("keep_blocked")).toObject(),
            (QJsonObject{
                {QStringLiteral("installed"), true},
                {QStringLiteral("last_run"),
                 QJsonObject{
                     {QStringLiteral("time"), QStringLiteral("2026-03-01T06:00:02+01:00")},
                     {QStringLiteral("event"), QStringLiteral("checked: nothing drifted")}}},
                {QStringLiteral("last_drift"),
                 QJsonObject{{QStringLiteral("time"), QStringLiteral("2026-02-28T18:00:01+01:00")},
                             {QStringLiteral("event"),
                              QStringLiteral("drift: AutomaticCheckEnabled was 1, set to 0")},
                             {QStringLiteral("what"), QStringLiteral("AutomaticCheckEnabled")}}}}));

        // The clock reads 09:15 local time; the drift is a day old.
        FakeRunner again;
        testing::prepare_machine(again, QStringLiteral("intel-t2"));
        const Run text = run(again, {QStringLiteral("status")});
        QVERIFY2(text.out.startsWith(
                     QStringLiteral("HOSTS        Blocked (32 domains)\n"
                                    "DAEMONS      Disabled\n"
                                    "AUTO UPDATE  Off\n"
                                    "MESU SERVER  Blocked\n"
                                    "KEEP BLOCKED On \u00b7 put back AutomaticCheckEnabled ")),
                 qPrintable(text.out));
        QVERIFY(text.out.contains(QStringLiteral("\n\n[  OTA BLOCKED  ]\n")));
    }

    // A profile holds back major upgrades: the row, the JSON and, without the
    // hosts block, the fourth verdict; with the block the verdict is the
    // block's.
    void majors_held_data() {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("badge");
        QTest::newRow("no block") << false << QStringLiteral("majors held")
                                  << QStringLiteral(
                                         "[  MAJORS HELD  ]\n\u2705 Major upgrades held "
                                         "back \u2014 point and security updates install\n");
        QTest::newRow("blocked") << true << QStringLiteral("blocked")
                                 << QStringLiteral("[  OTA BLOCKED  ]\n");
    }
    void majors_held() {
        QFETCH(bool, blocked);
        QFETCH(QString, verdict);
        QFETCH(QString, badge);
        QVERIFY(
            !write_file(QStringLiteral("com.apple.applicationaccess.plist"),
                        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<plist version=\"1.0\">\n<dict>\n"
                                       "\t<key>enforcedSoftwareUpdateMajorOSDeferredInstallDelay"
                                       "</key>\n\t<integer>60</integer>\n"
                                       "\t<key>forceDelayedMajorSoftwareUpdates</key>\n"
                                       "\t<true/>\n</dict>\n</plist>\n"))
                 .isEmpty());
        FakeRunner runner;
        testing::prepare_machine(runner, QStringLiteral("intel-t2"));
        const QJsonObject object = parse_object(
            run(runner, {QStringLiteral("status"), QStringLiteral("--json")}, blocked).out);
        QCOMPARE(object.value(QStringLiteral("majors_held")),
                 QJsonValue(QJsonObject{{QStringLiteral("days"), 60}}));
        QCOMPARE(object.value(QStringLiteral("verdict")).toString(), verdict);

        FakeRunner again;
        testing::prepare_machine(again, QStringLiteral("intel-t2"));
        const Run text = run(again, {QStringLiteral("status")}, blocked);
        QVERIFY2(text.out.contains(QStringLiteral("MESU SERVER  ")), qPrintable(text.out));
        QVERIFY2(text.out.contains(QStringLiteral("\nMAJOR UPGRADES Held back (60 days)\n\n")),
                 qPrintable(text.out));
        QVERIFY2(text.out.contains(u'\n' + badge), qPrintable(text.out));
    }

    void log_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << false << QByteArray() << QString();
        QTest::newRow("empty") << true << QByteArray() << QString();
        QTest::newRow("blank lines only") << true << QByteArray("\n\n") << QString();
        QTest::newRow("one block")
            << true << QByteArray("2026-03-01T09:00:00+01:00 window:ada block: done")
            << QStringLiteral("2026-03-01T09:00:00+01:00 window:ada block: done\n");
        QTest::newRow("a damaged line among good ones")
            << true
            << QByteArray("2026-03-01T09:00:00+01:00 window:ada block: done\r\n"
                          "\xff\xfe garbage\n"
                          "2026-03-01T09:00:02+01:00 keep-blocked keep-blocked: installed\n")
            << QStringLiteral("2026-03-01T09:00:00+01:00 window:ada block: done\n"
                              "\ufffd\ufffd garbage\n"
                              "2026-03-01T09:00:02+01:00 keep-blocked keep-blocked: installed\n");
    }

    void log() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        if (exists)
            write_log(bytes);
        FakeRunner runner;
        const Run plain = run(runner, {QStringLiteral("log")});
        QCOMPARE(plain.status, 0);
        QCOMPARE(plain.err, QString());
        QCOMPARE(plain.out, text);

        const Run json = run(runner, {QStringLiteral("log"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        QCOMPARE(json.err, QString());
        const QStringList lines = json.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), text.count(u'\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject object = parse_object(lines[i]);
            QCOMPARE(sorted_keys(object),
                     (QStringList{QStringLiteral("actor"), QStringLiteral("event"),
                                  QStringLiteral("time")}));
            const QJsonValue time = object.value(QStringLiteral("time"));
            const QString rebuilt =
                time.isNull()
                    ? object.value(QStringLiteral("event")).toString()
                    : time.toString() + u' ' + object.value(QStringLiteral("actor")).toString() +
                          u' ' + object.value(QStringLiteral("event")).toString();
            QCOMPARE(rebuilt, text.split(u'\n')[i]);
            QCOMPARE(time.isNull(), object.value(QStringLiteral("actor")).isNull());
        }
        QVERIFY(runner.calls().isEmpty());
    }

    void long_log_is_printed_whole() {
        QByteArray bytes;
        for (int i = 0; i < 5000; ++i)
            bytes += QStringLiteral("2026-03-01T09:00:00+01:00 keep-blocked drift: "
                                    "ConfigDataInstall was %1, set to 0\n")
                         .arg(i)
                         .toUtf8();
        write_log(bytes);
        FakeRunner runner;
        const Run plain = run(runner, {QStringLiteral("log")});
        QCOMPARE(plain.status, 0);
        QCOMPARE(plain.out.toUtf8(), bytes);
        const Run json = run(runner, {QStringLiteral("--json"), QStringLiteral("log")});
        const QStringList lines = json.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5000);
        QCOMPARE(parse_object(lines.last()).value(QStringLiteral("event")).toString(),
                 QStringLiteral("drift: ConfigDataInstall was 4999, set to 0"));
    }

    // Nothing lost silently: a log that is there but cannot be read is a
    // failure with the reason, not an empty log.
    void unreadable_log_fails() {
        QVERIFY(QDir().mkpath(log_));
        FakeRunner runner;
        const Run result = run(runner, {QStringLiteral("log")});
        QVERIFY(QDir().rmdir(log_));
        QCOMPARE(result.status, 1);
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.startsWith(QStringLiteral("stillwick-cli: cannot read ") + log_ +
                                       QStringLiteral(": ")),
                 qPrintable(result.err));
    }

    void diagnose_exit_status_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<int>("status");
        QTest::newRow("all pass") << QStringLiteral("intel-t2") << true << 0;
        QTest::newRow("only the backup missing") << QStringLiteral("intel-t2") << false << 1;
        QTest::newRow("nothing blocked") << QStringLiteral("apple-silicon") << true << 1;
    }

    void diagnose_exit_status() {
        QFETCH(QString, machine);
        QFETCH(bool, backup);
        QFETCH(int, status);
        for (bool json : {false, true}) {
            FakeRunner runner;
            testing::prepare_machine(runner, machine);
            QStringList args{QStringLiteral("diagnose")};
            if (json)
                args << QStringLiteral("--json");
            const Run result = run(runner, args, true, true, backup);
            QCOMPARE(result.status, status);

            FakeRunner again;
            testing::prepare_machine(again, machine);
            const DiagnosticsReport report = run_diagnostics(
                again, blocked_hosts_, backup ? backup_ : dir_.filePath(QStringLiteral("none")));
            if (!json) {
                QCOMPARE(result.out, report.message + u'\n');
                continue;
            }
            const QJsonObject object = parse_object(result.out);
            QCOMPARE(sorted_keys(object),
                     (QStringList{QStringLiteral("message"), QStringLiteral("ok"),
                                  QStringLiteral("report"), QStringLiteral("results")}));
            QCOMPARE(object.value(QStringLiteral("ok")), QJsonValue(status == 0));
            QCOMPARE(object.value(QStringLiteral("results")).toArray(),
                     QJsonArray::fromStringList(report.results));
            QCOMPARE(object.value(QStringLiteral("report")).toString(), report.report);
            QCOMPARE(object.value(QStringLiteral("message")).toString(), report.message);
        }
    }

    void scripts_are_the_ones_handed_to_the_prompt() {
        FakeRunner runner;
        const Run block =
            run(runner, {QStringLiteral("script"), QStringLiteral("block")}, true, false);
        QCOMPARE(block.status, 0);
        QCOMPARE(block.out,
                 build_block_script(QStringLiteral("2026-03-01 09:15:07"), 502).trimmed() + u'\n');
        QVERIFY(block.out.contains(QStringLiteral("\nrun_time='2026-03-01 09:15:07'\n")));
        QVERIFY(block.out.contains(QStringLiteral("\nrun_user=502\n")));
        QVERIFY(
            block.out.endsWith(QStringLiteral("\nset -- block\neval \"$stillwick_root_text\"\n")));
        QVERIFY(!block.out.contains(QStringLiteral("guard_job_text() {")));

        const Run keep = run(
            runner, {QStringLiteral("script"), QStringLiteral("block"), QStringLiteral("--keep")},
            true, false);
        QCOMPARE(keep.status, 0);
        QCOMPARE(keep.out,
                 build_block_script(QStringLiteral("2026-03-01 09:15:07"), 502, true).trimmed() +
                     u'\n');
        QVERIFY(keep.out.contains(QStringLiteral("\nrun_keep=1\n")));
        QVERIFY(keep.out.contains(QStringLiteral("\nguard_job_text() { ")));

        const Run guard =
            run(runner, {QStringLiteral("script"), QStringLiteral("keep-blocked")}, true, false);
        QCOMPARE(guard.status, 0);
        QCOMPARE(guard.out, build_keep_blocked_script());
        // The very file the block installs, so that it can be read first: one
        // quoted word, whose quotes alone stand between it and the file.
        QVERIFY(keep.out.contains(QStringLiteral("\nstillwick_root_text=") +
                                  quoted(guard.out.chopped(1)) + u'\n'));

        const Run unblock =
            run(runner, {QStringLiteral("script"), QStringLiteral("unblock")}, true, false);
        QCOMPARE(unblock.status, 0);
        QCOMPARE(unblock.out, build_unblock_script(502).trimmed() + u'\n');
        QVERIFY(unblock.out.contains(QStringLiteral("\nrun_user=502\n")));

        const Run release =
            run(runner, {QStringLiteral("script"), QStringLiteral("release-majors")}, true, false);
        QCOMPARE(release.status, 0);
        QCOMPARE(release.out, build_release_majors_script(502).trimmed() + u'\n');
        QVERIFY(unblock.out.endsWith(
            QStringLiteral("\nset -- unblock\neval \"$stillwick_root_text\"\n")));
        QVERIFY(runner.calls().isEmpty());
        QVERIFY(runner.root_calls().isEmpty());
    }

    // --user names the user of the per-user steps, as a root context that
    // prints the script must: a number as it stands, a name as `id -u`
    // finds it. One that finds no user prints no script, never one for
    // whoever runs the CLI (502 here) or for root.
    void script_for_a_named_user_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("id_command"); // what asks id, once; empty: nothing is run
        QTest::addColumn<CommandResult>("id_answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected"); // the script's user, or the message
        const auto words = [](const char *text) {
            return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
        };
        const QString id_alice = QStringLiteral("/usr/bin/id -u -- 'alice'");
        const CommandResult no_user{1, {}, QStringLiteral("id: alice: no such user\n")};
        QTest::newRow("unblock for a name")
            << words("script unblock --user alice") << id_alice
            << CommandResult{0, QStringLiteral("503\n"), {}} << 0 << QStringLiteral("503");
        QTest::newRow("block for a name, --user first")
            << words("--user alice script block") << id_alice
            << CommandResult{0, QStringLiteral("503\n"), {}} << 0 << QStringLiteral("503");
        QTest::newRow("release-majors for a name")
            << words("script release-majors --user alice") << id_alice
            << CommandResult{0, QStringLiteral("503\n"), {}} << 0 << QStringLiteral("503");
        QTest::newRow("block --keep for a number")
            << words("script block --keep --user 504") << QString() << CommandResult{} << 0
            << QStringLiteral("504");
        QTest::newRow("root by name: no per-user steps")
            << words("script unblock --user root") << QStringLiteral("/usr/bin/id -u -- 'root'")
            << CommandResult{0, QStringLiteral("0\n"), {}} << 0 << QStringLiteral("0");
        QTest::newRow("a name that needs quoting")
            << QStringList{QStringLiteral("script"), QStringLiteral("unblock"),
                           QStringLiteral("--user"), QStringLiteral("o'neil; reboot")}
            << QStringLiteral("/usr/bin/id -u -- 'o'\\''neil; reboot'")
            << CommandResult{0, QStringLiteral("505\n"), {}} << 0 << QStringLiteral("505");
        QTest::newRow("an unknown name")
            << words("script block --user alice") << id_alice << no_user << 2
            << QStringLiteral("stillwick-cli: this Mac knows no user named 'alice' "
                              "(id: id: alice: no such user); no script is printed.\n");
        QTest::newRow("id cannot be run")
            << words("script unblock --user alice") << id_alice
            << CommandResult{127, {}, QStringLiteral("sh: 1: /usr/bin/id: not found\n")} << 2
            << QStringLiteral("stillwick-cli: this Mac knows no user named 'alice' (id: sh: 1: "
                              "/usr/bin/id: not found); no script is printed.\n");
        QTest::newRow("id answers no number")
            << words("script unblock --user alice") << id_alice
            << CommandResult{0, QStringLiteral("alice\n"), {}} << 2
            << QStringLiteral("stillwick-cli: this Mac knows no user named 'alice'; no script is "
                              "printed.\n");
        QTest::newRow("the number that names no one")
            << words("script block --user 4294967295") << QString() << CommandResult{} << 2
            << QStringLiteral("stillwick-cli: 4294967295 is not a user's number; no script is "
                              "printed.\n");
        QTest::newRow("a number too large")
            << words("script block --user 99999999999") << QString() << CommandResult{} << 2
            << QStringLiteral("stillwick-cli: 99999999999 is not a user's number; no script is "
                              "printed.\n");
        QTest::newRow("an empty name")
            << QStringList{QStringLiteral("script"), QStringLiteral("block"),
                           QStringLiteral("--user"), QString()}
            << QString() << CommandResult{} << 2
            << QStringLiteral("stillwick-cli: --user needs a user's name or number\n");
        QTest::newRow("no name") << words("script block --user") << QString() << CommandResult{}
                                 << 2
                                 << QStringLiteral(
                                        "stillwick-cli: --user needs a user's name or number\n");
        QTest::newRow("twice") << words("script block --user 501 --user 502") << QString()
                               << CommandResult{} << 2
                               << QStringLiteral("stillwick-cli: --user is given twice\n");
        QTest::newRow("the guard's script has no user")
            << words("script keep-blocked --user 501") << QString() << CommandResult{} << 2
            << QStringLiteral(
                   "stillwick-cli: --user applies to script block, script unblock and script "
                   "release-majors only\n");
        QTest::newRow("status has no user")
            << words("status --user 501") << QString() << CommandResult{} << 2
            << QStringLiteral(
                   "stillwick-cli: --user applies to script block, script unblock and script "
                   "release-majors only\n");
    }

    void script_for_a_named_user() {
        QFETCH(QStringList, args);
        QFETCH(QString, id_command);
        QFETCH(CommandResult, id_answer);
        QFETCH(int, status);
        QFETCH(QString, expected);
        FakeRunner runner;
        if (!id_command.isEmpty())
            runner.answer(id_command, id_answer);
        const Run result = run(runner, args, true, false);
        QCOMPARE(result.status, status);
        if (status == 0) {
            const UserId uid = expected.toUInt();
            const QString script =
                args.contains(QStringLiteral("unblock")) ? build_unblock_script(uid)
                : args.contains(QStringLiteral("release-majors"))
                    ? build_release_majors_script(uid)
                    : build_block_script(QStringLiteral("2026-03-01 09:15:07"), uid,
                                         args.contains(QStringLiteral("--keep")));
            QCOMPARE(result.out, script.trimmed() + u'\n');
            QVERIFY(result.out.contains(QStringLiteral("\nrun_user=%1\n").arg(uid)));
            QVERIFY(result.err.isEmpty());
        } else {
            QVERIFY(result.out.isEmpty());
            // The first line; refused arguments add the usage after it.
            QCOMPARE(result.err.left(expected.size()), expected);
        }
        QCOMPARE(runner.calls(), id_command.isEmpty() ? QStringList() : QStringList{id_command});
        QVERIFY(runner.root_calls().isEmpty());
    }

    void off_macos_says_so_first() {
        for (const char *command : {"info", "status", "diagnose"}) {
            FakeRunner runner;
            testing::prepare_machine(runner, QStringLiteral("intel-t2"));
            const Run off = run(runner, {QLatin1String(command)}, true, false);
            QCOMPARE(off.err.count(u'\n'), 1);
            QVERIFY2(off.err.contains(QStringLiteral("describe no Mac")), qPrintable(off.err));
            QVERIFY(!off.out.isEmpty());

            FakeRunner mac;
            testing::prepare_machine(mac, QStringLiteral("intel-t2"));
            QVERIFY(run(mac, {QLatin1String(command)}, true, true).err.isEmpty());
        }
    }

    // The last flush decides: the stream takes the text without complaint
    // until then.
    void output_written_in_full_keeps_the_status() {
        const QString path = dir_.filePath(QStringLiteral("written"));
        for (int status : {0, 1, 2}) {
            const int fd = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            DescriptorOutput device(fd);
            QTextStream out(&device);
            QString err_text;
            QTextStream err(&err_text);
            out << QStringLiteral("\u2705 all of it\n").repeated(5000);
            QCOMPARE(finish_output(out, device, err, status), status);
            ::close(fd);
            QCOMPARE(err_text, QString());
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(written.readAll()),
                     QStringLiteral("\u2705 all of it\n").repeated(5000));
        }
    }

    void output_lost_on_a_full_disk_fails_with_a_message() {
        const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            QSKIP("this system has no /dev/full");
        DescriptorOutput device(fd);
        QTextStream out(&device);
        QString err_text;
        QTextStream err(&err_text);
        out << "MODEL      MacBook Pro\n";
        QCOMPARE(out.status(), QTextStream::Ok);
        QCOMPARE(finish_output(out, device, err, 0), 1);
        ::close(fd);
        QCOMPARE(err_text, QStringLiteral("stillwick-cli: cannot write the output: ") +
                               QString::fromLocal8Bit(std::strerror(ENOSPC)) + u'\n');
    }

    // With SIGPIPE ignored (inherited so from a parent) the write fails with
    // EPIPE instead of ending the process; the end is just as quiet.
    void output_to_a_closed_pipe_fails_quietly() {
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        ::close(fds[0]);
        struct sigaction ignore {};
        struct sigaction previous {};
        ignore.sa_handler = SIG_IGN;
        QCOMPARE(::sigaction(SIGPIPE, &ignore, &previous), 0);
        DescriptorOutput device(fds[1]);
        QTextStream out(&device);
        QString err_text;
        QTextStream err(&err_text);
        out << "HOSTS        Not Blocked\n";
        const int status = finish_output(out, device, err, 0);
        ::sigaction(SIGPIPE, &previous, nullptr);
        ::close(fds[1]);
        QCOMPARE(status, 1);
        QCOMPARE(device.write_error(), EPIPE);
        QCOMPARE(err_text, QString());
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
