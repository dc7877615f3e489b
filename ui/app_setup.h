#pragma once

#include "command_runner.h"
#include "dialogs.h"
#include "hosts_block.h"
#include "records.h"
#include "scripts.h"
#include "system_paths.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace stillwick {

// The three read-only probes, as the controller calls them on its workers.
struct Probes {
    // `known`: what an earlier refresh of this run found, whose hardware
    // facts need not be read again; nothing on the first refresh.
    std::function<MacInfo(CommandRunner &, const QString &os_version,
                          const std::optional<MacInfo> &known)>
        mac_info;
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
    // What Help opens: the manual that ships inside the app, and the log of
    // every change made to the Mac.
    QString manual_path;
    QString change_log_path = LOG_FILE;
};

} // namespace stillwick
