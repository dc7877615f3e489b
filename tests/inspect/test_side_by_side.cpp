// The refresh with its commands side by side against the refresh that ran
// them one by one: through the real runner, real shell, grep and tail, and
// stand-in tools that answer as each recorded Mac answered.

#include "mac_fixtures.h"
#include "one_by_one_probes.h"
#include "probes.h"
#include "temp_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace stillwick;

class SideBySideTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refresh_matches_the_one_by_one_refresh_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<bool>("blocked");
        const QStringList machines =
            QDir(QStringLiteral(STILLWICK_TEST_DATA "/macs"))
                .entryList({QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &machine : machines) {
            // The stock hosts file, not a machine.
            if (machine == QStringLiteral("hosts"))
                continue;
            for (bool blocked : {false, true})
                QTest::addRow("%s, %s", qPrintable(machine), blocked ? "blocked" : "not blocked")
                    << machine << blocked;
        }
        QVERIFY(machines.size() >= 4);
    }

    void refresh_matches_the_one_by_one_refresh() {
        QFETCH(QString, machine);
        QFETCH(bool, blocked);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tools = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(tools));
        QVERIFY(testing::write_stand_in_tools(tools, machine));
        const QString hosts = testing::write_temp_file(dir, QStringLiteral("hosts"),
                                                       testing::mac_hosts_text(blocked));
        // The runner's children inherit this process's PATH.
        const QByteArray saved_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tools) + ':' + saved_path);

        ProcessRunner runner;
        const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
        const OtaStatus ota = get_ota_status(runner, hosts);
        const MacInfo info_one_by_one =
            testing::one_by_one::get_mac_info(runner, QStringLiteral("14.5"));
        const OtaStatus ota_one_by_one = testing::one_by_one::get_ota_status(runner, hosts);
        qputenv("PATH", saved_path);

        QCOMPARE(info, info_one_by_one);
        QCOMPARE(ota, ota_one_by_one);
        // Not two equal fallbacks: the stand-ins answered.
        if (machine != QStringLiteral("all-fail"))
            QVERIFY2(info.serial != QStringLiteral("Unknown") &&
                         info.uuid != QStringLiteral("Unknown") && info.disk_total.has_value(),
                     qPrintable(info.serial));
        QCOMPARE(ota.hosts_blocked, blocked);
    }

    // The disk line, taken in the program from the whole report, against
    // what `tail` took from it before, on reports no recorded Mac printed.
    void disk_line_read_as_tail_reads_it_data() {
        QTest::addColumn<QByteArray>("disk");
        QTest::newRow("heading and one line")
            << QByteArray("Filesystem Size Used Avail\n/dev/disk3 460Gi 10Gi 212Gi 5% /\n");
        QTest::newRow("carriage return and line feed")
            << QByteArray("Filesystem Size Used Avail\r\n/dev/disk1 932Gi 15Gi 712Gi\r\n");
        QTest::newRow("no closing line feed")
            << QByteArray("Filesystem Size Used Avail\n/dev/disk1 1Ti 2Gi 3Gi");
        QTest::newRow("nothing at all") << QByteArray();
        QTest::newRow("a lone line feed") << QByteArray("\n");
        QTest::newRow("a blank last line") << QByteArray("a b c d\n\n");
        QTest::newRow("colons in the fields") << QByteArray("x y:z 1 2 3\n");
        QTest::newRow("a decimal comma") << QByteArray("/dev/disk1 1,5Ti 2Gi 3Gi\n");
    }

    void disk_line_read_as_tail_reads_it() {
        QFETCH(QByteArray, disk);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tools = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(tools));
        QVERIFY(testing::write_stand_in_tools(tools, QStringLiteral("intel-t2")));
        // The df stand-in prints its prepared text, whatever it is asked.
        const QString data = dir.filePath(QStringLiteral("df.txt"));
        QFile file(data);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(disk), disk.size());
        file.close();
        QFile script(tools + QStringLiteral("/df"));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\ncat '%1'\n").arg(data).toUtf8());
        script.close();
        const QByteArray saved_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tools) + ':' + saved_path);

        ProcessRunner runner;
        const MacInfo info = get_mac_info(runner, QStringLiteral("14.5"));
        const MacInfo info_one_by_one =
            testing::one_by_one::get_mac_info(runner, QStringLiteral("14.5"));
        qputenv("PATH", saved_path);

        QCOMPARE(info.disk_total, info_one_by_one.disk_total);
        QCOMPARE(info.disk_used, info_one_by_one.disk_used);
        QCOMPARE(info.disk_avail, info_one_by_one.disk_avail);
        QCOMPARE(info, info_one_by_one);
    }
};

QTEST_GUILESS_MAIN(SideBySideTest)
#include "test_side_by_side.moc"
