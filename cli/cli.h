#pragma once

#include "command_runner.h"
#include "hosts_block.h"
#include "scripts.h"
#include "shared_types.h"
#include "system_paths.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>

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
    // What --user named, for the block and unblock scripts: a name or a
    // number, looked up when the script is printed.
    std::optional<QString> user = std::nullopt;
};

// The arguments after the program name.
CliRequest parse_cli_args(const QStringList &args);

QString cli_usage();

// A user's number as a word: decimal digits alone, no sign or blanks, and
// below (uid_t)-1, which names no user. Otherwise nothing.
std::optional<UserId> parse_user_id(QStringView word);

// The user whose per-user steps the printed scripts take, as --user names
// them: a number as it stands, a name as `id -u` finds it, run through
// `runner`. Nothing, with the reason in `why`, for a number that cannot be
// a user's or a name this Mac does not know.
std::optional<UserId> resolve_script_user(CommandRunner &runner, const QString &word, QString &why);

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
// cannot be read, 2 for arguments it refuses, a --user that names no user
// among them.
int run_cli(const QStringList &args, CliContext &context, QTextStream &out, QTextStream &err);

// Built for macOS and running on a Darwin kernel.
bool running_on_macos();

} // namespace stillwick
