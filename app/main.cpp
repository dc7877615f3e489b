#include "main_window.h"
#include "probes.h"
#include "scripts.h"
#include "system_probes.h"
#include "translations.h"
#include "window_controller.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/utsname.h>

// The tool drives macOS's own command-line tools and changes system files
// only a Mac has; anywhere else it must not pretend to work.
int main(int, char *argv[]) {
    struct utsname name {};
    if (::uname(&name) != 0 || std::strcmp(name.sysname, "Darwin") != 0) {
        std::fputs("This tool only works on macOS.\n", stdout);
        return 1;
    }

    // The command line is not read: the toolkit sees the program name only.
    int qt_argc = 1;
    char *qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    stillwick::install_translators(application, QLocale::system());

    stillwick::AppSetup setup;
    const auto runner = std::make_shared<stillwick::ProcessRunner>();
    setup.runner = runner;
    setup.probes = stillwick::system_probes();
    setup.clock = [] { return QDateTime::currentDateTime(); };
    setup.uid = stillwick::current_user_id();
    setup.os_version = stillwick::platform_product_version();
    setup.downloads_dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // The README, shipped in the bundle's Resources as the manual.
    setup.manual_path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/README.md");
    stillwick::MainWindow window;
    auto *controller = new stillwick::WindowController(&window, std::move(setup));
    window.show();
    const int status = application.exec();

    // The window closes only once a change it started has ended, so a
    // worker left here waits on a refresh's command (a ping without answer):
    // that ends now, and the controller then joins its workers, which have
    // nothing left to wait for. Should the loop have ended under a change
    // all the same, the change is left to run to its end, and its password
    // prompt to be answered: a run cut short could leave the Mac half
    // blocked.
    if (!controller->changing())
        runner->terminate_running();
    delete controller;
    return status;
}
