#pragma once

#include "command_runner.h"
#include "dialogs.h"
#include "hosts_block.h"
#include "records.h"
#include "scripts.h"

#include <QFont>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace stillwick {

class GradientStrip;
class OutlineButton;
class PostBox;
class PostGuard;
struct WindowLook;

// The three read-only probes, as the controller calls them on its workers.
struct Probes {
    std::function<MacInfo(CommandRunner &, const QString &os_version)> mac_info;
    std::function<OtaStatus(CommandRunner &, const QString &hosts_path)> ota_status;
    std::function<DiagnosticsReport(CommandRunner &, const QString &hosts_path,
                                    const QString &backup_path)>
        diagnostics;
};

// Everything the controller reaches the system through.
struct AppSetup {
    std::shared_ptr<CommandRunner> runner;
    Probes probes;
    Clock clock;
    UserId uid = 501;
    QString os_version;
    QString hosts_path = HOSTS_FILE;
    QString backup_path = HOSTS_BACKUP;
    // Null: the toolkit's message boxes, owned by the window.
    std::shared_ptr<Dialogs> dialogs;
    // The user's Downloads folder, where the hold's profile is saved.
    QString downloads_dir;
};

// The application: sets up the window, builds its widgets once, and runs the
// refresh and the three actions on one background worker at a time.
class StillwickApp {
public:
    StillwickApp(QWidget *root, AppSetup setup);
    ~StillwickApp();
    StillwickApp(const StillwickApp &) = delete;
    StillwickApp &operator=(const StillwickApp &) = delete;

    void refresh_all();
    void on_refresh();
    void on_block();
    void on_unblock();
    void on_diagnose();
    // Holds back major upgrades, or releases them while they are held.
    void on_hold_majors();
    void set_buttons_state(bool disabled);
    void _update_ui(MacInfo info, OtaStatus ota);

    QWidget *root;

    QFont f_title;
    QFont f_subtitle;
    QFont f_section;
    QFont f_label;
    QFont f_value;
    QFont f_btn;
    QFont f_status;
    QFont f_footer;
    QFont f_badge;

    GradientStrip *top_bar = nullptr;
    QLabel *status_badge = nullptr;
    QMap<QString, QLabel *> info_rows;
    QMap<QString, QLabel *> ota_rows;
    OutlineButton *btn_refresh = nullptr;
    OutlineButton *btn_block = nullptr;
    OutlineButton *btn_unblock = nullptr;
    OutlineButton *btn_diagnose = nullptr;
    // Below the four, so that they keep their places.
    OutlineButton *btn_majors = nullptr;
    // Shown only while a profile holds back major upgrades.
    QWidget *majors_held_row = nullptr;
    QLabel *majors_held_value = nullptr;
    bool majors_held_shown() const;
    // The fifth status row, shown only while the keep-blocked guard is
    // installed; not one of ota_rows, which holds the four that always show.
    QWidget *keep_blocked_row = nullptr;
    QLabel *keep_blocked_value = nullptr;
    bool keep_blocked_shown() const;
    QWidget *bottom_bar = nullptr;
    QLabel *bottom_icon = nullptr;
    QLabel *bottom_label = nullptr;

private:
    // What one worker takes along: copies only, nothing the UI thread uses.
    struct Job {
        std::shared_ptr<CommandRunner> runner;
        Probes probes;
        Clock clock;
        UserId uid;
        QString os_version;
        QString hosts_path;
        QString backup_path;
        std::shared_ptr<PostBox> box;
        StillwickApp *app; // only handed back inside posted callbacks
        bool keep_blocked = false;
    };

    void build_ui();
    void _draw_gradient(GradientStrip *canvas, int width, int height);
    void apply_look(const WindowLook &look);
    void show_keep_blocked(const OtaStatus &ota);
    void show_majors_held(const OtaStatus &ota);
    void _hold_majors_checked(bool managed, bool release);
    void _hold_majors_done(bool opened);
    void restore_status();
    void set_status(const QString &icon, const QString &text, const QString &color);
    void set_badge(const QString &text, const QString &color, const QString &background);
    void show_script_result(const CommandResult &result, const QString &success_text);
    Job job();
    static void start_worker(std::function<void()> body);

    static void _load_data(Job job);
    static void _run_block(Job job);
    static void _run_unblock(Job job);
    static void _run_diagnose(Job job);
    static void _run_check_management(Job job, bool release);
    static void _run_release_majors(Job job);
    static void _run_open_profile(Job job, QString path);
    static void post_script_outcome(const Job &job, const CommandResult &result,
                                    const QString &success_text);

    AppSetup setup_;
    // As the last refresh found it: the block question offers to keep the
    // guard that the window shows.
    bool guard_installed_ = false;
    // As the last refresh found it: the fifth button releases what it holds.
    bool majors_held_ = false;
    // The status bar as the last refresh left it, for an action that ends
    // without changing anything.
    struct StatusBar {
        QString icon;
        QString text;
        QString color;
    } last_status_;
    QPointer<PostGuard> guard_;
    std::shared_ptr<PostBox> box_;
};

} // namespace stillwick
