#pragma once

#include <QAction>
#include <QMenuBar>
#include <QWidget>

namespace stillwick {

// The menu bar of a Mac utility: the app menu (About, Quit), the five
// actions with their shortcuts, Window (Minimize, Close) and Help. On a
// Mac it is the screen's menu bar while the window is active, and Qt moves
// About and Quit into the app menu by their roles; elsewhere (the demo, the
// tests) it stays hidden and the shortcuts still work, since every action
// belongs to the window too.
struct WindowMenu {
    QMenuBar *bar = nullptr;
    QAction *refresh = nullptr;
    QAction *block = nullptr;
    QAction *unblock = nullptr;
    QAction *diagnose = nullptr;
    QAction *majors = nullptr;
    QAction *about = nullptr;
    QAction *quit = nullptr;
    QAction *minimize = nullptr;
    QAction *close = nullptr;
    QAction *manual = nullptr;
    QAction *change_log = nullptr;
};

// Builds the menu bar for `window`, each action named "action:" and what it
// does; the actions are the window's children.
WindowMenu build_menu(QWidget *window);

} // namespace stillwick
