// The log writer's shell lines on the simulated Mac: the form of a line, the
// owners and modes it leaves, how it keeps the file small, and what it will
// not write through.

#include "mac_sandbox.h"
#include "root_sentences.h"
#include "scripts.h"
#include "system_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace stillwick;
using stillwick::testing::MacSandbox;

namespace {

// Runs log_change once, with `env` in front of it (a TZ, for one).
CommandResult log_change(const QString &actor, const QString &event,
                         const QString &env = QString()) {
    const QString call = QStringLiteral("log_change '%1' '%2'").arg(actor, event);
    return MacSandbox::sh(build_root_library() + u'\n' +
                          (env.isEmpty() ? call : env + u' ' + call));
}

QString owner_and_mode(const QString &path) {
    return MacSandbox::sh(QStringLiteral("stat -c '%u:%g %a' '") + path + u'\'').out.trimmed();
}

QByteArray numbered_lines(int from, int count) {
    QByteArray out;
    for (int i = from; i < from + count; ++i)
        out += "2025-03-03T09:07:05+01:00 keep-blocked checked: nothing drifted, run " +
               QByteArray::number(i) + "\n";
    return out;
}

} // namespace

class ChangeLogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }

    void a_line_holds_time_actor_and_event_data() {
        QTest::addColumn<QString>("tz");
        QTest::addColumn<QString>("offset"); // a pattern
        QTest::newRow("UTC") << QStringLiteral("UTC") << QStringLiteral("\\+00:00");
        QTest::newRow("half an hour ahead")
            << QStringLiteral("Asia/Kolkata") << QStringLiteral("\\+05:30");
        QTest::newRow("half an hour behind, in winter")
            << QStringLiteral("America/St_Johns") << QStringLiteral("-0[23]:30");
    }
    void a_line_holds_time_actor_and_event() {
        QFETCH(QString, tz);
        QFETCH(QString, offset);
        if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + tz))
            QSKIP("this machine has no time zone data for the offset");
        const CommandResult r =
            log_change(QStringLiteral("window:tester"), QStringLiteral("block: done"),
                       QStringLiteral("TZ=") + tz);
        QCOMPARE(r.returncode, 0);
        const QString log = QString::fromUtf8(MacSandbox::read(LOG_FILE));
        const QRegularExpression line(
            QStringLiteral(
                "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d%1 window:tester block: done\\n$")
                .arg(offset));
        QVERIFY2(line.match(log).hasMatch(), qPrintable(log));
    }

    // Whatever an event holds, it stays one line.
    void an_event_is_always_one_line() {
        const CommandResult r =
            log_change(QStringLiteral("keep-blocked"),
                       QStringLiteral("drift: K was (\n    a,\tb\r\n), set to 0"));
        QCOMPARE(r.returncode, 0);
        const QByteArray log = MacSandbox::read(LOG_FILE);
        QCOMPARE(log.count('\n'), 1);
        QVERIFY2(log.endsWith(" keep-blocked drift: K was (     a, b  ), set to 0\n"),
                 log.constData());
    }

    // Root-owned and readable by everyone, whatever was there before.
    void folder_and_file_are_roots_and_readable_by_everyone() {
        QVERIFY(QDir().mkpath(LOG_DIR));
        QVERIFY(MacSandbox::write(LOG_FILE, "earlier line\n"));
        QCOMPARE(MacSandbox::sh(
                     QStringLiteral("chmod 0700 '%1' && chmod 0600 '%2'").arg(LOG_DIR, LOG_FILE))
                     .returncode,
                 0);
        QCOMPARE(
            log_change(QStringLiteral("keep-blocked"), QStringLiteral("checked: x")).returncode, 0);
        QCOMPARE(owner_and_mode(LOG_DIR), QStringLiteral("0:0 755"));
        QCOMPARE(owner_and_mode(LOG_FILE), QStringLiteral("0:0 644"));
        QVERIFY(MacSandbox::read(LOG_FILE).startsWith("earlier line\n"));
    }

    void the_file_is_kept_small_data() {
        QTest::addColumn<int>("lines_before");
        QTest::addColumn<bool>("trimmed");
        const int line_size = numbered_lines(100000, 1).size();
        // Just under the limit once the new line is in, and just over it.
        QTest::newRow("stays under the limit") << (LOG_LIMIT_BYTES - 200) / line_size << false;
        QTest::newRow("crosses the limit") << LOG_LIMIT_BYTES / line_size << true;
        QTest::newRow("far over the limit") << 3 * LOG_LIMIT_BYTES / line_size << true;
    }
    void the_file_is_kept_small() {
        QFETCH(int, lines_before);
        QFETCH(bool, trimmed);
        QVERIFY(QDir().mkpath(LOG_DIR));
        const QByteArray before = numbered_lines(100000, lines_before);
        QVERIFY(MacSandbox::write(LOG_FILE, before));

        QCOMPARE(log_change(QStringLiteral("keep-blocked"), QStringLiteral("newest")).returncode,
                 0);
        const QByteArray after = MacSandbox::read(LOG_FILE);
        QVERIFY(after.endsWith(" keep-blocked newest\n"));
        const QByteArray kept = after.left(after.lastIndexOf('\n', after.size() - 2) + 1);
        if (!trimmed) {
            QCOMPARE(kept, before);
            return;
        }
        // The newest whole lines, as many as fit with the new one.
        QVERIFY2(after.size() <= LOG_KEEP_BYTES, qPrintable(QString::number(after.size())));
        QVERIFY(after.size() > LOG_KEEP_BYTES - 2 * numbered_lines(100000, 1).size());
        QVERIFY(before.endsWith(kept));
        QCOMPARE(before.at(before.size() - kept.size() - 1), '\n');
        QCOMPARE(owner_and_mode(LOG_FILE), QStringLiteral("0:0 644"));
        QCOMPARE(MacSandbox::sh(QStringLiteral("ls -A '") + LOG_DIR + u'\'').out,
                 QStringLiteral("Stillwick.log\n"));
    }

    // The folder may be writable by admin users who are not root: a link
    // there must not lead root's writes, owner and mode anywhere else. A
    // folder that is a link is not used at all, and the run says so.
    void nothing_is_written_through_a_linked_folder() {
        QVERIFY(QDir().mkpath(QStringLiteral("/Library/Logs")));
        QVERIFY(QDir().mkpath(QStringLiteral("/var/root/secrets")));
        QCOMPARE(MacSandbox::sh(QStringLiteral("chmod 0700 /var/root/secrets && ln -s "
                                               "/var/root/secrets '%1'")
                                    .arg(LOG_DIR))
                     .returncode,
                 0);
        const auto before = MacSandbox::snapshot();

        const CommandResult r = log_change(QStringLiteral("keep-blocked"), QStringLiteral("x"));
        QCOMPARE(r.returncode, 1);
        QCOMPARE(r.err, log_folder_untrusted_sentence() + u'\n');
        const auto after = MacSandbox::snapshot();
        QVERIFY2(before == after, qPrintable(MacSandbox::differences(before, after).join(u'\n')));
    }

    // Whatever stands at the log's name that root alone did not make is
    // moved aside unread and unfollowed, and a fresh log says so first.
    void a_file_root_did_not_make_alone_is_moved_aside_data() {
        QTest::addColumn<QString>("plant");
        QTest::newRow("a symbolic link") << QStringLiteral("ln -s /var/root/secret \"$F\"");
        QTest::newRow("a hard link") << QStringLiteral("ln /var/root/secret \"$F\"");
        QTest::newRow("a file others may write")
            << QStringLiteral("echo 'planted line' >\"$F\" && chmod 0666 \"$F\"");
        QTest::newRow("a folder") << QStringLiteral("mkdir \"$F\" && echo x >\"$F/x\"");
    }
    void a_file_root_did_not_make_alone_is_moved_aside() {
        QFETCH(QString, plant);
        QVERIFY(QDir().mkpath(LOG_DIR));
        QCOMPARE(MacSandbox::sh(QStringLiteral("F='%1'; printf 'root only\\n' >/var/root/secret && "
                                               "chmod 0600 /var/root/secret && ")
                                    .arg(LOG_FILE) +
                                plant)
                     .returncode,
                 0);

        QCOMPARE(
            log_change(QStringLiteral("keep-blocked"), QStringLiteral("checked: x")).returncode, 0);
        QCOMPARE(MacSandbox::read(QStringLiteral("/var/root/secret")), QByteArray("root only\n"));
        QCOMPARE(owner_and_mode(QStringLiteral("/var/root/secret")), QStringLiteral("0:0 600"));
        QCOMPARE(owner_and_mode(LOG_FILE), QStringLiteral("0:0 644"));
        QCOMPARE(MacSandbox::sh(QStringLiteral("stat -c %h '") + LOG_FILE + u'\'').out,
                 QStringLiteral("1\n"));
        const QString log = QString::fromUtf8(MacSandbox::read(LOG_FILE));
        const QRegularExpression lines(
            QStringLiteral("^(\\S+) keep-blocked untrusted log replaced, the file found moved to "
                           "(%1\\.untrusted\\.\\w+)/Stillwick\\.log\\n\\1 keep-blocked "
                           "checked: x\\n$")
                .arg(QRegularExpression::escape(LOG_FILE)));
        const QRegularExpressionMatch m = lines.match(log);
        QVERIFY2(m.hasMatch(), qPrintable(log));
        // Kept as found, for whoever wants to know what was planted.
        QVERIFY(QFileInfo::exists(m.captured(2) + QStringLiteral("/Stillwick.log")) ||
                QFileInfo(m.captured(2) + QStringLiteral("/Stillwick.log")).isSymLink());

        // The next line goes to the fresh log alone.
        QCOMPARE(
            log_change(QStringLiteral("keep-blocked"), QStringLiteral("checked: y")).returncode, 0);
        QVERIFY(MacSandbox::read(LOG_FILE).endsWith(" keep-blocked checked: y\n"));
        QCOMPARE(MacSandbox::read(LOG_FILE).count('\n'), 3);
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QCoreApplication, ChangeLogTest)

#include "change_log_test.moc"
