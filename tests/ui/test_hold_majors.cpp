// The fifth action against prepared answers: the ways it ends without a
// profile in place, what it runs, and the words of the status bar.

#include "app_fixture.h"
#include "app_texts.h"
#include "hold_majors.h"
#include "majors_held.h"
#include "outline_button.h"
#include "ui_test_main.h"
#include "window_texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace stillwick;
using namespace stillwick::testing;

Q_DECLARE_METATYPE(stillwick::CommandResult)

namespace {

const QString NOT_BLOCKED_STATUS =
    QStringLiteral("OTA Updates are NOT blocked \u2014 Mac can update");

CommandResult enrollment(const char *out, int status = 0) {
    return {status, QString::fromLatin1(out), {}};
}

void settle(AppFixture &fixture, const OtaStatus &ota) {
    fixture.system->set_info(intel_t2_mac());
    fixture.system->set_ota(ota);
    fixture.start();
    QTRY_VERIFY(fixture.button("btn_majors")->isEnabled());
}

OtaStatus not_blocked() {
    return ota_status(false, true, 0, QStringLiteral("enabled"), QStringLiteral("1"));
}

} // namespace

class TestHoldMajors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void install_status_names_the_pane_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("pane");
        const QString profiles = QStringLiteral("Privacy & Security \u203a Profiles");
        const QString device = QStringLiteral("General \u203a Device Management");
        QTest::newRow("13.6") << QStringLiteral("13.6") << profiles;
        QTest::newRow("14.6.1") << QStringLiteral("14.6.1") << profiles;
        QTest::newRow("15.1") << QStringLiteral("15.1") << device;
        QTest::newRow("26.0") << QStringLiteral("26.0") << device;
        QTest::newRow("unknown") << QStringLiteral("Unknown") << device;
    }
    void install_status_names_the_pane() {
        QFETCH(QString, version);
        QFETCH(QString, pane);
        QCOMPARE(hold_majors_install_status(version),
                 QStringLiteral("In System Settings \u203a ") + pane +
                     QStringLiteral(", double-click the Stillwick profile, then Install"));
    }

    // As the keep-blocked guard reads enrollment: a tool that cannot tell
    // counts as managed.
    void reads_enrollment_data() {
        QTest::addColumn<CommandResult>("result");
        QTest::addColumn<bool>("managed");
        QTest::newRow("enrolled nowhere")
            << enrollment("Enrolled via DEP: No\nMDM enrollment: No\n") << false;
        QTest::newRow("ADE") << enrollment("Enrolled via DEP: Yes\nMDM enrollment: Yes\n") << true;
        QTest::newRow("by hand")
            << enrollment("Enrolled via DEP: No\nMDM enrollment: Yes (User Approved)\n") << true;
        QTest::newRow("server only")
            << enrollment("MDM server: https://mdm.example.com/mdm\n") << true;
        QTest::newRow("tool fails") << enrollment("", 1) << true;
    }
    void reads_enrollment() {
        QFETCH(CommandResult, result);
        QFETCH(bool, managed);
        QCOMPARE(enrollment_is_managed(result), managed);
    }

    // The profile is saved, but open fails: the Error box with open's
    // reason, the buttons back, and the status of the last refresh.
    void open_that_fails_says_so() {
        QTemporaryDir downloads;
        QVERIFY(downloads.isValid());
        AppFixture fixture;
        fixture.downloads_dir = downloads.path();
        fixture.runner->answer(ENROLLMENT_COMMAND,
                               enrollment("Enrolled via DEP: No\nMDM enrollment: No\n"));
        const QString path = QDir(downloads.path()).filePath(hold_majors_file_name());
        const QString open_file = QStringLiteral("open '") + path + u'\'';
        fixture.runner->answer(open_file, {1, {}, QStringLiteral("LSOpenURLsWithRole() failed\n")});
        settle(fixture, not_blocked());

        fixture.button("btn_majors")->click();
        QTRY_COMPARE(fixture.dialogs->shown.size(), 2);
        QTRY_VERIFY(fixture.button("btn_majors")->isEnabled());
        QCOMPARE(fixture.dialogs->shown[0].title, hold_majors_title());
        QCOMPARE(fixture.dialogs->shown[0].text, hold_majors_question_text());
        QCOMPARE(fixture.dialogs->shown[1].kind, QStringLiteral("error"));
        QCOMPARE(fixture.dialogs->shown[1].text,
                 QStringLiteral("Failed:\n\nLSOpenURLsWithRole() failed\n"));
        QCOMPARE(fixture.label("bottom_label")->text(), NOT_BLOCKED_STATUS);
        QVERIFY(QFile::exists(path));
        // System Settings is not opened for a profile that did not open.
        QVERIFY(!fixture.runner->calls().contains(QStringLiteral("open '") +
                                                  profiles_settings_url() + u'\''));
        QVERIFY(fixture.runner->root_calls().isEmpty());
    }

    void a_downloads_folder_that_cannot_be_written() {
        AppFixture fixture;
        fixture.downloads_dir = QStringLiteral("/nonexistent/Downloads");
        fixture.runner->answer(ENROLLMENT_COMMAND,
                               enrollment("Enrolled via DEP: No\nMDM enrollment: No\n"));
        settle(fixture, not_blocked());
        const qsizetype before = fixture.runner->calls().size();

        fixture.button("btn_majors")->click();
        QTRY_COMPARE(fixture.dialogs->shown.size(), 2);
        QTRY_VERIFY(fixture.button("btn_majors")->isEnabled());
        QCOMPARE(fixture.dialogs->shown[1].kind, QStringLiteral("error"));
        QVERIFY2(fixture.dialogs->shown[1].text.startsWith(
                     QStringLiteral("Failed:\n\nThe profile could not be saved to "
                                    "/nonexistent/Downloads/")),
                 qPrintable(fixture.dialogs->shown[1].text));
        // Only the enrollment question ran; nothing was opened.
        QCOMPARE(fixture.runner->calls().mid(before), QStringList{ENROLLMENT_COMMAND});
        QCOMPARE(fixture.label("bottom_label")->text(), NOT_BLOCKED_STATUS);
    }

    // A Mac user without a known Downloads folder reads why nothing was
    // saved, not a file name without a folder and "Unknown error".
    void no_downloads_folder_is_said() {
        AppFixture fixture;
        fixture.downloads_dir = QString();
        fixture.runner->answer(ENROLLMENT_COMMAND,
                               enrollment("Enrolled via DEP: No\nMDM enrollment: No\n"));
        settle(fixture, not_blocked());
        const qsizetype before = fixture.runner->calls().size();

        fixture.button("btn_majors")->click();
        QTRY_COMPARE(fixture.dialogs->shown.size(), 2);
        QTRY_VERIFY(fixture.button("btn_majors")->isEnabled());
        QCOMPARE(fixture.dialogs->shown[1].kind, QStringLiteral("error"));
        QCOMPARE(fixture.dialogs->shown[1].text, script_failure_text(downloads_unknown_text()));
        QCOMPARE(fixture.runner->calls().mid(before), QStringList{ENROLLMENT_COMMAND});
        QCOMPARE(fixture.label("bottom_label")->text(), NOT_BLOCKED_STATUS);
    }

    // Release runs the release script as root, the one the tests of the
    // simulated Mac run, and refreshes after it.
    void release_runs_the_release_script() {
        AppFixture fixture;
        fixture.runner->answer(ENROLLMENT_COMMAND,
                               enrollment("Enrolled via DEP: No\nMDM enrollment: No\n"));
        fixture.runner->answer_root({0, QStringLiteral("DONE\n"), {}});
        OtaStatus held = not_blocked();
        held.majors_held = 90;
        settle(fixture, held);
        QCOMPARE(fixture.button("btn_majors")->caption(), release_majors_caption());
        const std::size_t refreshes = fixture.system->refreshes();

        fixture.system->set_ota(not_blocked());
        fixture.button("btn_majors")->click();
        QTRY_COMPARE(fixture.runner->root_calls().size(), 1);
        QCOMPARE(fixture.runner->root_calls()[0], build_release_majors_script(501).trimmed());
        QTRY_COMPARE(fixture.system->refreshes(), refreshes + 1);
        QTRY_COMPARE(fixture.button("btn_majors")->caption(), hold_majors_caption());
        QTRY_VERIFY(fixture.button("btn_majors")->isEnabled());
        QVERIFY(!fixture.shown("majors_held_row"));
        QCOMPARE(fixture.dialogs->shown.size(), 2);
        QCOMPARE(fixture.dialogs->shown[1].text, release_majors_success_text());
    }

    // While it runs, every button is off, the four and the fifth.
    void the_fifth_button_goes_with_the_four() {
        AppFixture fixture;
        settle(fixture, not_blocked());
        fixture.window->set_busy(true);
        QVERIFY(!fixture.button("btn_majors")->isEnabled());
        fixture.window->set_busy(false);
        QVERIFY(fixture.button("btn_majors")->isEnabled());
        fixture.runner->close_gate(ENROLLMENT_COMMAND);
        fixture.button("btn_majors")->click();
        QCOMPARE(fixture.label("bottom_label")->text(), checking_management_status());
        for (OutlineButton *button : {fixture.button("btn_refresh"), fixture.button("btn_block"),
                                      fixture.button("btn_unblock"), fixture.button("btn_diagnose"),
                                      fixture.button("btn_majors")})
            QVERIFY(!button->isEnabled());
        fixture.runner->open_gates();
        QTRY_COMPARE(fixture.dialogs->shown.size(), 1);
        QCOMPARE(fixture.dialogs->shown[0].text, hold_majors_managed_text());
        QTRY_VERIFY(fixture.button("btn_majors")->isEnabled());
    }
};

STILLWICK_UI_TEST_MAIN(TestHoldMajors)

#include "test_hold_majors.moc"
