#pragma once

#include <QCoreApplication>
#include <QString>

namespace stillwick {

// The texts of the menu bar, of Help, and of what the window says when it
// is closed under a change or cannot find a folder. As WindowTexts, each is
// a function, looked up in the language installed when it is shown.
class AppTexts {
    Q_DECLARE_TR_FUNCTIONS(AppTexts)
};

// The menus, by the names macOS gives its own.
QString actions_menu_title();
QString window_menu_title();
QString help_menu_title();

QString about_item();
QString quit_item();
QString minimize_item();
QString close_item();
QString manual_item();
QString change_log_item();

// The About box's text: what the heading and subtitle say.
QString about_text();

// The status bar while a close waits for a change to end.
QString closing_after_change_status();

// Help could not open what it names; %1 is the path looked for.
QString manual_missing_text(const QString &path);
QString change_log_missing_text();

// Hold Major Upgrades without a Downloads folder to save into.
QString downloads_unknown_text();

} // namespace stillwick
