// The demo's window on the simulated Mac, offscreen, with the stand-in
// password prompt shown as its own program and answering by itself: the
// buttons reach the Mac through the prompt, and the summary at the end tells
// what changed.

#include "answering_dialogs.h"
#include "app_texts.h"
#include "demo_session.h"
#include "hosts_block.h"
#include "mac_sandbox.h"
#include "outline_button.h"
#include "system_paths.h"
#include "window_view.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace stillwick;
using namespace stillwick::demo;
using stillwick::testing::AnsweringDialogs;
using stillwick::testing::MacSandbox;

namespace {

// Every command of a refresh, the prompt and the script really run here.
constexpr int SLOW = 60000;

const QString BLOCKED = QStringLiteral("  OTA BLOCKED  ");
const QString NOT_BLOCKED = QStringLiteral("  NOT BLOCKED  ");

struct Demo {
    std::shared_ptr<AnsweringDialogs> dialogs = std::make_shared<AnsweringDialogs>();
    std::unique_ptr<DemoSession> session;

    explicit Demo(const char *prompt_answer) {
        qputenv("STANDIN_PROMPT_ANSWER", prompt_answer);
        use_window_prompt(QStringLiteral(STILLWICK_DEMO_PROMPT));
        DemoSetup setup;
        setup.osascript = MacSandbox::osascript();
        setup.prompt_program = QStringLiteral(STILLWICK_DEMO_PROMPT);
        setup.dialogs = dialogs;
        session = std::make_unique<DemoSession>(setup);
        session->window()->show();
    }
    QString badge() const {
        return testing::WindowView(session->window()).label("status_badge")->text();
    }
    void press(OutlineButton *button) const {
        const QPoint inside = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
    }
};

// Whether the stand-in prompt program runs, seen from its executable.
bool prompt_running() {
    const QString prompt = QFileInfo(QStringLiteral(STILLWICK_DEMO_PROMPT)).canonicalFilePath();
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &id : ids) {
        bool number = false;
        id.toInt(&number);
        if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(id)).symLinkTarget() == prompt)
            return true;
    }
    return false;
}

} // namespace

class DemoSessionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }
    void cleanup() {
        qunsetenv("STANDIN_PROMPT_ANSWER");
        qunsetenv("STANDIN_PASSWORD_PROMPT");
        qunsetenv("STANDIN_PROMPT_PROGRAM");
    }

    void block_through_the_prompt_then_the_summary() {
        Demo demo("ok");
        QTRY_COMPARE_WITH_TIMEOUT(demo.badge(), NOT_BLOCKED, SLOW);
        QVERIFY(demo.session->first_refresh_done());

        demo.press(testing::WindowView(demo.session->window()).button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(demo.badge(), BLOCKED, SLOW);
        QCOMPARE(demo.dialogs->shown.size(), 2);
        QCOMPARE(demo.dialogs->shown[1].title, QStringLiteral("Success"));
        QVERIFY(demo.session->window()->close());

        const QString summary = demo.session->changes();
        const QStringList expected = {
            QStringLiteral("/etc/hosts:\n--- /etc/hosts (as seeded)\n+++ /etc/hosts (now)\n"),
            QStringLiteral("\n+") + MARKER_START + u'\n',
            QStringLiteral("\n+0.0.0.0 ") + PROBE_HOST + u'\n',
            QStringLiteral("\n+") + MARKER_END + u'\n',
            // SIP keeps Apple's own jobs loaded, as on every Mac as it ships.
            QStringLiteral("  system/com.apple.softwareupdated: loaded (unchanged)\n"),
            QStringLiteral("  gui/501/com.apple.SoftwareUpdate: loaded (unchanged)\n"),
            QStringLiteral("\n-    AutomaticCheckEnabled = 1;\n"),
            QStringLiteral("\n+    AutomaticCheckEnabled = 0;\n"),
            QStringLiteral("\n+    CatalogURL = \"https://127.0.0.1\";\n"),
            QStringLiteral("  /Library/Updates/062-01234\n"),
        };
        for (const QString &part : expected)
            QVERIFY2(summary.contains(part),
                     qPrintable(part + QStringLiteral("\nnot in:\n") + summary));
        // The user's own domain and caches change only as user 501, whom a
        // sandbox made without root cannot hold: there root's script must
        // leave them as they were rather than change them as root.
        const QStringList users = {
            QStringLiteral("  com.apple.preferences.softwareupdate: deleted\n"),
            QStringLiteral("  /Users/tester/Library/Caches/com.apple.SoftwareUpdate\n"),
        };
        if (!MacSandbox::real_root())
            qInfo("user mode: user 501 cannot exist, so the user's own steps must change nothing");
        for (const QString &part : users)
            QVERIFY2(summary.contains(part) == MacSandbox::real_root(),
                     qPrintable(part + QStringLiteral("\nin:\n") + summary));
        // A neighbour of the caches stays, so it is not listed.
        QVERIFY2(!summary.contains(QStringLiteral("com.apple.Safari")), qPrintable(summary));
    }

    // The guard's files and the log's new lines, however they came: the
    // summary tells of them as they are on the Mac at the end.
    void summary_lists_the_guard_and_the_new_log_lines() {
        const QByteArray old_line = "2025-03-03T09:00:00+00:00 window:tester unblock: done\n";
        QVERIFY(MacSandbox::sh(QStringLiteral("mkdir -p '%1'").arg(LOG_DIR)).returncode == 0);
        QVERIFY(MacSandbox::write(LOG_FILE, old_line));
        Demo demo("ok");
        QTRY_COMPARE_WITH_TIMEOUT(demo.badge(), NOT_BLOCKED, SLOW);
        QVERIFY2(demo.session->changes().contains(
                     QStringLiteral("\nKeep-blocked guard: not installed\n\nNew lines in ") +
                     LOG_FILE + QStringLiteral(": none\n")),
                 qPrintable(demo.session->changes()));

        const CommandResult installed =
            MacSandbox::sh(QStringLiteral("mkdir -p '%1' '%4' && printf '#!/bin/sh\\n' > '%2' && "
                                          "chmod 0755 '%2' && printf '<plist/>' > '%3' && "
                                          "chmod 0644 '%3'")
                               .arg(SUPPORT_DIR, KEEP_BLOCKED_SCRIPT, KEEP_BLOCKED_PLIST,
                                    QFileInfo(KEEP_BLOCKED_PLIST).path()));
        QVERIFY2(installed.returncode == 0, qPrintable(installed.err));
        const QByteArray new_lines =
            "2025-03-03T09:10:00+00:00 window:tester keep-blocked: installed\n"
            "2025-03-03T09:10:01+00:00 keep-blocked checked: nothing drifted\n";
        QVERIFY(MacSandbox::write(LOG_FILE, old_line + new_lines));

        const QString summary = demo.session->changes();
        for (const QString &part :
             {QStringLiteral("\nKeep-blocked guard:\n  ") + KEEP_BLOCKED_SCRIPT +
                  QStringLiteral(": created, "),
              QStringLiteral(" 0755\n  ") + KEEP_BLOCKED_PLIST + QStringLiteral(": created, "),
              QStringLiteral(" 0644\n  system/app.stillwick.keep-blocked: "),
              QStringLiteral("\nNew lines in ") + LOG_FILE + QStringLiteral(":\n  ") +
                  QString::fromUtf8(new_lines).replace(QStringLiteral("\n2025"),
                                                       QStringLiteral("\n  2025"))})
            QVERIFY2(summary.contains(part),
                     qPrintable(part + QStringLiteral("\nnot in:\n") + summary));
        QVERIFY2(!summary.contains(QStringLiteral("unblock: done")), qPrintable(summary));
    }

    void new_log_lines_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no log, then one") << QByteArray() << QByteArray("a\nb\n")
                                          << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("unchanged") << QByteArray("a\nb\n") << QByteArray("a\nb\n") << QStringList();
        QTest::newRow("appended") << QByteArray("a\nb\n") << QByteArray("a\nb\nc\n")
                                  << QStringList{QStringLiteral("c")};
        QTest::newRow("oldest dropped, one appended")
            << QByteArray("a\nb\nc\n") << QByteArray("b\nc\nd\n")
            << QStringList{QStringLiteral("d")};
        QTest::newRow("a line like an old one")
            << QByteArray("a\nb\n") << QByteArray("a\nb\nb\n") << QStringList{QStringLiteral("b")};
        QTest::newRow("replaced") << QByteArray("a\nb\n") << QByteArray("x\n")
                                  << QStringList{QStringLiteral("x")};
        QTest::newRow("removed") << QByteArray("a\n") << QByteArray() << QStringList();
    }

    void new_log_lines() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTEST(stillwick::demo::new_log_lines(before, after), "lines");
    }

    void cancel_at_the_prompt_ends_in_the_error_dialog() {
        Demo demo("cancel");
        QTRY_COMPARE_WITH_TIMEOUT(demo.badge(), NOT_BLOCKED, SLOW);

        demo.press(testing::WindowView(demo.session->window()).button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(demo.dialogs->shown.size(), 2, SLOW);
        const auto &box = demo.dialogs->shown[1];
        QCOMPARE(box.kind, QStringLiteral("error"));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("Failed:\n\n0:")), qPrintable(box.text));
        QVERIFY2(box.text.endsWith(QStringLiteral(": execution error: User canceled. (-128)\n")),
                 qPrintable(box.text));
        QTRY_VERIFY_WITH_TIMEOUT(demo.session->first_refresh_done(), SLOW);
        QCOMPARE(demo.badge(), NOT_BLOCKED);

        const QString summary = demo.session->changes();
        for (const QString &part :
             {QStringLiteral("/etc/hosts: unchanged\n"),
              QStringLiteral("  system/com.apple.mobileassetd: loaded (unchanged)\n"),
              QStringLiteral("  /Library/Preferences/com.apple.SoftwareUpdate: unchanged\n"),
              QStringLiteral("\nDownloads and caches removed: none\n")})
            QVERIFY2(summary.contains(part),
                     qPrintable(part + QStringLiteral("\nnot in:\n") + summary));
    }

    // The window is closed while nobody has answered the prompt: it stays
    // and says it closes once the change has ended. When the prompt is gone
    // (here ended, as a quit may end it) the window closes after the error,
    // and nothing of the block has run.
    void closing_at_an_open_prompt_takes_the_prompt_along() {
        Demo demo("");
        QTRY_COMPARE_WITH_TIMEOUT(demo.badge(), NOT_BLOCKED, SLOW);
        demo.press(testing::WindowView(demo.session->window()).button("btn_block"));
        QTRY_VERIFY_WITH_TIMEOUT(prompt_running(), SLOW);

        QVERIFY(!demo.session->window()->close());
        QVERIFY(demo.session->window()->isVisible());
        QCOMPARE(testing::WindowView(demo.session->window()).label("bottom_label")->text(),
                 closing_after_change_status());
        demo.session->end_running_commands();
        QTRY_VERIFY_WITH_TIMEOUT(!prompt_running(), SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(!demo.session->window()->isVisible(), SLOW);
        QCOMPARE(demo.dialogs->shown.last().kind, QStringLiteral("error"));
        QVERIFY(!hosts_contains_block());
        QVERIFY2(demo.session->changes().contains(QStringLiteral("/etc/hosts: unchanged\n")),
                 qPrintable(demo.session->changes()));
    }

    // Block and unblock again: the Mac is back where it started, and the
    // summary says so, down to the hosts file given back byte for byte and
    // the agents that SIP kept loaded all along.
    void block_then_unblock_is_told_as_it_is() {
        Demo demo("ok");
        QTRY_COMPARE_WITH_TIMEOUT(demo.badge(), NOT_BLOCKED, SLOW);
        demo.press(testing::WindowView(demo.session->window()).button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(demo.badge(), BLOCKED, SLOW);
        demo.press(testing::WindowView(demo.session->window()).button("btn_unblock"));
        QTRY_COMPARE_WITH_TIMEOUT(demo.dialogs->shown.size(), 4, SLOW);
        QTRY_COMPARE_WITH_TIMEOUT(demo.badge(), NOT_BLOCKED, SLOW);

        const QString summary = demo.session->changes();
        QVERIFY2(!summary.contains(MARKER_START), qPrintable(summary));
        for (const QString &part :
             {QStringLiteral("  system/com.apple.softwareupdated: loaded (unchanged)\n"),
              QStringLiteral("  gui/501/com.apple.SoftwareUpdate: loaded (unchanged)\n"),
              QStringLiteral("/etc/hosts: unchanged\n")})
            QVERIFY2(summary.contains(part),
                     qPrintable(part + QStringLiteral("\nnot in:\n") + summary));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QApplication, DemoSessionTest)

#include "demo_session_test.moc"
