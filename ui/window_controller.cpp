#include "window_controller.h"

#include "app_texts.h"
#include "background.h"
#include "hold_majors.h"
#include "keep_blocked_row.h"
#include "main_window.h"
#include "majors_held.h"
#include "shell_words.h"
#include "status_look.h"
#include "theme.h"
#include "window_texts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <algorithm>

// The order every action ends in, the same for all, as the user sees it:
//  1. While the work runs, the status bar says what is being done and every
//     button is disabled.
//  2. The result box, if any, opens over that unchanged window: nothing
//     moves behind it while the user reads it.
//  3. The box closed, the status bar says what happened (after a change to
//     the Mac: that the window reads it again).
//  4. Then the buttons come back, or, after a change to the Mac, the window
//     reads it again and the refresh brings them back.
// Each action has one continuation that does these steps in this order.

namespace stillwick {

struct WindowController::Refreshed {
    MacInfo info;
    OtaStatus ota;
};

WindowController::WindowController(MainWindow *window, AppSetup setup)
    : QObject(window), window_(window), setup_(std::move(setup)) {
    if (!setup_.dialogs)
        setup_.dialogs = std::make_shared<MessageBoxDialogs>(window);
    // The workers mostly wait on commands, not on a core: a refresh's two
    // probes run side by side even on a Mac with one.
    pool_.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    connect(window, &MainWindow::refresh_clicked, this, &WindowController::refresh);
    connect(window, &MainWindow::block_clicked, this, &WindowController::block);
    connect(window, &MainWindow::unblock_clicked, this, &WindowController::unblock);
    connect(window, &MainWindow::diagnose_clicked, this, &WindowController::diagnose);
    connect(window, &MainWindow::majors_clicked, this, &WindowController::hold_majors);
    connect(window, &MainWindow::about_clicked, this, &WindowController::about);
    connect(window, &MainWindow::manual_clicked, this, &WindowController::open_manual);
    connect(window, &MainWindow::change_log_clicked, this, &WindowController::open_change_log);
    window->installEventFilter(this);
    start_refresh();
}

WindowController::~WindowController() {
    // Continuations die with this object; the workers end here, before the
    // application and its translators go. Whoever ends the program first
    // ends the commands that need not finish (a refresh's, an unanswered
    // prompt), so that this waits only for a change the user authorised.
    pool_.waitForDone();
}

bool WindowController::begin_job() {
    return !busy_ && !asking_;
}

// A window that closed under a change would leave the user guessing whether
// the Mac was changed: the close waits for the change's end and its result.
bool WindowController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_ && event->type() == QEvent::Close && changing_) {
        event->ignore();
        close_when_changed_ = true;
        window_->show_status(busy_icon(), closing_after_change_status(), YELLOW);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowController::set_busy(bool busy) {
    busy_ = busy;
    window_->set_busy(busy);
}

void WindowController::start_refresh() {
    set_busy(true);
    run_then(
        pool_, this,
        [runner = setup_.runner, probes = setup_.probes, os_version = setup_.os_version,
         hosts_path = setup_.hosts_path, known = hardware_, pool = &pool_] {
            // Side by side, so that the refresh takes as long as its slowest
            // command; the window still gets both records at once.
            QFuture<OtaStatus> ota = QtConcurrent::run(pool, [runner, probes, hosts_path] {
                return probes.ota_status(*runner, hosts_path);
            });
            MacInfo info = probes.mac_info(*runner, os_version, known);
            return Refreshed{std::move(info), ota.result()};
        },
        [this](const Refreshed &found) { show_refreshed(found); });
}

void WindowController::show_refreshed(const Refreshed &found) {
    if (!hardware_)
        hardware_ = found.info;
    const WindowLook look = window_look(found.info, found.ota);
    window_->show_look(look);
    last_status_ = {look.icon, look.status.text, look.status.color};
    guard_installed_ = found.ota.keep_blocked.installed;
    const QDateTime now = setup_.clock ? setup_.clock() : QDateTime::currentDateTime();
    window_->show_keep_blocked(keep_blocked_row(found.ota.keep_blocked, now, QLocale()));
    majors_held_ = found.ota.majors_held.has_value();
    window_->show_majors_held(majors_held_row(found.ota), majors_held_);
    set_busy(false);
}

void WindowController::refresh() {
    if (!begin_job())
        return;
    window_->show_badge(loading_badge(), YELLOW, BADGE_BG_WAITING);
    window_->show_status(busy_icon(), reading_status(), YELLOW);
    start_refresh();
}

void WindowController::block() {
    if (!begin_job())
        return;
    asking_ = true;
    const Dialogs::CheckedAnswer answer = setup_.dialogs->question_with_check(
        block_question_title(), block_question_text(), keep_blocked_check_text(), guard_installed_);
    asking_ = false;
    if (!answer.yes)
        return;
    set_busy(true);
    window_->show_status(busy_icon(), blocking_status(), YELLOW);
    run_script([clock = setup_.clock, uid = setup_.uid, keep = answer.checked](
                   CommandRunner &runner) { return do_block(runner, clock, uid, keep); },
               block_success_text());
}

void WindowController::unblock() {
    if (!begin_job() || !ask(unblock_question_title(), unblock_question_text()))
        return;
    set_busy(true);
    window_->show_status(busy_icon(), unblocking_status(), YELLOW);
    run_script([uid = setup_.uid](CommandRunner &runner) { return do_unblock(runner, uid); },
               unblock_success_text());
}

void WindowController::run_script(std::function<CommandResult(CommandRunner &)> script,
                                  const QString &success_text) {
    changing_ = true;
    run_then(
        pool_, this, [runner = setup_.runner, script] { return script(*runner); },
        [this, success_text](const CommandResult &result) {
            if (run_completed(result))
                setup_.dialogs->information(success_title(),
                                            with_settings_record_note(success_text, result.out));
            else
                setup_.dialogs->error(error_title(), script_failure_text(result.err));
            changing_ = false;
            if (close_when_changed_) {
                window_->close();
                return;
            }
            // Success or not, the Mac may have changed: read it again, a
            // moment after the script, as Read System Info does.
            window_->show_badge(loading_badge(), YELLOW, BADGE_BG_WAITING);
            window_->show_status(busy_icon(), reading_status(), YELLOW);
            QTimer::singleShot(100, this, &WindowController::start_refresh);
        });
}

void WindowController::diagnose() {
    if (!begin_job())
        return;
    set_busy(true);
    window_->show_status(busy_icon(), diagnosing_status(), YELLOW);
    run_then(
        pool_, this,
        [runner = setup_.runner, probes = setup_.probes, hosts_path = setup_.hosts_path,
         backup_path = setup_.backup_path] {
            return probes.diagnostics(*runner, hosts_path, backup_path);
        },
        [this](const DiagnosticsReport &report) {
            setup_.dialogs->information(diagnostics_title(), report.message);
            window_->show_status(busy_icon(),
                                 report.ok ? diagnosed_ok_status() : diagnosed_failed_status(),
                                 report.ok ? GREEN : YELLOW);
            set_busy(false);
        });
}

void WindowController::hold_majors() {
    if (!begin_job())
        return;
    set_busy(true);
    window_->show_status(busy_icon(), checking_management_status(), YELLOW);
    run_then(
        pool_, this,
        [runner = setup_.runner] { return enrollment_is_managed(runner->run(ENROLLMENT_COMMAND)); },
        [this, release = majors_held_](bool managed) { majors_checked(managed, release); });
}

void WindowController::majors_checked(bool managed, bool release) {
    const QString title = release ? release_majors_title() : hold_majors_title();
    if (managed) {
        setup_.dialogs->information(title, hold_majors_managed_text());
        majors_done(false);
        return;
    }
    if (release) {
        if (!ask(title, release_majors_question_text())) {
            majors_done(false);
            return;
        }
        window_->show_status(busy_icon(), releasing_majors_status(), YELLOW);
        run_script(
            [uid = setup_.uid](CommandRunner &runner) { return do_release_majors(runner, uid); },
            release_majors_success_text());
        return;
    }
    if (!ask(title, hold_majors_question_text())) {
        majors_done(false);
        return;
    }
    struct Opened {
        bool saved = false;
        bool opened = false;
        QString reason;
    };
    const QString path = QDir(setup_.downloads_dir).filePath(hold_majors_file_name());
    run_then(
        pool_, this,
        [runner = setup_.runner, path, known_folder = !setup_.downloads_dir.isEmpty()] {
            // Written whole, and off the window's thread: Downloads may be a
            // synced folder, and a file that macOS sees half-written would be
            // refused as damaged.
            QSaveFile file(path);
            const QByteArray profile =
                build_hold_majors_profile(HOLD_MAJORS_DEFAULT_DAYS, QUuid::createUuid(),
                                          QUuid::createUuid())
                    .toUtf8();
            if (!known_folder)
                return Opened{false, false, downloads_unknown_text()};
            if (!file.open(QIODevice::WriteOnly) || file.write(profile) != profile.size() ||
                !file.commit())
                return Opened{false, false, file.errorString()};
            // macOS lists an opened profile as downloaded; System Settings
            // then shows it where the user installs it.
            const CommandResult opened = runner->run(QStringLiteral("open ") + quoted(path));
            CommandResult settings = opened;
            if (opened.returncode == 0)
                settings = runner->run(QStringLiteral("open ") + quoted(profiles_settings_url()));
            return Opened{true, settings.returncode == 0, settings.err};
        },
        [this, path](const Opened &outcome) {
            if (!outcome.opened)
                setup_.dialogs->error(
                    error_title(),
                    script_failure_text(outcome.saved || setup_.downloads_dir.isEmpty()
                                            ? outcome.reason
                                            : hold_majors_write_failure(path, outcome.reason)));
            majors_done(outcome.opened);
        });
}

// With the profile opened, the status bar says what to click in System
// Settings; otherwise nothing changed, and it shows again what the last
// refresh found.
void WindowController::majors_done(bool opened) {
    if (opened)
        window_->show_status(busy_icon(), hold_majors_install_status(setup_.os_version), YELLOW);
    else
        restore_status();
    set_busy(false);
}

bool WindowController::ask(const QString &title, const QString &text) {
    asking_ = true;
    const bool yes = setup_.dialogs->question(title, text);
    asking_ = false;
    return yes;
}

void WindowController::about() {
    setup_.dialogs->information(about_item(), about_text());
}

void WindowController::open_manual() {
    open_file(setup_.manual_path, QStringLiteral("-t "), manual_missing_text(setup_.manual_path));
}

void WindowController::open_change_log() {
    open_file(setup_.change_log_path, QString(), change_log_missing_text());
}

void WindowController::open_file(const QString &path, const QString &options,
                                 const QString &missing) {
    struct Opened {
        bool found = false;
        CommandResult result;
    };
    run_then(
        pool_, this,
        [runner = setup_.runner, path, options] {
            if (path.isEmpty() || !QFileInfo::exists(path))
                return Opened{};
            return Opened{true, runner->run(QStringLiteral("open ") + options + quoted(path))};
        },
        [this, missing](const Opened &opened) {
            if (!opened.found)
                setup_.dialogs->information(help_menu_title(), missing);
            else if (opened.result.returncode != 0)
                setup_.dialogs->error(error_title(), script_failure_text(opened.result.err));
        });
}

void WindowController::restore_status() {
    window_->show_status(last_status_.icon, last_status_.text, last_status_.color);
}

} // namespace stillwick
