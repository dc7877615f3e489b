#include "app_fixture.h"
#include "hosts_block.h"
#include "mac_fixtures.h"
#include "majors_held.h"
#include "outline_button.h"
#include "root_sentences.h"
#include "scripts.h"
#include "status_look.h"
#include "system_probes.h"
#include "theme.h"
#include "ui_test_main.h"
#include "window_controller.h"
#include "window_texts.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>
#include <atomic>

using namespace stillwick;
using namespace stillwick::testing;
using Look = OutlineButton::Look;

namespace {

QString fg(const QWidget *widget) {
    return widget->palette().color(QPalette::WindowText).name();
}
QString bg(const QWidget *widget) {
    return widget->palette().color(QPalette::Window).name();
}

void press(OutlineButton *button) {
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(100, 24));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(100, 24));
}

// What the badge, icon, status text and buttons show at one moment.
struct Picture {
    QString badge;
    QString badge_color;
    QString badge_background;
    QString icon;
    QString status;
    QString status_color;
    QList<Look> looks;

    bool operator==(const Picture &) const = default;
};

Picture picture(const WindowView &app) {
    return {app.label("status_badge")->text(),
            fg(app.label("status_badge")),
            bg(app.label("status_badge")),
            app.label("bottom_icon")->text(),
            app.label("bottom_label")->text(),
            fg(app.label("bottom_label")),
            {app.button("btn_refresh")->look(), app.button("btn_block")->look(),
             app.button("btn_unblock")->look(), app.button("btn_diagnose")->look()}};
}

// Found by QCOMPARE, so a mismatch shows both pictures.
char *toString(const Picture &p) {
    QStringList looks;
    for (Look look : p.looks)
        looks.append(QString::number(static_cast<int>(look)));
    const QString text = QStringList{p.badge,  p.badge_color,  p.badge_background, p.icon,
                                     p.status, p.status_color, looks.join(u',')}
                             .join(QStringLiteral(" | "));
    return qstrdup(text.toUtf8().constData());
}

const QList<Look> ALL_DISABLED(4, Look::Disabled);
const QList<Look> ALL_NORMAL(4, Look::Normal);

const Picture NOT_BLOCKED = {QStringLiteral("  NOT BLOCKED  "),
                             RED,
                             QStringLiteral("#2e1a1a"),
                             QStringLiteral("\u274c"),
                             QStringLiteral("OTA Updates are NOT blocked \u2014 Mac can update"),
                             RED,
                             ALL_NORMAL};
const Picture BLOCKED = {QStringLiteral("  OTA BLOCKED  "),
                         GREEN,
                         QStringLiteral("#1a2e20"),
                         QStringLiteral("\u2705"),
                         QStringLiteral("OTA Updates are BLOCKED \u2014 Your Mac is protected"),
                         GREEN,
                         ALL_NORMAL};

} // namespace

class TestAppActions : public QObject {
    Q_OBJECT

    // A window whose first refresh has shown `ota` on an Intel Mac.
    void settle(AppFixture &fixture, const OtaStatus &ota) {
        fixture.system->set_info(intel_t2_mac());
        fixture.system->set_ota(ota);
        fixture.start();
        QTRY_COMPARE(fixture.button("btn_block")->look(), Look::Normal);
    }

private Q_SLOTS:
    void start_shows_checking_until_the_first_update() {
        AppFixture fixture;
        fixture.system->set_info(intel_t2_mac());
        fixture.system->set_ota(ota_status(false, true, 0));
        fixture.runner->close_gate(MAC_INFO_CMD);
        fixture.start();
        const WindowView &app = fixture;
        QCOMPARE(picture(app),
                 (Picture{QStringLiteral("  CHECKING  "), YELLOW, QStringLiteral("#3a3520"),
                          QStringLiteral("\u23f3"), QStringLiteral("Checking OTA status\u2026"),
                          YELLOW, ALL_DISABLED}));
        QTRY_COMPARE(fixture.runner->waiting(), 1);
        // The status probe runs beside the held system probe and is done,
        // yet the window waits for the whole refresh.
        QTRY_COMPARE(fixture.runner->calls(), QStringList{OTA_STATUS_CMD});
        QCoreApplication::processEvents();
        QCOMPARE(picture(app).badge, QStringLiteral("  CHECKING  "));
        QCOMPARE(picture(app).looks, ALL_DISABLED);
        for (OutlineButton *button : {app.button("btn_refresh"), app.button("btn_block"),
                                      app.button("btn_unblock"), app.button("btn_diagnose")})
            press(button);
        QVERIFY(fixture.dialogs->shown.isEmpty());

        fixture.runner->open_gates();
        QTRY_COMPARE(picture(app), NOT_BLOCKED);
        // Each probe ran once, and the ignored clicks started nothing.
        QCOMPARE(fixture.runner->calls(), (QStringList{OTA_STATUS_CMD, MAC_INFO_CMD}));
        QVERIFY(fixture.runner->root_calls().isEmpty());
        // Every row shows what the records map to.
        const WindowLook look = window_look(intel_t2_mac(), ota_status(false, true, 0));
        for (const RowLook &row : look.info_rows) {
            QCOMPARE(app.value(row.name)->text(), row.value.text);
            QCOMPARE(fg(app.value(row.name)), row.value.color);
        }
        for (const RowLook &row : look.ota_rows) {
            QCOMPARE(app.value(row.name)->text(), row.value.text);
            QCOMPARE(fg(app.value(row.name)), row.value.color);
        }
        QCOMPARE(app.value(QStringLiteral("HOSTS"))->text(), QStringLiteral("Not Blocked"));
        QCOMPARE(fg(app.value(QStringLiteral("CHIP"))), GREEN);
    }

    void recorded_macs_reach_the_window_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("hosts");
        QTest::addColumn<QString>("badge");
        QTest::newRow("Intel T2, blocked")
            << QStringLiteral("intel-t2") << true << QStringLiteral("T2 Security Chip")
            << QStringLiteral("Blocked (32 domains)") << QStringLiteral("  OTA BLOCKED  ");
        QTest::newRow("Apple silicon, open")
            << QStringLiteral("apple-silicon") << false << QStringLiteral("Apple Silicon")
            << QStringLiteral("Not Blocked") << QStringLiteral("  NOT BLOCKED  ");
    }

    // The real probes, fed with what real Macs answered, through the window.
    void recorded_macs_reach_the_window() {
        QFETCH(QString, machine);
        QFETCH(bool, blocked);
        QFETCH(QString, chip);
        QFETCH(QString, hosts);
        QFETCH(QString, badge);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString hosts_path = dir.filePath(QStringLiteral("hosts"));
        QFile file(hosts_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mac_hosts_text(blocked).toUtf8());
        file.close();

        auto runner = std::make_shared<FakeRunner>();
        prepare_machine(*runner, machine);
        MainWindow window;
        AppSetup setup;
        setup.runner = runner;
        setup.probes = system_probes();
        setup.clock = [] { return QDateTime::currentDateTime(); };
        setup.os_version = QStringLiteral("14.6.1");
        setup.hosts_path = hosts_path;
        setup.backup_path = dir.filePath(QStringLiteral("hosts.backup"));
        setup.dialogs = std::make_shared<FakeDialogs>();
        new WindowController(&window, std::move(setup));
        const WindowView app(&window);
        QTRY_COMPARE(app.button("btn_block")->look(), Look::Normal);
        QCOMPARE(app.value(QStringLiteral("CHIP"))->text(), chip);
        QCOMPARE(fg(app.value(QStringLiteral("CHIP"))), GREEN);
        QCOMPARE(app.value(QStringLiteral("HOSTS"))->text(), hosts);
        QCOMPARE(app.label("status_badge")->text(), badge);
        QVERIFY(!app.value(QStringLiteral("SERIAL"))->text().isEmpty());
    }

    // What the hardware and the running system are does not change while the
    // program runs: a second refresh reads the block's state and the disk
    // only, and the window still shows every fact.
    void second_refresh_reads_only_what_changes() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto runner = std::make_shared<FakeRunner>();
        prepare_machine(*runner, QStringLiteral("intel-t2"));
        MainWindow window;
        AppSetup setup;
        setup.runner = runner;
        setup.probes = system_probes();
        setup.clock = [] { return QDateTime::currentDateTime(); };
        setup.os_version = QStringLiteral("14.6.1");
        setup.hosts_path = dir.filePath(QStringLiteral("hosts"));
        setup.backup_path = dir.filePath(QStringLiteral("hosts.backup"));
        setup.dialogs = std::make_shared<FakeDialogs>();
        new WindowController(&window, std::move(setup));
        const WindowView app(&window);
        QTRY_VERIFY(!window.busy());
        QStringList first_texts;
        for (const QString &name : SYS_FIELDS)
            first_texts << app.value(name)->text();
        const QStringList first = runner->calls();
        const auto hardware = [](const QStringList &calls) {
            QStringList found;
            for (const QString &cmd : calls)
                if (cmd.contains(QStringLiteral("system_profiler")) ||
                    cmd.contains(QStringLiteral("sysctl")) ||
                    cmd.contains(QStringLiteral("sw_vers")))
                    found << cmd;
            return found;
        };
        QVERIFY(hardware(first).size() >= 5);

        app.button("btn_refresh")->click();
        QTRY_VERIFY(window.busy());
        QTRY_VERIFY(!window.busy());
        const QStringList second = runner->calls().mid(first.size());
        QVERIFY2(hardware(second).isEmpty(), qPrintable(hardware(second).join(u'\n')));
        QCOMPARE(second.count(QStringLiteral("df -h / 2>/dev/null")), 1);
        // The status probe's own commands, as the first time.
        QStringList status_part = first;
        for (const QString &cmd : hardware(first))
            status_part.removeOne(cmd);
        status_part.removeOne(QStringLiteral("df -h / 2>/dev/null"));
        QStringList second_status = second;
        second_status.removeOne(QStringLiteral("df -h / 2>/dev/null"));
        QCOMPARE(sorted(second_status), sorted(status_part));
        QStringList second_texts;
        for (const QString &name : SYS_FIELDS)
            second_texts << app.value(name)->text();
        QCOMPARE(second_texts, first_texts);
    }

    // From the keyboard alone: no button has the focus until Tab gives it to
    // the first, Tab walks the five in their order, and Space presses the
    // one that has it.
    void tab_then_space_presses_a_button() {
        AppFixture fixture;
        settle(fixture, ota_status(true, false));
        fixture.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        const QStringList order = {QStringLiteral("btn_refresh"), QStringLiteral("btn_block"),
                                   QStringLiteral("btn_unblock"), QStringLiteral("btn_diagnose"),
                                   QStringLiteral("btn_majors")};
        for (const QString &name : order)
            QVERIFY(!fixture.button(name)->hasFocus());
        for (const QString &name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(fixture.button(name)->hasFocus(), qPrintable(name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(fixture.button("btn_diagnose")->hasFocus());
        QTest::keyClick(fixture.button("btn_diagnose"), Qt::Key_Space);
        QCOMPARE(fixture.label("bottom_label")->text(),
                 QStringLiteral("Running diagnostics\u2026"));
        QTRY_COMPARE(fixture.dialogs->shown.size(), 1);
        QCOMPARE(fixture.dialogs->shown.at(0).title, QStringLiteral("Diagnostics"));
        QTRY_COMPARE(picture(fixture).looks, ALL_NORMAL);
        // Back where it was, for the next key.
        QVERIFY(fixture.button("btn_diagnose")->hasFocus());
    }

    void read_system_info_shows_loading_and_keeps_the_rows() {
        AppFixture fixture;
        settle(fixture, ota_status(false, true, 0));
        const WindowView &app = fixture;
        fixture.system->set_ota(ota_status(true, false));
        fixture.runner->close_gate(MAC_INFO_CMD);
        press(app.button("btn_refresh"));
        QCOMPARE(picture(app),
                 (Picture{QStringLiteral("  LOADING\u2026  "), YELLOW, QStringLiteral("#3a3520"),
                          QStringLiteral("\u23f3"), QStringLiteral("Reading system info\u2026"),
                          YELLOW, ALL_DISABLED}));
        QCOMPARE(app.value(QStringLiteral("HOSTS"))->text(), QStringLiteral("Not Blocked"));
        press(app.button("btn_block"));
        QVERIFY(fixture.dialogs->shown.isEmpty());

        fixture.runner->open_gates();
        QTRY_COMPARE(picture(app), BLOCKED);
        QCOMPARE(app.value(QStringLiteral("HOSTS"))->text(),
                 QStringLiteral("Blocked (32 domains)"));
        QCOMPARE(fixture.system->refreshes(), 2u);
    }

    void script_actions_data() {
        QTest::addColumn<bool>("block");
        QTest::addColumn<int>("returncode");
        QTest::addColumn<QString>("stderr_text");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        const QString block_success = QStringLiteral("\u2705 OTA updates are now BLOCKED!\n\n"
                                                     "\u2022 32 domains blocked\n"
                                                     "\u2022 Cache cleared\n"
                                                     "\u2022 Settings won't show updates");
        const QString unblock_success = QStringLiteral("\u2705 OTA updates are now UNBLOCKED!\n\n"
                                                       "Your Mac can receive updates again.");
        const QString cancelled = QStringLiteral("0:130: execution error: User canceled. (-128)\n");
        QTest::newRow("block done") << true << 0 << QString() << QStringLiteral("information")
                                    << QStringLiteral("Success") << block_success;
        QTest::newRow("block done despite stderr")
            << true << 0 << QStringLiteral("sed: warning\n") << QStringLiteral("information")
            << QStringLiteral("Success") << block_success;
        QTest::newRow("block cancelled at the prompt")
            << true << 1 << cancelled << QStringLiteral("error") << QStringLiteral("Error")
            << QStringLiteral("Failed:\n\n") + cancelled;
        QTest::newRow("block failed silently")
            << true << 1 << QString() << QStringLiteral("error") << QStringLiteral("Error")
            << QStringLiteral("Failed:\n\nCancelled or failed.");
        QTest::newRow("unblock done") << false << 0 << QString() << QStringLiteral("information")
                                      << QStringLiteral("Success") << unblock_success;
        QTest::newRow("unblock killed")
            << false << -9 << QString() << QStringLiteral("error") << QStringLiteral("Error")
            << QStringLiteral("Failed:\n\nCancelled or failed.");
        QTest::newRow("unblock cancelled")
            << false << 1 << cancelled << QStringLiteral("error") << QStringLiteral("Error")
            << QStringLiteral("Failed:\n\n") + cancelled;
    }

    void script_actions() {
        QFETCH(bool, block);
        QFETCH(int, returncode);
        QFETCH(QString, stderr_text);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);

        AppFixture fixture;
        settle(fixture, block ? ota_status(false, true, 0) : ota_status(true, false));
        const WindowView &app = fixture;
        const Picture before = picture(app);
        fixture.runner->answer_root({returncode, QStringLiteral("DONE\n"), stderr_text});
        fixture.runner->close_root_gate();
        fixture.system->set_ota(block ? ota_status(true, false) : ota_status(false, true, 0));

        press(block ? app.button("btn_block") : app.button("btn_unblock"));
        QCOMPARE(fixture.dialogs->shown.size(), 1);
        QCOMPARE(fixture.dialogs->shown.at(0).kind, QStringLiteral("question"));
        if (block) {
            QCOMPARE(fixture.dialogs->shown.at(0).title, QStringLiteral("Block OTA Updates"));
            QCOMPARE(fixture.dialogs->shown.at(0).text,
                     QStringLiteral("This will:\n\n\u2022 Block 32 Apple OTA domains\n"
                                    "\u2022 Disable update daemons\n\u2022 Clear update cache\n"
                                    "\u2022 Hide updates from Settings\n"
                                    "\u2022 Redirect catalog to localhost\n\n"
                                    "Enter your admin password when prompted.\n\nContinue?"));
        } else {
            QCOMPARE(fixture.dialogs->shown.at(0).title, QStringLiteral("Unblock OTA Updates"));
            QCOMPARE(fixture.dialogs->shown.at(0).text,
                     QStringLiteral("This will restore OTA updates:\n\n"
                                    "\u2022 Remove domain blocks\n"
                                    "\u2022 Re-enable update daemons\n"
                                    "\u2022 Restore Apple catalog\n\n"
                                    "Enter your admin password when prompted.\n\nContinue?"));
        }
        const QString progress = block
                                     ? QStringLiteral("Blocking OTA updates\u2026 (enter password)")
                                     : QStringLiteral("Unblocking OTA\u2026 (enter password)");
        Picture busy = before;
        busy.icon = QStringLiteral("\u23f3");
        busy.status = progress;
        busy.status_color = YELLOW;
        busy.looks = ALL_DISABLED;
        QCOMPARE(picture(app), busy);

        // Busy: every button ignores clicks.
        QTRY_COMPARE(fixture.runner->waiting(), 1);
        for (OutlineButton *button : {app.button("btn_refresh"), app.button("btn_block"),
                                      app.button("btn_unblock"), app.button("btn_diagnose")})
            press(button);
        QCOMPARE(fixture.dialogs->shown.size(), 1);

        Picture at_result;
        std::size_t refreshes_at_result = 0;
        fixture.dialogs->on_show = [&](const FakeDialogs::Shown &) {
            at_result = picture(app);
            refreshes_at_result = fixture.system->refreshes();
        };
        fixture.runner->open_gates();
        QTRY_COMPARE(fixture.dialogs->shown.size(), 2);
        QCOMPARE(fixture.dialogs->shown.at(1).kind, kind);
        QCOMPARE(fixture.dialogs->shown.at(1).title, title);
        QCOMPARE(fixture.dialogs->shown.at(1).text, text);
        QCOMPARE(at_result, busy);
        QCOMPARE(refreshes_at_result, 1u);

        // Success or not, the window reads the system again.
        QTRY_COMPARE(picture(app), block ? BLOCKED : NOT_BLOCKED);
        QCOMPARE(fixture.system->refreshes(), 2u);
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
            fixture.system->mac_info_started.back() - fixture.runner->root_returned_at());
        QVERIFY2(waited.count() >= 95, qPrintable(QString::number(waited.count())));

        const QDateTime now(QDate(2025, 1, 2), QTime(3, 4, 5));
        QCOMPARE(fixture.runner->root_calls(),
                 QStringList{block ? build_block_script(format_block_timestamp(now), 501).trimmed()
                                   : build_unblock_script(501).trimmed()});
        QCOMPARE(fixture.dialogs->shown.size(), 2);
    }

    // The script's sentence about a damaged settings record, which comes on
    // the output of an unblock that succeeded, reaches the success box.
    void unblock_names_a_damaged_settings_record() {
        AppFixture fixture;
        settle(fixture, ota_status(true, false));
        const QString note = settings_record_damaged_sentence();
        fixture.runner->answer_root({0,
                                     QStringLiteral("Ignored updates have been reset.\r") + note +
                                         QStringLiteral("\rDONE\n"),
                                     {}});
        fixture.system->set_ota(ota_status(false, true, 0));
        press(fixture.button("btn_unblock"));
        QTRY_COMPARE(fixture.dialogs->shown.size(), 2);
        QCOMPARE(fixture.dialogs->shown.at(1).title, QStringLiteral("Success"));
        QCOMPARE(fixture.dialogs->shown.at(1).text,
                 QStringLiteral("\u2705 OTA updates are now UNBLOCKED!\n\n"
                                "Your Mac can receive updates again.\n\n") +
                     note);
        QTRY_COMPARE(picture(fixture), NOT_BLOCKED);
    }

    void answering_no_changes_nothing_data() {
        QTest::addColumn<bool>("block");
        QTest::newRow("block") << true;
        QTest::newRow("unblock") << false;
    }

    void answering_no_changes_nothing() {
        QFETCH(bool, block);
        AppFixture fixture;
        settle(fixture, ota_status(false, true, 0));
        fixture.dialogs->answer_yes = false;
        press(block ? fixture.button("btn_block") : fixture.button("btn_unblock"));
        QCOMPARE(fixture.dialogs->shown.size(), 1);
        QCOMPARE(picture(fixture), NOT_BLOCKED);
        QVERIFY(fixture.runner->root_calls().isEmpty());
        QCOMPARE(fixture.system->refreshes(), 1u);
    }

    void diagnose_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("color");
        QTest::newRow("all passed")
            << true << QStringLiteral("Diagnostics complete \u2014 All OK") << GREEN;
        QTest::newRow("failures") << false
                                  << QStringLiteral("Diagnostics complete \u2014 See results")
                                  << YELLOW;
    }

    void diagnose() {
        QFETCH(bool, ok);
        QFETCH(QString, status);
        QFETCH(QString, color);
        AppFixture fixture;
        settle(fixture, ota_status(true, false));
        const WindowView &app = fixture;
        DiagnosticsReport report;
        report.ok = ok;
        report.message = QStringLiteral("1. Hosts block: \u2705\n\nverdict");
        fixture.system->set_report(report);
        fixture.runner->close_gate(DIAGNOSTICS_CMD);

        press(app.button("btn_diagnose"));
        QVERIFY(fixture.dialogs->shown.isEmpty());
        Picture busy = BLOCKED;
        busy.icon = QStringLiteral("\u23f3");
        busy.status = QStringLiteral("Running diagnostics\u2026");
        busy.status_color = YELLOW;
        busy.looks = ALL_DISABLED;
        QCOMPARE(picture(app), busy);
        QTRY_COMPARE(fixture.runner->waiting(), 1);
        press(app.button("btn_refresh"));
        QCOMPARE(fixture.system->refreshes(), 1u);

        Picture at_report;
        fixture.dialogs->on_show = [&](const FakeDialogs::Shown &) { at_report = picture(app); };
        fixture.runner->open_gates();
        QTRY_COMPARE(fixture.dialogs->shown.size(), 1);
        QCOMPARE(fixture.dialogs->shown.at(0).kind, QStringLiteral("information"));
        QCOMPARE(fixture.dialogs->shown.at(0).title, QStringLiteral("Diagnostics"));
        QCOMPARE(fixture.dialogs->shown.at(0).text, report.message);
        // The report comes first; the buttons and the text follow it.
        QCOMPARE(at_report, busy);

        Picture done = busy;
        done.status = status;
        done.status_color = color;
        done.looks = ALL_NORMAL;
        QTRY_COMPARE(picture(app), done);
        QCOMPARE(fixture.system->refreshes(), 1u);
        QCOMPARE(fixture.runner->calls().count(DIAGNOSTICS_CMD), 1);
    }

    // The controller goes while a refresh waits on a command: the worker
    // runs to its end, and what it found goes nowhere.
    void posts_after_the_window_is_gone_do_nothing() {
        AppFixture fixture;
        fixture.runner->close_gate(MAC_INFO_CMD);
        fixture.start();
        QTRY_COMPARE(fixture.runner->waiting(), 1);
        // The worker holds the runner it is waiting in.
        QVERIFY(fixture.runner.use_count() > 1);
        // Its result comes while the controller goes, with no event loop
        // run in between.
        fixture.runner->open_gates();
        delete fixture.controller.data();
        // The controller waited for its worker, which has let go.
        QCOMPARE(fixture.runner.use_count(), 1L);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(picture(fixture).badge, QStringLiteral("  CHECKING  "));
        QCOMPARE(picture(fixture).looks, ALL_DISABLED);
        // Both probes ran, side by side and so in no fixed order.
        QCOMPARE(sorted(fixture.runner->calls()), sorted({OTA_STATUS_CMD, MAC_INFO_CMD}));
    }

    // What main does when the window closes with a refresh's command still
    // running: the runner ends it, and the controller's destructor then
    // joins its pool at once, so the program can end by returning from main.
    void quitting_ends_the_commands_then_joins() {
        auto runner = std::make_shared<ProcessRunner>();
        std::atomic<int> spawned = 0;
        runner->set_spawned_hook([&spawned](pid_t) { ++spawned; });
        AppSetup setup;
        setup.runner = runner;
        // A command that would wait far longer than any test.
        setup.probes.mac_info = [](CommandRunner &r, const QString &,
                                   const std::optional<MacInfo> &) {
            r.run(QStringLiteral("sleep 600"));
            return MacInfo{};
        };
        setup.probes.ota_status = [](CommandRunner &, const QString &) { return OtaStatus{}; };
        setup.dialogs = std::make_shared<FakeDialogs>();
        auto window = std::make_unique<MainWindow>();
        auto *controller = new WindowController(window.get(), std::move(setup));
        QTRY_COMPARE(spawned.load(), 1);

        QElapsedTimer clock;
        clock.start();
        runner->terminate_running();
        delete controller;
        // Joined by the controller itself, before the application and its
        // translators go: nothing is left running for it to wait for.
        QCOMPARE(runner.use_count(), 1L);
        QVERIFY(QCoreApplication::instance()->findChildren<QThreadPool *>().isEmpty());
        window.reset();
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(spawned.load(), 1);
        QCOMPARE(runner.use_count(), 1L);
    }

    void one_order_under_real_boxes_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("block") << QStringLiteral("btn_block");
        QTest::newRow("unblock") << QStringLiteral("btn_unblock");
        QTest::newRow("diagnose") << QStringLiteral("btn_diagnose");
        QTest::newRow("hold, managed") << QStringLiteral("btn_majors");
    }

    // With the toolkit's own modal boxes, whose event loops run whatever is
    // queued: behind the result box nothing moves; once it is closed the
    // status says what happened, and only then do the buttons come back or
    // the window read the Mac again.
    void one_order_under_real_boxes() {
        QFETCH(QString, action);
        AppFixture fixture;
        fixture.dialogs = nullptr;
        settle(fixture, ota_status(false, true, 0));
        const WindowView &app = fixture;
        const bool script =
            action == QStringLiteral("btn_block") || action == QStringLiteral("btn_unblock");
        fixture.runner->answer_root({0, QStringLiteral("DONE\n"), {}});
        fixture.runner->answer(ENROLLMENT_COMMAND,
                               {0, QStringLiteral("MDM enrollment: Yes\n"), {}});
        fixture.system->set_ota(ota_status(true, false));
        // The refresh after a script is held, to see the window before it.
        fixture.runner->close_gate(MAC_INFO_CMD);

        struct Seen {
            QString title;
            Picture opened;
            Picture before_closing;
            std::size_t refreshes;
        };
        QList<Seen> seen;
        QTimer answerer;
        answerer.setInterval(5);
        connect(&answerer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            Seen now{box->windowTitle(), picture(app), {}, fixture.system->refreshes()};
            // Whatever was queued behind the box runs now, in its loop.
            for (int i = 0; i < 10; ++i)
                QCoreApplication::processEvents();
            now.before_closing = picture(app);
            seen.append(now);
            QAbstractButton *answer = box->button(QMessageBox::Yes);
            box->button(answer ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
        answerer.start();

        app.button(action)->click();
        const int boxes = script ? 2 : 1;
        QTRY_COMPARE(seen.size(), boxes);
        const Seen result = seen.last();
        QCOMPARE(result.opened, result.before_closing);
        QCOMPARE(result.refreshes, 1u);
        QCOMPARE(result.opened.looks, ALL_DISABLED);
        QCOMPARE(result.opened.badge, NOT_BLOCKED.badge);
        const QMap<QString, QString> busy_status = {
            {QStringLiteral("btn_block"),
             QStringLiteral("Blocking OTA updates\u2026 (enter password)")},
            {QStringLiteral("btn_unblock"),
             QStringLiteral("Unblocking OTA\u2026 (enter password)")},
            {QStringLiteral("btn_diagnose"), QStringLiteral("Running diagnostics\u2026")},
            {QStringLiteral("btn_majors"), QStringLiteral("Checking device management\u2026")}};
        QCOMPARE(result.opened.status, busy_status.value(action));

        if (!script) {
            // Closed: the status, and the buttons with it; no refresh.
            QTRY_COMPARE(picture(app).looks, ALL_NORMAL);
            const QString status = action == QStringLiteral("btn_diagnose")
                                       ? QStringLiteral("Diagnostics complete \u2014 See results")
                                       : NOT_BLOCKED.status;
            QCOMPARE(picture(app).status, status);
            QCOMPARE(fixture.system->refreshes(), 1u);
            return;
        }
        QCOMPARE(result.title, QStringLiteral("Success"));
        // Closed: the status says the window reads the Mac again, and then
        // it does; the buttons wait for what it finds.
        QTRY_COMPARE(fixture.system->refreshes(), 2u);
        QCOMPARE(picture(app),
                 (Picture{QStringLiteral("  LOADING\u2026  "), YELLOW, QStringLiteral("#3a3520"),
                          QStringLiteral("\u23f3"), QStringLiteral("Reading system info\u2026"),
                          YELLOW, ALL_DISABLED}));
        fixture.runner->open_gates();
        QTRY_COMPARE(picture(app), BLOCKED);
        QCOMPARE(seen.size(), boxes);
    }

    void message_boxes_belong_to_the_window() {
        QWidget owner;
        owner.show();
        MessageBoxDialogs dialogs(&owner);
        QString seen_title;
        QString seen_text;
        QString seen_informative;
        QWidget *seen_parent = nullptr;
        const auto answer = [&](QMessageBox::StandardButton choice) {
            QTimer::singleShot(0, [&, choice] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                seen_title = box->windowTitle();
                seen_text = box->text();
                seen_informative = box->informativeText();
                seen_parent = box->parentWidget();
                box->button(choice)->click();
            });
        };
        answer(QMessageBox::Yes);
        QVERIFY(dialogs.question(QStringLiteral("Block OTA Updates"), QStringLiteral("Continue?")));
        QCOMPARE(seen_title, QStringLiteral("Block OTA Updates"));
        // As a Mac alert: a short message, the long text below it.
        QCOMPARE(seen_text, QStringLiteral("Block OTA Updates"));
        QCOMPARE(seen_informative, QStringLiteral("Continue?"));
        QCOMPARE(seen_parent, &owner);
        answer(QMessageBox::No);
        QVERIFY(!dialogs.question(QStringLiteral("Unblock OTA Updates"), QStringLiteral("x")));
        answer(QMessageBox::Ok);
        dialogs.error(QStringLiteral("Error"), QStringLiteral("Failed:\n\nCancelled or failed."));
        QCOMPARE(seen_text, QStringLiteral("Error"));
        QCOMPARE(seen_informative, QStringLiteral("Failed:\n\nCancelled or failed."));
        QCOMPARE(seen_parent, &owner);
    }

    void return_and_escape_answer_every_question_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::newRow("block, Return") << QStringLiteral("btn_block") << int(Qt::Key_Return);
        QTest::newRow("block, Escape") << QStringLiteral("btn_block") << int(Qt::Key_Escape);
        QTest::newRow("unblock, Return") << QStringLiteral("btn_unblock") << int(Qt::Key_Return);
        QTest::newRow("unblock, Escape") << QStringLiteral("btn_unblock") << int(Qt::Key_Escape);
        QTest::newRow("release, Return") << QStringLiteral("btn_majors") << int(Qt::Key_Return);
        QTest::newRow("release, Escape") << QStringLiteral("btn_majors") << int(Qt::Key_Escape);
    }

    // With the toolkit's real boxes: every question names Yes as its
    // default and No as its escape, so Return runs the script and Escape
    // changes nothing; the result box closes with either key.
    void return_and_escape_answer_every_question() {
        QFETCH(QString, action);
        QFETCH(int, key);
        AppFixture fixture;
        fixture.dialogs = nullptr;
        OtaStatus ota = ota_status(false, true, 0);
        // Held majors, so that the fifth button asks to release them.
        ota.majors_held = 90;
        settle(fixture, ota);
        fixture.runner->answer_root({0, QStringLiteral("DONE\n"), {}});
        fixture.runner->answer(ENROLLMENT_COMMAND, {0, QStringLiteral("MDM enrollment: No\n"), {}});

        struct Seen {
            QString title;
            QString text;
            QString informative;
            QString default_button;
            QString escape_button;
        };
        QList<Seen> seen;
        QTimer answerer;
        answerer.setInterval(5);
        connect(&answerer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            const auto name = [box](QAbstractButton *button) {
                return button ? QString::number(box->standardButton(button)) : QString();
            };
            seen.append({box->windowTitle(), box->text(), box->informativeText(),
                         name(box->defaultButton()), name(box->escapeButton())});
            QTest::keyClick(box, Qt::Key(key));
        });
        answerer.start();

        fixture.button(action)->click();
        const bool yes = key == Qt::Key_Return;
        // The question, then after Yes the result box.
        QTRY_COMPARE(seen.size(), yes ? 2 : 1);
        const QString yes_button = QString::number(QMessageBox::Yes);
        const QString no_button = QString::number(QMessageBox::No);
        const QString ok_button = QString::number(QMessageBox::Ok);
        QCOMPARE(seen[0].text, seen[0].title);
        QVERIFY(!seen[0].informative.isEmpty());
        QCOMPARE(seen[0].default_button, yes_button);
        QCOMPARE(seen[0].escape_button, no_button);
        if (yes) {
            QCOMPARE(seen[1].title, success_title());
            QCOMPARE(seen[1].default_button, ok_button);
            QCOMPARE(seen[1].escape_button, ok_button);
        }
        QTRY_VERIFY(!fixture.controller->busy());
        QCOMPARE(fixture.runner->root_calls().size(), yes ? 1 : 0);
        QCOMPARE(seen.size(), yes ? 2 : 1);
    }
};

STILLWICK_UI_TEST_MAIN(TestAppActions)
#include "test_app_actions.moc"
