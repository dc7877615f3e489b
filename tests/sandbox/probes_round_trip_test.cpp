// The probes and stillwick-cli on the simulated Mac, before a block, after
// it and after the unblock: what they read back is what the scripts left.

#include "hosts_block.h"
#include "mac_sandbox.h"
#include "one_by_one_probes.h"
#include "presentation.h"
#include "probes.h"
#include "scripts.h"
#include "system_paths.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace stillwick;
using stillwick::testing::MacSandbox;

namespace {

enum class Stage { Fresh, Blocked, Unblocked };

void bring_to(Stage stage) {
    ProcessRunner runner(MacSandbox::osascript());
    if (stage == Stage::Fresh)
        return;
    const QDateTime when(QDate(2025, 3, 3), QTime(9, 7, 5));
    QCOMPARE(do_block(
                 runner, [when] { return when; }, 501)
                 .returncode,
             0);
    if (stage == Stage::Unblocked)
        QCOMPARE(do_unblock(runner, 501).returncode, 0);
}

using Daemons = std::vector<std::pair<QString, QString>>;

Daemons daemons(const char *state) {
    return {{QStringLiteral("com.apple.softwareupdated"), QString::fromLatin1(state)},
            {QStringLiteral("com.apple.mobileassetd"), QString::fromLatin1(state)}};
}

QStringList diagnostics_lines(Stage stage) {
    if (stage == Stage::Blocked)
        return {QStringLiteral("✅ /etc/hosts: Blocked (32 domains)"),
                QStringLiteral("✅ DNS mesu.apple.com: Blocked"),
                QStringLiteral("✅ Ping mesu.apple.com: Blocked"),
                QStringLiteral("✅ CatalogURL: Redirected to localhost"),
                QStringLiteral("✅ AutoCheck: Off"),
                QStringLiteral("✅ Backup: Exists")};
    return {QStringLiteral("❌ /etc/hosts: Not blocked (0 domains)"),
            QStringLiteral("❌ DNS mesu.apple.com: Resolves"),
            QStringLiteral("❌ Ping mesu.apple.com: Reachable"),
            QStringLiteral("❌ CatalogURL: Default (Apple)"),
            QStringLiteral("❌ AutoCheck: On"),
            stage == Stage::Fresh ? QStringLiteral("⚠️ Backup: None")
                                  : QStringLiteral("✅ Backup: Exists")};
}

struct CliRun {
    int status = -1;
    QJsonObject json;
};

CliRun cli(const QString &command) {
    const CommandResult result = ProcessRunner::execute(QStringLiteral(STILLWICK_CLI_PATH),
                                                        {command, QStringLiteral("--json")});
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("stillwick-cli %s printed no JSON: %s", qPrintable(command),
                 qPrintable(result.out + result.err));
    return {result.returncode, doc.object()};
}

} // namespace

class ProbesRoundTripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    void stages_data() {
        QTest::addColumn<Stage>("stage");
        QTest::newRow("fresh Mac") << Stage::Fresh;
        QTest::newRow("after a block") << Stage::Blocked;
        QTest::newRow("after block and unblock") << Stage::Unblocked;
    }

    void status_probe_reads_back_the_scripts_data() { stages_data(); }
    void status_probe_reads_back_the_scripts() {
        QFETCH(Stage, stage);
        bring_to(stage);
        const bool blocked = stage == Stage::Blocked;
        ProcessRunner runner(MacSandbox::osascript());
        const OtaStatus ota = get_ota_status(runner);
        QCOMPARE(ota.hosts_blocked, blocked);
        QCOMPARE(ota.blocked_domains, blocked ? APPLE_OTA_DOMAINS : QStringList());
        // SIP keeps Apple's daemons loaded through a block, as on a Mac as
        // it ships; the block holds through the hosts file all the same.
        QCOMPARE(ota.daemons, daemons("enabled"));
        QCOMPARE(ota.prefs.size(), size_t(1));
        QCOMPARE(ota.prefs[0].first, QStringLiteral("AutomaticCheckEnabled"));
        QCOMPARE(ota.prefs[0].second, blocked ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(ota.mesu_reachable, !blocked);
        QCOMPARE(ota_verdict(ota), blocked ? Verdict::Blocked : Verdict::NotBlocked);
    }

    void diagnostics_read_back_the_scripts_data() { stages_data(); }
    void diagnostics_read_back_the_scripts() {
        QFETCH(Stage, stage);
        bring_to(stage);
        ProcessRunner runner(MacSandbox::osascript());
        const DiagnosticsReport report = run_diagnostics(runner);
        QCOMPARE(report.results, diagnostics_lines(stage));
        QCOMPARE(report.ok, stage == Stage::Blocked);
        QCOMPARE(report.message,
                 (stage == Stage::Blocked ? QStringLiteral("✅ ALL CHECKS PASSED")
                                          : QStringLiteral("⚠️ SOME CHECKS FAILED")) +
                     QStringLiteral("\n\n") + diagnostics_lines(stage).join(u'\n'));
    }

    // A section with the IPv4 lines alone: the resolver still answers the
    // probe host's IPv6 address, and the diagnosis says so. The lookup of the
    // current section gives 0.0.0.0 and :: only.
    void an_ipv4_only_section_fails_the_dns_check() {
        bring_to(Stage::Blocked);
        QByteArray hosts = MacSandbox::read(HOSTS_FILE);
        for (const QString &host : APPLE_OTA_DOMAINS)
            hosts.replace(":: " + host.toUtf8() + "\n", "");
        QVERIFY(MacSandbox::write(HOSTS_FILE, hosts));

        const CommandResult lookup =
            MacSandbox::sh(QStringLiteral("dscacheutil -q host -a name ") + PROBE_HOST);
        QVERIFY2(lookup.out.contains(QStringLiteral("ip_address: 0.0.0.0\n")),
                 qPrintable(lookup.out));
        QVERIFY2(lookup.out.contains(QStringLiteral("ipv6_address: 2620:149:")),
                 qPrintable(lookup.out));

        ProcessRunner runner(MacSandbox::osascript());
        const DiagnosticsReport report = run_diagnostics(runner);
        QCOMPARE(report.results.value(0),
                 QStringLiteral("\u26a0\ufe0f /etc/hosts: Out of date (32 domains)"));
        QCOMPARE(report.results.value(1), QStringLiteral("\u274c DNS mesu.apple.com: Resolves"));
        QVERIFY(!report.ok);
        const OtaStatus ota = get_ota_status(runner);
        QCOMPARE(ota.hosts_section, HostsSection::Outdated);
        QCOMPARE(ota_verdict(ota), Verdict::Partial);

        // Block brings the section up to date, and the lookup is blocked for both families.
        QCOMPARE(do_block(
                     runner, [] { return QDateTime::currentDateTime(); }, 501)
                     .returncode,
                 0);
        QCOMPARE(MacSandbox::sh(QStringLiteral("dscacheutil -q host -a name ") + PROBE_HOST).out,
                 QStringLiteral("name: mesu.apple.com\nipv6_address: ::\n\n"
                                "name: mesu.apple.com\nip_address: 0.0.0.0\n\n"));
        QCOMPARE(run_diagnostics(runner).results.value(1),
                 QStringLiteral("\u2705 DNS mesu.apple.com: Blocked"));
    }

    // The simulated Mac in several languages: its system_profiler prints
    // its text labels in the first language of AppleLanguages, the system's
    // or the caller's own, whatever LC_ALL says, as a Mac does. The facts,
    // and stillwick-cli's, stay the same.
    void system_facts_come_from_the_tools_data() {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("serial_label");
        const QString system = QStringLiteral("/Library/Preferences/.GlobalPreferences");
        QTest::newRow("English, no preference")
            << QString() << QStringList() << QStringLiteral("Serial Number (system):");
        QTest::newRow("German, the system's")
            << system << QStringList{QStringLiteral("de-DE"), QStringLiteral("en-US")}
            << QStringLiteral("Seriennummer (System):");
        QTest::newRow("Japanese, the system's") << system << QStringList{QStringLiteral("ja-JP")}
                                                << QStringLiteral("シリアル番号（システム）:");
        QTest::newRow("Simplified Chinese, root's own")
            << QStringLiteral(".GlobalPreferences")
            << QStringList{QStringLiteral("zh-Hans-CN"), QStringLiteral("en")}
            << QStringLiteral("序列号（系统）：\t");
        QTest::newRow("a language without a translation gives the next one")
            << system << QStringList{QStringLiteral("tlh"), QStringLiteral("de")}
            << QStringLiteral("Seriennummer (System):");
    }

    void system_facts_come_from_the_tools() {
        QFETCH(QString, domain);
        QFETCH(QStringList, languages);
        QFETCH(QString, serial_label);
        if (!languages.isEmpty()) {
            const CommandResult set =
                MacSandbox::sh(QStringLiteral("defaults write %1 AppleLanguages -array %2")
                                   .arg(domain, languages.join(u' ')));
            QVERIFY2(set.returncode == 0, qPrintable(set.err));
        }
        // The text report speaks the language, C locale or not: reading its
        // labels would find nothing.
        const QString text =
            MacSandbox::sh(QStringLiteral("LC_ALL=C LANG=C system_profiler SPHardwareDataType"))
                .out;
        QVERIFY2(text.contains(serial_label + QStringLiteral(" C02ZX1YZMD6T")) ||
                     text.contains(serial_label + QStringLiteral("C02ZX1YZMD6T")),
                 qPrintable(text));

        ProcessRunner runner(MacSandbox::osascript());
        const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
        QCOMPARE(info.macos_ver, QStringLiteral("14.5"));
        QCOMPARE(info.build, QStringLiteral("23F79"));
        QCOMPARE(info.product, QStringLiteral("macOS"));
        QCOMPARE(info.model, QStringLiteral("MacBookPro16,1"));
        QCOMPARE(info.model_name, QStringLiteral("MacBook Pro"));
        QCOMPARE(info.cpu, QStringLiteral("Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz"));
        QCOMPARE(info.ram, QStringLiteral("16 GB"));
        QCOMPARE(info.serial, QStringLiteral("C02ZX1YZMD6T"));
        QCOMPARE(info.has_t2, true);
        QCOMPARE(info.apple_silicon, false);
        QCOMPARE(info.disk_total, std::optional<QString>(QStringLiteral("466Gi")));
        QCOMPARE(info.disk_used, std::optional<QString>(QStringLiteral("15Gi")));
        QCOMPARE(info.disk_avail, std::optional<QString>(QStringLiteral("266Gi")));
        QCOMPARE(info.uuid, QStringLiteral("5A1B2C3D-4E5F-6789-ABCD-EF0123456789"));

        const CliRun facts = cli(QStringLiteral("info"));
        QCOMPARE(facts.status, 0);
        QCOMPARE(facts.json.value(QStringLiteral("model_name")).toString(), info.model_name);
        QCOMPARE(facts.json.value(QStringLiteral("serial")).toString(), info.serial);
        QCOMPARE(facts.json.value(QStringLiteral("uuid")).toString(), info.uuid);
        QCOMPARE(facts.json.value(QStringLiteral("has_t2")).toBool(), true);
    }

    // The refresh with its commands side by side reads what the refresh
    // that ran them one by one read, at every stage of the Mac.
    void refresh_matches_the_one_by_one_refresh_data() { stages_data(); }
    void refresh_matches_the_one_by_one_refresh() {
        QFETCH(Stage, stage);
        bring_to(stage);
        ProcessRunner runner(MacSandbox::osascript());
        const QString version = QStringLiteral("14.5");
        QCOMPARE(get_mac_info(runner, version), testing::one_by_one::get_mac_info(runner, version));
        QCOMPARE(get_ota_status(runner), testing::one_by_one::get_ota_status(runner, HOSTS_FILE));
    }

    void cli_json_agrees_with_the_probes_data() { stages_data(); }
    void cli_json_agrees_with_the_probes() {
        QFETCH(Stage, stage);
        bring_to(stage);
        const bool blocked = stage == Stage::Blocked;

        const CliRun status = cli(QStringLiteral("status"));
        QCOMPARE(status.status, 0);
        QCOMPARE(status.json.value(QStringLiteral("hosts_blocked")).toBool(), blocked);
        QCOMPARE(status.json.value(QStringLiteral("hosts_section")).toString(),
                 blocked ? QStringLiteral("current") : QStringLiteral("none"));
        QCOMPARE(status.json.value(QStringLiteral("blocked_domains")).toArray().size(),
                 blocked ? 32 : 0);
        const QJsonObject daemon_states = status.json.value(QStringLiteral("daemons")).toObject();
        const QString state = QStringLiteral("enabled"); // SIP keeps them loaded
        QCOMPARE(daemon_states.value(QStringLiteral("com.apple.softwareupdated")).toString(),
                 state);
        QCOMPARE(daemon_states.value(QStringLiteral("com.apple.mobileassetd")).toString(), state);
        QCOMPARE(status.json.value(QStringLiteral("prefs"))
                     .toObject()
                     .value(QStringLiteral("AutomaticCheckEnabled"))
                     .toString(),
                 blocked ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(status.json.value(QStringLiteral("mesu_reachable")).toBool(), !blocked);
        QCOMPARE(status.json.value(QStringLiteral("verdict")).toString(),
                 blocked ? QStringLiteral("blocked") : QStringLiteral("not blocked"));

        const CliRun diagnose = cli(QStringLiteral("diagnose"));
        QCOMPARE(diagnose.status, blocked ? 0 : 1);
        QStringList lines;
        for (const QJsonValue &line : diagnose.json.value(QStringLiteral("results")).toArray())
            lines << line.toString();
        QCOMPARE(lines, diagnostics_lines(stage));
        QCOMPARE(diagnose.json.value(QStringLiteral("ok")).toBool(), blocked);
    }

    // The guard's files where the Mac keeps them: the probe and the
    // executable's log and status find them without being told where.
    void guard_and_log_are_read_from_the_mac() {
        const QByteArray lines =
            "2025-03-03T09:10:00+00:00 window:tester keep-blocked: installed\n"
            "2025-03-03T09:10:01+00:00 keep-blocked drift: CriticalUpdateInstall was 1, set to 0\n"
            "\xff damaged\n";
        QVERIFY(MacSandbox::sh(QStringLiteral("mkdir -p '%1' /Library/LaunchDaemons").arg(LOG_DIR))
                    .returncode == 0);
        QVERIFY(MacSandbox::write(LOG_FILE, lines));
        ProcessRunner runner(MacSandbox::osascript());
        QCOMPARE(get_ota_status(runner).keep_blocked.installed, false);
        QVERIFY(MacSandbox::write(KEEP_BLOCKED_PLIST, "<plist/>"));
        const OtaStatus ota = get_ota_status(runner);
        QVERIFY(ota.keep_blocked.installed);
        QCOMPARE(ota.keep_blocked.last_run->event,
                 QStringLiteral("drift: CriticalUpdateInstall was 1, set to 0"));
        QCOMPARE(ota.keep_blocked.last_drift, ota.keep_blocked.last_run);

        const CliRun status = cli(QStringLiteral("status"));
        QCOMPARE(status.json.value(QStringLiteral("keep_blocked"))
                     .toObject()
                     .value(QStringLiteral("last_drift"))
                     .toObject()
                     .value(QStringLiteral("what"))
                     .toString(),
                 QStringLiteral("CriticalUpdateInstall"));
        const CommandResult log =
            ProcessRunner::execute(QStringLiteral(STILLWICK_CLI_PATH), {QStringLiteral("log")});
        QCOMPARE(log.returncode, 0);
        QCOMPARE(log.out, QString::fromUtf8(lines));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, ProbesRoundTripTest)

#include "probes_round_trip_test.moc"
