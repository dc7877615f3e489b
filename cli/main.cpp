#include "cli.h"
#include "descriptor_output.h"
#include "probes.h"
#include "process_setup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

int main(int argc, char *argv[]) {
    // Both before Qt opens a descriptor or starts a thread.
    stillwick::fill_closed_standard_descriptors();
    const auto runner = std::make_shared<stillwick::ProcessRunner>();
    stillwick::end_children_on_signals(runner);

    QCoreApplication app(argc, argv);
    stillwick::CliContext context{
        .runner = *runner,
        .hosts_path = stillwick::HOSTS_FILE,
        .backup_path = stillwick::HOSTS_BACKUP,
        .settings_record_path = stillwick::SETTINGS_RECORD,
        .os_product_version = stillwick::platform_product_version(),
        .clock = [] { return QDateTime::currentDateTime(); },
        .uid = stillwick::script_user_id(stillwick::current_user_id(), std::getenv("SUDO_UID")),
        .on_macos = stillwick::running_on_macos(),
        .before_output = stillwick::hold_if_ending,
        .keep_blocked_plist = stillwick::KEEP_BLOCKED_PLIST,
        .log_path = stillwick::LOG_FILE,
        .managed_prefs_path = stillwick::MANAGED_APP_ACCESS_PLIST,
    };

    stillwick::DescriptorOutput stdout_device(STDOUT_FILENO);
    QTextStream out(&stdout_device);
    QTextStream err(stderr);
    const int status = stillwick::run_cli(QCoreApplication::arguments().mid(1), context, out, err);
    return stillwick::finish_output(out, stdout_device, err, status);
}
