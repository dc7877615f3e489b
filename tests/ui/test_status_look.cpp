#include "app_fixture.h"
#include "hosts_block.h"
#include "status_look.h"
#include "theme.h"

#include <QtTest>

Q_DECLARE_METATYPE(stillwick::OtaStatus)
Q_DECLARE_METATYPE(stillwick::MacInfo)

using namespace stillwick;
using namespace stillwick::testing;

namespace {

TextLook row(const QList<RowLook> &rows, const QString &name) {
    for (const RowLook &r : rows)
        if (r.name == name)
            return r.value;
    return {QStringLiteral("<missing>"), {}};
}

} // namespace

class TestStatusLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verdict_data() {
        QTest::addColumn<OtaStatus>("ota");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("status");

        const QString blocked_status =
            QStringLiteral("OTA Updates are BLOCKED \u2014 Your Mac is protected");
        const QString open_status =
            QStringLiteral("OTA Updates are NOT blocked \u2014 Mac can update");
        QTest::newRow("blocked") << ota_status(true, false) << QStringLiteral("  OTA BLOCKED  ")
                                 << GREEN << QStringLiteral("#1a2e20") << QStringLiteral("\u2705")
                                 << blocked_status;
        // Only the hosts block and the probe host decide.
        QTest::newRow("blocked with daemons running and checks on")
            << ota_status(true, false, 32, QStringLiteral("enabled"), QStringLiteral("1"))
            << QStringLiteral("  OTA BLOCKED  ") << GREEN << QStringLiteral("#1a2e20")
            << QStringLiteral("\u2705") << blocked_status;
        QTest::newRow("partial") << ota_status(true, true) << QStringLiteral("  PARTIAL  ")
                                 << YELLOW << QStringLiteral("#3a3520")
                                 << QStringLiteral("\u26a0\ufe0f")
                                 << QStringLiteral("Partially blocked \u2014 ") + PROBE_HOST +
                                        QStringLiteral(" reachable");
        // A section from an earlier build, or edited by hand, holds only in part.
        OtaStatus outdated = ota_status(true, false, 38);
        outdated.hosts_section = HostsSection::Outdated;
        QTest::newRow("out-of-date section")
            << outdated << QStringLiteral("  PARTIAL  ") << YELLOW << QStringLiteral("#3a3520")
            << QStringLiteral("\u26a0\ufe0f")
            << QStringLiteral(
                   "Partially blocked \u2014 hosts section out of date, Block updates it");
        OtaStatus outdated_reachable = outdated;
        outdated_reachable.mesu_reachable = true;
        QTest::newRow("out-of-date section, probe host reachable")
            << outdated_reachable << QStringLiteral("  PARTIAL  ") << YELLOW
            << QStringLiteral("#3a3520") << QStringLiteral("\u26a0\ufe0f")
            << QStringLiteral("Partially blocked \u2014 ") + PROBE_HOST +
                   QStringLiteral(" reachable");
        OtaStatus dangling = ota_status(false, false, 0);
        dangling.hosts_section = HostsSection::Dangling;
        QTest::newRow("dangling start")
            << dangling << QStringLiteral("  NOT BLOCKED  ") << RED << QStringLiteral("#2e1a1a")
            << QStringLiteral("\u274c") << open_status;
        QTest::newRow("not blocked")
            << ota_status(false, true, 0) << QStringLiteral("  NOT BLOCKED  ") << RED
            << QStringLiteral("#2e1a1a") << QStringLiteral("\u274c") << open_status;
        QTest::newRow("not blocked, offline")
            << ota_status(false, false, 0) << QStringLiteral("  NOT BLOCKED  ") << RED
            << QStringLiteral("#2e1a1a") << QStringLiteral("\u274c") << open_status;
    }

    void verdict() {
        QFETCH(OtaStatus, ota);
        QFETCH(QString, badge);
        QFETCH(QString, color);
        QFETCH(QString, background);
        QFETCH(QString, icon);
        QFETCH(QString, status);
        const WindowLook look = window_look(intel_t2_mac(), ota);
        QCOMPARE(look.badge, (TextLook{badge, color}));
        QCOMPARE(look.badge_background, background);
        QCOMPARE(look.icon, icon);
        QCOMPARE(look.status, (TextLook{status, color}));
    }

    void status_rows_data() {
        QTest::addColumn<OtaStatus>("ota");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::newRow("hosts blocked") << ota_status(true, false) << QStringLiteral("HOSTS")
                                       << QStringLiteral("Blocked (32 domains)") << GREEN;
        QTest::newRow("section without hosts")
            << ota_status(true, false, 0) << QStringLiteral("HOSTS")
            << QStringLiteral("Blocked (0 domains)") << GREEN;
        QTest::newRow("one host") << ota_status(true, false, 1) << QStringLiteral("HOSTS")
                                  << QStringLiteral("Blocked (1 domains)") << GREEN;
        QTest::newRow("no section") << ota_status(false, false, 0) << QStringLiteral("HOSTS")
                                    << QStringLiteral("Not Blocked") << RED;
        OtaStatus outdated = ota_status(true, false, 38);
        outdated.hosts_section = HostsSection::Outdated;
        QTest::newRow("out-of-date section")
            << outdated << QStringLiteral("HOSTS") << QStringLiteral("Out of date (38 domains)")
            << YELLOW;
        OtaStatus dangling = ota_status(false, false, 32);
        dangling.hosts_section = HostsSection::Dangling;
        QTest::newRow("dangling start") << dangling << QStringLiteral("HOSTS")
                                        << QStringLiteral("Damaged (fix /etc/hosts)") << RED;
        OtaStatus mixed = ota_status(true, false);
        mixed.daemons[0].second = QStringLiteral("enabled");
        // With SIP on, launchd keeps them loaded; the hosts block holds.
        QTest::newRow("one daemon enabled, hosts blocked")
            << mixed << QStringLiteral("DAEMONS") << QStringLiteral("Running") << FG_VALUE;
        QTest::newRow("daemons enabled, hosts not blocked")
            << ota_status(false, false, 0, QStringLiteral("enabled")) << QStringLiteral("DAEMONS")
            << QStringLiteral("Running") << RED;
        QTest::newRow("daemons disabled") << ota_status(true, false) << QStringLiteral("DAEMONS")
                                          << QStringLiteral("Disabled") << GREEN;
        QTest::newRow("check off") << ota_status(true, false) << QStringLiteral("AUTO UPDATE")
                                   << QStringLiteral("Off") << GREEN;
        QTest::newRow("check on") << ota_status(true, false, 32, QStringLiteral("disabled"),
                                                QStringLiteral("1"))
                                  << QStringLiteral("AUTO UPDATE") << QStringLiteral("On") << RED;
        QTest::newRow("check unknown")
            << ota_status(true, false, 32, QStringLiteral("disabled"), QString())
            << QStringLiteral("AUTO UPDATE") << QStringLiteral("On") << RED;
        QTest::newRow("probe host unreachable")
            << ota_status(false, false, 0) << QStringLiteral("MESU SERVER")
            << QStringLiteral("Blocked") << GREEN;
        QTest::newRow("probe host reachable")
            << ota_status(true, true) << QStringLiteral("MESU SERVER")
            << QStringLiteral("Reachable") << RED;
    }

    void status_rows() {
        QFETCH(OtaStatus, ota);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, color);
        const WindowLook look = window_look(intel_t2_mac(), ota);
        QCOMPARE(look.ota_rows.size(), 4);
        QCOMPARE(row(look.ota_rows, name), (TextLook{text, color}));
    }

    void system_rows_data() {
        QTest::addColumn<MacInfo>("info");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        const MacInfo t2 = intel_t2_mac();
        QTest::newRow("model shows the name")
            << t2 << QStringLiteral("MODEL") << QStringLiteral("MacBook Pro") << FG_VALUE;
        QTest::newRow("macOS") << t2 << QStringLiteral("macOS")
                               << QStringLiteral("macOS 14.6.1 (23G93)") << FG_VALUE;
        QTest::newRow("disk") << t2 << QStringLiteral("DISK")
                              << QStringLiteral("210Gi / 500Gi (280Gi free)") << FG_VALUE;
        MacInfo no_disk = t2;
        no_disk.disk_total.reset();
        no_disk.disk_used.reset();
        no_disk.disk_avail.reset();
        QTest::newRow("disk unknown")
            << no_disk << QStringLiteral("DISK") << QStringLiteral("? / ? (? free)") << FG_VALUE;
        QTest::newRow("T2") << t2 << QStringLiteral("CHIP") << QStringLiteral("T2 Security Chip")
                            << GREEN;
        QTest::newRow("Apple silicon") << apple_silicon_mac() << QStringLiteral("CHIP")
                                       << QStringLiteral("Apple Silicon") << GREEN;
        MacInfo both = t2;
        both.apple_silicon = true;
        QTest::newRow("both flags")
            << both << QStringLiteral("CHIP") << QStringLiteral("T2 Security Chip") << GREEN;
        MacInfo neither = t2;
        neither.has_t2 = false;
        QTest::newRow("no chip") << neither << QStringLiteral("CHIP") << QStringLiteral("N/A")
                                 << YELLOW;
    }

    void system_rows() {
        QFETCH(MacInfo, info);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, color);
        const WindowLook look = window_look(info, ota_status(true, false));
        QCOMPARE(look.info_rows.size(), 8);
        QCOMPARE(row(look.info_rows, name), (TextLook{text, color}));
    }
};

QTEST_GUILESS_MAIN(TestStatusLook)
#include "test_status_look.moc"
