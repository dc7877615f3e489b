#pragma once

#include "hosts_block.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace stillwick {

// Field names follow the texts the tool reports them under (and the JSON
// keys of stillwick-cli), hence the lower-case words.

// One line of the change log. A line not in the form "TIME ACTOR EVENT" is
// kept whole in `event`, with `time` and `actor` empty.
struct LogEntry {
    QString time; // as written: local ISO 8601 with its offset
    QString actor;
    QString event;

    bool operator==(const LogEntry &) const = default;
};

// The keep-blocked guard as the Mac shows it: its launchd job, and what its
// runs wrote to the change log.
struct KeepBlockedState {
    bool installed = false;
    std::optional<LogEntry> last_run;   // the newest line the guard wrote
    std::optional<LogEntry> last_drift; // the newest of its lines that put something back
    // The newest line of the last run that says the guard did not keep the
    // block: a managed Mac, a damaged section, a setting it could not write.
    std::optional<LogEntry> last_problem;

    bool operator==(const KeepBlockedState &) const = default;
};

struct OtaStatus {
    // True when the hosts file holds a complete section, current or not.
    bool hosts_blocked = false;
    QStringList blocked_domains;
    // Whether that section is the current one, out of date or damaged.
    HostsSection hosts_section = HostsSection::None;
    // Exactly two entries, "com.apple.softwareupdated" then
    // "com.apple.mobileassetd", each "enabled" or "disabled".
    std::vector<std::pair<QString, QString>> daemons;
    // Exactly one entry, "AutomaticCheckEnabled".
    std::vector<std::pair<QString, QString>> prefs;
    bool mesu_reachable = false;
    // A record of the update settings from before the first block exists,
    // for unblock to put back.
    bool settings_record = false;
    KeepBlockedState keep_blocked;
    // The days by which a profile holds back each new major macOS, while
    // one is in force.
    std::optional<int> majors_held;

    bool operator==(const OtaStatus &) const = default;
};

struct MacInfo {
    QString macos_ver;
    QString build;
    QString product;
    QString model;
    QString model_name;
    QString cpu;
    QString ram;
    QString serial;
    bool has_t2 = false;
    bool apple_silicon = false;
    // Present all three together or not at all.
    std::optional<QString> disk_total;
    std::optional<QString> disk_used;
    std::optional<QString> disk_avail;
    QString uuid;

    bool operator==(const MacInfo &) const = default;
};

struct DiagnosticsReport {
    QStringList results;
    bool ok = false;
    QString report;
    QString message;

    bool operator==(const DiagnosticsReport &) const = default;
};

} // namespace stillwick
