#pragma once

#include "command_runner.h"
#include "hosts_block.h"
#include "records.h"
#include "system_paths.h"

#include <optional>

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

// The hardware report, asked for as JSON: its keys are the same in every
// language, where its text labels are translated by the user's language
// (and root's and launchd's jobs get the system's). One run gives both
// data types, so a refresh starts one report process, not two.
inline const QString HARDWARE_REPORT_COMMAND =
    QStringLiteral("system_profiler -json SPHardwareDataType SPiBridgeDataType");

// What the facts take from that report. A value is missing when the output
// is not JSON, or lacks the item or the key, or holds no text there; each
// row then falls back on its own.
struct HardwareReport {
    std::optional<QString> model_name; // machine_name
    std::optional<QString> serial;     // serial_number
    std::optional<QString> uuid;       // platform_UUID
    bool has_t2 = false;               // a bridge item whose model name holds "T2"

    bool operator==(const HardwareReport &) const = default;
};

HardwareReport read_hardware_report(const QString &json);

// The system facts: seven commands, the hardware report among them once.
MacInfo get_mac_info(CommandRunner &runner,
                     const QString &os_product_version = platform_product_version());

// The system facts again, for a Mac whose facts were read once already: what
// the hardware and the running system are does not change while a program
// runs, so only the disk is read anew (one command).
MacInfo reread_mac_info(CommandRunner &runner, const MacInfo &known);

// The six read-only checks of the block.
DiagnosticsReport run_diagnostics(CommandRunner &runner, const QString &hosts_path = HOSTS_FILE,
                                  const QString &backup_path = HOSTS_BACKUP);

} // namespace stillwick
