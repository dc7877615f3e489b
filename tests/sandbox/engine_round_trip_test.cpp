// Block and unblock on the simulated Mac: the scripts as the program composes
// them, run through the real runner and the stand-in osascript, against
// stand-in tools that keep state the way the Mac's do.

#include "hosts_block.h"
#include "mac_sandbox.h"
#include "script_messages.h"
#include "scripts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace stillwick;
using stillwick::testing::BLOCK_FAILED;
using stillwick::testing::expected_section;
using stillwick::testing::MacSandbox;
using stillwick::testing::UNBLOCK_FAILED;

namespace {

const UserId MAC_USER = 501;
const QString TIME_TEXT = QStringLiteral("2025-03-03 09:07:05");

QDateTime block_time() {
    return QDateTime::fromString(TIME_TEXT, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

CommandResult block(const QDateTime &when = block_time()) {
    ProcessRunner runner(MacSandbox::osascript());
    return do_block(
        runner, [when] { return when; }, MAC_USER);
}

CommandResult unblock() {
    ProcessRunner runner(MacSandbox::osascript());
    return do_unblock(runner, MAC_USER);
}

const QStringList DAEMONS = {QStringLiteral("system/com.apple.softwareupdated"),
                             QStringLiteral("system/com.apple.mobileassetd")};
const QStringList AGENTS = {QStringLiteral("gui/501/com.apple.SoftwareUpdate"),
                            QStringLiteral("gui/501/com.apple.SoftwareUpdateNotificationManager")};
const QStringList SWITCHES = {
    QStringLiteral("AutomaticCheckEnabled"), QStringLiteral("AutomaticDownload"),
    QStringLiteral("AutomaticallyInstallMacOSUpdates"), QStringLiteral("CriticalUpdateInstall"),
    QStringLiteral("ConfigDataInstall")};

QStringList switches() {
    QStringList values;
    for (const QString &key : SWITCHES)
        values << MacSandbox::update_pref(key);
    return values;
}

QStringList lines_of(const QString &path) {
    return QString::fromUtf8(MacSandbox::read(path)).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class EngineRoundTripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    // The stand-ins answer as a Mac as it ships does: launchd refuses to
    // boot out Apple's own jobs while SIP is on, and sudo keeps the
    // caller's HOME unless asked for the target's.
    void the_stand_ins_answer_as_a_stock_mac() {
        const QString target = DAEMONS.first();
        const CommandResult refused = MacSandbox::sh(QStringLiteral("launchctl bootout ") + target);
        QCOMPARE(refused.returncode, 150);
        QCOMPARE(refused.err, QStringLiteral("Boot-out failed: 150: Operation not permitted while "
                                             "System Integrity Protection is engaged\n"));
        QVERIFY(MacSandbox::loaded(target));
        QVERIFY(MacSandbox::write(MacSandbox::sip_off_file(), ""));
        QCOMPARE(MacSandbox::sh(QStringLiteral("launchctl bootout ") + target).returncode, 0);
        QVERIFY(!MacSandbox::loaded(target));

        if (!MacSandbox::real_root())
            QSKIP("sudo to user 501 needs a sandbox made by root (run make test as root)");
        const QString home =
            QStringLiteral("HOME=/var/root sudo -n %1 -u '#501' /bin/sh -c 'printf %s \"$HOME\"'");
        QCOMPARE(MacSandbox::sh(home.arg(QString())).out, QStringLiteral("/var/root"));
        QCOMPARE(MacSandbox::sh(home.arg(QStringLiteral("-H"))).out,
                 QStringLiteral("/Users/tester"));
    }

    void block_changes_everything_it_names_data() {
        QTest::addColumn<bool>("sip_on");
        QTest::newRow("SIP on, as Macs ship") << true;
        QTest::newRow("SIP off") << false;
    }
    void block_changes_everything_it_names() {
        QFETCH(bool, sip_on);
        if (!sip_on)
            QVERIFY(MacSandbox::write(MacSandbox::sip_off_file(), ""));
        const QByteArray original = MacSandbox::read(HOSTS_FILE);
        QVERIFY(!original.isEmpty());
        const QFile::Permissions mode = QFileInfo(HOSTS_FILE).permissions();
        for (const QString &cache : MacSandbox::update_caches() + MacSandbox::user_update_caches())
            QVERIFY2(MacSandbox::exists(cache), qPrintable(cache));

        const CommandResult result = block();
        QCOMPARE(result.returncode, 0);
        QVERIFY2(result.out.endsWith(QStringLiteral("DONE\n")), qPrintable(result.out));

        QCOMPARE(MacSandbox::read(HOSTS_FILE), original + expected_section(TIME_TEXT));
        QCOMPARE(MacSandbox::read(HOSTS_BACKUP), original);
        QCOMPARE(QFileInfo(HOSTS_BACKUP).permissions(), mode);
        QVERIFY(hosts_contains_block());
        QCOMPARE(get_blocked_domains(), APPLE_OTA_DOMAINS);
        QCOMPARE(get_blocked_domains().size(), 32);

        // With SIP on, launchd keeps Apple's own jobs loaded whatever root
        // asks; the marks are recorded all the same, and the block holds
        // through the hosts file.
        for (const QString &target : DAEMONS + AGENTS)
            QVERIFY2(MacSandbox::loaded(target) == sip_on, qPrintable(target));
        const QStringList disabled =
            lines_of(QStringLiteral("/var/db/com.apple.xpc.launchd/disabled"));
        for (const QString &target : DAEMONS + AGENTS)
            QVERIFY2(disabled.contains(target), qPrintable(target));

        for (const QString &key : SWITCHES)
            QCOMPARE(MacSandbox::update_pref(key), QStringLiteral("0"));
        QCOMPARE(MacSandbox::update_pref(QStringLiteral("ScheduleFrequency")), QStringLiteral("0"));
        QCOMPARE(MacSandbox::update_pref(QStringLiteral("CatalogURL")), LOOPBACK_CATALOG_URL);
        QCOMPARE(MacSandbox::update_pref(QStringLiteral("InactiveUpdates")),
                 QStringLiteral("(\n    \"macOS Sequoia\"\n)"));

        for (const QString &cache : MacSandbox::update_caches())
            QVERIFY2(!MacSandbox::exists(cache), qPrintable(cache));
        for (const QString &other : MacSandbox::other_caches())
            QVERIFY2(MacSandbox::exists(other), qPrintable(other));

        // The user's own steps, as user 501 (the planted suite checks the
        // owners); a sandbox made without root cannot hold that user, and
        // there root's script must leave the user's files as they were.
        const bool as_user = MacSandbox::real_root();
        if (!as_user)
            qInfo("user mode: user 501 cannot exist, so the user's own steps must change nothing");
        QCOMPARE(MacSandbox::sh(QStringLiteral("defaults read /Users/tester/Library/Preferences/"
                                               "com.apple.systempreferences "
                                               "AttentionPrefBundleIDs"))
                     .out,
                 as_user ? QStringLiteral("0\n")
                         : QStringLiteral("{\n    com.apple.preferences.softwareupdate = 1;\n}\n"));
        QCOMPARE(
            MacSandbox::exists(QStringLiteral(
                "/Users/tester/Library/Preferences/com.apple.preferences.softwareupdate.plist")),
            !as_user);
        for (const QString &cache : MacSandbox::user_update_caches())
            QVERIFY2(MacSandbox::exists(cache) == !as_user, qPrintable(cache));

        const QStringList running = lines_of(QStringLiteral("/var/run/processes"));
        for (const QString &gone :
             {QStringLiteral("softwareupdated"), QStringLiteral("mobileassetd"),
              QStringLiteral("System Settings")})
            QVERIFY2(!running.contains(gone), qPrintable(gone));
        QVERIFY(running.contains(QStringLiteral("mDNSResponder")));
        QVERIFY(lines_of(QStringLiteral("/var/run/signals"))
                    .contains(QStringLiteral("HUP mDNSResponder")));
        QVERIFY(!lines_of(QStringLiteral("/var/run/dns-flushes")).isEmpty());

        const CommandResult ping = MacSandbox::sh(QStringLiteral("ping -c 1 -W 2 ") + PROBE_HOST);
        QVERIFY2(ping.out.contains(QStringLiteral("(0.0.0.0)")), qPrintable(ping.out));
    }

    void unblock_undoes_the_block_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<bool>("sip_on");
        QTest::newRow("stock hosts file") << QByteArray() << true;
        QTest::newRow("stock hosts file, SIP off") << QByteArray() << false;
        QTest::newRow("last line without line feed")
            << QByteArray("127.0.0.1\tlocalhost\n10.0.0.2 nas.local # my NAS") << true;
        QTest::newRow("empty file") << QByteArray("") << true;
        QTest::newRow("carriage returns")
            << QByteArray("127.0.0.1 localhost\r\n::1 localhost\r\n") << true;
        QTest::newRow("blank lines at the end") << QByteArray("127.0.0.1 localhost\n\n\n") << true;
    }
    void unblock_undoes_the_block() {
        QFETCH(QByteArray, original);
        QFETCH(bool, sip_on);
        if (!sip_on)
            QVERIFY(MacSandbox::write(MacSandbox::sip_off_file(), ""));
        if (!original.isNull())
            QVERIFY(MacSandbox::write(HOSTS_FILE, original));
        const QByteArray before = MacSandbox::read(HOSTS_FILE);
        const QStringList switched = switches();

        QCOMPARE(block().returncode, 0);
        const CommandResult result = unblock();
        QCOMPARE(result.returncode, 0);
        QVERIFY2(result.out.endsWith(QStringLiteral("DONE\n")), qPrintable(result.out));

        // The file comes back byte for byte: the empty line the block's
        // leading line feed made goes with the section, and so does the
        // line feed that ended a last line that had none.
        QCOMPARE(MacSandbox::read(HOSTS_FILE), before);
        QCOMPARE(MacSandbox::read(HOSTS_BACKUP), before);
        QVERIFY(!hosts_contains_block());
        QVERIFY(get_blocked_domains().isEmpty());

        for (const QString &target : DAEMONS)
            QVERIFY2(MacSandbox::loaded(target), qPrintable(target));
        // The agents get their disabled mark lifted but are not loaded again;
        // with SIP on, launchd kept them loaded all along.
        for (const QString &target : AGENTS)
            QVERIFY2(MacSandbox::loaded(target) == sip_on, qPrintable(target));
        QCOMPARE(lines_of(QStringLiteral("/var/db/com.apple.xpc.launchd/disabled")), QStringList());

        // As the block found them: the seeded Mac installs macOS updates
        // only when asked.
        QCOMPARE(switched,
                 QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"),
                              QStringLiteral("1"), QStringLiteral("1")}));
        QCOMPARE(switches(), switched);
        for (const QString &gone :
             {QStringLiteral("ScheduleFrequency"), QStringLiteral("CatalogURL"),
              QStringLiteral("InactiveUpdates")}) {
            const CommandResult read = MacSandbox::sh(
                QStringLiteral("defaults read /Library/Preferences/com.apple.SoftwareUpdate ") +
                gone + QStringLiteral(" 2>/dev/null"));
            QVERIFY2(read.returncode != 0 && read.out.isEmpty(), qPrintable(gone));
        }
        const CommandResult ping = MacSandbox::sh(QStringLiteral("ping -c 1 -W 2 ") + PROBE_HOST);
        QCOMPARE(ping.returncode, 0);
        QVERIFY(!ping.out.contains(QStringLiteral("0.0.0.0")));
    }

    void a_second_block_keeps_one_section_and_the_first_backup() {
        const QByteArray original = MacSandbox::read(HOSTS_FILE);
        QCOMPARE(block().returncode, 0);
        const QByteArray after_first = MacSandbox::read(HOSTS_FILE);

        // The user edits the file between the blocks; the backup must still
        // hold the file as it was before the first one.
        QVERIFY(MacSandbox::write(HOSTS_FILE, "10.1.1.1 printer.local\n" + after_first));
        QCOMPARE(block(block_time().addDays(1)).returncode, 0);

        QCOMPARE(MacSandbox::read(HOSTS_FILE), "10.1.1.1 printer.local\n" + after_first);
        QCOMPARE(MacSandbox::read(HOSTS_BACKUP), original);
        QCOMPARE(get_blocked_domains(), APPLE_OTA_DOMAINS);
        QCOMPARE(MacSandbox::update_pref(QStringLiteral("InactiveUpdates")),
                 QStringLiteral("(\n    \"macOS Sequoia\"\n)"));
    }

    // A stray end line shares words with the start marker but is no section:
    // the block adds one after it, and the readers then see the block.
    void block_after_a_lone_end_marker_adds_the_section() {
        const QByteArray hosts = "127.0.0.1 localhost\n" + MARKER_END.toUtf8() + "\n";
        QVERIFY(MacSandbox::write(HOSTS_FILE, hosts));
        const CommandResult result = block();
        QCOMPARE(result.returncode, 0);
        QVERIFY2(result.out.endsWith(QStringLiteral("DONE\n")), qPrintable(result.out));
        QCOMPARE(MacSandbox::read(HOSTS_FILE), hosts + expected_section(TIME_TEXT));
        QVERIFY(hosts_contains_block());
        QCOMPARE(get_blocked_domains(), APPLE_OTA_DOMAINS);
        QCOMPARE(MacSandbox::update_pref(QStringLiteral("AutomaticCheckEnabled")),
                 QStringLiteral("0"));
    }

    // The block fails when the hosts file does not end up blocking, yet runs
    // every other line.
    void block_that_leaves_no_complete_section_fails_data() {
        QTest::addColumn<QByteArray>("hosts");
        QTest::addColumn<bool>("read_only");
        QTest::newRow("read-only hosts file") << QByteArray() << true;
        QTest::newRow("a start marker without end")
            << "127.0.0.1 localhost\n" + MARKER_START.toUtf8() + "\n10.0.0.2 nas.local\n"
            << false;
        QTest::newRow("read-only hosts file with an IPv4-only section") << [] {
            QByteArray out = "127.0.0.1 localhost\n\n" + MARKER_START.toUtf8() + "\n";
            for (const QString &host : APPLE_OTA_DOMAINS)
                out += "0.0.0.0 " + host.toUtf8() + "\n";
            return out + MARKER_END.toUtf8() + "\n";
        }() << true;
    }
    void block_that_leaves_no_complete_section_fails() {
        QFETCH(QByteArray, hosts);
        QFETCH(bool, read_only);
        if (!hosts.isNull())
            QVERIFY(MacSandbox::write(HOSTS_FILE, hosts));
        const QByteArray before = MacSandbox::read(HOSTS_FILE);
        if (read_only)
            QVERIFY(MacSandbox::make_read_only(HOSTS_FILE));

        const CommandResult result = block();
        QVERIFY(MacSandbox::make_writable(HOSTS_FILE));
        QCOMPARE(result.returncode, 1);
        QVERIFY2(result.err.contains(BLOCK_FAILED), qPrintable(result.err));
        QCOMPARE(MacSandbox::read(HOSTS_FILE), before);

        const QStringList disabled =
            lines_of(QStringLiteral("/var/db/com.apple.xpc.launchd/disabled"));
        for (const QString &target : DAEMONS + AGENTS)
            QVERIFY2(disabled.contains(target), qPrintable(target));
        for (const QString &key : SWITCHES)
            QCOMPARE(MacSandbox::update_pref(key), QStringLiteral("0"));
        QCOMPARE(MacSandbox::update_pref(QStringLiteral("CatalogURL")), LOOPBACK_CATALOG_URL);
    }

    // A block, then a hosts file the unblock cannot change: the section stays,
    // the unblock says so and still restores everything else.
    void unblock_on_a_read_only_hosts_file_fails() {
        const QStringList switched = switches();
        QCOMPARE(block().returncode, 0);
        const QByteArray blocked = MacSandbox::read(HOSTS_FILE);
        QVERIFY(MacSandbox::make_read_only(HOSTS_FILE));

        const CommandResult result = unblock();
        QVERIFY(MacSandbox::make_writable(HOSTS_FILE));
        QCOMPARE(result.returncode, 1);
        QVERIFY2(result.err.contains(UNBLOCK_FAILED), qPrintable(result.err));
        QCOMPARE(MacSandbox::read(HOSTS_FILE), blocked);
        for (const QString &target : DAEMONS)
            QVERIFY2(MacSandbox::loaded(target), qPrintable(target));
        QCOMPARE(switches(), switched);
    }

    // Hosts managers make /etc/hosts a link to a file of their own. Both
    // scripts write through the link: it stays a link, and the file keeps
    // its owner and mode.
    void a_linked_hosts_file_is_edited_through_the_link() {
        const QString target = QStringLiteral("/private/var/hosts-manager/hosts");
        const QByteArray original = MacSandbox::read(HOSTS_FILE);
        QVERIFY(MacSandbox::sh(
                    QStringLiteral("mkdir -p /private/var/hosts-manager && cp /etc/hosts %1 && "
                                   "chmod 640 %1 && rm /etc/hosts && ln -s %1 /etc/hosts")
                        .arg(target))
                    .returncode == 0);
        if (MacSandbox::real_root())
            QCOMPARE(MacSandbox::sh(QStringLiteral("chown 501:20 ") + target).returncode, 0);
        const auto owner_and_mode = [&target] {
            return MacSandbox::sh(QStringLiteral("ls -ln ") + target +
                                  QStringLiteral(" | awk '{ print $1, $3, $4 }'"))
                .out;
        };
        const QString before = owner_and_mode();

        // The stand-in refuses the in-place edit as macOS's sed does.
        const CommandResult sed = MacSandbox::sh(QStringLiteral("sed -i '' '/x/d' /etc/hosts"));
        QVERIFY(sed.returncode != 0);
        QVERIFY2(sed.err.contains(QStringLiteral("in-place editing only works for regular files")),
                 qPrintable(sed.err));

        const CommandResult blocked = block();
        QCOMPARE(blocked.returncode, 0);
        QVERIFY(QFileInfo(HOSTS_FILE).isSymLink());
        QCOMPARE(MacSandbox::read(target), original + expected_section(TIME_TEXT));
        QCOMPARE(owner_and_mode(), before);

        const CommandResult unblocked = unblock();
        QCOMPARE(unblocked.returncode, 0);
        QVERIFY2(unblocked.out.endsWith(QStringLiteral("DONE\n")), qPrintable(unblocked.err));
        QVERIFY(QFileInfo(HOSTS_FILE).isSymLink());
        QCOMPARE(QFileInfo(HOSTS_FILE).symLinkTarget(), target);
        QCOMPARE(MacSandbox::read(target), original);
        QCOMPARE(owner_and_mode(), before);
    }

    // A Mac blocked by an earlier build: IPv4 lines only, and six hosts
    // since taken out because losing them breaks iCloud sign-in and
    // activation. The block replaces that section with the current one and
    // keeps every line of the user's around it.
    void a_block_brings_an_older_section_up_to_date() {
        QByteArray old = "\n" + MARKER_START.toUtf8() + "\n# Added on 2024-05-01 10:00:00\n";
        for (const QString &host : APPLE_OTA_DOMAINS)
            old += "0.0.0.0 " + host.toUtf8() + "\n";
        for (const char *host : {"setup.icloud.com", "albert.apple.com", "static.ips.apple.com",
                                 "tbsc.apple.com", "humb.apple.com", "vpp.itunes.apple.com"})
            old += QByteArray("0.0.0.0 ") + host + "\n";
        old += MARKER_END.toUtf8() + "\n";
        const QByteArray mine = MacSandbox::read(HOSTS_FILE);
        const QByteArray after = "10.0.0.2 nas.local\n";
        QVERIFY(MacSandbox::write(HOSTS_FILE, mine + old + after));
        QCOMPARE(read_hosts_section().section, HostsSection::Outdated);

        const CommandResult result = block();
        QCOMPARE(result.returncode, 0);
        QVERIFY2(result.out.endsWith(QStringLiteral("DONE\n")), qPrintable(result.err));
        QCOMPARE(MacSandbox::read(HOSTS_FILE), mine + after + expected_section(TIME_TEXT));
        QCOMPARE(read_hosts_section(), (HostsReading{HostsSection::Current, APPLE_OTA_DOMAINS}));
        // The backup was made from the file as the first block found it.
        QCOMPARE(MacSandbox::read(HOSTS_BACKUP), mine + old + after);

        // A second block finds the current section and leaves it, date and all.
        QCOMPARE(block(block_time().addDays(3)).returncode, 0);
        QCOMPARE(MacSandbox::read(HOSTS_FILE), mine + after + expected_section(TIME_TEXT));
    }

    void unblock_on_damaged_files_data() {
        QTest::addColumn<QByteArray>("hosts");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("succeeds");
        const QByteArray section = expected_section(TIME_TEXT).mid(1);
        const QByteArray start = MARKER_START.toUtf8() + "\n";
        const QByteArray end = MARKER_END.toUtf8() + "\n";
        QTest::newRow("two sections")
            << "127.0.0.1 localhost\n" + section + "10.0.0.2 nas.local\n" + section +
                   "10.0.0.3 tv.local\n"
            << QByteArray("127.0.0.1 localhost\n10.0.0.2 nas.local\n10.0.0.3 tv.local\n") << true;
        QTest::newRow("foreign lines inside a section")
            << "a 1\n" + start + "10.0.0.9 mine.local\n0.0.0.0 mesu.apple.com\n" + end + "b 2\n"
            << QByteArray("a 1\nb 2\n") << true;
        QTest::newRow("only an end marker")
            << "127.0.0.1 localhost\n" + end + "10.0.0.2 nas.local\n"
            << "127.0.0.1 localhost\n" + end + "10.0.0.2 nas.local\n"
            << true;
        QTest::newRow("start marker without end")
            << "127.0.0.1 localhost\n" + start + "0.0.0.0 mesu.apple.com\n10.0.0.2 nas.local\n"
            << "127.0.0.1 localhost\n" + start + "0.0.0.0 mesu.apple.com\n10.0.0.2 nas.local\n"
            << false;
        QTest::newRow("a whole section, then a start marker without end")
            << section + "10.0.0.2 nas.local\n" + start + "10.0.0.3 tv.local\n"
            << section + "10.0.0.2 nas.local\n" + start + "10.0.0.3 tv.local\n"
            << false;
        // A marker inside a longer line is the user's line, not ours.
        QTest::newRow("markers inside longer lines")
            << "x " + MARKER_START.toUtf8() + " y\n0.0.0.0 a.b\n## " + MARKER_END.toUtf8() +
                   "\nkeep\n"
            << "x " + MARKER_START.toUtf8() + " y\n0.0.0.0 a.b\n## " + MARKER_END.toUtf8() +
                   "\nkeep\n"
            << true;
        QTest::newRow("no section")
            << QByteArray("127.0.0.1 localhost") << QByteArray("127.0.0.1 localhost") << true;
    }
    void unblock_on_damaged_files() {
        QFETCH(QByteArray, hosts);
        QFETCH(QByteArray, expected);
        QFETCH(bool, succeeds);
        QVERIFY(MacSandbox::write(HOSTS_FILE, hosts));

        const CommandResult result = unblock();
        QCOMPARE(MacSandbox::read(HOSTS_FILE), expected);
        if (succeeds) {
            QCOMPARE(result.returncode, 0);
        } else {
            // A section the unblock had to leave behind is a failure.
            QCOMPARE(result.returncode, 1);
            QVERIFY2(result.err.contains(UNBLOCK_FAILED), qPrintable(result.err));
        }
        // The rest of the script runs whatever the first line did.
        QCOMPARE(MacSandbox::update_pref(QStringLiteral("AutomaticCheckEnabled")),
                 QStringLiteral("1"));
    }

    void a_cancelled_prompt_changes_nothing_data() {
        QTest::addColumn<bool>("blocking");
        QTest::newRow("block") << true;
        QTest::newRow("unblock after a block") << false;
    }
    void a_cancelled_prompt_changes_nothing() {
        QFETCH(bool, blocking);
        if (!blocking)
            QCOMPARE(block().returncode, 0);
        const auto before = MacSandbox::snapshot();
        QVERIFY(before.contains(HOSTS_FILE));

        qputenv("STANDIN_PASSWORD_PROMPT", "cancel");
        const CommandResult result = blocking ? block() : unblock();
        qunsetenv("STANDIN_PASSWORD_PROMPT");

        QVERIFY(result.returncode != 0);
        QVERIFY2(result.err.contains(QStringLiteral("execution error: User canceled. (-128)")),
                 qPrintable(result.err));
        QCOMPARE(result.out, QString());
        const auto after = MacSandbox::snapshot();
        QVERIFY2(before == after, qPrintable(MacSandbox::differences(before, after).join(u'\n')));
    }

    void root_scripts_reach_the_shell_unchanged_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("hello");
        QTest::newRow("backslash n stays two characters") << QStringLiteral("a\\nb\\tc\\\\d");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\" and 'bye'");
        QTest::newRow("backslash before quote") << QStringLiteral("x\\\"y\\");
        QTest::newRow("shell characters") << QStringLiteral("$HOME `id` $(true) * ; | &");
        QTest::newRow("unicode") << QStringLiteral("caf\u00e9 \u2014 \u2705 \U0001F600");
        QTest::newRow("tabs and carriage returns") << QStringLiteral("a\tb\rc");
    }
    void root_scripts_reach_the_shell_unchanged() {
        QFETCH(QString, text);
        // The body writes the text through a quoted here-document, so the
        // file holds exactly what the shell received.
        const QString body = QStringLiteral("cat > /var/tmp/received <<'END_OF_TEXT'\n") + text +
                             QStringLiteral("\nEND_OF_TEXT\necho 'DONE'");
        ProcessRunner runner(MacSandbox::osascript());
        const CommandResult result = runner.run_as_root(body);
        QCOMPARE(result.returncode, 0);
        QCOMPARE(result.out, QStringLiteral("DONE\n"));
        QCOMPARE(QString::fromUtf8(MacSandbox::read(QStringLiteral("/var/tmp/received"))),
                 text + u'\n');
    }

    void a_failing_root_script_reports_why() {
        ProcessRunner runner(MacSandbox::osascript());
        const CommandResult result =
            runner.run_as_root(QStringLiteral("echo partial\necho 'no such thing' >&2\nexit 3"));
        QCOMPARE(result.returncode, 1);
        QVERIFY2(result.err.contains(QStringLiteral("execution error: no such thing (3)")),
                 qPrintable(result.err));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, EngineRoundTripTest)

#include "engine_round_trip_test.moc"
