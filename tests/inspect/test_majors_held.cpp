// The major-upgrade hold as the managed restrictions show it, and what the
// status makes of it.

#include "fake_runner.h"
#include "majors_held.h"
#include "presentation.h"
#include "probes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace stillwick;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(stillwick::Verdict)

namespace {

QByteArray xml_plist(const QByteArray &entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           entries + "</dict>\n</plist>\n";
}

const QByteArray FORCE_TRUE = "\t<key>forceDelayedMajorSoftwareUpdates</key>\n\t<true/>\n";
const QByteArray FORCE_FALSE = "\t<key>forceDelayedMajorSoftwareUpdates</key>\n\t<false/>\n";

QByteArray delay(const QByteArray &value) {
    return "\t<key>enforcedSoftwareUpdateMajorOSDeferredInstallDelay</key>\n\t" + value + "\n";
}

// Written by Python's plistlib in its binary form, as cfprefsd writes these
// files: the two keys alone, and the two among other restrictions.
const QByteArray BINARY_90 = QByteArray::fromHex(
    "62706c6973743030d2010203045f1031656e666f72636564536f6674776172655570646174654d616a6f724f"
    "534465666572726564496e7374616c6c44656c61795f1020666f72636544656c617965644d616a6f72536f66"
    "747761726555706461746573105a09080d4164660000000000000101000000000000000500000000000000000"
    "000000000000067");
const QByteArray BINARY_30_AMONG_OTHERS = QByteArray::fromHex(
    "62706c6973743030d401020304050607075b616c6c6f7743616d6572615f1031656e666f7263656453"
    "6f6674776172655570646174654d616a6f724f534465666572726564496e7374616c6c44656c61795f"
    "101566616d696c79436f6e74726f6c73456e61626c65645f1020666f72636544656c617965644d616a"
    "6f72536f6674776172655570646174657308101e0908111d51698c8d8f00000000000001010000000000"
    "00000800000000000000000000000000000090");

OtaStatus status(HostsSection section, bool reachable, std::optional<int> held) {
    OtaStatus ota;
    ota.hosts_section = section;
    ota.hosts_blocked = section == HostsSection::Current || section == HostsSection::Outdated;
    ota.mesu_reachable = reachable;
    ota.majors_held = held;
    return ota;
}

} // namespace

class MajorsHeldTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parses_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<int>>("days");
        QTest::newRow("xml, 90 days")
            << xml_plist(FORCE_TRUE + delay("<integer>90</integer>")) << std::optional<int>(90);
        QTest::newRow("xml, delay first")
            << xml_plist(delay("<integer>7</integer>") + FORCE_TRUE) << std::optional<int>(7);
        QTest::newRow("xml, no delay: macOS's 30")
            << xml_plist(FORCE_TRUE) << std::optional<int>(30);
        QTest::newRow("xml, delay not an integer")
            << xml_plist(FORCE_TRUE + delay("<string>90</string>")) << std::optional<int>(30);
        QTest::newRow("xml, switched off")
            << xml_plist(FORCE_FALSE + delay("<integer>90</integer>")) << std::optional<int>();
        QTest::newRow("xml, only the delay")
            << xml_plist(delay("<integer>90</integer>")) << std::optional<int>();
        QTest::newRow("xml, force as a string")
            << xml_plist("\t<key>forceDelayedMajorSoftwareUpdates</key>\n\t<string>true</string>\n")
            << std::optional<int>();
        QTest::newRow("xml, other restrictions around")
            << xml_plist("\t<key>allowCamera</key>\n\t<false/>\n\t<key>blockedApps</key>\n"
                         "\t<array><dict><key>forceDelayedMajorSoftwareUpdates</key><false/>"
                         "</dict></array>\n" +
                         FORCE_TRUE + delay("<integer>45</integer>"))
            << std::optional<int>(45);
        QTest::newRow("xml, cut short") << xml_plist(FORCE_TRUE).left(120) << std::optional<int>();
        QTest::newRow("binary, 90 days") << BINARY_90 << std::optional<int>(90);
        QTest::newRow("binary, among others") << BINARY_30_AMONG_OTHERS << std::optional<int>(30);
        QTest::newRow("binary, cut short")
            << BINARY_90.left(BINARY_90.size() - 5) << std::optional<int>();
        QTest::newRow("binary, trailer only") << BINARY_90.right(40) << std::optional<int>();
        QTest::newRow("empty") << QByteArray() << std::optional<int>();
        QTest::newRow("not a plist")
            << QByteArray("forceDelayedMajorSoftwareUpdates = 1;\n") << std::optional<int>();
    }
    void parses() {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<int>, days);
        QCOMPARE(parse_majors_held(bytes), days);
    }

    // Every byte of a binary file changed in turn: the reader never reads
    // outside the file and never crashes, whatever it then reports.
    void damaged_binary_files_read_safely() {
        for (qsizetype i = 0; i < BINARY_90.size(); ++i) {
            for (const char value : {'\x00', '\xff', '\x7f'}) {
                QByteArray bytes = BINARY_90;
                bytes[i] = value;
                const std::optional<int> days = parse_majors_held(bytes);
                QVERIFY(!days || (*days >= 1 && *days <= 365));
            }
        }
    }

    void reads_the_file() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("com.apple.applicationaccess.plist"));
        QCOMPARE(read_majors_held(path), std::optional<int>());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(BINARY_90);
        file.close();
        QCOMPARE(read_majors_held(path), std::optional<int>(90));

        // The status probe reads the path it is given.
        testing::FakeRunner runner;
        const QString none = dir.filePath(QStringLiteral("none"));
        QCOMPARE(get_ota_status(runner, none, none, none, none, path).majors_held,
                 std::optional<int>(90));
        QCOMPARE(get_ota_status(runner, none, none, none, none, none).majors_held,
                 std::optional<int>());
    }

    void verdict_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("held");
        QTest::addColumn<Verdict>("verdict");
        const int none = int(HostsSection::None);
        const int current = int(HostsSection::Current);
        const int outdated = int(HostsSection::Outdated);
        const int dangling = int(HostsSection::Dangling);
        QTest::newRow("held, no block") << none << true << true << Verdict::MajorsHeld;
        QTest::newRow("held, no block, host unreachable")
            << none << false << true << Verdict::MajorsHeld;
        QTest::newRow("held, damaged section") << dangling << true << true << Verdict::MajorsHeld;
        QTest::newRow("held under a block") << current << false << true << Verdict::Blocked;
        QTest::newRow("held under a partial block") << current << true << true << Verdict::Partial;
        QTest::newRow("held under an old section") << outdated << false << true << Verdict::Partial;
        QTest::newRow("nothing") << none << true << false << Verdict::NotBlocked;
    }
    void verdict() {
        QFETCH(int, section);
        QFETCH(bool, reachable);
        QFETCH(bool, held);
        QFETCH(Verdict, verdict);
        const OtaStatus ota =
            status(HostsSection(section), reachable, held ? std::optional<int>(90) : std::nullopt);
        QCOMPARE(ota_verdict(ota), verdict);
        QCOMPARE(present_status(MacInfo{}, ota, QLocale::c()).verdict.verdict, verdict);
    }

    void the_texts() {
        const OtaStatus ota = status(HostsSection::None, true, 90);
        const VerdictView view = present_status(MacInfo{}, ota, QLocale::c()).verdict;
        QCOMPARE(view.badge_text, QStringLiteral("  MAJORS HELD  "));
        QCOMPARE(view.status_text, QStringLiteral("Major upgrades held back \u2014 point and "
                                                  "security updates install"));
        QCOMPARE(view.tone, Tone::Good);
        QCOMPARE(verdict_name(Verdict::MajorsHeld), QStringLiteral("majors held"));
        QCOMPARE(majors_held_row(ota),
                 std::optional<RowView>(
                     RowView{QStringLiteral("MAJOR UPGRADES"), QStringLiteral("MAJOR UPGRADES"),
                             QStringLiteral("Held back (90 days)"), Tone::Good}));
        QCOMPARE(majors_held_row(status(HostsSection::Current, false, 14))->text,
                 QStringLiteral("Held back (14 days)"));
        QVERIFY(!majors_held_row(status(HostsSection::None, true, std::nullopt)));
        // The four rows that always show stay four.
        QCOMPARE(present_status(MacInfo{}, ota, QLocale::c()).ota_rows.size(), 4);
    }
};

QTEST_GUILESS_MAIN(MajorsHeldTest)

#include "test_majors_held.moc"
