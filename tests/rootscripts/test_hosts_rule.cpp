// One table of hosts files, read by the C++ readers and by the block and
// unblock scripts' own hosts lines under /bin/sh: the state each finds,
// what each script leaves, and each script's last line must agree.

#include "hosts_block.h"
#include "root_parts.h"
#include "script_messages.h"
#include "scripts.h"
#include "temp_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace stillwick;
using stillwick::testing::BLOCK_FAILED;
using stillwick::testing::block_hosts_part;
using stillwick::testing::read_all;
using stillwick::testing::root_part;
using stillwick::testing::UNBLOCK_FAILED;
using stillwick::testing::unblock_hosts_part;
using stillwick::testing::write_all;

namespace {

const QString TIME = QStringLiteral("2025-03-03 09:07:05");
const QByteArray START = MARKER_START.toUtf8();
const QByteArray END = MARKER_END.toUtf8();
const QByteArray MINE = "##\n# Host Database\n127.0.0.1\tlocalhost\n::1 localhost\n";

// What a block appends: a line feed, then the section's lines.
QByteArray appended(const QString &time = TIME) {
    return "\n" + build_hosts_section_lines(time).join(u'\n').toUtf8() + "\n";
}

QByteArray section_of(const QByteArrayList &mappings,
                      const QByteArray &time = "2023-10-02 18:00:00") {
    return "\n" + START + "\n# Added on " + time + "\n" + mappings.join('\n') + "\n" + END + "\n";
}

QByteArrayList mappings(const QByteArray &address, const QStringList &hosts) {
    QByteArrayList out;
    for (const QString &host : hosts)
        out << address + ' ' + host.toUtf8();
    return out;
}

// An earlier build's list: IPv4 only, with six hosts since taken out
// because losing them breaks iCloud sign-in, activation and set-up.
QByteArray older_list() {
    QStringList hosts = APPLE_OTA_DOMAINS;
    hosts << QStringLiteral("setup.icloud.com") << QStringLiteral("albert.apple.com")
          << QStringLiteral("static.ips.apple.com") << QStringLiteral("tbsc.apple.com")
          << QStringLiteral("humb.apple.com") << QStringLiteral("vpp.itunes.apple.com");
    return section_of(mappings("0.0.0.0", hosts));
}

QByteArray ipv4_only() {
    return section_of(mappings("0.0.0.0", APPLE_OTA_DOMAINS));
}

QByteArray commented_out() {
    QByteArrayList lines;
    for (const QByteArray &line :
         mappings("0.0.0.0", APPLE_OTA_DOMAINS) + mappings("::", APPLE_OTA_DOMAINS))
        lines << "#" + line;
    return section_of(lines);
}

QString quoted(const QString &path) {
    return u'\'' + path + u'\'';
}

} // namespace

class TestHostsRule : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // The awk the lines run under in place of /usr/bin/awk.
    QString awk_ = QStringLiteral("/usr/bin/awk");

    // Every awk of this machine that the Mac's or Debian's could be: BWK
    // awk (original-awk on Debian), mawk and gawk, each once.
    static QStringList awks() {
        QStringList out;
        QStringList seen;
        for (const char *name : {"/usr/bin/awk", "/usr/bin/original-awk", "/usr/bin/mawk",
                                 "/usr/bin/gawk", "/usr/bin/nawk"}) {
            const QFileInfo info(QString::fromLatin1(name));
            if (info.exists() && !seen.contains(info.canonicalFilePath())) {
                seen << info.canonicalFilePath();
                out << info.filePath();
            }
        }
        return out;
    }

    // Runs `part`, made for the hosts path `hosts`, under this test's awk
    // and, first on PATH, the simulated Mac's sed, which refuses what
    // macOS's refuses.
    // `as` goes before the shell, to run it as another user.
    CommandResult run(QString part, const QString &hosts, const QString &as = {}) {
        const QString tools = dir_.filePath(QStringLiteral("tools"));
        if (!QFileInfo::exists(tools + QStringLiteral("/sed"))) {
            QDir().mkpath(tools);
            QFile::link(QStringLiteral(STILLWICK_MACSIM_BIN "/sed"),
                        tools + QStringLiteral("/sed"));
        }
        Q_UNUSED(hosts);
        part.replace(QStringLiteral("/usr/bin/awk "), awk_ + u' ');
        const QString script = dir_.filePath(QStringLiteral("part.sh"));
        write_all(script, part.toUtf8());
        ProcessRunner runner;
        return runner.run(QStringLiteral("PATH=%1:\"$PATH\"; export PATH; %2 /bin/sh %3")
                              .arg(quoted(tools), as, quoted(script)));
    }

    // A fresh hosts path holding `bytes`: a file, or a link to one.
    QString place(const QString &name, const QByteArray &bytes, bool link) {
        const QString path = dir_.filePath(name);
        const QString target = path + QStringLiteral(".target");
        QFile::remove(path);
        QFile::remove(target);
        write_all(link ? target : path, bytes);
        QFile::setPermissions(link ? target : path, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther);
        if (link && !QFile::link(target, path))
            qFatal("cannot link %s", qPrintable(path));
        return path;
    }

    void check_left(const QString &path, bool link, const QByteArray &expected) {
        QCOMPARE(read_all(path), expected);
        QCOMPARE(QFileInfo(path).isSymLink(), link);
        const QFile::Permissions mode = QFile::permissions(path);
        QVERIFY(mode.testFlag(QFile::ReadOwner) && mode.testFlag(QFile::WriteOwner) &&
                mode.testFlag(QFile::ReadGroup) && mode.testFlag(QFile::ReadOther) &&
                !mode.testFlag(QFile::WriteGroup) && !mode.testFlag(QFile::WriteOther));
    }

private Q_SLOTS:
    void agreement_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("names");
        QTest::addColumn<QByteArray>("blocked");   // what block leaves
        QTest::addColumn<QByteArray>("unblocked"); // what unblock leaves

        const QByteArray now = appended();
        const QByteArray v4 = ipv4_only();
        const QByteArray nas = "10.0.0.1 nas\n";
        const QByteArray printer = "10.0.0.2 printer\n10.0.0.3 tv\n";

        QTest::newRow("no section") << MINE << false << "none" << 0 << MINE + now << MINE;
        QTest::newRow("a current section")
            << MINE + now << false << "current" << 32 << MINE + now << MINE;
        QTest::newRow("an older list")
            << MINE + older_list() << false << "outdated" << 38 << MINE + now << MINE;
        QTest::newRow("IPv4 only") << MINE + v4 << false << "outdated" << 32 << MINE + now << MINE;
        QTest::newRow("commented mapping lines")
            << MINE + commented_out() << false << "outdated" << 0 << MINE + now << MINE;
        QTest::newRow("a marker inside a longer line")
            << MINE + "# see " + START + "\n" + nas << false << "none" << 0
            << MINE + "# see " + START + "\n" + nas + now << MINE + "# see " + START + "\n" + nas;
        QTest::newRow("a comment quoting the start marker above the user's entries")
            << MINE + "#" + START + " (how the block looks)\n" + printer + now << false << "current"
            << 32 << MINE + "#" + START + " (how the block looks)\n" + printer + now
            << MINE + "#" + START + " (how the block looks)\n" + printer;
        QTest::newRow("two sections") << MINE + now + nas + now << false << "outdated" << 64
                                      << MINE + nas + now << MINE + nas;
        QTest::newRow("a dangling start")
            << MINE + START + "\n" + printer << false << "dangling" << 0
            << MINE + START + "\n" + printer << MINE + START + "\n" + printer;
        QTest::newRow("a stray end line")
            << MINE + END + "\n" + nas << false << "none" << 0 << MINE + END + "\n" + nas + now
            << MINE + END + "\n" + nas;
        QTest::newRow("a complete section, then a dangling start")
            << MINE + v4 + nas + START + "\n" + printer << false << "dangling" << 32
            << MINE + v4 + nas + START + "\n" + printer << MINE + v4 + nas + START + "\n" + printer;
        QTest::newRow("CRLF line ends")
            << QByteArray(MINE + now).replace("\n", "\r\n") << false << "current" << 32
            << QByteArray(MINE + now).replace("\n", "\r\n")
            << QByteArray(MINE).replace("\n", "\r\n") + "\r\n";
        QTest::newRow("CRLF line ends, no section")
            << QByteArray(MINE).replace("\n", "\r\n") << false << "none" << 0
            << QByteArray(MINE).replace("\n", "\r\n") + now
            << QByteArray(MINE).replace("\n", "\r\n");
        QTest::newRow("no final line feed")
            << QByteArray("127.0.0.1 localhost") << false << "none" << 0
            << "127.0.0.1 localhost" + now << QByteArray("127.0.0.1 localhost");
        QTest::newRow("a last line with no line feed after the section")
            << MINE + now.chopped(1) + "\n" + nas.chopped(1) << false << "current" << 32
            << MINE + now.chopped(1) + "\n" + nas.chopped(1) << MINE + nas.chopped(1);
        QTest::newRow("a byte that is not UTF-8")
            << MINE + "10.0.0.9 caf\xe9\n" + now << false << "current" << 32
            << MINE + "10.0.0.9 caf\xe9\n" + now << MINE + "10.0.0.9 caf\xe9\n";
        QTest::newRow("the user's own empty line above the section")
            << MINE + "\n" + now + nas << false << "current" << 32 << MINE + "\n" + now + nas
            << MINE + "\n" + nas;
        QTest::newRow("a symbolic link")
            << MINE + v4 << true << "outdated" << 32 << MINE + now << MINE;
        QTest::newRow("a symbolic link, no section")
            << MINE << true << "none" << 0 << MINE + now << MINE;
    }

    void agreement() {
        QFETCH(QByteArray, before);
        QFETCH(bool, link);
        QFETCH(QString, state);
        QFETCH(int, names);
        QFETCH(QByteArray, blocked);
        QFETCH(QByteArray, unblocked);
        for (const QString &awk : awks()) {
            awk_ = awk;
            agree(before, link, state, names, blocked, unblocked);
            if (QTest::currentTestFailed())
                qWarning("under %s", qPrintable(awk));
        }
        awk_ = QStringLiteral("/usr/bin/awk");
    }

    void awksToTry() {
        qInfo("the rule runs under %s", qPrintable(awks().join(QStringLiteral(", "))));
        QVERIFY(!awks().isEmpty());
    }

    // The program as a person reads it: neither a single quote (it stands
    // inside them) nor a backslash (the AppleScript wrapping would double
    // it), and one statement a line.
    void theAwkProgramReads() {
        const QString file = root_file_text();
        const QString opening = QStringLiteral("-v names=\"$hosts_names\" '\n");
        const qsizetype from = file.indexOf(opening) + opening.size();
        const qsizetype to = file.indexOf(QStringLiteral("\n' <\"$2\""), from);
        QVERIFY(from > opening.size() && to > from);
        const QString program = file.mid(from, to - from);
        QVERIFY(!program.contains(u'\''));
        QVERIFY(!program.contains(u'\\'));
        for (const QString &line : program.split(u'\n'))
            QVERIFY2((!line.contains(u';') || line.trimmed().startsWith(QStringLiteral("for ("))) &&
                         line.size() <= 80,
                     qPrintable(line));
        // It stands once in each script, the one that installs the guard too.
        QCOMPARE(build_block_script(TIME).count(program), 1);
        QCOMPARE(build_block_script(TIME, 501, true).count(program), 1);
        QCOMPARE(build_unblock_script().count(program), 1);
    }

private:
    void agree(const QByteArray &before, bool link, const QString &state, int names,
               const QByteArray &blocked, const QByteArray &unblocked) {
        const QString path = place(QStringLiteral("hosts"), before, link);
        const HostsReading reading = read_hosts_section(path);
        QCOMPARE(hosts_section_name(reading.section), state);
        QCOMPARE(reading.domains.size(), names);
        const CommandResult word =
            run(root_part(path, QStringLiteral("hosts_state \"$hosts_file\"")), path);
        QCOMPARE(word.out, state + u'\n');
        QCOMPARE(word.returncode, 0);

        const CommandResult block = run(block_hosts_part(path, TIME), path);
        check_left(path, link, blocked);
        const bool block_holds = hosts_section_in_bytes(blocked).section == HostsSection::Current;
        QCOMPARE(block.out, block_holds ? QStringLiteral("DONE\n") : QString());
        QCOMPARE(block.err, block_holds ? QString() : BLOCK_FAILED + u'\n');
        QCOMPARE(block.returncode, block_holds ? 0 : 1);

        place(QStringLiteral("hosts"), before, link);
        const CommandResult unblock = run(unblock_hosts_part(path), path);
        check_left(path, link, unblocked);
        const bool unblock_holds = hosts_section_in_bytes(unblocked).section == HostsSection::None;
        QCOMPARE(unblock.out, unblock_holds ? QStringLiteral("DONE\n") : QString());
        QCOMPARE(unblock.err, unblock_holds ? QString() : UNBLOCK_FAILED + u'\n');
        QCOMPARE(unblock.returncode, unblock_holds ? 0 : 1);
    }

private Q_SLOTS:
    // A file the scripts may read but not change (a locked file, a
    // read-only volume): neither script touches it, and each last line
    // fails unless the file already is as asked.
    void aFileThatCannotBeWritten_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("block_done");
        QTest::addColumn<bool>("unblock_done");
        QTest::newRow("no section") << MINE << false << true;
        QTest::newRow("a current section") << MINE + appended() << true << false;
        QTest::newRow("IPv4 only") << MINE + ipv4_only() << false << false;
        QTest::newRow("an older list") << MINE + older_list() << false << false;
    }

    void aFileThatCannotBeWritten() {
        QFETCH(QByteArray, before);
        QFETCH(bool, block_done);
        QFETCH(bool, unblock_done);
        // Root writes to any file a permission lets it see, so root runs the
        // lines as nobody.
        QString as;
        if (::geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("running as root without setpriv (util-linux) to run the lines as nobody");
            as = setpriv + QStringLiteral(" --reuid=65534 --regid=65534 --clear-groups");
        }
        QFile::setPermissions(dir_.path(), QFile::Permissions(0x7755));
        // The file, and the folder it is in, as a read-only volume keeps
        // them: neither written nor replaced by a rename, whoever runs this.
        const QString folder = dir_.filePath(QStringLiteral("locked"));
        const QFile::Permissions open = QFile::Permissions(0x7755);
        const QFile::Permissions closed = QFile::Permissions(0x5555);
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, open);
        const QString path = place(QStringLiteral("locked/hosts"), before, false);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(folder, closed);
        const auto reopen = qScopeGuard([&] { QFile::setPermissions(folder, open); });

        const CommandResult block = run(block_hosts_part(path, TIME), path, as);
        QCOMPARE(read_all(path), before);
        QCOMPARE(block.returncode, block_done ? 0 : 1);
        QVERIFY2(block_done ? block.out == QStringLiteral("DONE\n")
                            : block.err.endsWith(BLOCK_FAILED + u'\n'),
                 qPrintable(block.out + block.err));

        const CommandResult unblock = run(unblock_hosts_part(path), path, as);
        QCOMPARE(read_all(path), before);
        QCOMPARE(unblock.returncode, unblock_done ? 0 : 1);
        QVERIFY2(unblock_done ? unblock.out == QStringLiteral("DONE\n")
                              : unblock.err.endsWith(UNBLOCK_FAILED + u'\n'),
                 qPrintable(unblock.out + unblock.err));
    }

    // A sentence or a path reaches the user as it is: macOS's sh expands
    // backslashes in echo and prints its -n, so no such text goes through
    // echo, nor does the time of the section.
    void textsAreNeverEchoed() {
        const QString odd = QStringLiteral("-n C:\\temp\\new\\c");
        const QString path = place(QStringLiteral("hosts-odd"), MINE, false);
        const CommandResult told = run(root_part(path, QStringLiteral("tell '%1'").arg(odd)), path);
        QCOMPARE(told.out, odd + u'\n');
        QCOMPARE(told.err, odd + u'\n');
        const CommandResult blocked =
            run(block_hosts_part(path, QStringLiteral("2025-03-03 09:07:05\\c")), path);
        QCOMPARE(blocked.returncode, 0);
        QVERIFY(read_all(path).contains("# Added on 2025-03-03 09:07:05\\c\n0.0.0.0 "));
    }

    // Block, then unblock, through the scripts' own lines: the file comes
    // back byte for byte, however often it is done, a last line without a
    // line feed included.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a stock hosts file") << MINE << MINE;
        QTest::newRow("an empty file") << QByteArray() << QByteArray();
        QTest::newRow("empty lines at the end") << MINE + "\n\n" << MINE + "\n\n";
        QTest::newRow("an older section in the middle") << MINE + older_list() + "10.0.0.1 nas\n"
                                                        << MINE + "10.0.0.1 nas\n";
        QTest::newRow("no final line feed")
            << QByteArray("127.0.0.1 localhost") << QByteArray("127.0.0.1 localhost");
        QTest::newRow("no final line feed, after a line that ends with blanks")
            << MINE + "10.0.0.1 nas \t" << MINE + "10.0.0.1 nas \t";
    }

    void roundTrip() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString path = place(QStringLiteral("hosts-round-trip"), before, false);
        const QString block_part = block_hosts_part(path, TIME);
        const QString unblock_part = unblock_hosts_part(path);
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(run(block_part, path).returncode, 0);
            QCOMPARE(read_hosts_section(path).section, HostsSection::Current);
            QCOMPARE(run(unblock_part, path).returncode, 0);
            QCOMPARE(read_all(path), after);
        }
    }
};

QTEST_GUILESS_MAIN(TestHostsRule)
#include "test_hosts_rule.moc"
