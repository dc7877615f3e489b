#include "main_window.h"

#include "outline_button.h"
#include "status_look.h"
#include "window_geometry.h"
#include "window_texts.h"

#include <QAccessible>
#include <QScreen>

namespace stillwick {

MainWindow::MainWindow(QWidget *parent) : QWidget(parent) {
    setWindowTitle(window_title());
    set_colors(this, BG_MAIN);
    setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    // The window itself holds the focus until Tab moves it to a button, so
    // that no button shows a ring the user did not ask for.
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::OtherFocusReason);
    // Centred where windows may go: never under the menu bar or the Dock.
    if (const QScreen *screen = this->screen())
        move(centred_in(screen->availableGeometry(), {WINDOW_WIDTH, WINDOW_HEIGHT}));
    w_ = build_window(this, theme_fonts());
    menu_ = build_menu(this);
    connect(w_.btn_refresh, &OutlineButton::clicked, this, &MainWindow::refresh_clicked);
    connect(w_.btn_block, &OutlineButton::clicked, this, &MainWindow::block_clicked);
    connect(w_.btn_unblock, &OutlineButton::clicked, this, &MainWindow::unblock_clicked);
    connect(w_.btn_diagnose, &OutlineButton::clicked, this, &MainWindow::diagnose_clicked);
    connect(w_.btn_majors, &OutlineButton::clicked, this, &MainWindow::majors_clicked);
    // A menu item or its shortcut asks for the same as its button.
    connect(menu_.refresh, &QAction::triggered, this, &MainWindow::refresh_clicked);
    connect(menu_.block, &QAction::triggered, this, &MainWindow::block_clicked);
    connect(menu_.unblock, &QAction::triggered, this, &MainWindow::unblock_clicked);
    connect(menu_.diagnose, &QAction::triggered, this, &MainWindow::diagnose_clicked);
    connect(menu_.majors, &QAction::triggered, this, &MainWindow::majors_clicked);
    connect(menu_.about, &QAction::triggered, this, &MainWindow::about_clicked);
    connect(menu_.manual, &QAction::triggered, this, &MainWindow::manual_clicked);
    connect(menu_.change_log, &QAction::triggered, this, &MainWindow::change_log_clicked);
    connect(menu_.minimize, &QAction::triggered, this, &QWidget::showMinimized);
    // The one window is the app: Quit is its close, which the controller may
    // hold while a change runs.
    connect(menu_.close, &QAction::triggered, this, &QWidget::close);
    connect(menu_.quit, &QAction::triggered, this, &QWidget::close);
}

MainWindow::~MainWindow() = default;

void MainWindow::set_busy(bool busy) {
    const QList<OutlineButton *> buttons = {w_.btn_block, w_.btn_unblock, w_.btn_refresh,
                                            w_.btn_diagnose, w_.btn_majors};
    // A disabled button loses the keyboard's focus; it comes back to the
    // same button afterwards, so that keyboard users keep their place.
    if (busy && !busy_)
        focused_ = qobject_cast<OutlineButton *>(focusWidget());
    busy_ = busy;
    for (OutlineButton *button : buttons)
        button->setEnabled(!busy);
    for (QAction *action :
         {menu_.refresh, menu_.block, menu_.unblock, menu_.diagnose, menu_.majors})
        action->setEnabled(!busy);
    name_status_icon();
    if (!busy && focused_) {
        if (focusWidget() == nullptr || focusWidget() == this)
            focused_->setFocus(Qt::TabFocusReason);
        focused_ = nullptr;
    }
}

void MainWindow::show_status(const QString &icon, const QString &text, const QString &color) {
    w_.bottom_icon->setText(icon);
    name_status_icon();
    const bool changed = text != w_.bottom_label->text();
    w_.bottom_label->setText(text);
    set_colors(w_.bottom_label, BG_CARD, color);
    // Said once, where the text changes: a screen reader's user hears how
    // a refresh or an action ended without going to the status bar.
    if (changed)
        announce(text);
}

void MainWindow::announce(const QString &text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // VoiceOver speaks it as an announcement.
    QAccessibleAnnouncementEvent event(w_.bottom_label, text);
#else
    // Before 6.8 Qt has no announcement: a static text's value is its text,
    // and its change is what macOS passes on.
    QAccessibleValueChangeEvent event(w_.bottom_label, text);
#endif
    accessibility_updates_(&event);
}

void MainWindow::name_status_icon() {
    const QString icon = w_.bottom_icon->text();
    QString name;
    if (!verdict_icon_.isEmpty() && icon == verdict_icon_)
        name = verdict_icon_name_;
    else if (icon == busy_icon())
        name = busy_ ? busy_icon_name() : done_icon_name();
    w_.bottom_icon->setAccessibleName(name);
}

void MainWindow::set_accessibility_updates(void (*updates)(QAccessibleEvent *)) {
    accessibility_updates_ = updates;
}

void MainWindow::show_badge(const QString &text, const QString &color, const QString &background) {
    w_.status_badge->setText(text);
    // The padding is for the eye.
    w_.status_badge->setAccessibleName(text.trimmed());
    set_colors(w_.status_badge, background, color);
}

void MainWindow::show_look(const WindowLook &look) {
    const auto show_rows = [](const QMap<QString, QLabel *> &labels, const QList<RowLook> &rows) {
        for (const RowLook &row : rows) {
            QLabel *value = labels.value(row.name);
            // A row this window was not built with is a fault of the build,
            // said where a developer reads it; the rows it has still show.
            if (!value) {
                qWarning("The window has no row named \"%s\"; its value \"%s\" is not shown.",
                         qPrintable(row.name), qPrintable(row.value.text));
                continue;
            }
            set_fact(value, row.value.text);
            set_colors(value, BG_CARD, row.value.color);
        }
    };
    show_rows(w_.info_rows, look.info_rows);
    show_rows(w_.ota_rows, look.ota_rows);
    verdict_icon_ = look.icon;
    verdict_icon_name_ = look.icon_name;
    show_badge(look.badge.text, look.badge.color, look.badge_background);
    show_status(look.icon, look.status.text, look.status.color);
}

void MainWindow::show_keep_blocked(const std::optional<RowView> &row) {
    if (row) {
        set_fact(w_.keep_blocked_value, row->text);
        set_colors(w_.keep_blocked_value, BG_CARD, tone_color(row->tone));
    }
    w_.keep_blocked_row->setVisible(row.has_value());
}

void MainWindow::show_majors_held(const std::optional<RowView> &row, bool held) {
    w_.btn_majors->setText(held ? release_majors_caption() : hold_majors_caption());
    menu_.majors->setText(w_.btn_majors->text());
    if (row) {
        set_fact(w_.majors_held_value, row->text);
        set_colors(w_.majors_held_value, BG_CARD, tone_color(row->tone));
    }
    w_.majors_held_row->setVisible(row.has_value());
}

} // namespace stillwick
