// The major-upgrade hold on the simulated Mac: the profile stillwick-cli
// prints, approved as System Settings would; what the status, the CLI and
// the extension attribute then read; and its removal as root, by Release
// Major Upgrades and by Unblock, while the keep-blocked guard leaves it be.

#include "hold_majors.h"
#include "hosts_block.h"
#include "mac_sandbox.h"
#include "plist_reader.h"
#include "presentation.h"
#include "probes.h"
#include "root_sentences.h"
#include "scripts.h"
#include "system_paths.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace stillwick;
using stillwick::testing::MacSandbox;
using stillwick::testing::PlistReader;

namespace {

const QString INSTALLED = QStringLiteral("/var/run/profiles-installed");
const QDateTime WHEN(QDate(2025, 3, 3), QTime(9, 7, 5));

CommandResult cli(const QStringList &args) {
    return ProcessRunner::execute(QStringLiteral(STILLWICK_CLI_PATH), args);
}

// What approving the profile in System Settings leaves on a Mac: the
// profile among the installed ones, and its payload's keys among the
// managed restrictions. The keys are taken from the profile stillwick-cli
// prints, so the status reads back what the profile says.
bool approve_profile(int days) {
    const CommandResult printed = cli({QStringLiteral("profile"), QStringLiteral("hold-majors"),
                                       QStringLiteral("--days"), QString::number(days)});
    const std::optional<QVariant> profile = PlistReader::parse(printed.out);
    if (printed.returncode != 0 || !profile)
        return false;
    const QVariantMap payload =
        profile->toMap().value(QStringLiteral("PayloadContent")).toList().value(0).toMap();
    const bool force = payload.value(QStringLiteral("forceDelayedMajorSoftwareUpdates")).toBool();
    const qlonglong delay =
        payload.value(QStringLiteral("enforcedSoftwareUpdateMajorOSDeferredInstallDelay"))
            .toLongLong();
    const QByteArray restrictions =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "\t<key>enforcedSoftwareUpdateMajorOSDeferredInstallDelay</key>\n\t<integer>" +
        QByteArray::number(delay) +
        "</integer>\n\t<key>forceDelayedMajorSoftwareUpdates</key>\n\t" +
        (force ? "<true/>" : "<false/>") + "\n</dict>\n</plist>\n";
    return MacSandbox::sh(QStringLiteral("mkdir -p '/Library/Managed Preferences'")).returncode ==
               0 &&
           MacSandbox::write(MANAGED_APP_ACCESS_PLIST, restrictions) &&
           MacSandbox::write(INSTALLED, HOLD_MAJORS_IDENTIFIER.toUtf8() + "\n");
}

bool profile_installed() {
    return MacSandbox::read(INSTALLED).split('\n').contains(HOLD_MAJORS_IDENTIFIER.toUtf8());
}

QString extension_attribute() {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("STILLWICK_CLI"), QStringLiteral(STILLWICK_CLI_PATH));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral(STILLWICK_EXTENSION_ATTRIBUTE)});
    if (!process.waitForFinished(60000))
        return QStringLiteral("(did not finish)");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

int log_lines_with(const QString &event) {
    return int(QString::fromUtf8(MacSandbox::read(LOG_FILE)).count(u' ' + event + u'\n'));
}

} // namespace

class MajorsHeldSandboxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    void status_reads_the_hold_data() {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("fresh Mac") << false << false << QStringLiteral("not blocked")
                                   << QStringLiteral("<result>Not blocked</result>");
        QTest::newRow("held") << true << false << QStringLiteral("majors held")
                              << QStringLiteral("<result>Majors held</result>");
        QTest::newRow("held and blocked") << true << true << QStringLiteral("blocked")
                                          << QStringLiteral("<result>Blocked</result>");
    }
    void status_reads_the_hold() {
        QFETCH(bool, held);
        QFETCH(bool, blocked);
        QFETCH(QString, verdict);
        QFETCH(QString, attribute);
        ProcessRunner runner(MacSandbox::osascript());
        if (blocked)
            QCOMPARE(do_block(
                         runner, [] { return WHEN; }, 501)
                         .returncode,
                     0);
        if (held)
            QVERIFY(approve_profile(45));

        const OtaStatus ota = get_ota_status(runner);
        QCOMPARE(ota.majors_held, held ? std::optional<int>(45) : std::nullopt);
        QCOMPARE(verdict_name(ota_verdict(ota)), verdict);

        const CommandResult json = cli({QStringLiteral("status"), QStringLiteral("--json")});
        QCOMPARE(json.returncode, 0);
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(object.value(QStringLiteral("verdict")).toString(), verdict);
        QCOMPARE(object.value(QStringLiteral("majors_held")),
                 held ? QJsonValue(QJsonObject{{QStringLiteral("days"), 45}})
                      : QJsonValue(QJsonValue::Null));

        const CommandResult text = cli({QStringLiteral("status")});
        QCOMPARE(text.out.contains(QStringLiteral("\nMAJOR UPGRADES Held back (45 days)\n")), held);

        // Run as root, the attribute reads the status as nobody, and a
        // sandbox made without root maps no user but its caller.
        if (!MacSandbox::real_root())
            QSKIP("the extension attribute needs a sandbox made by root, to drop its rights to "
                  "nobody");
        QCOMPARE(extension_attribute(), attribute);
    }

    void release_removes_the_profile_and_logs_it() {
        QVERIFY(approve_profile(90));
        ProcessRunner runner(MacSandbox::osascript());
        QCOMPARE(get_ota_status(runner).majors_held, std::optional<int>(90));

        const CommandResult result = do_release_majors(runner, 501);
        QVERIFY2(result.returncode == 0, qPrintable(result.err));
        QCOMPARE(result.out.trimmed(), QStringLiteral("DONE"));
        QVERIFY(!profile_installed());
        QVERIFY(!MacSandbox::exists(MANAGED_APP_ACCESS_PLIST));
        QCOMPARE(log_lines_with(QStringLiteral("window:tester hold-majors: removed")), 1);
        QCOMPARE(get_ota_status(runner).majors_held, std::nullopt);
        QCOMPARE(ota_verdict(get_ota_status(runner)), Verdict::NotBlocked);
    }

    // Nothing to remove: done, nothing changed, nothing logged.
    void release_without_the_profile_changes_nothing() {
        const auto before = MacSandbox::snapshot();
        ProcessRunner runner(MacSandbox::osascript());
        const CommandResult result = do_release_majors(runner, 501);
        QVERIFY2(result.returncode == 0, qPrintable(result.err));
        const auto after = MacSandbox::snapshot();
        QVERIFY2(before == after, qPrintable(MacSandbox::differences(before, after).join(u'\n')));
    }

    void a_removal_that_fails_says_so_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("not_sentence");
        const QString general = hold_majors_removal_failure_sentence();
        const QString privacy = hold_majors_removal_failure_sentence_before_15();
        QTest::newRow("macOS 13") << "13.6.1" << privacy << general;
        QTest::newRow("macOS 14") << "14.5" << privacy << general;
        QTest::newRow("macOS 15") << "15.1" << general << privacy;
        QTest::newRow("macOS 26") << "26.0" << general << privacy;
    }

    // The sentence names where this Mac's System Settings lists the profile.
    void a_removal_that_fails_says_so() {
        QFETCH(QString, version);
        QFETCH(QString, sentence);
        QFETCH(QString, not_sentence);
        QVERIFY(MacSandbox::write(QStringLiteral("/var/run/macos-version"), version.toUtf8()));
        QVERIFY(approve_profile(90));
        QVERIFY(MacSandbox::write(QStringLiteral("/var/run/profiles-remove-fails"), {}));
        ProcessRunner runner(MacSandbox::osascript());
        const CommandResult result = do_release_majors(runner, 501);
        QCOMPARE(result.returncode, 1);
        QVERIFY2(result.err.contains(sentence), qPrintable(result.err));
        QVERIFY2(!result.err.contains(not_sentence), qPrintable(result.err));
        QVERIFY(profile_installed());
        QCOMPARE(log_lines_with(QStringLiteral("window:tester hold-majors: removed")), 0);

        // Unblock says so too, and still unblocks the rest.
        QCOMPARE(do_block(
                     runner, [] { return WHEN; }, 501)
                     .returncode,
                 0);
        const CommandResult unblock = do_unblock(runner, 501);
        QCOMPARE(unblock.returncode, 1);
        QVERIFY2(unblock.err.contains(sentence), qPrintable(unblock.err));
        QVERIFY(!hosts_contains_block());
    }

    void unblock_releases_major_upgrades_too_data() {
        QTest::addColumn<bool>("held");
        QTest::newRow("held") << true;
        QTest::newRow("not held") << false;
    }
    void unblock_releases_major_upgrades_too() {
        QFETCH(bool, held);
        ProcessRunner runner(MacSandbox::osascript());
        QCOMPARE(do_block(
                     runner, [] { return WHEN; }, 501)
                     .returncode,
                 0);
        if (held)
            QVERIFY(approve_profile(90));
        const CommandResult result = do_unblock(runner, 501);
        QVERIFY2(result.returncode == 0, qPrintable(result.err));
        QVERIFY(!profile_installed());
        QVERIFY(!MacSandbox::exists(MANAGED_APP_ACCESS_PLIST));
        QCOMPARE(log_lines_with(QStringLiteral("window:tester hold-majors: removed")),
                 held ? 1 : 0);
        QCOMPARE(log_lines_with(QStringLiteral("window:tester unblock: done")), 1);
        QCOMPARE(ota_verdict(get_ota_status(runner)), Verdict::NotBlocked);
    }

    // The guard keeps the hosts block and the update settings; the profile
    // is the user's choice, and no run of the guard goes near it.
    void the_guard_leaves_the_profile_alone() {
        ProcessRunner runner(MacSandbox::osascript());
        QCOMPARE(do_block(
                     runner, [] { return WHEN; }, 501, true)
                     .returncode,
                 0);
        QVERIFY(approve_profile(30));
        const QByteArray restrictions = MacSandbox::read(MANAGED_APP_ACCESS_PLIST);
        const QByteArray installed = MacSandbox::read(INSTALLED);

        const CommandResult run = MacSandbox::run_job(KEEP_BLOCKED_LABEL);
        QVERIFY2(run.returncode == 0, qPrintable(run.err));
        QCOMPARE(MacSandbox::read(MANAGED_APP_ACCESS_PLIST), restrictions);
        QCOMPARE(MacSandbox::read(INSTALLED), installed);
        QVERIFY(!build_keep_blocked_script_mentions_profiles());
    }

private:
    // The guard's file is the whole root file, release-majors included; its
    // own verb is the one that must not name the profile.
    static bool build_keep_blocked_script_mentions_profiles() {
        const CommandResult printed =
            cli({QStringLiteral("script"), QStringLiteral("keep-blocked")});
        const qsizetype from = printed.out.indexOf(QStringLiteral("\nkeep_blocked() {\n"));
        const qsizetype to = printed.out.indexOf(QStringLiteral("\n}\n"), from);
        if (from < 0 || to < 0)
            return true;
        const QString verb = printed.out.mid(from, to - from);
        // It asks profiles whether the Mac is managed, and nothing more.
        return verb.contains(QStringLiteral("profiles remove")) ||
               verb.contains(QStringLiteral("remove_hold")) ||
               verb.contains(QStringLiteral("hold_installed")) ||
               verb.contains(HOLD_MAJORS_IDENTIFIER) ||
               verb.contains(QStringLiteral("Managed Preferences"));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, MajorsHeldSandboxTest)

#include "majors_held_test.moc"
