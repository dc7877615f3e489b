#pragma once

#include "command_runner.h"
#include "hosts_block.h"
#include "scripts.h"
#include "system_paths.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace stillwick {

enum class CliCommand {
    Help,
    Version,
    Info,
    Status,
    Diagnose,
    ScriptBlock,
    ScriptBlockKeep,
    ScriptUnblock,
    Log,
    ScriptKeepBlocked,
    ScriptReleaseMajors,
    ProfileHoldMajors,
    Invalid
};

struct CliRequest {
    CliCommand command = CliCommand::Invalid;
    bool json = false;
    QString error; // why the arguments were refused, for Invalid
    int days = 0;  // the delay of ProfileHoldMajors
};

// The arguments after the program name.
CliRequest parse_cli_args(const QStringList &args);

QString cli_usage();

// "stillwick-cli <version>", the version the app bundle and the window show.
QString cli_version_text();

// Everything stillwick-cli reads from the outside world, so that tests can
// hand in prepared commands, files, clock and platform.
struct CliContext {
    CommandRunner &runner;
    QString hosts_path = HOSTS_FILE;
    QString backup_path = HOSTS_BACKUP;
    QString settings_record_path = SETTINGS_RECORD;
    QString os_product_version;
    Clock clock;
    UserId uid = 501;
    bool on_macos = true;
    // Called when the probes are done, before their text is written.
    std::function<void()> before_output;
    QString keep_blocked_plist = KEEP_BLOCKED_PLIST;
    QString log_path = LOG_FILE;
    QString managed_prefs_path = MANAGED_APP_ACCESS_PLIST;
};

// Runs one invocation and returns its exit status: 0 on success, 1 when a
// diagnosis finds a check that does not pass or the change log exists but
// cannot be read, 2 for arguments it refuses.
int run_cli(const QStringList &args, CliContext &context, QTextStream &out, QTextStream &err);

// Built for macOS and running on a Darwin kernel.
bool running_on_macos();

} // namespace stillwick
