#include "outline_button.h"
#include "theme.h"
#include "ui_test_main.h"

#include <QAccessible>
#include <QStyle>
#include <QtTest>

using namespace stillwick;
using Look = OutlineButton::Look;

Q_DECLARE_METATYPE(OutlineButton::Look)

class TestOutlineButton : public QObject {
    Q_OBJECT

    QWidget window;
    QWidget *elsewhere = nullptr;
    OutlineButton *button = nullptr;
    int runs = 0;

    static void enter(QWidget *widget, QPoint at) {
        QEnterEvent event(at, widget->mapTo(widget->window(), at), widget->mapToGlobal(at));
        QCoreApplication::sendEvent(widget, &event);
    }
    static void leave(QWidget *widget) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }

    // Drives the button with the events the window system delivers.
    void act(const QString &step) {
        const QPoint inside(100, 24);
        if (step == QStringLiteral("enter")) {
            enter(button, inside);
        } else if (step == QStringLiteral("leave")) {
            leave(button);
        } else if (step == QStringLiteral("press")) {
            QTest::mousePress(button, Qt::LeftButton, {}, inside);
            QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
        } else if (step == QStringLiteral("shift-press")) {
            QTest::mousePress(button, Qt::LeftButton, Qt::ShiftModifier, inside);
            QTest::mouseRelease(button, Qt::LeftButton, Qt::ShiftModifier, inside);
        } else if (step == QStringLiteral("press-only")) {
            QTest::mousePress(button, Qt::LeftButton, {}, inside);
        } else if (step == QStringLiteral("release-outside")) {
            QTest::mouseRelease(elsewhere, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (step == QStringLiteral("right-press")) {
            QTest::mousePress(button, Qt::RightButton, {}, inside);
            QTest::mouseRelease(button, Qt::RightButton, {}, inside);
        } else if (step == QStringLiteral("double-click")) {
            // What the window system delivers: press, release, then the
            // second press as a double-click event, then release.
            QTest::mousePress(button, Qt::LeftButton, {}, inside);
            QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
            QMouseEvent second(QEvent::MouseButtonDblClick, inside, button->mapToGlobal(inside),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &second);
            QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
        } else if (step == QStringLiteral("disable")) {
            button->setEnabled(false);
        } else if (step == QStringLiteral("enable")) {
            button->setEnabled(true);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

private Q_SLOTS:
    void init() {
        runs = 0;
        delete button;
        delete elsewhere;
        window.resize(400, 200);
        elsewhere = new QWidget(&window);
        elsewhere->setGeometry(250, 0, 100, 100);
        button = new OutlineButton(&window, QStringLiteral("Block OTA"), BLUE, 200, 48, 10,
                                   theme_font(FONT_SANS, 13, true));
        connect(button, &OutlineButton::clicked, this, [this] { ++runs; });
        // Away from the window's corner, where the pointer starts.
        button->move(40, 40);
        // Children made after the window was shown show only when told.
        elsewhere->show();
        button->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void follows_the_state_table_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("commands");
        QTest::newRow("new button") << QString() << Look::Normal << 0;
        QTest::newRow("enter") << QStringLiteral("enter") << Look::Hover << 0;
        QTest::newRow("enter, leave") << QStringLiteral("enter leave") << Look::Normal << 0;
        QTest::newRow("press") << QStringLiteral("enter press") << Look::Hover << 1;
        QTest::newRow("press with shift")
            << QStringLiteral("enter shift-press") << Look::Hover << 1;
        // As on a Mac: a press dragged off the button does nothing.
        QTest::newRow("press, release outside")
            << QStringLiteral("enter press-only leave release-outside") << Look::Normal << 0;
        QTest::newRow("press only") << QStringLiteral("enter press-only") << Look::Hover << 0;
        QTest::newRow("right button") << QStringLiteral("enter right-press") << Look::Hover << 0;
        QTest::newRow("double click is two presses")
            << QStringLiteral("enter double-click") << Look::Hover << 2;
        QTest::newRow("disable while hovered")
            << QStringLiteral("enter disable") << Look::Disabled << 0;
        QTest::newRow("leave while disabled")
            << QStringLiteral("enter disable leave") << Look::Disabled << 0;
        QTest::newRow("disabled ignores all")
            << QStringLiteral("disable enter press leave enter double-click") << Look::Disabled
            << 0;
        QTest::newRow("enable under the pointer")
            << QStringLiteral("disable enter enable") << Look::Normal << 0;
        QTest::newRow("enable, then hover again")
            << QStringLiteral("disable enter enable leave enter") << Look::Hover << 0;
        QTest::newRow("disable twice") << QStringLiteral("disable disable") << Look::Disabled << 0;
        // Enabling a button that is enabled changes nothing.
        QTest::newRow("enable twice") << QStringLiteral("enter enable enable") << Look::Hover << 0;
        QTest::newRow("enabled again runs")
            << QStringLiteral("disable press enable enter press") << Look::Hover << 1;
    }

    void follows_the_state_table() {
        QFETCH(QString, steps);
        QFETCH(Look, look);
        QFETCH(int, commands);
        for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts))
            act(step);
        QCOMPARE(button->look(), look);
        QCOMPARE(runs, commands);
    }

    void draws_each_look_in_its_colours() {
        QCOMPARE(button->outline_color(), BLUE);
        QCOMPARE(button->fill_color(), BG_CARD);
        QCOMPARE(button->text_color(), BLUE);
        act(QStringLiteral("enter"));
        QCOMPARE(button->outline_color(), BLUE);
        QCOMPARE(button->fill_color(), BLUE);
        QCOMPARE(button->text_color(), BG_MAIN);
        act(QStringLiteral("disable"));
        QCOMPARE(button->outline_color(), QStringLiteral("#555"));
        QCOMPARE(button->fill_color(), BG_CARD);
        QCOMPARE(button->text_color(), QStringLiteral("#555"));
    }

    void shows_the_hand_only_while_enabled() {
        QVERIFY(button->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        act(QStringLiteral("disable"));
        QVERIFY(!button->testAttribute(Qt::WA_SetCursor));
        act(QStringLiteral("enable"));
        QVERIFY(button->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }

    // It takes the focus as the style's buttons do: Tab gives it (on a Mac
    // only while keyboard navigation is on), a click only where the style's
    // buttons take the focus on a click, as they do not on a Mac.
    void takes_the_focus_from_tab_only_at_its_size() {
        const auto style_policy =
            Qt::FocusPolicy(button->style()->styleHint(QStyle::SH_Button_FocusPolicy));
        QCOMPARE(button->focusPolicy(), style_policy);
        QCOMPARE(button->size(), QSize(200, 48));
        QCOMPARE(button->minimumSize(), button->maximumSize());
        act(QStringLiteral("press"));
        QCOMPARE(button->hasFocus(), (style_policy & Qt::ClickFocus) != 0);
        button->clearFocus();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_VERIFY(button->hasFocus());
    }

    void keys_press_the_focused_button_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("commands");
        QTest::newRow("space") << int(Qt::Key_Space) << true << 1;
        QTest::newRow("return") << int(Qt::Key_Return) << true << 1;
        QTest::newRow("enter") << int(Qt::Key_Enter) << true << 1;
        QTest::newRow("another key") << int(Qt::Key_A) << true << 0;
        QTest::newRow("space while disabled") << int(Qt::Key_Space) << false << 0;
        QTest::newRow("return while disabled") << int(Qt::Key_Return) << false << 0;
    }

    void keys_press_the_focused_button() {
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, commands);
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        button->setEnabled(enabled);
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(runs, commands);
    }

    // Return held down acts once: its repeats press nothing.
    void a_held_return_acts_once() {
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        QTest::keyPress(button, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(button, &repeat);
        }
        QTest::keyRelease(button, Qt::Key_Return);
        QCOMPARE(runs, 1);
    }

    // The caption and its font are the button's own: a font set later draws.
    void draws_its_own_font_and_text() {
        const auto drawn = [this] {
            QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
            button->render(&image);
            return image;
        };
        const QImage before = drawn();
        QFont bigger = button->font();
        bigger.setPointSize(bigger.pointSize() * 2);
        button->setFont(bigger);
        QVERIFY(drawn() != before);
    }

    // The focus shows as a ring around the outline, and goes with it.
    void draws_a_ring_while_focused() {
        const auto drawn = [this] {
            QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
            button->render(&image);
            return image;
        };
        const QImage plain = drawn();
        button->setFocus(Qt::TabFocusReason);
        const QImage ringed = drawn();
        QVERIFY(ringed != plain);
        // Only the rim changes: the caption and the fill stay.
        QCOMPARE(ringed.pixel(100, 24), plain.pixel(100, 24));
        QCOMPARE(ringed.pixel(30, 24), plain.pixel(30, 24));
        QCOMPARE(ringed.pixel(0, 24), plain.pixel(0, 24));
        QVERIFY(ringed.pixel(6, 24) != plain.pixel(6, 24));
        button->clearFocus();
        QCOMPARE(drawn(), plain);
    }

    void defaults_to_its_own_green_without_command() {
        OutlineButton plain(&window);
        plain.move(0, 100);
        plain.show();
        QCOMPARE(plain.size(), QSize(200, 44));
        QCOMPARE(plain.outline_color(), QStringLiteral("#4cd964"));
        enter(&plain, QPoint(50, 20));
        QCOMPARE(plain.look(), Look::Hover);
        QTest::mousePress(&plain, Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(plain.look(), Look::Hover);
    }

    // Assistive technologies see a button named by its caption that presses
    // like the pointer does, and not while disabled.
    void is_a_button_to_assistive_technologies() {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Block OTA"));
        QAccessibleActionInterface *actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(face->state().focusable);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Pressed at once, shown down for a moment, then clicked.
        QVERIFY(button->isDown());
        QTRY_COMPARE(runs, 1);

        button->setEnabled(false);
        QVERIFY(face->state().disabled);
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(button->look(), Look::Disabled);
        // Not even pressed, so no click can follow.
        QVERIFY(!button->isDown());
        QCOMPARE(runs, 1);
    }

    void outline_is_the_spline_through_the_edge_midpoints() {
        const QPainterPath path = outline_button_path(200, 48, 10);
        QList<QPointF> ends;
        QList<QPointF> controls;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.type == QPainterPath::MoveToElement || e.type == QPainterPath::LineToElement) {
                ends.append(e);
            } else if (e.type == QPainterPath::CurveToElement) {
                controls.append(e);
                controls.append(path.elementAt(i + 1));
                ends.append(path.elementAt(i + 2));
                i += 2;
            }
        }
        const QList<QPointF> expected = {{7, 2},    {100, 2},  {193, 2},  {198, 7}, {198, 24},
                                         {198, 41}, {193, 46}, {100, 46}, {7, 46},  {2, 41},
                                         {2, 24},   {2, 7},    {7, 2}};
        QCOMPARE(ends, expected);
        // The top-right corner: a parabola bent by (198, 2), as a cubic.
        QCOMPARE(controls.at(4), QPointF(193 + 5 * 2.0 / 3, 2));
        QCOMPARE(controls.at(5), QPointF(198, 7 - 5 * 2.0 / 3));
        // The straight pieces stay on their edge.
        QCOMPARE(controls.at(2).y(), 2.0);
        QCOMPARE(controls.at(3).y(), 2.0);
    }
};

STILLWICK_UI_TEST_MAIN(TestOutlineButton)
#include "test_outline_button.moc"
