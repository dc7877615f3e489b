// The window on the simulated Mac, offscreen: the buttons drive the real
// scripts through the real runner, and what the window then shows is what
// the probes and stillwick-cli read from the same Mac.

#include "answering_dialogs.h"
#include "app_texts.h"
#include "hosts_block.h"
#include "keep_blocked_row.h"
#include "mac_sandbox.h"
#include "main_window.h"
#include "outline_button.h"
#include "script_messages.h"
#include "system_paths.h"
#include "system_probes.h"
#include "window_controller.h"
#include "window_view.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <memory>

using namespace stillwick;
using stillwick::testing::AnsweringDialogs;
using stillwick::testing::MacSandbox;

namespace {

// Every command of a refresh or a script really runs here; give them time.
constexpr int SLOW = 60000;

const QString BLOCKED = QStringLiteral("  OTA BLOCKED  ");
const QString NOT_BLOCKED = QStringLiteral("  NOT BLOCKED  ");

struct Window : stillwick::testing::WindowView {
    std::shared_ptr<ProcessRunner> runner =
        std::make_shared<ProcessRunner>(MacSandbox::osascript());
    std::shared_ptr<AnsweringDialogs> dialogs = std::make_shared<AnsweringDialogs>();
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();

    explicit Window(Clock clock = [] { return QDateTime(QDate(2025, 3, 3), QTime(9, 7, 5)); }) {
        window_ = window.get();
        AppSetup setup;
        setup.runner = runner;
        setup.probes = system_probes();
        setup.clock = std::move(clock);
        setup.uid = 501;
        setup.os_version = QStringLiteral("14.5");
        setup.dialogs = dialogs;
        new WindowController(window.get(), setup);
        window->show();
    }
    QString badge() const { return label("status_badge")->text(); }
};

void press(OutlineButton *button) {
    const QPoint inside = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
}

const QStringList DAEMONS = {QStringLiteral("system/com.apple.softwareupdated"),
                             QStringLiteral("system/com.apple.mobileassetd")};

// The update preferences the scripts switch, read back as one text.
QString switches() {
    QStringList values;
    for (const char *key :
         {"AutomaticCheckEnabled", "AutomaticDownload", "AutomaticallyInstallMacOSUpdates",
          "CriticalUpdateInstall", "ConfigDataInstall"})
        values << MacSandbox::update_pref(QLatin1String(key));
    return values.join(u' ');
}

QJsonObject cli_json(const QString &command, int *status = nullptr) {
    const CommandResult result = ProcessRunner::execute(QStringLiteral(STILLWICK_CLI_PATH),
                                                        {command, QStringLiteral("--json")});
    if (status)
        *status = result.returncode;
    return QJsonDocument::fromJson(result.out.toUtf8()).object();
}

} // namespace

class WindowRoundTripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(MacSandbox::reset()); }
    void cleanup() { qunsetenv("STANDIN_PASSWORD_PROMPT"); }

    void block_then_unblock_from_the_window() {
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QCOMPARE(w.value(QStringLiteral("HOSTS"))->text(), QStringLiteral("Not Blocked"));

        press(w.button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), BLOCKED, SLOW);
        QCOMPARE(w.dialogs->shown.size(), 2);
        QCOMPARE(w.dialogs->shown[0].kind, QStringLiteral("question"));
        QCOMPARE(w.dialogs->shown[1].kind, QStringLiteral("information"));
        QCOMPARE(w.dialogs->shown[1].title, QStringLiteral("Success"));
        QVERIFY(hosts_contains_block());
        QCOMPARE(w.value(QStringLiteral("HOSTS"))->text(), QStringLiteral("Blocked (32 domains)"));
        // With SIP on, as Macs ship, launchd keeps Apple's daemons loaded;
        // the hosts file blocks them, and the badge says so.
        QCOMPARE(w.value(QStringLiteral("DAEMONS"))->text(), QStringLiteral("Running"));
        QCOMPARE(w.value(QStringLiteral("AUTO UPDATE"))->text(), QStringLiteral("Off"));
        QCOMPARE(w.value(QStringLiteral("MESU SERVER"))->text(), QStringLiteral("Blocked"));
        QCOMPARE(w.value(QStringLiteral("CHIP"))->text(), QStringLiteral("T2 Security Chip"));
        QCOMPARE(w.value(QStringLiteral("DISK"))->text(),
                 QStringLiteral("15Gi / 466Gi (266Gi free)"));

        press(w.button("btn_unblock"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QCOMPARE(w.dialogs->shown.size(), 4);
        QCOMPARE(w.dialogs->shown[3].title, QStringLiteral("Success"));
        QVERIFY(!hosts_contains_block());
        QCOMPARE(w.value(QStringLiteral("DAEMONS"))->text(), QStringLiteral("Running"));
        QCOMPARE(w.value(QStringLiteral("AUTO UPDATE"))->text(), QStringLiteral("On"));
    }

    // The append fails, the rest of the block runs: the Error box carries the
    // script's sentence, and the refresh after it shows the file unblocked.
    void a_block_on_a_read_only_hosts_file_says_it_failed() {
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        const QByteArray hosts = MacSandbox::read(HOSTS_FILE);
        QVERIFY(MacSandbox::make_read_only(HOSTS_FILE));

        press(w.button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(w.dialogs->shown.size(), 2, SLOW);
        const auto box = w.dialogs->shown[1];
        QCOMPARE(box.kind, QStringLiteral("error"));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("Failed:\n\n")), qPrintable(box.text));
        QVERIFY2(box.text.contains(stillwick::testing::BLOCK_FAILED), qPrintable(box.text));
        QTRY_VERIFY_WITH_TIMEOUT(w.button("btn_block")->isEnabled(), SLOW);
        QVERIFY(MacSandbox::make_writable(HOSTS_FILE));

        QCOMPARE(MacSandbox::read(HOSTS_FILE), hosts);
        QCOMPARE(w.badge(), NOT_BLOCKED);
        QCOMPARE(w.value(QStringLiteral("HOSTS"))->text(), QStringLiteral("Not Blocked"));
        QCOMPARE(switches(), QStringLiteral("0 0 0 0 0"));
    }

    void a_block_after_a_stray_end_line_blocks() {
        const QByteArray hosts = MacSandbox::read(HOSTS_FILE) + MARKER_END.toUtf8() + "\n";
        QVERIFY(MacSandbox::write(HOSTS_FILE, hosts));
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);

        press(w.button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), BLOCKED, SLOW);
        QCOMPARE(w.dialogs->shown.size(), 2);
        QCOMPARE(w.dialogs->shown[1].title, QStringLiteral("Success"));
        QVERIFY(MacSandbox::read(HOSTS_FILE).startsWith(hosts));
        QCOMPARE(w.value(QStringLiteral("HOSTS"))->text(), QStringLiteral("Blocked (32 domains)"));
    }

    // An edit left a start line without its end: the unblock leaves the file
    // alone, restores the rest and says the section must go by hand.
    void an_unblock_on_a_dangling_start_says_it_failed() {
        const QString before = switches();
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        press(w.button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), BLOCKED, SLOW);
        QByteArray hosts = MacSandbox::read(HOSTS_FILE);
        hosts.replace(MARKER_END.toUtf8() + "\n", "10.0.0.2 nas.local\n");
        QVERIFY(MacSandbox::write(HOSTS_FILE, hosts));

        press(w.button("btn_unblock"));
        QTRY_COMPARE_WITH_TIMEOUT(w.dialogs->shown.size(), 4, SLOW);
        const auto box = w.dialogs->shown[3];
        QCOMPARE(box.kind, QStringLiteral("error"));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("Failed:\n\n")), qPrintable(box.text));
        QVERIFY2(box.text.contains(stillwick::testing::UNBLOCK_FAILED), qPrintable(box.text));
        QTRY_VERIFY_WITH_TIMEOUT(w.button("btn_unblock")->isEnabled(), SLOW);

        QCOMPARE(MacSandbox::read(HOSTS_FILE), hosts);
        for (const QString &target : DAEMONS)
            QVERIFY2(MacSandbox::loaded(target), qPrintable(target));
        // The settings come back as the block found them, section or not.
        QCOMPARE(switches(), before);
        QCOMPARE(w.value(QStringLiteral("DAEMONS"))->text(), QStringLiteral("Running"));
        // A start line without an end line is no section that blocks, and
        // the row says the file needs mending by hand.
        QCOMPARE(w.value(QStringLiteral("HOSTS"))->text(),
                 QStringLiteral("Damaged (fix /etc/hosts)"));
    }

    // The whole road of the guard: Block with the box ticked installs it;
    // macOS turns a switch back on and the section goes; launchd runs the
    // guard; the next refresh finds the block holding again and the row
    // says what was put back.
    void the_guard_keeps_the_block() {
        Window w([] { return QDateTime::currentDateTime(); });
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QVERIFY(!w.shown("keep_blocked_row"));
        const QByteArray seeded_hosts = MacSandbox::read(HOSTS_FILE);

        w.dialogs->tick = true;
        press(w.button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), BLOCKED, SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.button("btn_block")->isEnabled(), SLOW);
        QCOMPARE(w.dialogs->shown[1].title, QStringLiteral("Success"));
        QVERIFY(MacSandbox::exists(KEEP_BLOCKED_SCRIPT));
        QVERIFY(MacSandbox::exists(KEEP_BLOCKED_PLIST));
        QVERIFY(MacSandbox::loaded(QStringLiteral("system/") + KEEP_BLOCKED_LABEL));
        QVERIFY(w.shown("keep_blocked_row"));

        // What a point update does: the check back on, the section gone.
        QCOMPARE(MacSandbox::sh(QStringLiteral("defaults write "
                                               "/Library/Preferences/com.apple.SoftwareUpdate "
                                               "AutomaticCheckEnabled -bool true"))
                     .returncode,
                 0);
        QVERIFY(MacSandbox::write(HOSTS_FILE, seeded_hosts));
        press(w.button("btn_refresh"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QCOMPARE(w.value(QStringLiteral("AUTO UPDATE"))->text(), QStringLiteral("On"));

        const CommandResult run = MacSandbox::run_job(KEEP_BLOCKED_LABEL);
        QVERIFY2(run.returncode == 0, qPrintable(run.err));
        press(w.button("btn_refresh"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), BLOCKED, SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.button("btn_block")->isEnabled(), SLOW);
        QCOMPARE(w.value(QStringLiteral("AUTO UPDATE"))->text(), QStringLiteral("Off"));
        QCOMPARE(w.value(QStringLiteral("HOSTS"))->text(), QStringLiteral("Blocked (32 domains)"));
        QVERIFY(w.shown("keep_blocked_row"));
        const QString row = w.value(KEEP_BLOCKED_ROW)->text();
        QVERIFY2(row.startsWith(QStringLiteral("On \u00b7 put back AutomaticCheckEnabled today ")),
                 qPrintable(row));
        QCOMPARE(w.value(KEEP_BLOCKED_ROW)->palette().color(QPalette::WindowText).name(),
                 QStringLiteral("#ffd60a"));

        // The CLI reads the same log.
        const QJsonObject guard =
            cli_json(QStringLiteral("status")).value(QStringLiteral("keep_blocked")).toObject();
        QCOMPARE(guard.value(QStringLiteral("installed")).toBool(), true);
        QCOMPARE(guard.value(QStringLiteral("last_drift"))
                     .toObject()
                     .value(QStringLiteral("what"))
                     .toString(),
                 QStringLiteral("AutomaticCheckEnabled"));

        // Unblock takes the guard away, and the row with it.
        press(w.button("btn_unblock"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.button("btn_block")->isEnabled(), SLOW);
        QVERIFY(!MacSandbox::exists(KEEP_BLOCKED_PLIST));
        QVERIFY(!MacSandbox::exists(KEEP_BLOCKED_SCRIPT));
        QVERIFY(!w.shown("keep_blocked_row"));
    }

    void the_window_and_the_cli_agree_data() {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("fresh Mac") << false;
        QTest::newRow("blocked Mac") << true;
    }
    void the_window_and_the_cli_agree() {
        QFETCH(bool, blocked);
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        if (blocked) {
            press(w.button("btn_block"));
            QTRY_COMPARE_WITH_TIMEOUT(w.badge(), BLOCKED, SLOW);
        }
        const QJsonObject status = cli_json(QStringLiteral("status"));
        QCOMPARE(status.value(QStringLiteral("verdict")).toString(),
                 blocked ? QStringLiteral("blocked") : QStringLiteral("not blocked"));
        const QString hosts_row = w.value(QStringLiteral("HOSTS"))->text();
        QCOMPARE(hosts_row,
                 blocked
                     ? QStringLiteral("Blocked (%1 domains)")
                           .arg(status.value(QStringLiteral("blocked_domains")).toArray().size())
                     : QStringLiteral("Not Blocked"));

        const qsizetype before = w.dialogs->shown.size();
        press(w.button("btn_diagnose"));
        QTRY_COMPARE_WITH_TIMEOUT(w.dialogs->shown.size(), before + 1, SLOW);
        const auto &box = w.dialogs->shown.last();
        QCOMPARE(box.title, QStringLiteral("Diagnostics"));
        int cli_status = -1;
        const QJsonObject diagnose = cli_json(QStringLiteral("diagnose"), &cli_status);
        QCOMPARE(box.text, diagnose.value(QStringLiteral("message")).toString());
        QCOMPARE(cli_status, blocked ? 0 : 1);
        QCOMPARE(box.text.startsWith(QStringLiteral("✅ ALL CHECKS PASSED\n\n")), blocked);
    }

    void a_cancelled_prompt_shows_the_error_and_changes_nothing() {
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        const auto before = MacSandbox::snapshot();

        qputenv("STANDIN_PASSWORD_PROMPT", "cancel");
        press(w.button("btn_block"));
        QTRY_COMPARE_WITH_TIMEOUT(w.dialogs->shown.size(), 2, SLOW);
        const auto &box = w.dialogs->shown[1];
        QCOMPARE(box.kind, QStringLiteral("error"));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("Failed:\n\n")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("execution error: User canceled. (-128)\n")),
                 qPrintable(box.text));
        // The follow-up refresh runs and enables the buttons again.
        QTRY_VERIFY_WITH_TIMEOUT(w.button("btn_block")->isEnabled(), SLOW);
        QCOMPARE(w.badge(), NOT_BLOCKED);

        const auto after = MacSandbox::snapshot();
        QVERIFY2(before == after, qPrintable(MacSandbox::differences(before, after).join(u'\n')));
    }

    // The window is closed while the block waits at the prompt: it stays,
    // says it closes once the change has ended, and closes when the answered
    // script has run to its end.
    void closing_the_window_while_the_prompt_stays_open() {
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        qputenv("STANDIN_PASSWORD_PROMPT", "wait");
        press(w.button("btn_block"));
        QTRY_VERIFY_WITH_TIMEOUT(MacSandbox::exists(QStringLiteral("/var/run/prompt-open")), SLOW);
        QVERIFY(!w.window->close());
        QVERIFY(w.window->isVisible());
        QCOMPARE(w.label("bottom_label")->text(), closing_after_change_status());

        QVERIFY(MacSandbox::write(QStringLiteral("/var/run/prompt-answered"), {}));
        QTRY_VERIFY_WITH_TIMEOUT(!w.window->isVisible(), SLOW);
        QCOMPARE(w.dialogs->shown.size(), 2);
        QCOMPARE(w.dialogs->shown[0].kind, QStringLiteral("question"));
        // The script itself ran to its end: the user did authorise it.
        QVERIFY(hosts_contains_block());
        QVERIFY(!MacSandbox::exists(QStringLiteral("/var/run/prompt-open")));
    }

    // When the program must end at an open prompt all the same, the
    // runner's children are ended before the window goes (its controller
    // waits for its workers), so the prompt goes with it and nothing of the
    // block runs.
    void quitting_at_the_prompt_takes_the_prompt_with_it() {
        const auto before = MacSandbox::snapshot();
        std::shared_ptr<ProcessRunner> runner;
        {
            Window w;
            runner = w.runner;
            QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
            qputenv("STANDIN_PASSWORD_PROMPT", "wait");
            press(w.button("btn_block"));
            QTRY_VERIFY_WITH_TIMEOUT(MacSandbox::exists(QStringLiteral("/var/run/prompt-open")),
                                     SLOW);
            runner->terminate_running();
        }
        const std::weak_ptr<ProcessRunner> watched = runner;
        runner.reset();
        QTRY_VERIFY_WITH_TIMEOUT(watched.expired(), SLOW);
        QVERIFY(!hosts_contains_block());
        // The stand-in prompt leaves its marker behind when it is killed.
        QVERIFY(QFile::remove(QStringLiteral("/var/run/prompt-open")));
        const auto after = MacSandbox::snapshot();
        QVERIFY2(before == after, qPrintable(MacSandbox::differences(before, after).join(u'\n')));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QApplication, WindowRoundTripTest)

#include "window_round_trip_test.moc"
