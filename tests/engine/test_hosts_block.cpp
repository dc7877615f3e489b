#include "hosts_block.h"
#include "shared_types.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace stillwick;

Q_DECLARE_METATYPE(stillwick::HostsSection)

namespace stillwick {
// Found by QCOMPARE through argument-dependent lookup.
char *toString(const HostsReading &reading) {
    return QTest::toString(hosts_section_name(reading.section) + QStringLiteral(": ") +
                           reading.domains.join(u' '));
}
} // namespace stillwick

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

    void sectionIsOneLineOf67Segments() {
        const QString block = build_hosts_block(TIME);
        QVERIFY(!block.contains(u'\n'));
        QCOMPARE(block.count(QStringLiteral("\\n")), 66);
        const QStringList segments = block.split(QStringLiteral("\\n"));
        QCOMPARE(segments, build_hosts_section_lines(TIME));
        QCOMPARE(segments.size(), 67);
        QCOMPARE(segments.first(), MARKER_START);
        QCOMPARE(segments[1], QStringLiteral("# Added on 2025-03-03 09:07:05"));
        QCOMPARE(segments.last(), MARKER_END);
        for (int i = 0; i < 32; ++i) {
            QCOMPARE(segments[i + 2], QStringLiteral("0.0.0.0 ") + APPLE_OTA_DOMAINS[i]);
            QCOMPARE(segments[i + 34], QStringLiteral(":: ") + APPLE_OTA_DOMAINS[i]);
        }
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
        QTest::addColumn<HostsSection>("section");
        QTest::addColumn<QStringList>("domains");

        const QByteArray section = appended_section();
        const QByteArray start = MARKER_START.toUtf8();
        const QByteArray end = MARKER_END.toUtf8();
        const QStringList twice = APPLE_OTA_DOMAINS + APPLE_OTA_DOMAINS;
        const auto names = [](std::initializer_list<const char *> list) {
            QStringList out;
            for (const char *name : list)
                out << QString::fromLatin1(name);
            return out;
        };

        QTest::newRow("empty") << QByteArray() << HostsSection::None << QStringList();
        QTest::newRow("ordinary hosts file") << ORDINARY << HostsSection::None << QStringList();
        QTest::newRow("one section appended")
            << ORDINARY + section << HostsSection::Current << APPLE_OTA_DOMAINS;
        QTest::newRow("section twice")
            << ORDINARY + section + section << HostsSection::Outdated << twice;
        QTest::newRow("end marker alone") << ORDINARY + end + "\n0.0.0.0 a.example.com\n"
                                          << HostsSection::None << QStringList();
        QTest::newRow("start without end is dangling")
            << ORDINARY + start + "\n0.0.0.0 a.example.com\n\n1.2.3.4 b.example.com c\n"
            << HostsSection::Dangling << QStringList();
        QTest::newRow("a complete section, then a dangling start")
            << ORDINARY + section + start + "\n0.0.0.0 a.example.com\n"
            << HostsSection::Dangling << APPLE_OTA_DOMAINS;
        QTest::newRow("lines inside a section")
            << start +
                   "\n0.0.0.0\n   # 0.0.0.0 commented.example.com\n0.0.0.0\ttab.example.com\n"
                   "0.0.0.0 named.example.com # why\n  \t \n" +
                   end + "\n"
            << HostsSection::Outdated << names({"tab.example.com", "named.example.com"});
        QTest::newRow("lines outside never count")
            << "0.0.0.0 before.example.com\n" + start + "\n0.0.0.0 in.example.com\n" + end +
                   "\n0.0.0.0 after.example.com\n"
            << HostsSection::Outdated << names({"in.example.com"});
        QTest::newRow("marker inside a longer line is an ordinary line")
            << "x " + start + " y\n0.0.0.0 in.example.com\nz " + end + "\n"
            << HostsSection::None << QStringList();
        QTest::newRow("one line holding both markers is an ordinary line")
            << start + end + "\n0.0.0.0 in.example.com\n"
            << HostsSection::None << QStringList();
        QTest::newRow("markers with blanks and a carriage return around them")
            << ORDINARY + "\n \t" + start + "\t \r\n" +
                   section.sliced(start.size() + 2,
                                  section.size() - start.size() - end.size() - 3) +
                   "  " + end + " \r\n"
            << HostsSection::Current << APPLE_OTA_DOMAINS;
        QTest::newRow("start inside an open section is a comment")
            << start + "\n0.0.0.0 a.example.com\n" + start + "\n0.0.0.0 b.example.com\n" + end +
                   "\n"
            << HostsSection::Outdated << names({"a.example.com", "b.example.com"});
        QTest::newRow("each name once per section")
            << start + "\n0.0.0.0 a.example.com\n:: a.example.com\n0.0.0.0 a.example.com\n" + end +
                   "\n" + start + "\n:: a.example.com\n" + end + "\n"
            << HostsSection::Outdated << names({"a.example.com", "a.example.com"});
        QTest::newRow("IPv4 lines only")
            << ORDINARY + QByteArray(section).replace(QByteArray(":: "), QByteArray("0.0.0.0 "))
            << HostsSection::Outdated << APPLE_OTA_DOMAINS;
        QTest::newRow("one mapping line missing")
            << ORDINARY + QByteArray(section).replace(":: mesu.apple.com\n", "")
            << HostsSection::Outdated << APPLE_OTA_DOMAINS;
        QTest::newRow("one mapping line more")
            << ORDINARY + QByteArray(section).replace(end, "0.0.0.0 a.example.com\n" + end)
            << HostsSection::Outdated << APPLE_OTA_DOMAINS + names({"a.example.com"});
        QTest::newRow("a mapping line with a trailing comment")
            << ORDINARY +
                   QByteArray(section).replace(":: mesu.apple.com\n", ":: mesu.apple.com # probe\n")
            << HostsSection::Outdated << APPLE_OTA_DOMAINS;
        QTest::newRow("tabs between address and name")
            << start + "\n" +
                   QByteArray(section)
                       .sliced(start.size() + 2, section.size() - start.size() - end.size() - 3)
                       .replace(' ', '\t') +
                   end + "\n"
            << HostsSection::Current << APPLE_OTA_DOMAINS;
        QTest::newRow("CR LF line ends") << QByteArray(ORDINARY + section).replace("\n", "\r\n")
                                         << HostsSection::Current << APPLE_OTA_DOMAINS;
        QTest::newRow("lone CR line ends make one line")
            << QByteArray(ORDINARY + section).replace("\n", "\r") << HostsSection::None
            << QStringList();
        QTest::newRow("only line feeds end lines")
            << start + "\x0b" + end + "\n" + start + "\xe2\x80\xa8\n" + end + "\x0c\n"
            << HostsSection::None << QStringList();
        QTest::newRow("only spaces, tabs and carriage returns separate fields")
            << start +
                   "\n0.0.0.0\xe3\x80\x80ideo.example.com\n\xc2\xa0"
                   "0.0.0.0 em.example.com\n0.0.0.0\x1f"
                   "us.example.com\n" +
                   end + "\n"
            << HostsSection::Outdated << names({"em.example.com"});
        QTest::newRow("a byte that is not UTF-8 changes nothing")
            << ORDINARY + "\xff\xfe\n" + section << HostsSection::Current << APPLE_OTA_DOMAINS;
        QTest::newRow("truncated UTF-8 at the end changes nothing")
            << ORDINARY + section + "\xe2\x80" << HostsSection::Current << APPLE_OTA_DOMAINS;
    }

    void readers() {
        QFETCH(QByteArray, content);
        QFETCH(HostsSection, section);
        QFETCH(QStringList, domains);
        const HostsReading expected{section, domains};
        QCOMPARE(hosts_section_in_bytes(content), expected);
        const QString path = write(content);
        QCOMPARE(read_hosts_section(path), expected);
        QCOMPARE(hosts_contains_block(path),
                 section == HostsSection::Current || section == HostsSection::Outdated);
        QCOMPARE(get_blocked_domains(path), domains);
    }

    void sectionNames() {
        QCOMPARE(hosts_section_name(HostsSection::Current), QStringLiteral("current"));
        QCOMPARE(hosts_section_name(HostsSection::Outdated), QStringLiteral("outdated"));
        QCOMPARE(hosts_section_name(HostsSection::Dangling), QStringLiteral("dangling"));
        QCOMPARE(hosts_section_name(HostsSection::None), QStringLiteral("none"));
    }

    void unreadablePathsReadAsNoBlock_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << dir_.filePath(QStringLiteral("nope"));
        QTest::newRow("directory") << dir_.path();
    }

    void unreadablePathsReadAsNoBlock() {
        QFETCH(QString, path);
        QCOMPARE(read_hosts_section(path), HostsReading());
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
