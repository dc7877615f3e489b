#include "window_menu.h"

#include "app_texts.h"
#include "window_texts.h"

#include <QApplication>
#include <QMenu>

namespace stillwick {
namespace {

QAction *action(QWidget *window, const QString &name, const QString &text,
                const QKeySequence &shortcut = {}) {
    auto *item = new QAction(text, window);
    item->setObjectName(QStringLiteral("action:") + name);
    item->setShortcut(shortcut);
    // No guessing from the text, in any language: only About and Quit
    // move to the app menu.
    item->setMenuRole(QAction::NoRole);
    // The window's own too, so that its shortcut works wherever the menu bar
    // is not drawn by the system.
    window->addAction(item);
    return item;
}

// Qt::CTRL is the Command key on a Mac.
QKeySequence command(int key, Qt::KeyboardModifiers more = {}) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | more, Qt::Key(key)));
}

} // namespace

WindowMenu build_menu(QWidget *window) {
    WindowMenu m;
    m.bar = new QMenuBar(window);
    m.bar->setObjectName(QStringLiteral("menu_bar"));
    // The system's colours, as the Mac's own menu bar has them, never the
    // dark window's: each set, so that none is taken from the window.
    QPalette system = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            system.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                            system.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    m.bar->setPalette(system);

    // Cmd-R reads the Mac again, as it reloads elsewhere; Shift undoes, as
    // in Cmd-Z and Shift-Cmd-Z. Cmd-H stays the Mac's Hide.
    m.refresh = action(window, QStringLiteral("refresh"), refresh_caption(), command(Qt::Key_R));
    m.block = action(window, QStringLiteral("block"), block_caption(), command(Qt::Key_B));
    m.unblock = action(window, QStringLiteral("unblock"), unblock_caption(),
                       command(Qt::Key_B, Qt::ShiftModifier));
    m.diagnose = action(window, QStringLiteral("diagnose"), diagnose_caption(), command(Qt::Key_D));
    m.majors = action(window, QStringLiteral("majors"), hold_majors_caption(),
                      command(Qt::Key_H, Qt::ShiftModifier));
    m.about = action(window, QStringLiteral("about"), about_item());
    m.about->setMenuRole(QAction::AboutRole);
    m.quit = action(window, QStringLiteral("quit"), quit_item(), command(Qt::Key_Q));
    m.quit->setMenuRole(QAction::QuitRole);
    m.minimize = action(window, QStringLiteral("minimize"), minimize_item(), command(Qt::Key_M));
    m.close = action(window, QStringLiteral("close"), close_item(), command(Qt::Key_W));
    m.manual = action(window, QStringLiteral("manual"), manual_item(), QKeySequence::HelpContents);
    m.change_log = action(window, QStringLiteral("change_log"), change_log_item());

    // On a Mac, About and Quit leave this menu for the app menu.
    QMenu *actions = m.bar->addMenu(actions_menu_title());
    actions->setObjectName(QStringLiteral("menu:actions"));
    actions->addActions({m.refresh});
    actions->addSeparator();
    actions->addActions({m.block, m.unblock, m.diagnose, m.majors});
    actions->addSeparator();
    actions->addActions({m.about, m.quit});

    QMenu *windows = m.bar->addMenu(window_menu_title());
    windows->setObjectName(QStringLiteral("menu:window"));
    windows->addActions({m.minimize, m.close});

    QMenu *help = m.bar->addMenu(help_menu_title());
    help->setObjectName(QStringLiteral("menu:help"));
    help->addActions({m.manual, m.change_log});

    if (!m.bar->isNativeMenuBar())
        m.bar->hide();
    return m;
}

} // namespace stillwick
