#pragma once

#include "outline_button.h"
#include "presentation.h"
#include "window_layout.h"
#include "window_menu.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace stillwick {

struct WindowLook;

// The one window, 860 by 600 and centred. It shows what it is told and says
// which button was pressed; it runs nothing and asks nothing itself.
class MainWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The rows, the badge and the status bar as a refresh found them.
    void show_look(const WindowLook &look);
    void show_badge(const QString &text, const QString &color, const QString &background);
    void show_status(const QString &icon, const QString &text, const QString &color);
    // The KEEP BLOCKED row, hidden when there is none.
    void show_keep_blocked(const std::optional<RowView> &row);
    // The MAJOR UPGRADES row, hidden when there is none, and the fifth
    // button's caption: it releases what is held.
    void show_majors_held(const std::optional<RowView> &row, bool held);

    // While busy, every button and the actions of the five are disabled and
    // ignore presses and shortcuts.
    void set_busy(bool busy);
    bool busy() const { return busy_; }

    // Where the window's own accessibility events go: to screen readers,
    // unless a test looks at them instead.
    void set_accessibility_updates(void (*updates)(QAccessibleEvent *));

Q_SIGNALS:
    void refresh_clicked();
    void block_clicked();
    void unblock_clicked();
    void diagnose_clicked();
    void majors_clicked();
    // The menu bar's own: About Stillwick, and Help's two items.
    void about_clicked();
    void manual_clicked();
    void change_log_clicked();

private:
    // Tells screen readers the status bar's new text.
    void announce(const QString &text);
    // The status bar's icon, named by what it means.
    void name_status_icon();

    Widgets w_;
    WindowMenu menu_;
    bool busy_ = false;
    // The last verdict's icon and what it means.
    QString verdict_icon_;
    QString verdict_icon_name_;
    void (*accessibility_updates_)(QAccessibleEvent *) = &QAccessible::updateAccessibility;
    // The button that had the focus when the window turned busy.
    QPointer<OutlineButton> focused_;
};

} // namespace stillwick
