// Runs contrib/extension-attribute.sh with /bin/sh, as a management agent
// does, against a stand-in stillwick-cli that prints what the real one
// prints for each verdict, and against a missing or failing one. Agents run
// it as root, where it must start the CLI with no rights: the stand-ins are
// for everyone to run, and sudo is the tests' stand-in that really changes
// user.

#include "output.h"
#include "temp_file.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

using namespace stillwick;

namespace {

OtaStatus status_with(bool hosts_blocked, bool mesu_reachable) {
    OtaStatus ota;
    ota.hosts_blocked = hosts_blocked;
    ota.hosts_section = hosts_blocked ? HostsSection::Current : HostsSection::None;
    if (hosts_blocked)
        ota.blocked_domains = {QStringLiteral("mesu.apple.com"),
                               QStringLiteral("swscan.apple.com")};
    const QString daemon = hosts_blocked ? QStringLiteral("disabled") : QStringLiteral("enabled");
    ota.daemons = {{QStringLiteral("com.apple.softwareupdated"), daemon},
                   {QStringLiteral("com.apple.mobileassetd"), daemon}};
    ota.prefs = {{QStringLiteral("AutomaticCheckEnabled"), QStringLiteral("0")}};
    ota.mesu_reachable = mesu_reachable;
    return ota;
}

} // namespace

class ExtensionAttributeTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static constexpr QFile::Permissions FOR_EVERYONE =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    static constexpr QFile::Permissions RUN_BY_EVERYONE =
        FOR_EVERYONE | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

    // A stand-in that answers only `status --json`, printing `output` and
    // ending with `status`; when `uid_record` is given it first appends the
    // uid it runs as to that file.
    QString stand_in(const QString &name, const QString &output, int status,
                     const QString &uid_record = {}) {
        const QString json = testing::write_temp_file(dir_, name + QStringLiteral(".out"), output);
        const QString record =
            uid_record.isEmpty() ? QString() : QStringLiteral("id -u >>'%1'\n").arg(uid_record);
        const QString path = testing::write_temp_file(
            dir_, name,
            QStringLiteral(
                "#!/bin/sh\n[ \"$*\" = 'status --json' ] || exit 64\n%3cat '%1'\nexit %2\n")
                .arg(json)
                .arg(status)
                .arg(record));
        if (path.isEmpty() || json.isEmpty() || !QFile::setPermissions(json, FOR_EVERYONE) ||
            !QFile::setPermissions(path, RUN_BY_EVERYONE))
            return {};
        return path;
    }

    static QString attribute(const QString &cli) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"),
                   QStringLiteral(STILLWICK_TEST_STAND_INS ":/usr/bin:/bin"));
        env.insert(QStringLiteral("STILLWICK_CLI"), cli);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral(STILLWICK_EXTENSION_ATTRIBUTE)});
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return QStringLiteral("(the attribute itself failed)");
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The CLI may run as nobody, who must reach the stand-ins.
        QVERIFY(QFile::setPermissions(dir_.path(), RUN_BY_EVERYONE));
    }

    void reports_the_verdict_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("result");
        const auto json = [](bool blocked, bool reachable) {
            return json_text(status_json(status_with(blocked, reachable)));
        };
        QTest::newRow("blocked") << json(true, false) << 0 << QStringLiteral("Blocked");
        QTest::newRow("partial") << json(true, true) << 0 << QStringLiteral("Partial");
        QTest::newRow("not blocked") << json(false, true) << 0 << QStringLiteral("Not blocked");
        QTest::newRow("not blocked, host unreachable")
            << json(false, false) << 0 << QStringLiteral("Not blocked");
        const auto held_json = [](bool blocked) {
            OtaStatus ota = status_with(blocked, false);
            ota.majors_held = 90;
            return json_text(status_json(ota));
        };
        QTest::newRow("majors held") << held_json(false) << 0 << QStringLiteral("Majors held");
        // The hosts block says more than the hold: the verdict is as without it.
        QTest::newRow("majors held under a block")
            << held_json(true) << 0 << QStringLiteral("Blocked");
        // A CLI that fails is no verdict, whatever it printed first.
        QTest::newRow("cli fails") << json(true, false) << 1 << QStringLiteral("Unknown");
        QTest::newRow("no verdict line") << QStringLiteral("{\n    \"hosts_blocked\": true\n}\n")
                                         << 0 << QStringLiteral("Unknown");
        QTest::newRow("verdict never heard of")
            << QStringLiteral("{\n    \"verdict\": \"sleeping\"\n}\n") << 0
            << QStringLiteral("Unknown");
        QTest::newRow("nothing printed") << QString() << 0 << QStringLiteral("Unknown");
    }

    void reports_the_verdict() {
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QString, result);
        const QString cli = stand_in(QString::fromLatin1(QTest::currentDataTag()), output, status);
        QVERIFY(!cli.isEmpty());
        QCOMPARE(attribute(cli), QStringLiteral("<result>%1</result>\n").arg(result));
    }

    void missing_cli_is_not_installed() {
        QCOMPARE(attribute(dir_.filePath(QStringLiteral("no-such-cli"))),
                 QStringLiteral("<result>Not installed</result>\n"));
        // A file that cannot be run is as good as none.
        const QString plain =
            testing::write_temp_file(dir_, QStringLiteral("not-executable"), QString());
        QVERIFY(!plain.isEmpty());
        QCOMPARE(attribute(plain), QStringLiteral("<result>Not installed</result>\n"));
    }

    // After a drag install the bundle is the user's, who could swap the CLI
    // for anything: run as root, the attribute must not lend it root's
    // rights, and the verdict must still come through.
    void runs_the_cli_without_root_rights() {
        const QString record = dir_.filePath(QStringLiteral("whose-rights"));
        testing::write_all(record, {});
        // Whoever the CLI runs as appends to it.
        QVERIFY(
            QFile::setPermissions(record, FOR_EVERYONE | QFile::WriteGroup | QFile::WriteOther));
        const QString cli = stand_in(QStringLiteral("users-cli"),
                                     json_text(status_json(status_with(true, false))), 0, record);
        QVERIFY(!cli.isEmpty());
        const bool as_root = ::geteuid() == 0;
        if (as_root) {
            const QByteArray path = QFile::encodeName(cli);
            QCOMPARE(::chown(path.constData(), 501, 501), 0);
        }

        QCOMPARE(attribute(cli), QStringLiteral("<result>Blocked</result>\n"));
        const QByteArray ran_as = testing::read_all(record).trimmed();
        if (!as_root) {
            // Nothing to hand off: it runs as whoever runs it.
            QCOMPARE(ran_as, QByteArray::number(::geteuid()));
            QSKIP("dropping root's rights is seen only when the test runs as root");
        }
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody != nullptr);
        QCOMPARE(ran_as, QByteArray::number(nobody->pw_uid));
    }
};

QTEST_GUILESS_MAIN(ExtensionAttributeTest)
#include "test_extension_attribute.moc"
