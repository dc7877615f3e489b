// stillwick-cli profile hold-majors: the .mobileconfig read back as the
// property list macOS reads, and the arguments it refuses.

#include "cli.h"
#include "fake_runner.h"
#include "hold_majors.h"
#include "plist_reader.h"
#include "system_paths.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace stillwick;
using namespace Qt::StringLiterals;
using stillwick::testing::FakeRunner;
using stillwick::testing::PlistReader;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run run(const QStringList &args) {
    FakeRunner runner;
    CliContext context{.runner = runner,
                       .hosts_path = {},
                       .backup_path = {},
                       .settings_record_path = {},
                       .os_product_version = QStringLiteral("14.5"),
                       .clock = [] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); },
                       .uid = 501,
                       .on_macos = true,
                       .before_output = {},
                       .keep_blocked_plist = {},
                       .log_path = {}};
    Run result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = run_cli(args, context, out, err);
    // Printing a profile must not ask the Mac anything.
    if (!runner.calls().isEmpty() || !runner.root_calls().isEmpty())
        result.status = -2;
    return result;
}

QVariantMap profile_of(const QString &text) {
    const std::optional<QVariant> parsed = PlistReader::parse(text);
    return parsed && parsed->typeId() == QMetaType::QVariantMap ? parsed->toMap() : QVariantMap();
}

// Apple's form: 8-4-4-4-12 hexadecimal digits, upper case, no braces.
bool well_formed_uuid(const QVariant &value) {
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return value.typeId() == QMetaType::QString && form.match(value.toString()).hasMatch() &&
           !QUuid::fromString(value.toString()).isNull();
}

QStringList sorted_keys(const QVariantMap &map) {
    QStringList keys = map.keys();
    keys.sort();
    return keys;
}

} // namespace

class ProfileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_profile_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("days");
        const QStringList base = {QStringLiteral("profile"), QStringLiteral("hold-majors")};
        QTest::newRow("no --days") << base << 90;
        QTest::newRow("--days 1") << base +
                                         QStringList{QStringLiteral("--days"), QStringLiteral("1")}
                                  << 1;
        QTest::newRow("--days 30")
            << base + QStringList{QStringLiteral("--days"), QStringLiteral("30")} << 30;
        QTest::newRow("--days 90")
            << base + QStringList{QStringLiteral("--days"), QStringLiteral("90")} << 90;
        QTest::newRow("--days first")
            << QStringList{QStringLiteral("--days"), QStringLiteral("45")} + base << 45;
    }
    void the_profile() {
        QFETCH(QStringList, args);
        QFETCH(int, days);
        const Run result = run(args);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QString());

        const QVariantMap top = profile_of(result.out);
        QVERIFY2(!top.isEmpty(), qPrintable(result.out));
        QCOMPARE(sorted_keys(top),
                 QStringList({u"PayloadContent"_s, u"PayloadDescription"_s, u"PayloadDisplayName"_s,
                              u"PayloadIdentifier"_s, u"PayloadScope"_s, u"PayloadType"_s,
                              u"PayloadUUID"_s, u"PayloadVersion"_s}));
        QCOMPARE(top.value(u"PayloadType"_s), QVariant(QStringLiteral("Configuration")));
        QCOMPARE(top.value(u"PayloadVersion"_s), QVariant(qlonglong(1)));
        QCOMPARE(top.value(u"PayloadScope"_s), QVariant(QStringLiteral("System")));
        QCOMPARE(top.value(u"PayloadIdentifier"_s), QVariant(HOLD_MAJORS_IDENTIFIER));
        QVERIFY(well_formed_uuid(top.value(u"PayloadUUID"_s)));
        QCOMPARE(top.value(u"PayloadDisplayName"_s).typeId(), QMetaType::QString);
        const QString description = top.value(u"PayloadDescription"_s).toString();
        // It says what it does, for how long, what keeps coming and how to
        // take it away.
        for (const QString &words :
             {QStringLiteral("major"), QString::number(days) + QStringLiteral(" days"),
              QStringLiteral("security updates"), QStringLiteral("To remove it"),
              QStringLiteral("macOS 26")})
            QVERIFY2(description.contains(words), qPrintable(words));

        QCOMPARE(top.value(u"PayloadContent"_s).typeId(), QMetaType::QVariantList);
        const QVariantList content = top.value(u"PayloadContent"_s).toList();
        QCOMPARE(content.size(), 1);
        QCOMPARE(content[0].typeId(), QMetaType::QVariantMap);
        const QVariantMap payload = content[0].toMap();
        // The two keys and the payload's own; no other deferral key, since
        // those hold back point and security updates too.
        QCOMPARE(sorted_keys(payload),
                 QStringList({u"PayloadDisplayName"_s, u"PayloadIdentifier"_s, u"PayloadType"_s,
                              u"PayloadUUID"_s, u"PayloadVersion"_s,
                              u"enforcedSoftwareUpdateMajorOSDeferredInstallDelay"_s,
                              u"forceDelayedMajorSoftwareUpdates"_s}));
        QCOMPARE(payload.value(u"PayloadType"_s),
                 QVariant(QStringLiteral("com.apple.applicationaccess")));
        QCOMPARE(payload.value(u"PayloadVersion"_s), QVariant(qlonglong(1)));
        const QString inner_id = payload.value(u"PayloadIdentifier"_s).toString();
        QVERIFY(inner_id.startsWith(HOLD_MAJORS_IDENTIFIER + u'.'));
        QVERIFY(well_formed_uuid(payload.value(u"PayloadUUID"_s)));
        QVERIFY(payload.value(u"PayloadUUID"_s) != top.value(u"PayloadUUID"_s));
        QCOMPARE(payload.value(u"forceDelayedMajorSoftwareUpdates"_s), QVariant(true));
        QCOMPARE(payload.value(u"enforcedSoftwareUpdateMajorOSDeferredInstallDelay"_s),
                 QVariant(qlonglong(days)));
    }

    // Each run a profile of its own: two installs must never be taken for
    // the same one by their UUIDs.
    void every_run_has_fresh_uuids() {
        QSet<QString> seen;
        for (int i = 0; i < 3; ++i) {
            const QVariantMap top = profile_of(run({u"profile"_s, u"hold-majors"_s}).out);
            QVERIFY(!top.isEmpty());
            seen << top.value(u"PayloadUUID"_s).toString()
                 << top.value(u"PayloadContent"_s)
                        .toList()
                        .value(0)
                        .toMap()
                        .value(u"PayloadUUID"_s)
                        .toString();
        }
        QCOMPARE(seen.size(), 6);
    }

    // The builder keeps within macOS's bounds whatever a caller hands it.
    void the_builder_keeps_the_bounds_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("written");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-7") << -7 << 1;
        QTest::newRow("91") << 91 << 90;
        QTest::newRow("45") << 45 << 45;
    }
    void the_builder_keeps_the_bounds() {
        QFETCH(int, asked);
        QFETCH(int, written);
        const QVariantMap top =
            profile_of(build_hold_majors_profile(asked, QUuid::createUuid(), QUuid::createUuid()));
        QCOMPARE(top.value(u"PayloadContent"_s)
                     .toList()
                     .value(0)
                     .toMap()
                     .value(u"enforcedSoftwareUpdateMajorOSDeferredInstallDelay"_s),
                 QVariant(qlonglong(written)));
    }

    void refused_arguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("profile alone") << QStringList{u"profile"_s};
        QTest::newRow("unknown profile") << QStringList{u"profile"_s, u"hold-minors"_s};
        QTest::newRow("extra word") << QStringList{u"profile"_s, u"hold-majors"_s, u"now"_s};
        QTest::newRow("--days 0") << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s,
                                                 u"0"_s};
        QTest::newRow("--days 91")
            << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s, u"91"_s};
        QTest::newRow("--days -5")
            << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s, u"-5"_s};
        QTest::newRow("--days +5")
            << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s, u"+5"_s};
        QTest::newRow("--days 1.5")
            << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s, u"1.5"_s};
        QTest::newRow("--days ten")
            << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s, u"ten"_s};
        QTest::newRow("--days empty")
            << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s, u""_s};
        QTest::newRow("--days 4294967386")
            << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s, u"4294967386"_s};
        QTest::newRow("--days without value")
            << QStringList{u"profile"_s, u"hold-majors"_s, u"--days"_s};
        QTest::newRow("--json") << QStringList{u"profile"_s, u"hold-majors"_s, u"--json"_s};
        QTest::newRow("--days elsewhere") << QStringList{u"status"_s, u"--days"_s, u"30"_s};
    }
    void refused_arguments() {
        QFETCH(QStringList, args);
        const Run result = run(args);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.startsWith(QStringLiteral("stillwick-cli: ")), qPrintable(result.err));
        QVERIFY(result.err.endsWith(cli_usage()));
    }

    void the_usage_names_it() {
        QVERIFY(
            cli_usage().contains(QStringLiteral("stillwick-cli profile hold-majors [--days N]")));
    }
};

QTEST_GUILESS_MAIN(ProfileTest)

#include "test_profile.moc"
