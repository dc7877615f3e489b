// stillwick-demo [--screenshot FILE]: the real Stillwick window on the
// simulated Mac of macsim/, for machines without a Mac. Started
// outside, it starts itself again inside a freshly seeded sandbox.

#include "accessibility_bus.h"
#include "demo_session.h"
#include "mac_sandbox.h"
#include "translations.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

using stillwick::testing::MacSandbox;

// Long enough for a first refresh on a busy machine; the refresh's ping
// and hardware reports are stand-ins here and answer at once.
constexpr int FIRST_REFRESH_LIMIT_MS = 120000;

const char *const BANNER =
    "Stillwick demo: the real window on a simulated Mac.\n"
    "This is not a Mac, and nothing on this machine changes. The window runs the\n"
    "real block and unblock scripts as root inside a private namespace that holds\n"
    "a freshly seeded Mac: its own /etc/hosts, launchd state, update preferences\n"
    "and caches, and stand-ins for the macOS tools. The password prompt is a\n"
    "stand-in too: any password works, and Cancel ends in the window's Error\n"
    "dialog as on a Mac. When the window closes, this terminal shows what the\n"
    "session changed on the simulated Mac.\n";

bool has_display() {
    // A platform chosen by hand (offscreen, for tests) needs no display.
    return !qgetenv("QT_QPA_PLATFORM").isEmpty() || !qgetenv("DISPLAY").isEmpty() ||
           !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

int usage() {
    std::fputs("usage: stillwick-demo [--screenshot FILE]\n", stderr);
    return 2;
}

// Saves the window once its first refresh has filled it, then closes it.
void save_when_filled(stillwick::demo::DemoSession &session, const QString &file, int *status) {
    auto *poll = new QTimer(session.window());
    const QDeadlineTimer deadline(FIRST_REFRESH_LIMIT_MS);
    QObject::connect(
        poll, &QTimer::timeout, session.window(), [&session, poll, deadline, file, status] {
            if (!session.first_refresh_done() && !deadline.hasExpired())
                return;
            poll->stop();
            // The last texts may still wait for their layout, which the toolkit
            // would only do on its next round; the picture must show them fitted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (!session.first_refresh_done()) {
                std::fprintf(stderr,
                             "The first refresh did not end within %d s; no picture saved.\n",
                             FIRST_REFRESH_LIMIT_MS / 1000);
                *status = 1;
            } else if (!session.window()->grab().save(file, "PNG")) {
                std::fprintf(stderr,
                             "Cannot write %s inside the simulated Mac (only the build folder is "
                             "shared with it).\n",
                             qPrintable(file));
                *status = 1;
            } else {
                std::printf("Saved the window to %s\n", qPrintable(file));
            }
            session.window()->close();
        });
    poll->start(100);
}

} // namespace

int main(int argc, char *argv[]) {
    QString screenshot;
    if (argc == 3 && qstrcmp(argv[1], "--screenshot") == 0)
        screenshot = QString::fromLocal8Bit(argv[2]);
    else if (argc != 1)
        return usage();

    if (!has_display()) {
        std::fputs("stillwick-demo: there is no display to open the window on (neither DISPLAY\n"
                   "nor WAYLAND_DISPLAY is set). Run it in a desktop session, or under a\n"
                   "virtual X server, for example:\n"
                   "  xvfb-run -a make demo SCREENSHOT=window.png\n",
                   stderr);
        return 1;
    }

    if (!MacSandbox::inside()) {
        // Inside, / is the sandbox's root: a relative path would land there.
        const QByteArray absolute = QFileInfo(screenshot).absoluteFilePath().toLocal8Bit();
        std::vector<char *> args = {argv[0]};
        if (!screenshot.isEmpty())
            args.insert(args.end(), {argv[1], const_cast<char *>(absolute.constData())});
        args.push_back(nullptr);
        qputenv("STILLWICK_MAC_DISPLAY", "1");
        // The sandbox hides the desktop's runtime folders, where the
        // accessibility bus's socket usually lies: the sandbox binds it in.
        const QString bus = stillwick::demo::desktop_accessibility_bus();
        if (!bus.isEmpty())
            qputenv("STILLWICK_MAC_A11Y_BUS", bus.toLocal8Bit());
        return MacSandbox::enter(static_cast<int>(args.size()) - 1, args.data());
    }

    std::fputs(BANNER, stdout);
    std::fflush(stdout);

    // The window's sizes are a Mac's, where one point is one pixel; at a
    // Linux desktop's usual 96 dpi its texts would outgrow the fixed window.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");

    // The toolkit sees the program name only.
    int qt_argc = 1;
    char *qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    // As the real program: the first of the user's languages it has, which
    // on Linux LANGUAGE and LANG decide.
    stillwick::install_translators(application, QLocale::system());

    stillwick::demo::use_window_prompt(QStringLiteral(STILLWICK_DEMO_PROMPT));
    stillwick::demo::DemoSetup setup;
    setup.osascript = MacSandbox::osascript();
    setup.prompt_program = QStringLiteral(STILLWICK_DEMO_PROMPT);
    stillwick::demo::DemoSession session(setup);
    session.window()->show();

    int status = 0;
    if (!screenshot.isEmpty())
        save_when_filled(session, screenshot, &status);
    const int loop_status = application.exec();

    // As the real program does: a prompt left open goes with the window.
    session.end_running_commands();
    std::printf("\nWhat this session changed on the simulated Mac:\n\n%s",
                qPrintable(session.changes()));
    std::fflush(stdout);
    ::_exit(status != 0 ? status : loop_status);
}
