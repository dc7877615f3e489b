// The window's fifth action on the simulated Mac, offscreen: holding back
// major upgrades saves the profile to Downloads and opens it and System
// Settings through the real runner; releasing removes it as root; a Mac
// that device management owns is left alone.

#include "answering_dialogs.h"
#include "mac_sandbox.h"
#include "main_window.h"
#include "outline_button.h"
#include "plist_reader.h"
#include "system_paths.h"
#include "system_probes.h"
#include "window_controller.h"
#include "window_texts.h"
#include "window_view.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

using namespace stillwick;
using stillwick::testing::AnsweringDialogs;
using stillwick::testing::MacSandbox;
using stillwick::testing::PlistReader;

namespace {

constexpr int SLOW = 60000;
const QString DOWNLOADS = QStringLiteral("/Users/tester/Downloads");
const QString PROFILE_FILE = DOWNLOADS + QStringLiteral("/") + hold_majors_file_name();
const QString OPEN_CALLS = QStringLiteral("/var/run/open-calls");
const QString NOT_BLOCKED = QStringLiteral("  NOT BLOCKED  ");
const QString NOT_BLOCKED_STATUS =
    QStringLiteral("OTA Updates are NOT blocked \u2014 Mac can update");

struct Window : stillwick::testing::WindowView {
    std::shared_ptr<ProcessRunner> runner =
        std::make_shared<ProcessRunner>(MacSandbox::osascript());
    std::shared_ptr<AnsweringDialogs> dialogs = std::make_shared<AnsweringDialogs>();
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();

    Window() {
        window_ = window.get();
        AppSetup setup;
        setup.runner = runner;
        setup.probes = system_probes();
        setup.clock = [] { return QDateTime(QDate(2025, 3, 3), QTime(9, 7, 5)); };
        setup.uid = 501;
        setup.os_version = QStringLiteral("14.5");
        setup.dialogs = dialogs;
        setup.downloads_dir = DOWNLOADS;
        new WindowController(window.get(), setup);
        window->show();
    }
    QString badge() const { return label("status_badge")->text(); }
    bool idle() const { return button("btn_majors")->isEnabled(); }
};

void press(OutlineButton *button) {
    const QPoint inside = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
}

// What approving the profile in System Settings leaves behind.
bool approve_profile() {
    return MacSandbox::sh(QStringLiteral("mkdir -p '/Library/Managed Preferences'")).returncode ==
               0 &&
           MacSandbox::write(MANAGED_APP_ACCESS_PLIST,
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
                             "version=\"1.0\">\n<dict>\n\t<key>"
                             "enforcedSoftwareUpdateMajorOSDeferredInstallDelay</key>\n\t<integer>"
                             "90</integer>\n\t<key>forceDelayedMajorSoftwareUpdates</key>\n\t"
                             "<true/>\n</dict>\n</plist>\n") &&
           MacSandbox::write(QStringLiteral("/var/run/profiles-installed"),
                             HOLD_MAJORS_IDENTIFIER.toUtf8() + "\n");
}

} // namespace

class WindowMajorsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QVERIFY(MacSandbox::reset());
        QCOMPARE(MacSandbox::sh(QStringLiteral("mkdir -p ") + DOWNLOADS).returncode, 0);
    }

    void hold_saves_the_profile_and_opens_it() {
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), SLOW);
        QCOMPARE(w.button("btn_majors")->caption(), QStringLiteral("Hold Major Upgrades"));
        QVERIFY(!w.shown("majors_held_row"));

        press(w.button("btn_majors"));
        QTRY_COMPARE_WITH_TIMEOUT(w.label("bottom_label")->text(),
                                  QStringLiteral("In System Settings \u203a Privacy & Security "
                                                 "\u203a Profiles, double-click the Stillwick "
                                                 "profile, then Install"),
                                  SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), SLOW);
        QCOMPARE(w.dialogs->shown.size(), 1);
        QCOMPARE(w.dialogs->shown[0].kind, QStringLiteral("question"));
        QCOMPARE(w.dialogs->shown[0].title, QStringLiteral("Hold Major Upgrades"));
        // It says what it does and what it cannot.
        for (const QString &words :
             {QStringLiteral("Downloads"), QStringLiteral("System Settings"),
              QStringLiteral("90 days"), QStringLiteral("macOS 26 is the last version"),
              QStringLiteral("security updates")})
            QVERIFY2(w.dialogs->shown[0].text.contains(words), qPrintable(words));

        // The file in Downloads is the profile, and open got it and then
        // the pane where it is installed.
        const std::optional<QVariant> profile =
            PlistReader::parse(QString::fromUtf8(MacSandbox::read(PROFILE_FILE)));
        QVERIFY(profile);
        QCOMPARE(profile->toMap().value(QStringLiteral("PayloadIdentifier")).toString(),
                 HOLD_MAJORS_IDENTIFIER);
        QCOMPARE(profile->toMap()
                     .value(QStringLiteral("PayloadContent"))
                     .toList()
                     .value(0)
                     .toMap()
                     .value(QStringLiteral("enforcedSoftwareUpdateMajorOSDeferredInstallDelay")),
                 QVariant(qlonglong(90)));
        QCOMPARE(QString::fromUtf8(MacSandbox::read(OPEN_CALLS)),
                 PROFILE_FILE + u'\n' + profiles_settings_url() + u'\n');
        // Nothing ran as root, so nothing was logged: the install is the
        // user's, in System Settings.
        QVERIFY(!MacSandbox::exists(LOG_FILE));
        QCOMPARE(w.badge(), NOT_BLOCKED);
    }

    // No, or a Mac that device management owns: no file, nothing opened,
    // and the status bar shows the last refresh again.
    void hold_that_does_nothing_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("enrollment");
        QTest::addColumn<QString>("box");
        QTest::newRow("answered No") << false << QString() << QStringLiteral("question");
        QTest::newRow("enrolled through ADE")
            << true << QStringLiteral("dep") << QStringLiteral("information");
        QTest::newRow("enrolled by hand")
            << true << QStringLiteral("user-approved") << QStringLiteral("information");
        QTest::newRow("enrollment unknown")
            << true << QStringLiteral("failing") << QStringLiteral("information");
    }
    void hold_that_does_nothing() {
        QFETCH(bool, answer);
        QFETCH(QString, enrollment);
        QFETCH(QString, box);
        if (!enrollment.isEmpty())
            QVERIFY(MacSandbox::write(MacSandbox::enrollment_file(), enrollment.toUtf8()));
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), SLOW);
        const auto before = MacSandbox::snapshot();

        w.dialogs->answer_yes = answer;
        press(w.button("btn_majors"));
        QTRY_COMPARE_WITH_TIMEOUT(w.dialogs->shown.size(), 1, SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), SLOW);
        QCOMPARE(w.dialogs->shown[0].kind, box);
        if (box == QStringLiteral("information"))
            QCOMPARE(w.dialogs->shown[0].text, hold_majors_managed_text());
        QCOMPARE(w.label("bottom_label")->text(), NOT_BLOCKED_STATUS);
        QVERIFY(!MacSandbox::exists(PROFILE_FILE));
        QVERIFY(!MacSandbox::exists(OPEN_CALLS));
        const auto after = MacSandbox::snapshot();
        QVERIFY2(before == after, qPrintable(MacSandbox::differences(before, after).join(u'\n')));
    }

    void release_removes_the_profile_as_root() {
        QVERIFY(approve_profile());
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), QStringLiteral("  MAJORS HELD  "), SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), SLOW);
        QVERIFY(w.shown("majors_held_row"));
        QCOMPARE(w.value(MAJORS_HELD_ROW)->text(), QStringLiteral("Held back (90 days)"));
        QCOMPARE(w.button("btn_majors")->caption(), QStringLiteral("Release Major Upgrades"));

        press(w.button("btn_majors"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), SLOW);
        QCOMPARE(w.dialogs->shown.size(), 2);
        QCOMPARE(w.dialogs->shown[0].title, QStringLiteral("Release Major Upgrades"));
        QCOMPARE(w.dialogs->shown[0].text, release_majors_question_text());
        QCOMPARE(w.dialogs->shown[1].kind, QStringLiteral("information"));
        QCOMPARE(w.dialogs->shown[1].text, release_majors_success_text());
        QVERIFY(!w.shown("majors_held_row"));
        QCOMPARE(w.button("btn_majors")->caption(), QStringLiteral("Hold Major Upgrades"));
        QVERIFY(!MacSandbox::exists(MANAGED_APP_ACCESS_PLIST));
        QVERIFY(QString::fromUtf8(MacSandbox::read(LOG_FILE))
                    .endsWith(QStringLiteral(" window:tester hold-majors: removed\n")));
    }

    // Unblock means updates flow again: it takes the hold with it.
    void unblock_releases_the_hold_too() {
        QVERIFY(approve_profile());
        Window w;
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), QStringLiteral("  MAJORS HELD  "), SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), SLOW);
        press(w.button("btn_unblock"));
        QTRY_COMPARE_WITH_TIMEOUT(w.badge(), NOT_BLOCKED, SLOW);
        QTRY_VERIFY_WITH_TIMEOUT(w.idle(), SLOW);
        QCOMPARE(w.dialogs->shown.size(), 2);
        QCOMPARE(w.dialogs->shown[1].title, QStringLiteral("Success"));
        QVERIFY(!w.shown("majors_held_row"));
        QVERIFY(!MacSandbox::exists(MANAGED_APP_ACCESS_PLIST));
    }
};

STILLWICK_MAC_SANDBOX_MAIN(QApplication, WindowMajorsTest)

#include "window_majors_test.moc"
