#include "hosts_block.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace stillwick;

namespace {

const QString TIME = QStringLiteral("2025-03-03 09:07:05");

// The bytes a block appends, with the printf sequences turned into line feeds.
QByteArray appended_section() {
    return "\n" +
           build_hosts_block(TIME).replace(QStringLiteral("\\n"), QStringLiteral("\n")).toUtf8() +
           "\n";
}

const QByteArray ORDINARY =
    "##\n# Host Database\n#\n127.0.0.1\tlocalhost\n255.255.255.255\tbroadcasthost\n::1 "
    "localhost\n";

} // namespace

class TestHostsBlock : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString write(const QByteArray &bytes) {
        const QString path = dir_.filePath(QStringLiteral("hosts"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the fixture");
        file.write(bytes);
        return path;
    }

private Q_SLOTS:
    void domainListFollowsTheRules() {
        QCOMPARE(APPLE_OTA_DOMAINS.size(), 32);
        QCOMPARE(PROBE_HOST, QStringLiteral("mesu.apple.com"));
        QCOMPARE(PROBE_HOST, APPLE_OTA_DOMAINS.first());
        const QRegularExpression shape(QStringLiteral("^[a-z.-]{12,32}$"));
        for (const QString &host : APPLE_OTA_DOMAINS) {
            QVERIFY2(shape.match(host).hasMatch(), qPrintable(host));
            QVERIFY2(!host.startsWith(u'.') && !host.endsWith(u'.') &&
                         !host.contains(QStringLiteral("..")),
                     qPrintable(host));
            QCOMPARE(APPLE_OTA_DOMAINS.count(host), 1);
        }
    }

    void otherServicesStayReachable_data() {
        QTest::addColumn<QString>("host");
        // A user who blocks updates keeps these: each serves something other
        // than updates, and a block of it would break that silently.
        const char *const kept[][2] = {
            {"setup.icloud.com", "iCloud sign-in, and icloud.com in a browser"},
            {"gateway.icloud.com", "iCloud"},
            {"vpp.itunes.apple.com", "app and book licences"},
            {"humb.apple.com", "Bluetooth and device set-up"},
            {"static.ips.apple.com", "activation"},
            {"tbsc.apple.com", "activation"},
            {"albert.apple.com", "activation"},
            {"sq-device.apple.com", "eSIM activation"},
            {"apps.apple.com", "the App Store"},
            {"idmsa.apple.com", "Apple Account sign-in"},
            {"api.push.apple.com", "push notifications"},
            {"courier.push.apple.com", "push notifications"},
            {"time.apple.com", "the clock"},
            {"captive.apple.com", "captive-portal detection"},
            {"ocsp.apple.com", "certificate checks"},
            {"wkms-public.apple.com", "decryption keys, not needed to stop updates"},
            {"fcs-keys-pub-prod.cdn-apple.com", "decryption keys, not needed to stop updates"},
        };
        for (const auto &row : kept)
            QTest::addRow("%s: %s", row[0], row[1]) << QString::fromLatin1(row[0]);
    }

    void otherServicesStayReachable() {
        QFETCH(QString, host);
        QVERIFY2(!APPLE_OTA_DOMAINS.contains(host), qPrintable(host));
    }

    void sectionIsOneLineOf35Segments() {
        const QString block = build_hosts_block(TIME);
        QVERIFY(!block.contains(u'\n'));
        QCOMPARE(block.count(QStringLiteral("\\n")), 34);
        const QStringList segments = block.split(QStringLiteral("\\n"));
        QCOMPARE(segments.size(), 35);
        QCOMPARE(segments.first(), MARKER_START);
        QCOMPARE(segments[1], QStringLiteral("# Added on 2025-03-03 09:07:05"));
        QCOMPARE(segments.last(), MARKER_END);
        for (int i = 0; i < 32; ++i)
            QCOMPARE(segments[i + 2], QStringLiteral("0.0.0.0 ") + APPLE_OTA_DOMAINS[i]);
        for (QChar c : block)
            QVERIFY(c.unicode() < 128);
    }

    void timestampIsZeroPadded() {
        const QDateTime t(QDate(2025, 3, 3), QTime(9, 7, 5));
        QCOMPARE(format_block_timestamp(t), TIME);
        QCOMPARE(format_block_timestamp(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))),
                 QStringLiteral("2024-12-31 23:59:59"));
    }

    void readers_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<QStringList>("domains");

        const QByteArray section = appended_section();
        const QByteArray start = MARKER_START.toUtf8();
        const QByteArray end = MARKER_END.toUtf8();

        QTest::newRow("empty") << QByteArray() << false << QStringList();
        QTest::newRow("ordinary hosts file") << ORDINARY << false << QStringList();
        QTest::newRow("one section appended") << ORDINARY + section << true << APPLE_OTA_DOMAINS;
        QTest::newRow("section twice")
            << ORDINARY + section + section << true << APPLE_OTA_DOMAINS + APPLE_OTA_DOMAINS;
        QTest::newRow("end marker alone") << ORDINARY + end + "\n0.0.0.0 a.example.com\n"
                                          << false << QStringList();
        QTest::newRow("start without end runs to the end")
            << ORDINARY + start + "\n0.0.0.0 a.example.com\n\n1.2.3.4 b.example.com c\n"
            << true
            << QStringList{QStringLiteral("a.example.com"), QStringLiteral("b.example.com")};
        QTest::newRow("lines inside a section")
            << start +
                   "\n0.0.0.0\n   # 0.0.0.0 commented.example.com\n0.0.0.0\ttab.example.com\n"
                   "0.0.0.0 named.example.com # why\n  \t \n" +
                   end + "\n"
            << true
            << QStringList{QStringLiteral("tab.example.com"), QStringLiteral("named.example.com")};
        QTest::newRow("lines outside never count")
            << "0.0.0.0 before.example.com\n" + start + "\n0.0.0.0 in.example.com\n" + end +
                   "\n0.0.0.0 after.example.com\n"
            << true << QStringList{QStringLiteral("in.example.com")};
        QTest::newRow("marker inside a longer line")
            << "x " + start + " y\n0.0.0.0 in.example.com\nz " + end + "\n"
            << true << QStringList{QStringLiteral("in.example.com")};
        QTest::newRow("one line holding both markers opens")
            << start + end + "\n0.0.0.0 in.example.com\n"
            << true << QStringList{QStringLiteral("in.example.com")};
        QTest::newRow("start inside an open section changes nothing")
            << start + "\n0.0.0.0 a.example.com\n" + start + "\n0.0.0.0 b.example.com\n" + end +
                   "\n"
            << true
            << QStringList{QStringLiteral("a.example.com"), QStringLiteral("b.example.com")};
        QTest::newRow("CR LF line ends")
            << QByteArray(ORDINARY + section).replace("\n", "\r\n") << true << APPLE_OTA_DOMAINS;
        QTest::newRow("lone CR line ends")
            << QByteArray(ORDINARY + section).replace("\n", "\r") << true << APPLE_OTA_DOMAINS;
        QTest::newRow("other line breaks")
            << start +
                   "\x0b"
                   "0.0.0.0 vt.example.com\x0c"
                   "0.0.0.0 ff.example.com\xe2\x80\xa8"
                   "0.0.0.0 ls.example.com\x1c"
                   "0.0.0.0 fs.example.com\xc2\x85" +
                   end
            << true
            << QStringList{QStringLiteral("vt.example.com"), QStringLiteral("ff.example.com"),
                           QStringLiteral("ls.example.com"), QStringLiteral("fs.example.com")};
        QTest::newRow("unicode white space separates fields")
            << start +
                   "\n0.0.0.0\xe3\x80\x80ideo.example.com\n\xc2\xa0"
                   "0.0.0.0\xe2\x80\x83"
                   "em.example.com\n0.0.0.0\x1f"
                   "us.example.com\n" +
                   end + "\n"
            << true
            << QStringList{QStringLiteral("ideo.example.com"), QStringLiteral("em.example.com"),
                           QStringLiteral("us.example.com")};
        QTest::newRow("invalid UTF-8 reads as no block")
            << ORDINARY + "\xff\xfe\n" + section << false << QStringList();
        QTest::newRow("truncated UTF-8 at the end reads as no block")
            << ORDINARY + section + "\xe2\x80" << false << QStringList();
    }

    void readers() {
        QFETCH(QByteArray, content);
        QFETCH(bool, contains);
        QFETCH(QStringList, domains);
        const QString path = write(content);
        QCOMPARE(hosts_contains_block(path), contains);
        QCOMPARE(get_blocked_domains(path), domains);
    }

    void unreadablePathsReadAsNoBlock_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << dir_.filePath(QStringLiteral("nope"));
        QTest::newRow("directory") << dir_.path();
    }

    void unreadablePathsReadAsNoBlock() {
        QFETCH(QString, path);
        QVERIFY(!hosts_contains_block(path));
        QVERIFY(get_blocked_domains(path).isEmpty());
    }

    void emptyLineBeforeTheSectionChangesNothing() {
        const QString path = write(ORDINARY + appended_section());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("localhost\n\n" + MARKER_START.toUtf8()));
        QCOMPARE(get_blocked_domains(path), APPLE_OTA_DOMAINS);
    }
};

QTEST_GUILESS_MAIN(TestHostsBlock)
#include "test_hosts_block.moc"
