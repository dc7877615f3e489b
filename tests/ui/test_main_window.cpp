#include "app_fixture.h"
#include "gradient_strip.h"
#include "outline_button.h"
#include "presentation.h"
#include "status_look.h"
#include "theme.h"
#include "ui_test_main.h"
#include "window_geometry.h"

#include <QRegularExpression>
#include <QStyle>
#include <QtTest>

using namespace stillwick;
using namespace stillwick::testing;

namespace {

QString fg(const QWidget *widget) {
    return widget->palette().color(QPalette::WindowText).name();
}
QString bg(const QWidget *widget) {
    return widget->palette().color(QPalette::Window).name();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    AppFixture fixture;
    const WindowView *app = &fixture;
    const Fonts fonts = theme_fonts();

    template <typename T = QWidget> T *find(const QString &name) { return fixture.widget<T>(name); }

private Q_SLOTS:
    void initTestCase() {
        // The first refresh stays in flight, so the window keeps what it was
        // built with.
        fixture.runner->close_gate(MAC_INFO_CMD);
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    }

    void gradient_colors_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("color");
        QTest::newRow("left edge") << 860 << 0 << QStringLiteral("#6366f1");
        QTest::newRow("green truncated") << 860 << 1 << QStringLiteral("#6365f1");
        QTest::newRow("middle") << 860 << 430 << QStringLiteral("#7761f3");
        QTest::newRow("right edge short of the end") << 860 << 859 << QStringLiteral("#8a5cf5");
        QTest::newRow("width 1") << 1 << 0 << QStringLiteral("#6366f1");
        QTest::newRow("width 0") << 0 << 0 << QStringLiteral("#6366f1");
        QTest::newRow("negative width") << -7 << 0 << QStringLiteral("#6366f1");
    }

    void gradient_colors() {
        QFETCH(int, width);
        QFETCH(int, x);
        QFETCH(QString, color);
        const QStringList colors = stillwick::gradient_colors(width);
        QCOMPARE(colors.size(), std::max(width, 1));
        QCOMPARE(colors.at(x), color);
    }

    void strip_repaints_on_every_resize() {
        QCOMPARE(app->widget<GradientStrip>("top_bar")->width(), 860);
        QCOMPARE(app->widget<GradientStrip>("top_bar")->lines(), stillwick::gradient_colors(860));
        QCOMPARE(app->widget<GradientStrip>("top_bar")->line_height(), 32);
        app->widget<GradientStrip>("top_bar")->resize(300, 50);
        app->widget<GradientStrip>("top_bar")->resize(120, 10);
        QCOMPARE(app->widget<GradientStrip>("top_bar")->lines(), stillwick::gradient_colors(120));
        QCOMPARE(app->widget<GradientStrip>("top_bar")->line_height(), 32);
        app->widget<GradientStrip>("top_bar")->resize(860, 32);
        QCOMPARE(app->widget<GradientStrip>("top_bar")->lines().size(), 860);
    }

    void centred_position_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("1440x900") << QSize(1440, 900) << QPoint(290, 150);
        QTest::newRow("exact fit") << QSize(860, 600) << QPoint(0, 0);
        QTest::newRow("one pixel short") << QSize(859, 599) << QPoint(-1, -1);
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(-30, 0);
        QTest::newRow("odd surplus") << QSize(1441, 901) << QPoint(290, 150);
    }

    void centred_position() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, position);
        QCOMPARE(stillwick::centred_position(screen, {860, 600}), position);
    }

    void centred_in_the_available_area_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        // Below a 25 px menu bar, beside a Dock at the bottom or the left.
        QTest::newRow("Dock below") << QRect(0, 25, 1440, 805) << QPoint(290, 127);
        QTest::newRow("Dock at the left") << QRect(80, 25, 1360, 875) << QPoint(330, 162);
        QTest::newRow("second screen") << QRect(1440, 0, 1920, 1080) << QPoint(1970, 240);
        QTest::newRow("exact fit") << QRect(10, 20, 860, 600) << QPoint(10, 20);
        QTest::newRow("one pixel short") << QRect(0, 25, 859, 599) << QPoint(-1, 24);
    }

    // Where the window fits, the centre Qt's styles give; where it does
    // not, the offset still rounds down.
    void centred_in_the_available_area() {
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(stillwick::centred_in(available, {860, 600}), position);
        if (available.width() >= 860 && available.height() >= 600)
            QCOMPARE(position,
                     QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {860, 600}, available)
                         .topLeft());
    }

    // A row this window was not built with is reported, not shown, and the
    // rows it has are shown all the same.
    void an_unknown_row_is_reported_not_shown() {
        MainWindow window;
        const WindowView view(&window);
        WindowLook look = window_look(intel_t2_mac(), ota_status(true, false));
        look.info_rows.prepend({QStringLiteral("FIRMWARE"), {QStringLiteral("2069.0"), FG_VALUE}});
        look.ota_rows.append({QStringLiteral("GUARD"), {QStringLiteral("On"), GREEN}});
        QTest::ignoreMessage(QtWarningMsg, "The window has no row named \"FIRMWARE\"; its value "
                                           "\"2069.0\" is not shown.");
        QTest::ignoreMessage(
            QtWarningMsg, "The window has no row named \"GUARD\"; its value \"On\" is not shown.");
        window.show_look(look);
        QCOMPARE(view.value("MODEL")->text(), look.info_rows[1].value.text);
        QCOMPARE(view.value("HOSTS")->text(), look.ota_rows[0].value.text);
        QVERIFY(window.findChildren<QLabel *>(QStringLiteral("value:FIRMWARE")).isEmpty());
    }

    void window_is_fixed_and_titled() {
        QWidget *root = fixture.window.get();
        QCOMPARE(root->windowTitle(),
                 QStringLiteral("Stillwick - Block OTA T2/BridgeOS - macOS Tool - By Tavrolin"));
        QCOMPARE(root->size(), QSize(860, 600));
        QCOMPARE(root->minimumSize(), QSize(860, 600));
        QCOMPARE(root->maximumSize(), QSize(860, 600));
        QCOMPARE(bg(root), BG_MAIN);
        QCOMPARE(root->pos(),
                 stillwick::centred_in(root->screen()->availableGeometry(), {860, 600}));
    }

    void layout_holds_the_derived_geometry() {
        QWidget *left = find(QStringLiteral("left"));
        QWidget *right = find(QStringLiteral("right"));
        QCOMPARE(left->x(), 20);
        QCOMPARE(right->geometry().right() + 1 - left->x(), 820);
        QCOMPARE(left->width(), 576);
        // Every row spans the inside of the card.
        QWidget *row = app->value(QStringLiteral("MODEL"))->parentWidget();
        QCOMPARE(row->geometry(), QRect(16, row->y(), 542, row->height()));
        QCOMPARE(right->width(), 220);
        QCOMPARE(right->x() - find(QStringLiteral("left"))->geometry().right() - 1, 24);
        QCOMPARE(app->button("btn_refresh")->geometry(), QRect(10, 16, 200, 48));
        QCOMPARE(app->button("btn_block")->geometry(), QRect(10, 84, 200, 48));
        QCOMPARE(app->button("btn_unblock")->geometry(), QRect(10, 152, 200, 48));
        QCOMPARE(app->button("btn_diagnose")->geometry(), QRect(10, 220, 200, 48));
        QCOMPARE(app->widget<GradientStrip>("top_bar")->geometry(), QRect(0, 0, 860, 32));
        QCOMPARE(find(QStringLiteral("bottom_border"))->geometry(), QRect(0, 599, 860, 1));
        QCOMPARE(find(QStringLiteral("mac_cv"))->size(), QSize(120, 70));
        QCOMPARE(find(QStringLiteral("icon_cv"))->size(), QSize(44, 44));
    }

    void name_columns_are_measured_in_zeros() {
        const int zero = QFontMetrics(fonts.label).horizontalAdvance(u'0');
        QVERIFY(zero > 0);
        for (const QString &name : SYS_FIELDS)
            QCOMPARE(find<QLabel>(QStringLiteral("name:") + name)->contentsRect().width(),
                     10 * zero);
        for (const QString &name : OTA_FIELDS)
            QCOMPARE(find<QLabel>(QStringLiteral("name:") + name)->contentsRect().width(),
                     12 * zero);
        // Value columns start right after their name columns, so the two
        // groups' values start at different places.
        QCOMPARE(app->value(QStringLiteral("CPU"))->x(), find(QStringLiteral("name:CPU"))->width());
        QCOMPARE(app->value(QStringLiteral("AUTO UPDATE"))->x() -
                     app->value(QStringLiteral("CPU"))->x(),
                 2 * zero);
    }

    void shows_the_initial_texts_with_buttons_disabled() {
        // Eight system rows, four status rows and the two that show only at times.
        QCOMPARE(
            fixture.window->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^value:")))
                .size(),
            8 + 4 + 2);
        for (const QString &name : SYS_FIELDS) {
            QCOMPARE(app->value(name)->text(), QStringLiteral("Loading\u2026"));
            QCOMPARE(fg(app->value(name)), FG_VALUE);
        }
        for (const QString &name : OTA_FIELDS)
            QCOMPARE(app->value(name)->text(), QStringLiteral("Checking\u2026"));
        QCOMPARE(app->label("status_badge")->text(), QStringLiteral("  CHECKING  "));
        QCOMPARE(fg(app->label("status_badge")), YELLOW);
        QCOMPARE(bg(app->label("status_badge")), QStringLiteral("#3a3520"));
        QCOMPARE(app->label("bottom_icon")->text(), QStringLiteral("\u23f3"));
        QCOMPARE(app->label("bottom_label")->text(), QStringLiteral("Checking OTA status\u2026"));
        QCOMPARE(fg(app->label("bottom_label")), YELLOW);
        QCOMPARE(bg(app->widget("bottom_bar")), BG_CARD);
        for (OutlineButton *button : {app->button("btn_refresh"), app->button("btn_block"),
                                      app->button("btn_unblock"), app->button("btn_diagnose")})
            QCOMPARE(button->look(), OutlineButton::Look::Disabled);
        QCOMPARE(find<QLabel>(QStringLiteral("title"))->text(),
                 QStringLiteral("Stillwick - Block macOS OTA Updates By Tavrolin - "
                                "Version " STILLWICK_PROJECT_VERSION));
        QCOMPARE(find<QLabel>(QStringLiteral("subtitle"))->text(),
                 QStringLiteral("Block OTA  \u00b7  T2 / BridgeOS  \u00b7  macOS"));
        QCOMPARE(find<QLabel>(QStringLiteral("footer"))->text(), QStringLiteral("stillwick.app"));
    }

    void buttons_carry_their_captions_and_accents() {
        QCOMPARE(app->button("btn_refresh")->caption(), QStringLiteral("Read System Info"));
        QCOMPARE(app->button("btn_block")->caption(), QStringLiteral("Block OTA"));
        QCOMPARE(app->button("btn_unblock")->caption(), QStringLiteral("Unblock OTA"));
        QCOMPARE(app->button("btn_diagnose")->caption(), QStringLiteral("Diagnose"));
        fixture.window->set_busy(false);
        QCOMPARE(app->button("btn_refresh")->outline_color(), BLUE);
        QCOMPARE(app->button("btn_block")->outline_color(), GREEN);
        QCOMPARE(app->button("btn_unblock")->outline_color(), BLUE);
        QCOMPARE(app->button("btn_diagnose")->outline_color(), ORANGE);
        fixture.window->set_busy(true);
    }

    void fonts_ask_for_the_mac_families() {
        for (const QFont *font : {&fonts.title, &fonts.subtitle, &fonts.section, &fonts.label,
                                  &fonts.button, &fonts.status, &fonts.footer, &fonts.badge}) {
            QCOMPARE(font->family(), QStringLiteral("Helvetica Neue"));
            QCOMPARE(font->styleHint(), QFont::SansSerif);
        }
        QCOMPARE(fonts.value.family(), QStringLiteral("Menlo"));
        QCOMPARE(fonts.value.styleHint(), QFont::TypeWriter);
        QCOMPARE(fonts.value.weight(), QFont::Bold);
        QCOMPARE(fonts.title.pointSize(), 16);
        QCOMPARE(fonts.title.weight(), QFont::Bold);
        QCOMPARE(fonts.label.weight(), QFont::Normal);
        QCOMPARE(fonts.footer.pointSize(), 10);
    }
};

STILLWICK_UI_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
