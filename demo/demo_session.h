#pragma once

#include "dialogs.h"
#include "mac_state.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace stillwick {
class MainWindow;
class ProcessRunner;
} // namespace stillwick

namespace stillwick::demo {

// Where a session reaches the simulated Mac and the person in front of it.
struct DemoSetup {
    // The stand-in osascript that run_as_root starts.
    QString osascript;
    // The program that shows the stand-in password prompt.
    QString prompt_program;
    // The Mac user's home folder, whose caches the block clears.
    QString home = QStringLiteral("/Users/tester");
    // Null: the toolkit's message boxes, as in the real program.
    std::shared_ptr<Dialogs> dialogs;
};

// The real window on the simulated Mac. Built inside the sandbox, it notes
// the freshly seeded Mac's state first, so that changes() can tell what the
// session did.
class DemoSession {
public:
    explicit DemoSession(DemoSetup setup);
    ~DemoSession();
    DemoSession(const DemoSession &) = delete;
    DemoSession &operator=(const DemoSession &) = delete;

    // Its widgets carry the window's object names ("btn_block" and so on).
    QWidget *window() const;

    // True once the first refresh has filled the window: until then its
    // buttons are disabled.
    bool first_refresh_done() const;

    // What the session changed on the simulated Mac, for the terminal.
    QString changes();

    // Ends whatever the window still waits for (a prompt left open).
    void end_running_commands();

private:
    DemoSetup setup_;
    std::shared_ptr<ProcessRunner> runner_;
    MacState seeded_;
    // Owns its controller.
    std::unique_ptr<MainWindow> window_;
};

// The stand-in osascript asks through `prompt_program` from now on. Its
// children inherit the setting, as they inherit the display.
void use_window_prompt(const QString &prompt_program);

} // namespace stillwick::demo
