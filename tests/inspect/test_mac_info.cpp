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
const QString REPORT =
    QStringLiteral("system_profiler -json SPHardwareDataType SPiBridgeDataType 2>/dev/null");
const QString CPU = QStringLiteral("sysctl -n machdep.cpu.brand_string 2>/dev/null");
const QString MEMSIZE = QStringLiteral("sysctl -n hw.memsize 2>/dev/null");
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

        // Macs run in other languages, whose text reports hold none of the
        // English labels.
        MacInfo de;
        de.macos_ver = QStringLiteral("12.7.6");
        de.build = QStringLiteral("21H1320");
        de.product = QStringLiteral("macOS");
        de.model = QStringLiteral("Macmini7,1");
        de.model_name = QStringLiteral("Mac mini");
        de.cpu = QStringLiteral("Intel(R) Core(TM) i5-4260U CPU @ 1.40GHz");
        de.ram = QStringLiteral("4 GB");
        de.serial = QStringLiteral("C07NX0ABG1HV");
        de.disk_total = QStringLiteral("466Gi");
        de.disk_used = QStringLiteral("8,5Gi");
        de.disk_avail = QStringLiteral("301Gi");
        de.uuid = QStringLiteral("8E4C1A27-3B5D-5F60-9A1B-2C3D4E5F6A7B");
        QTest::newRow("german") << QStringLiteral("german-mac-mini") << de;

        MacInfo ja;
        ja.macos_ver = QStringLiteral("13.6.1");
        ja.build = QStringLiteral("22G313");
        ja.product = QStringLiteral("macOS");
        ja.model = QStringLiteral("MacBookPro14,1");
        ja.model_name = QStringLiteral("MacBook Pro");
        ja.cpu = QStringLiteral("Intel(R) Core(TM) i5-7360U CPU @ 2.30GHz");
        ja.ram = QStringLiteral("8 GB");
        ja.serial = QStringLiteral("C02VX1ABHV2D");
        ja.disk_total = QStringLiteral("233Gi");
        ja.disk_used = QStringLiteral("9.4Gi");
        ja.disk_avail = QStringLiteral("151Gi");
        ja.uuid = QStringLiteral("4D7E2B19-8C3A-5E6F-B1C2-D3E4F5A6B7C8");
        QTest::newRow("japanese") << QStringLiteral("japanese-macbook-pro") << ja;

        MacInfo zh;
        zh.macos_ver = QStringLiteral("10.15.7");
        zh.build = QStringLiteral("19H2026");
        zh.product = QStringLiteral("Mac OS X");
        zh.model = QStringLiteral("MacBookAir7,2");
        zh.model_name = QStringLiteral("MacBook Air");
        zh.cpu = QStringLiteral("Intel(R) Core(TM) i5-5350U CPU @ 1.80GHz");
        zh.ram = QStringLiteral("8 GB");
        zh.serial = QStringLiteral("C02VN1ABJ1WL");
        zh.disk_total = QStringLiteral("113Gi");
        zh.disk_used = QStringLiteral("10Gi");
        zh.disk_avail = QStringLiteral("62Gi");
        zh.uuid = QStringLiteral("E1C2D3F4-A5B6-57C8-9D0E-1F2A3B4C5D6E");
        QTest::newRow("simplified chinese") << QStringLiteral("chinese-macbook-air") << zh;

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

    // The text a Mac's report prints in its language holds the values the
    // probe read, under labels that are not the English ones: the rows come
    // from the JSON keys, and the text is never asked for.
    void rows_do_not_depend_on_the_labels_data() { recorded_machines_data(); }
    void rows_do_not_depend_on_the_labels() {
        QFETCH(QString, machine);
        QFETCH(MacInfo, expected);
        if (machine == QStringLiteral("all-fail"))
            QSKIP("no report to read");
        const QString text =
            testing::read_text(testing::machine_dir(machine) +
                               QStringLiteral("/system_profiler-SPHardwareDataType.out"));
        for (const QString &value : {expected.model_name, expected.serial, expected.uuid})
            QVERIFY2(text.contains(value), qPrintable(value));
        const bool english = text.contains(QStringLiteral("Serial Number"));
        QCOMPARE(english, machine == QStringLiteral("intel-t2") ||
                              machine == QStringLiteral("apple-silicon") ||
                              machine == QStringLiteral("intel-no-t2"));
        FakeRunner runner;
        testing::prepare_machine(runner, machine);
        const MacInfo info = get_mac_info(runner, expected.macos_ver);
        QCOMPARE(info.model_name, expected.model_name);
        QCOMPARE(info.serial, expected.serial);
        QCOMPARE(info.uuid, expected.uuid);
        QVERIFY(!runner.calls().contains(
            QStringLiteral("system_profiler SPHardwareDataType 2>/dev/null")));
    }

    // The hardware report, the heaviest tool, runs once for both data types.
    void runs_its_seven_commands_once_each() {
        FakeRunner runner;
        testing::prepare_machine(runner, QStringLiteral("intel-t2"));
        get_mac_info(runner, QStringLiteral("14.5"));
        QCOMPARE(testing::sorted(runner.calls()),
                 testing::sorted({BUILD, PRODUCT, MODEL, CPU, MEMSIZE, REPORT, DISK}));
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

    // What each row takes from the report: a missing value falls back on
    // its own (MODEL to the identifier "Mac14,3", SERIAL and UUID to
    // "Unknown"), and nothing is read from a report that is not JSON.
    void report_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("model_name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<bool>("has_t2");
        const auto both = [](const QString &hardware, const QString &bridge) {
            return QStringLiteral("{\n  \"SPHardwareDataType\" : [\n    {\n%1\n    }\n  ],\n"
                                  "  \"SPiBridgeDataType\" : [%2]\n}\n")
                .arg(hardware, bridge);
        };
        const QString overview =
            QStringLiteral("      \"_name\" : \"hardware_overview\",\n"
                           "      \"machine_model\" : \"Mac14,3\",\n"
                           "      \"machine_name\" : \"Mac mini\",\n"
                           "      \"platform_UUID\" : \"0A1B2C3D-4E5F-5061-8293-A4B5C6D7E8F9\",\n"
                           "      \"serial_number\" : \"H7WX2Q9YPJ\"");
        const QString unknown = QStringLiteral("Unknown");
        const QString fallback_model = QStringLiteral("Mac14,3");
        const QString mini = QStringLiteral("Mac mini");
        const QString serial = QStringLiteral("H7WX2Q9YPJ");
        const QString uuid = QStringLiteral("0A1B2C3D-4E5F-5061-8293-A4B5C6D7E8F9");

        QTest::newRow("all three, no bridge")
            << both(overview, {}) << mini << serial << uuid << false;
        QTest::newRow("a T2 Mac")
            << both(overview,
                    QStringLiteral("{\"_name\" : \"controller_information\", "
                                   "\"ibridge_build\" : \"19.16.16067.0.0,0\", "
                                   "\"ibridge_model_name\" : \"Apple T2 Security Chip\"}"))
            << mini << serial << uuid << true;
        QTest::newRow("older macOS's word for the T2")
            << both(overview, QStringLiteral("{\"ibridge_model_name\" : \"Apple T2 chip\"}"))
            << mini << serial << uuid << true;
        // As macOS 26 prints it on an M4 Max: secure-boot settings, no model name.
        QTest::newRow("apple silicon's bridge item names no chip")
            << both(overview,
                    QStringLiteral(
                        "{\"ibridge_boot_uuid\" : \"A904AC62-589E-450B-8829-96ADA16DE3DC\", "
                        "\"ibridge_build\" : \"mBoot-18000.120.36\", "
                        "\"ibridge_model_identifier_top\" : \"Mac16,5\", "
                        "\"ibridge_sb_sip\" : \"Enabled\", "
                        "\"ibridge_secure_boot\" : \"Full Security\"}"))
            << mini << serial << uuid << false;
        QTest::newRow("a bridge model name without T2")
            << both(overview, QStringLiteral("{\"ibridge_model_name\" : \"Apple T1 chip\"}"))
            << mini << serial << uuid << false;
        QTest::newRow("lower-case t2 is not T2")
            << both(overview, QStringLiteral("{\"ibridge_model_name\" : \"apple t2 chip\"}"))
            << mini << serial << uuid << false;
        QTest::newRow("T2 under another key is no chip name")
            << both(overview, QStringLiteral("{\"ibridge_build\" : \"T2\"}")) << mini << serial
            << uuid << false;
        QTest::newRow("an empty model name stays empty")
            << both(QStringLiteral("\"machine_name\" : \"\", \"serial_number\" : \"S\", "
                                   "\"platform_UUID\" : \"U\""),
                    {})
            << QString() << QStringLiteral("S") << QStringLiteral("U") << false;
        QTest::newRow("each missing key falls back alone")
            << both(QStringLiteral("\"serial_number\" : \"S\""), {}) << fallback_model
            << QStringLiteral("S") << unknown << false;
        QTest::newRow("values that are not text fall back")
            << both(QStringLiteral("\"machine_name\" : 7, \"serial_number\" : null, "
                                   "\"platform_UUID\" : [\"U\"]"),
                    {})
            << fallback_model << unknown << unknown << false;
        QTest::newRow("values are trimmed and kept beyond ASCII")
            << both(QStringLiteral(
                        "\"machine_name\" : \" MacBook Pro \u2013 14\u2033\\n\", "
                        "\"serial_number\" : \"\\tC02\u00c4\", \"platform_UUID\" : \"U \""),
                    {})
            << QStringLiteral("MacBook Pro \u2013 14\u2033") << QStringLiteral("C02\u00c4")
            << QStringLiteral("U") << false;
        QTest::newRow("no hardware item")
            << QStringLiteral("{\"SPHardwareDataType\" : [], \"SPiBridgeDataType\" : "
                              "[{\"ibridge_model_name\" : \"Apple T2 Security Chip\"}]}")
            << fallback_model << unknown << unknown << true;
        QTest::newRow("hardware not a list")
            << QStringLiteral("{\"SPHardwareDataType\" : {\"machine_name\" : \"Mac mini\"}}")
            << fallback_model << unknown << unknown << false;
        QTest::newRow("only the bridge data type")
            << QStringLiteral("{\"SPiBridgeDataType\" : [{\"ibridge_model_name\" : \"Apple T2 "
                              "Security Chip\"}]}")
            << fallback_model << unknown << unknown << true;
        // A report cut short, or text in place of JSON, is read not at all.
        QTest::newRow("cut short")
            << both(overview, {}).left(both(overview, {}).indexOf(QStringLiteral("platform_UUID")))
            << fallback_model << unknown << unknown << false;
        QTest::newRow("the English text report")
            << QStringLiteral("Hardware:\n\n    Hardware Overview:\n\n      Model Name: Mac mini\n"
                              "      Serial Number (system): H7WX2Q9YPJ\n"
                              "      Hardware UUID: 0A1B2C3D-4E5F-5061-8293-A4B5C6D7E8F9\n\n"
                              "Controller:\n\n      Model Name: Apple T2 Security Chip\n")
            << fallback_model << unknown << unknown << false;
        QTest::newRow("a German text report")
            << QStringLiteral("Hardware:\n\n    Hardware-\u00dcbersicht:\n\n"
                              "      Modellname: Mac mini\n"
                              "      Seriennummer (System): H7WX2Q9YPJ\n")
            << fallback_model << unknown << unknown << false;
        QTest::newRow("empty") << QString() << fallback_model << unknown << unknown << false;
        QTest::newRow("a JSON list, not an object")
            << QStringLiteral("[{\"machine_name\" : \"Mac mini\"}]") << fallback_model << unknown
            << unknown << false;
        QTest::newRow("JSON followed by more text")
            << both(overview, {}) + QStringLiteral("2024-01-01 system_profiler[1]: done\n")
            << fallback_model << unknown << unknown << false;
    }

    void report() {
        QFETCH(QString, report);
        FakeRunner runner;
        runner.answer(MODEL, out(QStringLiteral("Mac14,3\n")));
        runner.answer(REPORT, out(report));
        const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
        QTEST(info.model_name, "model_name");
        QTEST(info.serial, "serial");
        QTEST(info.uuid, "uuid");
        QTEST(info.has_t2, "has_t2");
    }

    void model_name_falls_back_to_model() {
        FakeRunner runner;
        runner.answer(MODEL, out(QStringLiteral("Mac14,3\n")));
        runner.answer(REPORT, out(QString(), 1));
        QCOMPARE(get_mac_info(runner, QStringLiteral("14.5")).model_name,
                 QStringLiteral("Mac14,3"));

        FakeRunner bare;
        bare.answer(MODEL, out(QStringLiteral("\n")));
        const MacInfo info = get_mac_info(bare, QStringLiteral("14.5"));
        QCOMPARE(info.model, QStringLiteral("Unknown"));
        QCOMPARE(info.model_name, QStringLiteral("Unknown"));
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

    // The two chip rows come from different tools and do not exclude each other.
    void chip_flags_data() {
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("bridge");
        QTest::addColumn<bool>("has_t2");
        QTest::addColumn<bool>("apple_silicon");
        const QString t2 = QStringLiteral("{\"ibridge_model_name\" : \"Apple T2 Security Chip\"}");
        QTest::newRow("both") << QStringLiteral("Apple M2\n") << t2 << true << true;
        QTest::newRow("T2 only") << QStringLiteral("Intel(R) Core(TM) i9\n") << t2 << true << false;
        QTest::newRow("lower-case apple is not Apple")
            << QStringLiteral("apple m1\n") << QString() << false << false;
    }

    void chip_flags() {
        QFETCH(QString, cpu);
        QFETCH(QString, bridge);
        FakeRunner runner;
        runner.answer(CPU, out(cpu));
        runner.answer(REPORT, out(QStringLiteral("{\"SPiBridgeDataType\" : [%1]}").arg(bridge)));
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
