// What the simulated Mac does with input nobody plans for: a hosts file of
// several megabytes, one of binary junk, and commands that flood both output
// streams. Each must end with its specified result.

#include "hosts_block.h"
#include "mac_sandbox.h"
#include "script_messages.h"
#include "scripts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using namespace stillwick;
using stillwick::testing::expected_section;
using stillwick::testing::MacSandbox;
using stillwick::testing::UNBLOCK_FAILED;

namespace {

const QString TIME_TEXT = QStringLiteral("2025-03-03 09:07:05");

CommandResult block() {
    ProcessRunner runner(MacSandbox::osascript());
    const QDateTime when = QDateTime::fromString(TIME_TEXT, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return do_block(
        runner, [when] { return when; }, 501);
}

CommandResult unblock() {
    ProcessRunner runner(MacSandbox::osascript());
    return do_unblock(runner, 501);
}

QByteArray large_hosts_file(qsizetype at_least) {
    QByteArray out = "127.0.0.1\tlocalhost\n";
    for (int i = 0; out.size() < at_least; ++i)
        out += QByteArrayLiteral("10.") + QByteArray::number((i >> 16) & 255) + '.' +
               QByteArray::number((i >> 8) & 255) + '.' + QByteArray::number(i & 255) +
               QByteArrayLiteral("\tdevice-") + QByteArray::number(i) +
               QByteArrayLiteral(".example.lan # lab\n");
    return out;
}

QByteArray junk(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (char &c : out)
        c = static_cast<char>(random.bounded(256));
    return out;
}

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    void a_hosts_file_of_megabytes_round_trips() {
        const QByteArray original = large_hosts_file(6 * 1024 * 1024);
        QVERIFY(MacSandbox::write(HOSTS_FILE, original));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(block().returncode, 0);
        const qint64 block_ms = timer.restart();
        QCOMPARE(MacSandbox::read(HOSTS_FILE), original + expected_section(TIME_TEXT));
        QCOMPARE(MacSandbox::read(HOSTS_BACKUP), original);
        QVERIFY(hosts_contains_block());
        QCOMPARE(get_blocked_domains(), APPLE_OTA_DOMAINS);
        const qint64 read_ms = timer.restart();
        QCOMPARE(unblock().returncode, 0);
        const qint64 unblock_ms = timer.elapsed();
        QCOMPARE(MacSandbox::read(HOSTS_FILE), original);
        qInfo("%lld-byte hosts file: block %lld ms, both readers %lld ms, unblock %lld ms",
              static_cast<long long>(original.size()), static_cast<long long>(block_ms),
              static_cast<long long>(read_ms), static_cast<long long>(unblock_ms));
    }

    void a_hosts_file_of_binary_junk_data() {
        QTest::addColumn<QByteArray>("hosts");
        QTest::newRow("junk") << junk(1024 * 1024, 7);
        QTest::newRow("junk ending in a line feed") << junk(64 * 1024, 11) + "\n";
        QTest::newRow("NUL bytes only") << QByteArray(4096, '\0');
        QTest::newRow("junk without NUL bytes") << junk(64 * 1024, 13).replace('\0', 'x');
    }
    void a_hosts_file_of_binary_junk() {
        QFETCH(QByteArray, hosts);
        QVERIFY(!hosts.contains("BLOCK macOS OTA UPDATES"));
        QVERIFY(MacSandbox::write(HOSTS_FILE, hosts));

        QCOMPARE(block().returncode, 0);
        QCOMPARE(MacSandbox::read(HOSTS_FILE), hosts + expected_section(TIME_TEXT));
        QCOMPARE(MacSandbox::read(HOSTS_BACKUP), hosts);
        // The section's lines are ASCII and the file is read as bytes: what
        // stands around it, UTF-8 or not, changes nothing.
        QCOMPARE(read_hosts_section().section, HostsSection::Current);
        QCOMPARE(get_blocked_domains(), APPLE_OTA_DOMAINS);

        const CommandResult unblocked = unblock();
        if (!hosts.contains('\0')) {
            QCOMPARE(unblocked.returncode, 0);
            // Byte for byte, a last line without a line feed included.
            QCOMPARE(MacSandbox::read(HOSTS_FILE), hosts);
            return;
        }
        // macOS's awk ends a line at its first NUL byte, so a file with a
        // section and such a byte is left whole, and the unblock says so.
        QCOMPARE(unblocked.returncode, 1);
        QVERIFY2(unblocked.err.contains(UNBLOCK_FAILED), qPrintable(unblocked.err));
        QCOMPARE(MacSandbox::read(HOSTS_FILE), hosts + expected_section(TIME_TEXT));
    }

    void commands_that_flood_both_streams() {
        // Fifty megabytes on each stream, the second written while the first
        // is still open: a runner that read one stream to its end before the
        // other would wait forever.
        const qsizetype half = 50 * 1024 * 1024;
        const CommandResult result = MacSandbox::sh(
            QStringLiteral("head -c %1 /dev/zero | tr '\\0' o; head -c %1 /dev/zero | tr '\\0' e "
                           ">&2; echo end")
                .arg(half));
        QCOMPARE(result.returncode, 0);
        QCOMPARE(result.out.size(), half + 4);
        QVERIFY(result.out.endsWith(QStringLiteral("oend\n")));
        QCOMPARE(result.err.size(), half);
        QCOMPARE(result.err.count(u'e'), half);
    }

    void a_root_script_that_floods_its_output() {
        ProcessRunner runner(MacSandbox::osascript());
        const CommandResult result = runner.run_as_root(
            QStringLiteral("head -c 8388608 /dev/zero | tr '\\0' x\necho 'DONE'"));
        QCOMPARE(result.returncode, 0);
        QCOMPARE(result.out.size(), 8388608 + 5);
        QVERIFY(result.out.endsWith(QStringLiteral("xDONE\n")));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, FaultsTest)

#include "faults_test.moc"
