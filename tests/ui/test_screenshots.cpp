#include "app_fixture.h"
#include "outline_button.h"
#include "theme.h"
#include "translations.h"
#include "ui_test_main.h"

#include <QDir>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTranslator>
#include <QtTest>

using namespace stillwick;
using namespace stillwick::testing;

// Saves the window in the states worth looking at into the build folder.
class TestScreenshots : public QObject {
    Q_OBJECT

    QString save(QWidget *window, const QString &name) {
        QDir().mkpath(QStringLiteral(STILLWICK_TEST_OUTPUT));
        const QString path =
            QStringLiteral(STILLWICK_TEST_OUTPUT "/") + name + QStringLiteral(".png");
        // Let pending layout requests run first, as the event loop does
        // before it paints the screen.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        const QImage image = window->grab().toImage();
        if (image.size() != QSize(860, 600) * window->devicePixelRatio() || !image.save(path))
            return QString();
        return path;
    }

    // Starts a window whose first refresh shows `info` and `ota`.
    void settle(AppFixture &fixture, const MacInfo &info, const OtaStatus &ota) {
        fixture.system->set_info(info);
        fixture.system->set_ota(ota);
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
        QTRY_COMPARE(fixture.button("btn_block")->look(), OutlineButton::Look::Normal);
        // A badge that grew with its verdict is shown whole.
        QLabel *badge = fixture.label("status_badge");
        QTRY_VERIFY(badge->width() >= badge->sizeHint().width());
    }

private Q_SLOTS:
    void first_refresh_running() {
        AppFixture fixture;
        fixture.runner->close_gate(MAC_INFO_CMD);
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
        QVERIFY(!save(fixture.window.get(), QStringLiteral("window-checking")).isEmpty());
    }

    void verdicts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("t2");
        QTest::addColumn<bool>("hosts_blocked");
        QTest::addColumn<bool>("mesu_reachable");
        QTest::newRow("blocked, Intel T2")
            << QStringLiteral("window-blocked-t2") << true << true << false;
        QTest::newRow("not blocked, Apple silicon")
            << QStringLiteral("window-not-blocked-apple-silicon") << false << false << true;
        QTest::newRow("partial") << QStringLiteral("window-partial") << true << true << true;
    }

    void verdicts() {
        QFETCH(QString, name);
        QFETCH(bool, t2);
        QFETCH(bool, hosts_blocked);
        QFETCH(bool, mesu_reachable);
        AppFixture fixture;
        settle(fixture, t2 ? intel_t2_mac() : apple_silicon_mac(),
               hosts_blocked ? ota_status(true, mesu_reachable)
                             : ota_status(false, mesu_reachable, 0, QStringLiteral("enabled"),
                                          QStringLiteral("1")));
        QVERIFY(!save(fixture.window.get(), name).isEmpty());
    }

    // The fifth row, only while the guard is installed: the window keeps
    // its size and the rows above stay where they were.
    void keep_blocked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("event");
        QTest::addColumn<qint64>("seconds_ago");
        QTest::newRow("put back") << QStringLiteral("window-keep-blocked-drift")
                                  << QStringLiteral("drift: AutomaticCheckEnabled was 1, set to 0")
                                  << qint64(5 * 3600);
        QTest::newRow("checked") << QStringLiteral("window-keep-blocked-checked")
                                 << QStringLiteral("checked: nothing drifted") << qint64(3600);
    }

    void keep_blocked() {
        QFETCH(QString, name);
        QFETCH(QString, event);
        QFETCH(qint64, seconds_ago);
        const QDateTime now(QDate(2025, 1, 2), QTime(3, 4, 5));
        const LogEntry line{
            now.addSecs(-seconds_ago).toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate),
            QStringLiteral("keep-blocked"), event};
        OtaStatus ota = ota_status(true, false);
        ota.keep_blocked.installed = true;
        ota.keep_blocked.last_run = line;
        if (event.startsWith(QStringLiteral("drift: ")))
            ota.keep_blocked.last_drift = line;
        AppFixture fixture;
        settle(fixture, intel_t2_mac(), ota);
        QVERIFY(fixture.shown("keep_blocked_row"));
        QVERIFY(!save(fixture.window.get(), name).isEmpty());
    }

    // A profile holds back major upgrades: the row below the others, and
    // without the hosts block the fourth badge; the fifth button offers to
    // release it, and the four above it stay where they were.
    void majors_held_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("badge");
        QTest::newRow("held") << QStringLiteral("window-majors-held") << false
                              << QStringLiteral("  MAJORS HELD  ");
        QTest::newRow("held and blocked") << QStringLiteral("window-majors-held-blocked") << true
                                          << QStringLiteral("  OTA BLOCKED  ");
    }
    void majors_held() {
        QFETCH(QString, name);
        QFETCH(bool, blocked);
        QFETCH(QString, badge);
        AppFixture plain;
        settle(plain, apple_silicon_mac(),
               ota_status(false, true, 0, QStringLiteral("enabled"), QStringLiteral("1")));
        QCOMPARE(plain.button("btn_majors")->caption(), QStringLiteral("Hold Major Upgrades"));
        QVERIFY(!plain.shown("majors_held_row"));
        const QRect diagnose = plain.button("btn_diagnose")->geometry();

        OtaStatus ota =
            blocked ? ota_status(true, false)
                    : ota_status(false, true, 0, QStringLiteral("enabled"), QStringLiteral("1"));
        ota.majors_held = 90;
        AppFixture fixture;
        settle(fixture, apple_silicon_mac(), ota);
        QVERIFY(fixture.shown("majors_held_row"));
        QCOMPARE(fixture.value(MAJORS_HELD_ROW)->text(), QStringLiteral("Held back (90 days)"));
        QCOMPARE(fixture.value(MAJORS_HELD_ROW)->palette().color(QPalette::WindowText).name(),
                 GREEN);
        QCOMPARE(fixture.label("status_badge")->text(), badge);
        QCOMPARE(fixture.label("status_badge")->palette().color(QPalette::WindowText).name(),
                 GREEN);
        if (!blocked)
            QCOMPARE(fixture.label("bottom_label")->text(),
                     QStringLiteral("Major upgrades held back \u2014 point and security updates "
                                    "install"));
        QCOMPARE(fixture.button("btn_majors")->caption(), QStringLiteral("Release Major Upgrades"));
        // The four buttons keep their places; the fifth sits 20 px below them.
        QCOMPARE(fixture.button("btn_diagnose")->geometry(), diagnose);
        QCOMPARE(fixture.button("btn_majors")->geometry().top(), diagnose.bottom() + 1 + 20);
        // The whole row fits in the card, its name not cut.
        auto *name_label = fixture.widget("majors_held_row")
                               ->findChild<QLabel *>(QStringLiteral("name:MAJOR UPGRADES"));
        QVERIFY(name_label);
        QVERIFY(name_label->width() >= name_label->sizeHint().width());
        const QWidget *card = fixture.window->findChild<QWidget *>(QStringLiteral("card"));
        const QRect row(fixture.widget("majors_held_row")->mapTo(card, QPoint(0, 0)),
                        fixture.widget("majors_held_row")->size());
        QVERIFY(card->rect().contains(row));
        QVERIFY(!save(fixture.window.get(), name).isEmpty());
    }

    // A Retina screen: the same window at twice the pixels, shapes drawn
    // at that resolution rather than scaled up.
    void double_density() {
        AppFixture fixture;
        settle(fixture, intel_t2_mac(), ota_status(true, false));
        QCoreApplication::processEvents();
        QImage image(QSize(860, 600) * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        fixture.window->render(&image);
        QDir().mkpath(QStringLiteral(STILLWICK_TEST_OUTPUT));
        QVERIFY(image.save(QStringLiteral(STILLWICK_TEST_OUTPUT "/window-retina.png")));
        // Drawn at the screen's density, the button differs from its 1x
        // picture blown up; a drawing made at 1x and scaled would not.
        OutlineButton *button = fixture.button("btn_block");
        QImage single(button->size(), QImage::Format_ARGB32_Premultiplied);
        button->render(&single);
        QImage twice(button->size() * 2, QImage::Format_ARGB32_Premultiplied);
        twice.setDevicePixelRatio(2);
        button->render(&twice);
        const QImage blown_up =
            single.scaled(button->size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < blown_up.height(); ++y)
            for (int x = 0; x < blown_up.width(); ++x)
                differing += twice.pixel(x, y) != blown_up.pixel(x, y);
        QVERIFY(differing > 100);
    }

    void block_hovered() {
        AppFixture fixture;
        settle(fixture, intel_t2_mac(), ota_status(true, false));
        OutlineButton *button = fixture.button("btn_block");
        const QPoint centre(100, 24);
        QEnterEvent enter(centre, button->mapTo(fixture.window.get(), centre),
                          button->mapToGlobal(centre));
        QCoreApplication::sendEvent(button, &enter);
        QCOMPARE(button->look(), OutlineButton::Look::Hover);
        QVERIFY(!save(fixture.window.get(), QStringLiteral("window-block-hovered")).isEmpty());
    }

    // Keyboard navigation: Tab has put the focus on Block OTA.
    void block_focused() {
        AppFixture fixture;
        settle(fixture, intel_t2_mac(), ota_status(false, true, 0));
        fixture.button("btn_block")->setFocus(Qt::TabFocusReason);
        QVERIFY(fixture.button("btn_block")->hasFocus());
        QVERIFY(!save(fixture.window.get(), QStringLiteral("window-block-focused")).isEmpty());
    }

    void all_buttons_disabled() {
        AppFixture fixture;
        settle(fixture, apple_silicon_mac(), ota_status(false, true, 0));
        fixture.runner->close_gate(DIAGNOSTICS_CMD);
        QTest::mouseClick(fixture.button("btn_diagnose"), Qt::LeftButton, {}, QPoint(100, 24));
        QCOMPARE(fixture.button("btn_refresh")->look(), OutlineButton::Look::Disabled);
        QVERIFY(!save(fixture.window.get(), QStringLiteral("window-diagnosing")).isEmpty());
    }

    void menu_bar_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("de") << QStringLiteral("de");
    }

    // The window below its menu bar, the actions' menu pulled down, as the
    // Mac shows them at the top of the screen; here Qt's own style draws
    // them, and Ctrl stands for the Command key.
    void menu_bar() {
        QFETCH(QString, language);
        const auto use_language = [](const QString &name) {
            for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
            return install_translators(*qApp, QLocale(name));
        };
        QCOMPARE(use_language(language), language);
        AppFixture fixture;
        settle(fixture, intel_t2_mac(),
               ota_status(false, true, 0, QStringLiteral("enabled"), QStringLiteral("1")));
        auto *bar = fixture.window->findChild<QMenuBar *>(QStringLiteral("menu_bar"));
        auto *menu = fixture.window->findChild<QMenu *>(QStringLiteral("menu:actions"));
        QVERIFY(bar && menu);
        bar->resize(860, bar->sizeHint().height());
        menu->adjustSize();
        const QImage bar_image = bar->grab().toImage();
        const QImage menu_image = menu->grab().toImage();
        QCoreApplication::processEvents();
        const QImage window_image = fixture.window->grab().toImage();
        use_language(QStringLiteral("en"));
        QVERIFY(bar_image.height() > 0 && menu_image.height() > 0);

        QImage picture(860, bar_image.height() + 600, QImage::Format_ARGB32_Premultiplied);
        // The bar draws on its palette's window colour, as the Mac's does.
        picture.fill(bar->palette().color(QPalette::Window));
        QPainter painter(&picture);
        painter.drawImage(0, 0, bar_image);
        painter.drawImage(0, bar_image.height(), window_image);
        painter.drawImage(bar->actionGeometry(menu->menuAction()).x(), bar_image.height(),
                          menu_image);
        painter.end();
        QDir().mkpath(QStringLiteral(STILLWICK_TEST_OUTPUT));
        QVERIFY(picture.save(QStringLiteral(STILLWICK_TEST_OUTPUT "/menu-") + language +
                             QStringLiteral(".png")));
    }
};

STILLWICK_UI_TEST_MAIN(TestScreenshots)
#include "test_screenshots.moc"
