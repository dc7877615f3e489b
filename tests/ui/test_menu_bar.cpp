// The menu bar and its shortcuts on a real window, one job at a time
// whatever asks for it, and a close that waits for a change to end.

#include "app_fixture.h"
#include "app_texts.h"
#include "majors_held.h"
#include "shell_words.h"
#include "ui_test_main.h"
#include "window_controller.h"
#include "window_texts.h"

#include <QAction>
#include <QFutureWatcher>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

const CommandResult NOT_MANAGED = {0, QStringLiteral("MDM enrollment: No\n"), {}};

// What the shortcuts have started so far: question boxes, and the first
// command of each kind of job.
struct Started {
    qsizetype questions = 0;
    std::size_t refreshes = 0;
    qsizetype diagnostics = 0;
    qsizetype enrollment_checks = 0;

    bool operator==(const Started &) const = default;
};

char *toString(const Started &s) {
    return qstrdup(QStringLiteral("questions %1, refreshes %2, diagnostics %3, enrollment %4")
                       .arg(s.questions)
                       .arg(s.refreshes)
                       .arg(s.diagnostics)
                       .arg(s.enrollment_checks)
                       .toUtf8()
                       .constData());
}

Started started(AppFixture &fixture) {
    qsizetype questions = 0;
    for (const FakeDialogs::Shown &box : fixture.dialogs->shown)
        questions += box.kind == QStringLiteral("question");
    const QStringList commands = fixture.runner->calls() + fixture.runner->held();
    return {questions, fixture.system->refreshes(), commands.count(DIAGNOSTICS_CMD),
            commands.count(ENROLLMENT_COMMAND)};
}

void press(QWidget *window, const QKeySequence &keys) {
    QTest::keyClick(window, keys[0].key(), keys[0].keyboardModifiers());
}

// The five actions' shortcuts; Qt's Ctrl is the Mac's Command key.
const QList<QKeySequence> FIVE = {
    QKeySequence(QStringLiteral("Ctrl+R")), QKeySequence(QStringLiteral("Ctrl+B")),
    QKeySequence(QStringLiteral("Ctrl+Shift+B")), QKeySequence(QStringLiteral("Ctrl+D")),
    QKeySequence(QStringLiteral("Ctrl+Shift+H"))};

} // namespace

class TestMenuBar : public QObject {
    Q_OBJECT

    // A window whose first refresh has ended, active, so that its
    // shortcuts reach it.
    void settle(AppFixture &fixture) {
        fixture.system->set_info(intel_t2_mac());
        fixture.system->set_ota(ota_status(false, true, 0));
        fixture.runner->answer(ENROLLMENT_COMMAND, NOT_MANAGED);
        fixture.start();
        fixture.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        QTRY_VERIFY(!fixture.controller->busy());
    }

    QAction *action(AppFixture &fixture, const QString &name) {
        auto *found = fixture.window->findChild<QAction *>(QStringLiteral("action:") + name);
        if (!found)
            qFatal("the window has no action %s", qPrintable(name));
        return found;
    }

private Q_SLOTS:
    void menus_hold_the_actions_by_the_macs_names() {
        AppFixture fixture;
        settle(fixture);
        auto *bar = fixture.window->findChild<QMenuBar *>(QStringLiteral("menu_bar"));
        QVERIFY(bar);
        // Drawn by the Mac as the screen's menu bar, never inside the window.
        QVERIFY(bar->isNativeMenuBar() || bar->isHidden());
        QStringList titles;
        for (QAction *menu : bar->actions())
            titles << menu->text();
        QCOMPARE(titles,
                 (QStringList{actions_menu_title(), window_menu_title(), help_menu_title()}));

        const auto items = [&](const char *menu) {
            QStringList texts;
            for (QAction *item : fixture.window->findChild<QMenu *>(QLatin1String(menu))->actions())
                texts << (item->isSeparator() ? QStringLiteral("-")
                                              : item->text() + u'\t' + item->shortcut().toString());
            return texts;
        };
        QCOMPARE(items("menu:actions"),
                 (QStringList{refresh_caption() + QStringLiteral("\tCtrl+R"), QStringLiteral("-"),
                              block_caption() + QStringLiteral("\tCtrl+B"),
                              unblock_caption() + QStringLiteral("\tCtrl+Shift+B"),
                              diagnose_caption() + QStringLiteral("\tCtrl+D"),
                              hold_majors_caption() + QStringLiteral("\tCtrl+Shift+H"),
                              QStringLiteral("-"), about_item() + u'\t',
                              quit_item() + QStringLiteral("\tCtrl+Q")}));
        QCOMPARE(items("menu:window"), (QStringList{minimize_item() + QStringLiteral("\tCtrl+M"),
                                                    close_item() + QStringLiteral("\tCtrl+W")}));
        QCOMPARE(items("menu:help"),
                 (QStringList{manual_item() + u'\t' +
                                  QKeySequence(QKeySequence::HelpContents).toString(),
                              change_log_item() + u'\t'}));
        // On a Mac these two go to the app menu, and nothing else does.
        for (QAction *item : fixture.window->findChildren<QAction *>()) {
            const QAction::MenuRole role =
                item == action(fixture, QStringLiteral("about"))  ? QAction::AboutRole
                : item == action(fixture, QStringLiteral("quit")) ? QAction::QuitRole
                                                                  : QAction::NoRole;
            if (!item->menu() && !item->isSeparator())
                QCOMPARE(item->menuRole(), role);
        }
    }

    void each_shortcut_starts_its_action_once_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QString>("starts");
        // The gate holds the job that starts, so that a second press comes
        // while it runs; an empty gate holds the root run.
        QTest::newRow("Cmd-R reads the Mac again")
            << FIVE[0] << MAC_INFO_CMD << QStringLiteral("refresh");
        QTest::newRow("Cmd-B asks to block") << FIVE[1] << QString() << QStringLiteral("question");
        QTest::newRow("Shift-Cmd-B asks to unblock")
            << FIVE[2] << QString() << QStringLiteral("question");
        QTest::newRow("Cmd-D diagnoses")
            << FIVE[3] << DIAGNOSTICS_CMD << QStringLiteral("diagnostics");
        QTest::newRow("Shift-Cmd-H holds major upgrades")
            << FIVE[4] << ENROLLMENT_COMMAND << QStringLiteral("enrollment");
    }

    // A shortcut pressed on the window starts what its button starts; a
    // second press of any of the five while that runs does nothing.
    void each_shortcut_starts_its_action_once() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, gate);
        QFETCH(QString, starts);
        AppFixture fixture;
        settle(fixture);
        fixture.runner->answer_root({0, QStringLiteral("DONE\n"), {}});
        if (gate.isEmpty())
            fixture.runner->close_root_gate();
        else
            fixture.runner->close_gate(gate);
        Started after = started(fixture);
        after.questions += starts == QStringLiteral("question");
        after.refreshes += starts == QStringLiteral("refresh");
        after.diagnostics += starts == QStringLiteral("diagnostics");
        after.enrollment_checks += starts == QStringLiteral("enrollment");

        press(fixture.window.get(), keys);
        QTRY_COMPARE(fixture.runner->waiting(), 1);
        QCOMPARE(started(fixture), after);
        QVERIFY(fixture.controller->busy());
        for (const QString &name :
             {QStringLiteral("refresh"), QStringLiteral("block"), QStringLiteral("unblock"),
              QStringLiteral("diagnose"), QStringLiteral("majors")})
            QVERIFY2(!action(fixture, name)->isEnabled(), qPrintable(name));

        for (const QKeySequence &again : FIVE)
            press(fixture.window.get(), again);
        QCoreApplication::processEvents();
        QCOMPARE(started(fixture), after);
        QCOMPARE(fixture.runner->waiting(), 1);
        // A question answered Yes leaves its script held, run once.
        if (gate.isEmpty())
            QCOMPARE(fixture.runner->held(), QStringList{QStringLiteral("root")});
    }

    // The rule is the controller's, not the disabled buttons': whatever
    // asks while a job runs, or while its question is open, is refused.
    void the_controller_refuses_work_while_one_runs() {
        AppFixture fixture;
        settle(fixture);
        WindowController *controller = fixture.controller;
        const auto ask_everything = [controller] {
            controller->refresh();
            controller->block();
            controller->unblock();
            controller->diagnose();
            controller->hold_majors();
        };

        fixture.runner->close_gate(DIAGNOSTICS_CMD);
        controller->diagnose();
        QTRY_COMPARE(fixture.runner->waiting(), 1);
        const Started running = started(fixture);
        ask_everything();
        QCoreApplication::processEvents();
        QCOMPARE(started(fixture), running);
        fixture.runner->open_gates();
        QTRY_VERIFY(!controller->busy());

        // While the block question is open, the buttons are still enabled,
        // but nothing else starts.
        Started asked;
        bool open = false;
        fixture.dialogs->answer_yes = false;
        fixture.dialogs->on_show = [&](const FakeDialogs::Shown &) {
            if (std::exchange(open, true))
                return;
            asked = started(fixture);
            ask_everything();
        };
        controller->block();
        QVERIFY(open);
        QCOMPARE(started(fixture), asked);
        QVERIFY(!controller->busy());
    }

    // Closed while a change runs, the window stays and says so; once the
    // change has ended and its result was shown, it closes without reading
    // the Mac again. Quit asks the same.
    void a_close_under_a_change_waits_for_its_end_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << QStringLiteral("close");
        QTest::newRow("Cmd-W") << QStringLiteral("Cmd-W");
        QTest::newRow("Quit") << QStringLiteral("quit");
    }

    void a_close_under_a_change_waits_for_its_end() {
        QFETCH(QString, how);
        AppFixture fixture;
        settle(fixture);
        fixture.runner->answer_root({0, QStringLiteral("DONE\n"), {}});
        fixture.runner->close_root_gate();
        fixture.button("btn_block")->click();
        QTRY_COMPARE(fixture.runner->waiting(), 1);
        QVERIFY(fixture.controller->changing());
        const std::size_t refreshes = fixture.system->refreshes();

        if (how == QStringLiteral("close"))
            QVERIFY(!fixture.window->close());
        else if (how == QStringLiteral("Cmd-W"))
            press(fixture.window.get(), QKeySequence(QStringLiteral("Ctrl+W")));
        else
            action(fixture, QStringLiteral("quit"))->trigger();
        QVERIFY(fixture.window->isVisible());
        QCOMPARE(fixture.label("bottom_label")->text(), closing_after_change_status());

        fixture.runner->open_gates();
        QTRY_VERIFY(!fixture.window->isVisible());
        QCOMPARE(fixture.dialogs->shown.last().kind, QStringLiteral("information"));
        QCOMPARE(fixture.dialogs->shown.last().title, success_title());
        QCOMPARE(fixture.runner->root_calls().size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(fixture.system->refreshes(), refreshes);
    }

    // Without a change, a close is a close, busy or not: a refresh's
    // commands need not finish.
    void a_close_without_a_change_closes_at_once() {
        AppFixture fixture;
        settle(fixture);
        fixture.runner->close_gate(MAC_INFO_CMD);
        fixture.button("btn_refresh")->click();
        QTRY_COMPARE(fixture.runner->waiting(), 1);
        QVERIFY(fixture.window->close());
        QVERIFY(!fixture.window->isVisible());
    }

    void minimize_minimizes() {
        AppFixture fixture;
        settle(fixture);
        press(fixture.window.get(), QKeySequence(QStringLiteral("Ctrl+M")));
        QTRY_VERIFY(fixture.window->isMinimized());
    }

    void about_names_the_app() {
        AppFixture fixture;
        settle(fixture);
        action(fixture, QStringLiteral("about"))->trigger();
        QCOMPARE(fixture.dialogs->shown.size(), 1);
        QCOMPARE(fixture.dialogs->shown[0].title, about_item());
        QVERIFY(fixture.dialogs->shown[0].text.startsWith(heading_text()));
    }

    void help_opens_what_ships_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("open");
        QTest::addColumn<int>("status");
        QTest::newRow("manual") << QStringLiteral("manual") << true << QStringLiteral("open -t ")
                                << 0;
        QTest::newRow("change log")
            << QStringLiteral("change_log") << true << QStringLiteral("open ") << 0;
        QTest::newRow("open fails")
            << QStringLiteral("change_log") << true << QStringLiteral("open ") << 1;
        QTest::newRow("no manual") << QStringLiteral("manual") << false << QString() << 0;
        QTest::newRow("no change log yet")
            << QStringLiteral("change_log") << false << QString() << 0;
    }

    // Help opens the manual and the change log where they are, even while a
    // job runs; what is not there, or cannot be opened, is said.
    void help_opens_what_ships() {
        QFETCH(QString, item);
        QFETCH(bool, present);
        QFETCH(QString, open);
        QFETCH(int, status);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path =
            dir.filePath(item == QStringLiteral("manual") ? QStringLiteral("README.md")
                                                          : QStringLiteral("Stillwick's.log"));
        if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        AppFixture fixture;
        fixture.manual_path = path;
        fixture.change_log_path = path;
        settle(fixture);
        fixture.runner->answer(open + quoted(path),
                               {status, {}, status ? QStringLiteral("no app\n") : QString()});
        fixture.runner->close_gate(MAC_INFO_CMD);
        fixture.button("btn_refresh")->click();
        QTRY_COMPARE(fixture.runner->waiting(), 1);

        action(fixture, item)->trigger();
        // Done once only the held refresh is left to finish.
        QTRY_COMPARE(fixture.controller->findChildren<QFutureWatcherBase *>().size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (present)
            QVERIFY2(fixture.runner->calls().contains(open + quoted(path)),
                     qPrintable(fixture.runner->calls().join(u'\n')));
        const QList<FakeDialogs::Shown> expected =
            !present ? QList<FakeDialogs::Shown>{{QStringLiteral("information"), help_menu_title(),
                                                  item == QStringLiteral("manual")
                                                      ? manual_missing_text(path)
                                                      : change_log_missing_text()}}
            : status ? QList<FakeDialogs::Shown>{{QStringLiteral("error"), error_title(),
                                                  script_failure_text(QStringLiteral("no app\n"))}}
                     : QList<FakeDialogs::Shown>{};
        QCOMPARE(fixture.dialogs->shown.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(fixture.dialogs->shown[i].kind, expected[i].kind);
            QCOMPARE(fixture.dialogs->shown[i].title, expected[i].title);
            QCOMPARE(fixture.dialogs->shown[i].text, expected[i].text);
        }
        QVERIFY(fixture.controller->busy());
    }
};

STILLWICK_UI_TEST_MAIN(TestMenuBar)
#include "test_menu_bar.moc"
