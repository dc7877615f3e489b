#pragma once

#include "app_setup.h"

#include <QObject>
#include <QThreadPool>
#include <optional>

namespace stillwick {

class MainWindow;

// Runs the window: the refresh and the five actions, one at a time, each on
// a worker of its own pool with one continuation back on the window's
// thread. It keeps what the last refresh found. One at a time is its own
// rule: while a job runs, or its question is open, every other request is
// refused, whether a button, a shortcut or a menu asked. Work still running
// when it goes runs to its end (a script the user authorised stays
// authorised) and its result goes nowhere; it waits for that work before it
// is gone, so that no worker outlives the texts and translators it uses.
class WindowController : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowController)

public:
    // Starts the first refresh at once.
    WindowController(MainWindow *window, AppSetup setup);
    ~WindowController() override;

    void refresh();
    void block();
    void unblock();
    void diagnose();
    // Holds back major upgrades, or releases them while they are held.
    void hold_majors();

    // The menu bar's own, which run beside any job: they change nothing.
    void about();
    void open_manual();
    void open_change_log();

    // A job runs: every request above is refused until it has ended.
    bool busy() const { return busy_; }
    // A block, an unblock or a release runs, one that changes the Mac as
    // root once the password is given.
    bool changing() const { return changing_; }

protected:
    // Holds a close of the window while a change runs; see the .cpp.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct StatusBar {
        QString icon;
        QString text;
        QString color;
    };
    struct Refreshed;

    void start_refresh();
    void show_refreshed(const Refreshed &found);
    void run_script(std::function<CommandResult(CommandRunner &)> script,
                    const QString &success_text);
    void majors_checked(bool managed, bool release);
    void majors_done(bool opened);
    void restore_status();
    // Opens `path` with `open` and `options`; `missing` is said when there
    // is nothing at `path`.
    void open_file(const QString &path, const QString &options, const QString &missing);
    // Starts a job, or says false when one runs or a question is open.
    bool begin_job();
    // A question; no other job starts while it is open.
    bool ask(const QString &title, const QString &text);
    void set_busy(bool busy);

    MainWindow *window_;
    AppSetup setup_;
    // What does not change while the program runs, from the first refresh.
    std::optional<MacInfo> hardware_;
    // As the last refresh found it: the block question offers to keep the
    // guard that the window shows.
    bool guard_installed_ = false;
    // As the last refresh found it: the fifth button releases what it holds.
    bool majors_held_ = false;
    // The status bar as the last refresh left it, for an action that ends
    // without changing anything.
    StatusBar last_status_;
    bool busy_ = false;
    bool asking_ = false;
    bool changing_ = false;
    // The window was closed while a change ran: it closes once its result
    // has been shown.
    bool close_when_changed_ = false;
    // Its own, and joined by its destructor.
    QThreadPool pool_;
};

} // namespace stillwick
