#include "fake_runner.h"
#include "mac_fixtures.h"
#include "probes.h"

#include <QSysInfo>
#include <QTest>

using namespace stillwick;
using stillwick::testing::FakeRunner;

Q_DECLARE_METATYPE(stillwick::MacInfo)

namespace {

const QString BUILD = QStringLiteral("sw_vers -buildVersion 2>/dev/null");
const QString PRODUCT = QStringLiteral("sw_vers -productName 2>/dev/null");
const QString MODEL = QStringLiteral("sysctl -n hw.model 2>/dev/null");
const QString HARDWARE = QStringLiteral("system_profiler SPHardwareDataType 2>/dev/null");
const QString CPU = QStringLiteral("sysctl -n machdep.cpu.brand_string 2>/dev/null");
const QString MEMSIZE = QStringLiteral("sysctl -n hw.memsize 2>/dev/null");
const QString BRIDGE = QStringLiteral("system_profiler SPiBridgeDataType 2>/dev/null");
const QString DISK = QStringLiteral("df -h / 2>/dev/null");

CommandResult out(const QString &text, int status = 0) {
    return {status, text, {}};
}

void compare_info(const MacInfo &actual, const MacInfo &expected) {
    QCOMPARE(actual.macos_ver, expected.macos_ver);
    QCOMPARE(actual.build, expected.build);
    QCOMPARE(actual.product, expected.product);
    QCOMPARE(actual.model, expected.model);
    QCOMPARE(actual.model_name, expected.model_name);
    QCOMPARE(actual.cpu, expected.cpu);
    QCOMPARE(actual.ram, expected.ram);
    QCOMPARE(actual.serial, expected.serial);
    QCOMPARE(actual.has_t2, expected.has_t2);
    QCOMPARE(actual.apple_silicon, expected.apple_silicon);
    QCOMPARE(actual.disk_total, expected.disk_total);
    QCOMPARE(actual.disk_used, expected.disk_used);
    QCOMPARE(actual.disk_avail, expected.disk_avail);
    QCOMPARE(actual.uuid, expected.uuid);
    QVERIFY(actual == expected);
}

} // namespace

class MacInfoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recorded_machines_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<MacInfo>("expected");

        MacInfo t2;
        t2.macos_ver = QStringLiteral("11.7.10");
        t2.build = QStringLiteral("20G1427");
        t2.product = QStringLiteral("macOS");
        t2.model = QStringLiteral("MacBookPro16,1");
        t2.model_name = QStringLiteral("MacBook Pro");
        t2.cpu = QStringLiteral("Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz");
        t2.ram = QStringLiteral("16 GB");
        t2.serial = QStringLiteral("C02ZK1ABMD6T");
        t2.has_t2 = true;
        t2.apple_silicon = false;
        t2.disk_total = QStringLiteral("466Gi");
        t2.disk_used = QStringLiteral("15Gi");
        t2.disk_avail = QStringLiteral("289Gi");
        t2.uuid = QStringLiteral("6B1F2C3D-4E5F-5A6B-8C7D-9E0F1A2B3C4D");
        QTest::newRow("intel with T2") << QStringLiteral("intel-t2") << t2;

        MacInfo arm;
        arm.macos_ver = QStringLiteral("14.5");
        arm.build = QStringLiteral("23F79");
        arm.product = QStringLiteral("macOS");
        arm.model = QStringLiteral("MacBookPro18,3");
        arm.model_name = QStringLiteral("MacBook Pro");
        arm.cpu = QStringLiteral("Apple M1 Pro");
        arm.ram = QStringLiteral("32 GB");
        arm.serial = QStringLiteral("FVFGH2QXQ6L4");
        arm.has_t2 = false;
        arm.apple_silicon = true;
        arm.disk_total = QStringLiteral("460Gi");
        arm.disk_used = QStringLiteral("10Gi");
        arm.disk_avail = QStringLiteral("212Gi");
        arm.uuid = QStringLiteral("3F2A9B71-0C4D-5E8F-A1B2-C3D4E5F60718");
        QTest::newRow("apple silicon") << QStringLiteral("apple-silicon") << arm;

        MacInfo old;
        old.macos_ver = QStringLiteral("10.15.7");
        old.build = QStringLiteral("19H2026");
        old.product = QStringLiteral("Mac OS X");
        old.model = QStringLiteral("iMac18,3");
        old.model_name = QStringLiteral("iMac");
        old.cpu = QStringLiteral("Intel(R) Core(TM) i5-7600K CPU @ 3.80GHz");
        old.ram = QStringLiteral("8 GB");
        old.serial = QStringLiteral("D25VX0ABJ1GJ");
        old.has_t2 = false;
        old.apple_silicon = false;
        old.disk_total = QStringLiteral("932Gi");
        old.disk_used = QStringLiteral("11Gi");
        old.disk_avail = QStringLiteral("640Gi");
        old.uuid = QStringLiteral("A0B1C2D3-E4F5-4607-8819-2A3B4C5D6E7F");
        QTest::newRow("older intel without T2") << QStringLiteral("intel-no-t2") << old;

        MacInfo none;
        none.macos_ver = QStringLiteral("Unknown");
        none.build = QStringLiteral("Unknown");
        none.product = QStringLiteral("macOS");
        none.model = QStringLiteral("Unknown");
        none.model_name = QStringLiteral("Unknown");
        none.cpu = QStringLiteral("Unknown");
        none.ram = QStringLiteral("0 GB");
        none.serial = QStringLiteral("Unknown");
        none.uuid = QStringLiteral("Unknown");
        QTest::newRow("every command fails") << QStringLiteral("all-fail") << none;
    }

    void recorded_machines() {
        QFETCH(QString, machine);
        QFETCH(MacInfo, expected);
        FakeRunner runner;
        testing::prepare_machine(runner, machine);
        const QString version =
            expected.macos_ver == QStringLiteral("Unknown") ? QString() : expected.macos_ver;
        compare_info(get_mac_info(runner, version), expected);
    }

    // The hardware report, the heaviest tool, runs once for its three lines.
    void runs_its_eight_commands_once_each() {
        FakeRunner runner;
        testing::prepare_machine(runner, QStringLiteral("intel-t2"));
        get_mac_info(runner, QStringLiteral("14.5"));
        QCOMPARE(testing::sorted(runner.calls()),
                 testing::sorted({BUILD, PRODUCT, MODEL, HARDWARE, CPU, MEMSIZE, BRIDGE, DISK}));
    }

    void ram_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("ram");
        QTest::newRow("8 GiB") << QStringLiteral("8589934592\n") << QStringLiteral("8 GB");
        QTest::newRow("one byte short of 1 GiB")
            << QStringLiteral("1073741823\n") << QStringLiteral("0 GB");
        QTest::newRow("not 10^9 bytes per GB")
            << QStringLiteral("2000000000") << QStringLiteral("1 GB");
        QTest::newRow("empty output") << QString() << QStringLiteral("0 GB");
        QTest::newRow("lone line feed") << QStringLiteral("\n") << QStringLiteral("Unknown");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("Unknown");
        QTest::newRow("letters") << QStringLiteral("unknown oid\n") << QStringLiteral("Unknown");
        QTest::newRow("surrounding white space")
            << QStringLiteral(" \t17179869184 \r\n") << QStringLiteral("16 GB");
        QTest::newRow("unicode white space")
            << QStringLiteral("\u00a017179869184\u3000") << QStringLiteral("16 GB");
        QTest::newRow("plus sign") << QStringLiteral("+5368709120") << QStringLiteral("5 GB");
        QTest::newRow("minus one rounds down") << QStringLiteral("-1") << QStringLiteral("-1 GB");
        QTest::newRow("minus 1 GiB exactly")
            << QStringLiteral("-1073741824") << QStringLiteral("-1 GB");
        QTest::newRow("just below minus 1 GiB")
            << QStringLiteral("-1073741825") << QStringLiteral("-2 GB");
        QTest::newRow("largest 64-bit")
            << QStringLiteral("9223372036854775807") << QStringLiteral("8589934591 GB");
        QTest::newRow("smallest 64-bit")
            << QStringLiteral("-9223372036854775808") << QStringLiteral("-8589934592 GB");
        QTest::newRow("beyond 64 bits")
            << QStringLiteral("9223372036854775808") << QStringLiteral("Unknown");
        QTest::newRow("far beyond 64 bits")
            << QStringLiteral("123456789012345678901234567890") << QStringLiteral("Unknown");
        QTest::newRow("hexadecimal") << QStringLiteral("0x10") << QStringLiteral("Unknown");
        QTest::newRow("exponent") << QStringLiteral("1e9") << QStringLiteral("Unknown");
        QTest::newRow("inner blank") << QStringLiteral(" 1 2") << QStringLiteral("Unknown");
        QTest::newRow("digit separator")
            << QStringLiteral("1_073_741_824") << QStringLiteral("Unknown");
        QTest::newRow("decimal point")
            << QStringLiteral("8589934592.0") << QStringLiteral("Unknown");
        QTest::newRow("sign alone") << QStringLiteral("-") << QStringLiteral("Unknown");
        QTest::newRow("two signs") << QStringLiteral("+-5") << QStringLiteral("Unknown");
        QTest::newRow("non-ASCII digits")
            << QStringLiteral("\u0661\u0662") << QStringLiteral("Unknown");
        QTest::newRow("leading zeros") << QStringLiteral("0008589934592") << QStringLiteral("8 GB");
    }

    void ram() {
        QFETCH(QString, output);
        QFETCH(QString, ram);
        FakeRunner runner;
        runner.answer(MEMSIZE, out(output));
        QCOMPARE(get_mac_info(runner, QStringLiteral("14.5")).ram, ram);
    }

    // `%1` in a report line stands for each of the three labels in turn.
    void report_lines_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("value");
        QTest::newRow("one line") << QStringLiteral("Hardware:\n\n      %1: Mac mini\n")
                                  << QStringLiteral("Mac mini");
        QTest::newRow("two lines: the second wins")
            << QStringLiteral("      %1: MacBook Air\n  Memory: 8 GB\n      %1: Mac Studio\n")
            << QStringLiteral("Mac Studio");
        QTest::newRow("only blanks after the colon") << QStringLiteral("%1:   \n") << QString();
        QTest::newRow("the label in a longer one")
            << QStringLiteral("      %1 (system): C02X\n") << QStringLiteral("C02X");
        QTest::newRow("a line without a label between them counts for nothing")
            << QStringLiteral("  %1: A\n  Other: B\n") << QStringLiteral("A");
        QTest::newRow("a later matching line without a colon joins the value")
            << QStringLiteral("  %1: A\n  %1 B\n") << QStringLiteral("A\n  %1 B");
        QTest::newRow("no colon") << QStringLiteral("  %1 Mac Pro \n")
                                  << QStringLiteral("%1 Mac Pro");
        QTest::newRow("no closing line feed")
            << QStringLiteral("Hardware:\n  %1: Z") << QStringLiteral("Z");
        QTest::newRow("colons inside the value")
            << QStringLiteral("  %1: a:b: c\n") << QStringLiteral("c");
    }

    // The three lines taken from the one hardware report share one rule:
    // what the lines `grep` would print from it, after their last colon.
    void report_lines() {
        QFETCH(QString, report);
        QFETCH(QString, value);
        const QStringList labels = {QStringLiteral("Model Name"), QStringLiteral("Serial Number"),
                                    QStringLiteral("Hardware UUID")};
        for (qsizetype i = 0; i < labels.size(); ++i) {
            FakeRunner runner;
            runner.answer(MODEL, out(QStringLiteral("Mac14,3\n")));
            runner.answer(HARDWARE, out(QStringLiteral("Memory: 8 GB\n") + report.arg(labels[i])));
            const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
            const QString read = i == 0 ? info.model_name : i == 1 ? info.serial : info.uuid;
            QCOMPARE(read, value.contains(u'%') ? value.arg(labels[i]) : value);
        }
    }

    void model_name_falls_back_to_model() {
        FakeRunner runner;
        runner.answer(MODEL, out(QStringLiteral("Mac14,3\n")));
        runner.answer(HARDWARE, out(QString(), 1));
        QCOMPARE(get_mac_info(runner, QStringLiteral("14.5")).model_name,
                 QStringLiteral("Mac14,3"));

        FakeRunner bare;
        bare.answer(MODEL, out(QStringLiteral("\n")));
        const MacInfo info = get_mac_info(bare, QStringLiteral("14.5"));
        QCOMPARE(info.model, QStringLiteral("Unknown"));
        QCOMPARE(info.model_name, QStringLiteral("Unknown"));
    }

    // A report without the lines, or whose labels differ in case, is no
    // report of them.
    void report_without_the_lines_falls_back() {
        FakeRunner runner;
        runner.answer(MODEL, out(QStringLiteral("Mac14,3\n")));
        runner.answer(HARDWARE, out(QStringLiteral("Hardware:\n\n      model name: Mac\n"
                                                   "      Serial number: X\n"
                                                   "      Hardware Uuid: Y\n")));
        const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
        QCOMPARE(info.model_name, QStringLiteral("Mac14,3"));
        QCOMPARE(info.serial, QStringLiteral("Unknown"));
        QCOMPARE(info.uuid, QStringLiteral("Unknown"));
    }

    void blank_values_fall_back() {
        FakeRunner runner;
        for (const QString &cmd : {BUILD, PRODUCT, MODEL, CPU})
            runner.answer(cmd, out(QStringLiteral(" \t\n")));
        const MacInfo info = get_mac_info(runner, QString());
        QCOMPARE(info.macos_ver, QStringLiteral("Unknown"));
        QCOMPARE(info.build, QStringLiteral("Unknown"));
        QCOMPARE(info.product, QStringLiteral("macOS"));
        QCOMPARE(info.model, QStringLiteral("Unknown"));
        QCOMPARE(info.cpu, QStringLiteral("Unknown"));
        QVERIFY(!info.apple_silicon);
    }

    void exit_status_is_ignored() {
        FakeRunner runner;
        runner.answer(BUILD, out(QStringLiteral("23F79\n"), 1));
        QCOMPARE(get_mac_info(runner, QStringLiteral("14.5")).build, QStringLiteral("23F79"));
    }

    void disk_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("nine fields")
            << QStringLiteral(
                   "/dev/disk3s1s1   460Gi    10Gi   212Gi     5%  404167 2221534760    0%   /\n")
            << QStringList{QStringLiteral("460Gi"), QStringLiteral("10Gi"),
                           QStringLiteral("212Gi")};
        QTest::newRow("exactly four fields, tabs")
            << QStringLiteral("\t/dev/disk1\t1.8Ti\t1.2Ti\t600Gi\t")
            << QStringList{QStringLiteral("1.8Ti"), QStringLiteral("1.2Ti"),
                           QStringLiteral("600Gi")};
        QTest::newRow("three fields") << QStringLiteral("/dev/disk1 460Gi 10Gi\n") << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("blanks only") << QStringLiteral("   \n") << QStringList();
        // The report's last line only, as `tail -1` gives it.
        QTest::newRow("heading and one line")
            << QStringLiteral("Filesystem     Size   Used  Avail Capacity iused ifree %iused  "
                              "Mounted on\n/dev/disk1s5s1  932Gi   15Gi  712Gi     3%  502k  "
                              "4.3G    0%   /\n")
            << QStringList{QStringLiteral("932Gi"), QStringLiteral("15Gi"),
                           QStringLiteral("712Gi")};
        QTest::newRow("last line without a line feed")
            << QStringLiteral("Filesystem Size Used Avail\n/dev/disk2 1Ti 2Gi 3Gi")
            << QStringList{QStringLiteral("1Ti"), QStringLiteral("2Gi"), QStringLiteral("3Gi")};
        QTest::newRow("an empty last line hides the one before")
            << QStringLiteral("Filesystem Size Used Avail\n/dev/disk2 1Ti 2Gi 3Gi\n\n")
            << QStringList();
        QTest::newRow("a short last line hides the one before")
            << QStringLiteral("/dev/disk2 1Ti 2Gi 3Gi\n  /\n") << QStringList();
    }

    void disk() {
        QFETCH(QString, output);
        QFETCH(QStringList, fields);
        FakeRunner runner;
        runner.answer(DISK, out(output));
        const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
        if (fields.isEmpty()) {
            QVERIFY(!info.disk_total && !info.disk_used && !info.disk_avail);
        } else {
            QCOMPARE(info.disk_total, std::optional<QString>(fields[0]));
            QCOMPARE(info.disk_used, std::optional<QString>(fields[1]));
            QCOMPARE(info.disk_avail, std::optional<QString>(fields[2]));
        }
    }

    void chip_flags_data() {
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("bridge");
        QTest::addColumn<bool>("has_t2");
        QTest::addColumn<bool>("apple_silicon");
        QTest::newRow("both") << QStringLiteral("Apple M2\n")
                              << QStringLiteral("Model Name: Apple T2 Security Chip\n") << true
                              << true;
        QTest::newRow("lower-case t2 is not T2")
            << QStringLiteral("Intel\n") << QStringLiteral("model: apple t2 chip\n") << false
            << false;
        QTest::newRow("lower-case apple is not Apple")
            << QStringLiteral("apple m1\n") << QString() << false << false;
    }

    void chip_flags() {
        QFETCH(QString, cpu);
        QFETCH(QString, bridge);
        FakeRunner runner;
        runner.answer(CPU, out(cpu));
        runner.answer(BRIDGE, out(bridge));
        const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
        QTEST(info.has_t2, "has_t2");
        QTEST(info.apple_silicon, "apple_silicon");
    }

    void trimmed_text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        // Every character with the Unicode White_Space property goes...
        const QString white = QStringLiteral(
            "\u0009\u000a\u000b\u000c\u000d\u0020\u0085\u00a0\u1680\u2000\u2001\u2002\u2003"
            "\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000");
        QTest::newRow("all white space")
            << white + QStringLiteral("x y") + white << QStringLiteral("x y");
        // ...and nothing else does, however blank it looks.
        QTest::newRow("zero width space")
            << QStringLiteral("\u200bx\u200b") << QStringLiteral("\u200bx\u200b");
        QTest::newRow("byte order mark") << QStringLiteral("\ufeffx") << QStringLiteral("\ufeffx");
        QTest::newRow("information separator")
            << QStringLiteral("\u001cx\u001f") << QStringLiteral("\u001cx\u001f");
        QTest::newRow("mongolian vowel separator")
            << QStringLiteral("\u180ex") << QStringLiteral("\u180ex");
    }

    void trimmed_text() {
        QFETCH(QString, text);
        QTEST(stillwick::trimmed_text(text), "trimmed");
    }

    void platform_version_is_never_empty() {
        const QString version = platform_product_version();
        QVERIFY(!version.isEmpty());
        const QString reported = QSysInfo::productVersion();
        if (!reported.isEmpty() && reported != QStringLiteral("unknown"))
            QCOMPARE(version, reported);
        else
            QCOMPARE(version, QStringLiteral("Unknown"));
    }
};

QTEST_GUILESS_MAIN(MacInfoTest)
#include "test_mac_info.moc"
