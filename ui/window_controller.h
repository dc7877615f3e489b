#pragma once

#include "app_setup.h"

#include <QObject>
#include <QThreadPool>
#include <optional>

namespace stillwick {

class MainWindow;

// Runs the window: the refresh and the five actions, one at a time, each on
// a worker of its own pool with one continuation back on the window's
// thread. It keeps what the last refresh found. Work still running when it
// goes runs to its end (a script the user authorised stays authorised), and
// its result goes nowhere; the application waits for it when it ends.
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
    // Owned by the application, which joins it when it ends.
    QThreadPool *pool_;
};

} // namespace stillwick
