// The window as a screen reader sees it, through Qt's own accessibility
// interfaces (no bus needed): pictures and emoji named by what they mean,
// each fact read with its row's name, buttons that can be pressed, and the
// status bar's new text said once when a refresh or an action ends.

#include "app_fixture.h"
#include "status_look.h"
#include "theme.h"
#include "ui_test_main.h"
#include "window_texts.h"

#include <QAccessible>
#include <QtTest>

using namespace stillwick;
using namespace stillwick::testing;

Q_DECLARE_METATYPE(stillwick::OtaStatus)

namespace {

struct Said {
    QObject *object;
    QAccessible::Event type;
    QString text;
};

// What the window told screen readers, in order.
QList<Said> said;

void record(QAccessibleEvent *event) {
    QString text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        text = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    if (event->type() == QAccessible::ValueChanged)
        text = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    said.append({event->object(), event->type(), text});
}

// The texts said aloud for the status bar.
QStringList status_said(QObject *status) {
    QStringList texts;
    for (const Said &entry : said) {
        if (entry.object == status)
            texts << entry.text;
    }
    return texts;
}

QAccessibleInterface *accessible(QObject *object) {
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return found;
}

QString name_of(QObject *object) {
    return accessible(object)->text(QAccessible::Name);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { said.clear(); }

    void the_status_icon_says_the_verdict_data() {
        QTest::addColumn<OtaStatus>("ota");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("badge");
        OtaStatus held = ota_status(false, true, 0, QStringLiteral("enabled"), QStringLiteral("1"));
        held.majors_held = 90;
        QTest::newRow("blocked") << ota_status(true, false) << "Blocked"
                                 << "OTA BLOCKED";
        QTest::newRow("partial") << ota_status(true, true) << "Partially blocked"
                                 << "PARTIAL";
        QTest::newRow("not blocked") << ota_status(false, true) << "Not blocked"
                                     << "NOT BLOCKED";
        QTest::newRow("majors held") << held << "Major upgrades held back"
                                     << "MAJORS HELD";
    }

    // "Not blocked", not "cross mark": the emoji and the badge's padding are
    // for the eye.
    void the_status_icon_says_the_verdict() {
        QFETCH(OtaStatus, ota);
        MainWindow window;
        const WindowView view(&window);
        window.show_look(window_look(intel_t2_mac(), ota));
        window.set_busy(false);
        QAccessibleInterface *icon = accessible(view.label("bottom_icon"));
        QTEST(icon->text(QAccessible::Name), "icon");
        QCOMPARE(icon->role(), QAccessible::StaticText);
        QTEST(name_of(view.label("status_badge")), "badge");
    }

    // The hourglass is "Working" while the window works, "Done" once it has
    // stopped and the status bar says how it ended (after Diagnose).
    void the_hourglass_says_whether_the_window_works() {
        MainWindow window;
        const WindowView view(&window);
        QCOMPARE(name_of(view.label("bottom_icon")), QStringLiteral("Working"));
        window.set_busy(true);
        window.show_status(busy_icon(), diagnosing_status(), YELLOW);
        QCOMPARE(name_of(view.label("bottom_icon")), QStringLiteral("Working"));
        window.show_status(busy_icon(), diagnosed_ok_status(), GREEN);
        window.set_busy(false);
        QCOMPARE(name_of(view.label("bottom_icon")), QStringLiteral("Done"));
    }

    void drawings_are_named_pictures() {
        MainWindow window;
        const WindowView view(&window);
        for (const auto &[name, spoken] :
             {std::pair{"mac_cv", "Picture of a Mac"}, std::pair{"icon_cv", "Stillwick"}}) {
            QAccessibleInterface *drawing = accessible(view.widget(name));
            QCOMPARE(drawing->role(), QAccessible::Graphic);
            QCOMPARE(drawing->text(QAccessible::Name), QString::fromUtf8(spoken));
        }
    }

    // A screen reader that lands on a value hears which fact it is; the
    // buttons are push buttons that can be pressed.
    void facts_carry_their_row_names_and_buttons_press() {
        AppFixture app;
        app.system->set_info(intel_t2_mac());
        app.system->set_ota(ota_status(false, true));
        app.start();
        QTRY_VERIFY(!app.window->busy());
        QCOMPARE(name_of(app.value("MODEL")), QStringLiteral("MODEL: MacBook Pro"));
        QCOMPARE(name_of(app.value("macOS")), QStringLiteral("macOS: macOS 14.6.1 (23G93)"));
        QCOMPARE(name_of(app.value("HOSTS")), QStringLiteral("HOSTS: Not Blocked"));
        QCOMPARE(name_of(app.value("MESU SERVER")), QStringLiteral("MESU SERVER: Reachable"));
        QCOMPARE(accessible(app.value("MODEL"))->role(), QAccessible::StaticText);
        const QList<std::pair<const char *, const char *>> buttons = {
            {"btn_refresh", "Read System Info"},
            {"btn_block", "Block OTA"},
            {"btn_unblock", "Unblock OTA"},
            {"btn_diagnose", "Diagnose"},
            {"btn_majors", "Hold Major Upgrades"}};
        for (const auto &[object, caption] : buttons) {
            QAccessibleInterface *button = accessible(app.button(object));
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), QString::fromUtf8(caption));
            QVERIFY(button->actionInterface());
            QVERIFY(button->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        // Pressed as a screen reader presses it, the button reads the Mac.
        const std::size_t before = app.system->refreshes();
        accessible(app.button("btn_refresh"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(app.system->refreshes(), before + 1);
        QTRY_VERIFY(!app.window->busy());
    }

    // The verdict is said once when a refresh ends, and again after the
    // next; the badge and the rows, which change with it, say nothing.
    void the_verdict_is_said_once_when_work_ends() {
        AppFixture app;
        app.system->set_info(intel_t2_mac());
        app.system->set_ota(ota_status(true, false));
        app.start();
        app.window->set_accessibility_updates(record);
        QLabel *status = app.label("bottom_label");
        const QString verdict =
            QStringLiteral("OTA Updates are BLOCKED \u2014 Your Mac is protected");
        QTRY_VERIFY(!app.window->busy());
        QCOMPARE(status->text(), verdict);
        QCOMPARE(status_said(status), QStringList{verdict});
        QCOMPARE(said.size(), 1);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(said.first().type, QAccessible::Announcement);
#else
        QCOMPARE(said.first().type, QAccessible::ValueChanged);
#endif
        // The status bar's text is what a screen reader reads there too.
        QCOMPARE(name_of(status), verdict);

        app.system->set_ota(ota_status(false, true));
        app.button("btn_refresh")->click();
        const QString not_blocked =
            QStringLiteral("OTA Updates are NOT blocked \u2014 Mac can update");
        QTRY_COMPARE(status->text(), not_blocked);
        QTRY_VERIFY(!app.window->busy());
        QCOMPARE(status_said(status), (QStringList{verdict, reading_status(), not_blocked}));
        QCOMPARE(said.size(), 3);

        // The same text again is no news.
        app.window->show_status(QStringLiteral("\u274c"), not_blocked, RED);
        QCOMPARE(said.size(), 3);
    }
};

STILLWICK_UI_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
