#pragma once

#include "command_runner.h"
#include "hosts_block.h"
#include "records.h"
#include "system_paths.h"

namespace stillwick {

// The OS's own product version text ("14.5" on a Mac), from the platform
// rather than a command; "Unknown" when the platform gives nothing.
QString platform_product_version();

// Text with every Unicode white-space character removed at both ends.
QString trimmed_text(const QString &text);

// The probes run their commands side by side through `runner`, which must be
// safe to call from several threads, and read each result by its command
// line, so a probe takes as long as its slowest command.

// The blocking status: four commands, a read of the hosts file, whether the
// settings record exists, the keep-blocked guard's state from its job file
// and the change log, and the major-upgrade hold from the managed
// restrictions.
OtaStatus get_ota_status(CommandRunner &runner, const QString &hosts_path = HOSTS_FILE,
                         const QString &settings_record_path = SETTINGS_RECORD,
                         const QString &keep_blocked_plist = KEEP_BLOCKED_PLIST,
                         const QString &log_path = LOG_FILE,
                         const QString &managed_prefs_path = MANAGED_APP_ACCESS_PLIST);

// The system facts: eight commands, the hardware report among them once.
MacInfo get_mac_info(CommandRunner &runner,
                     const QString &os_product_version = platform_product_version());

// The six read-only checks of the block.
DiagnosticsReport run_diagnostics(CommandRunner &runner, const QString &hosts_path = HOSTS_FILE,
                                  const QString &backup_path = HOSTS_BACKUP);

} // namespace stillwick
