// The keep-blocked guard in the window: the block question's check box and
// the fifth status row.

#include "app_fixture.h"
#include "keep_blocked_row.h"
#include "outline_button.h"
#include "theme.h"
#include "ui_test_main.h"
#include "window_texts.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

// The fixture's clock: 2 January 2025, 03:04:05 local time.
const QDateTime NOW(QDate(2025, 1, 2), QTime(3, 4, 5));

// A log time `seconds` before the fixture's clock, in the form the log has.
QString before_now(qint64 seconds) {
    return NOW.addSecs(-seconds).toOffsetFromUtc(NOW.offsetFromUtc()).toString(Qt::ISODate);
}

OtaStatus guarded(bool installed, std::optional<LogEntry> run = {},
                  std::optional<LogEntry> drift = {}) {
    OtaStatus ota = ota_status(true, false);
    ota.keep_blocked.installed = installed;
    ota.keep_blocked.last_run = std::move(run);
    ota.keep_blocked.last_drift = std::move(drift);
    return ota;
}

LogEntry guard_line(qint64 seconds_ago, const char *event) {
    return {before_now(seconds_ago), QStringLiteral("keep-blocked"), QLatin1String(event)};
}

QString text_color(QLabel *label) {
    return label->palette().color(QPalette::WindowText).name();
}

void press(OutlineButton *button) {
    const QPoint inside = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
}

} // namespace

class TestKeepBlocked : public QObject {
    Q_OBJECT

    void settle(AppFixture &fixture, const OtaStatus &ota) {
        fixture.system->set_info(intel_t2_mac());
        fixture.system->set_ota(ota);
        fixture.start();
        QTRY_COMPARE(fixture.button("btn_block")->look(), OutlineButton::Look::Normal);
    }

    // Everything that must not move when the row comes or goes.
    static QList<QRect> fixed_geometry(const AppFixture &fixture) {
        QList<QRect> rects{fixture.window->geometry(), fixture.button("btn_refresh")->geometry(),
                           fixture.button("btn_diagnose")->geometry(),
                           fixture.widget("bottom_bar")->geometry()};
        for (const QString &name : OTA_FIELDS)
            rects << fixture.value(name)->parentWidget()->geometry();
        for (const QString &name : SYS_FIELDS)
            rects << fixture.value(name)->parentWidget()->geometry();
        rects << fixture.widget("keep_blocked_row")->parentWidget()->geometry();
        return rects;
    }

private Q_SLOTS:
    void check_box_reaches_the_block_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<std::optional<bool>>("tick");
        QTest::addColumn<bool>("keep");
        QTest::newRow("no guard, box left clear") << false << std::optional<bool>() << false;
        QTest::newRow("no guard, box ticked") << false << std::optional<bool>(true) << true;
        QTest::newRow("guard installed, box left ticked") << true << std::optional<bool>() << true;
        QTest::newRow("guard installed, box cleared")
            << true << std::optional<bool>(false) << false;
    }

    void check_box_reaches_the_block() {
        QFETCH(bool, installed);
        QFETCH(std::optional<bool>, tick);
        QFETCH(bool, keep);
        AppFixture fixture;
        settle(fixture, guarded(installed, guard_line(60, "checked: nothing drifted")));
        fixture.dialogs->tick = tick;
        press(fixture.button("btn_block"));

        QCOMPARE(fixture.dialogs->shown.size(), 1);
        QCOMPARE(fixture.dialogs->shown[0].title, block_question_title());
        QCOMPARE(fixture.dialogs->shown[0].text, block_question_text());
        QCOMPARE(fixture.dialogs->check_text,
                 QStringLiteral("Keep updates blocked: check again at every start-up and every "
                                "six hours"));
        QCOMPARE(fixture.dialogs->check_offered, std::optional<bool>(installed));
        QTRY_COMPARE(fixture.runner->root_calls().size(), 1);
        QCOMPARE(fixture.runner->root_calls().first(),
                 build_block_script(format_block_timestamp(NOW), 501, keep).trimmed());
    }

    void answering_no_with_the_box_ticked_runs_nothing() {
        AppFixture fixture;
        settle(fixture, guarded(false));
        fixture.dialogs->answer_yes = false;
        fixture.dialogs->tick = true;
        press(fixture.button("btn_block"));
        QCOMPARE(fixture.dialogs->shown.size(), 1);
        QVERIFY(fixture.runner->root_calls().isEmpty());
        QCOMPARE(fixture.button("btn_block")->look(), OutlineButton::Look::Normal);
    }

    // The toolkit's own box: the check box under the text, as offered, and
    // the user's choice read back after Yes.
    void message_box_carries_the_check_box_data() {
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("checked");
        QTest::newRow("clear, ticked, Yes") << false << true << QMessageBox::Yes << true << true;
        QTest::newRow("ticked, left, Yes") << true << false << QMessageBox::Yes << true << true;
        QTest::newRow("ticked, cleared, Yes") << true << true << QMessageBox::Yes << true << false;
        QTest::newRow("clear, ticked, No") << false << true << QMessageBox::No << false << true;
    }

    void message_box_carries_the_check_box() {
        QFETCH(bool, offered);
        QFETCH(bool, toggle);
        QFETCH(QMessageBox::StandardButton, button);
        QWidget owner;
        owner.show();
        MessageBoxDialogs dialogs(&owner);
        QString seen_text;
        QString seen_informative;
        QString seen_check;
        bool seen_checked = !offered;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen_text = box->text();
            seen_informative = box->informativeText();
            QCheckBox *check = box->checkBox();
            QVERIFY(check);
            seen_check = check->text();
            seen_checked = check->isChecked();
            if (toggle)
                check->click();
            box->button(button)->click();
        });
        const Dialogs::CheckedAnswer answer = dialogs.question_with_check(
            block_question_title(), block_question_text(), keep_blocked_check_text(), offered);
        // As a Mac alert: the short message, the question below it.
        QCOMPARE(seen_text, block_question_title());
        QCOMPARE(seen_informative, block_question_text());
        QCOMPARE(seen_check, keep_blocked_check_text());
        QCOMPARE(seen_checked, offered);
        QTEST(answer.yes, "yes");
        QTEST(answer.checked, "checked");
    }

    void row_follows_the_guard() {
        AppFixture fixture;
        settle(fixture, guarded(false, guard_line(60, "checked: nothing drifted")));
        QLabel *value = fixture.value(KEEP_BLOCKED_ROW);
        QVERIFY(!fixture.shown("keep_blocked_row"));
        QVERIFY(!value->isVisible());
        // Not one of the four status rows, which all show.
        for (const QString &name : OTA_FIELDS)
            QVERIFY(fixture.value(name)->isVisible());
        const QList<QRect> without = fixed_geometry(fixture);

        // A drift three hours ago: yellow, and what was put back.
        fixture.system->set_ota(
            guarded(true, guard_line(60, "checked: nothing drifted"),
                    guard_line(3 * 3600, "drift: AutomaticCheckEnabled was 1, set to 0")));
        press(fixture.button("btn_refresh"));
        QTRY_VERIFY(fixture.shown("keep_blocked_row"));
        QTRY_COMPARE(fixture.button("btn_block")->look(), OutlineButton::Look::Normal);
        QCOMPARE(value->text(),
                 QStringLiteral("On \u00b7 put back AutomaticCheckEnabled today 00:04"));
        QCOMPARE(text_color(value), YELLOW);
        QCOMPARE(fixture.window->findChild<QLabel *>(QStringLiteral("name:KEEP BLOCKED"))->text(),
                 QStringLiteral("KEEP BLOCKED"));
        QVERIFY(value->isVisible());
        // Below the four rows, in their columns, and nothing else moved.
        QLabel *mesu = fixture.value(QStringLiteral("MESU SERVER"));
        QCOMPARE(value->mapTo(fixture.window.get(), QPoint()).x(),
                 mesu->mapTo(fixture.window.get(), QPoint()).x());
        QVERIFY(fixture.widget("keep_blocked_row")->y() > mesu->parentWidget()->y());
        QCOMPARE(fixed_geometry(fixture), without);

        // Quiet runs for a week: green, when it last looked.
        fixture.system->set_ota(
            guarded(true, guard_line(60, "checked: nothing drifted"),
                    guard_line(8 * 24 * 3600, "drift: hosts section missing, restored")));
        press(fixture.button("btn_refresh"));
        QTRY_COMPARE(text_color(value), GREEN);
        QCOMPARE(value->text(), QStringLiteral("On \u00b7 checked today 03:03"));

        // Removed: the window is as it was without the guard.
        fixture.system->set_ota(guarded(false, guard_line(60, "checked: nothing drifted")));
        press(fixture.button("btn_refresh"));
        QTRY_VERIFY(!fixture.shown("keep_blocked_row"));
        QCOMPARE(fixed_geometry(fixture), without);
    }

    // The longest key the guard can name must not widen the card and push
    // the buttons aside.
    void longest_text_keeps_the_columns() {
        AppFixture fixture;
        settle(fixture, guarded(true, guard_line(60, "checked: nothing drifted"),
                                guard_line(26 * 3600, "drift: AutomaticallyInstallMacOSUpdates "
                                                      "was 1, set to 0")));
        QVERIFY(fixture.shown("keep_blocked_row"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(fixture.window->findChild<QWidget *>(QStringLiteral("left"))->width(), 576);
        QCOMPARE(fixture.button("btn_block")->geometry(), QRect(10, 84, 200, 48));
        QLabel *value = fixture.value(KEEP_BLOCKED_ROW);
        // On the Mac's Menlo the text is narrower still than here.
        QVERIFY2(value->fontMetrics().horizontalAdvance(value->text()) <= value->width(),
                 qPrintable(value->text()));
    }
};

STILLWICK_UI_TEST_MAIN(TestKeepBlocked)
#include "test_keep_blocked.moc"
