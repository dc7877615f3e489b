#pragma once

#include <QString>

namespace stillwick {

// What the program adds to a Mac besides the hosts section, so that it can
// find all of it again and take it away. Everything here is root-owned and
// written only by the privileged scripts; the program itself only reads.

// The program's own folder for root-owned files.
inline const QString SUPPORT_DIR = QStringLiteral("/Library/Application Support/Stillwick");

// The keep-blocked guard: launchd's label for it, its script and its job.
inline const QString KEEP_BLOCKED_LABEL = QStringLiteral("app.stillwick.keep-blocked");
inline const QString KEEP_BLOCKED_SCRIPT = SUPPORT_DIR + QStringLiteral("/keep-blocked.sh");
inline const QString KEEP_BLOCKED_PLIST =
    QStringLiteral("/Library/LaunchDaemons/app.stillwick.keep-blocked.plist");

// The record of every change; Console.app lists /Library/Logs.
inline const QString LOG_DIR = QStringLiteral("/Library/Logs/Stillwick");
inline const QString LOG_FILE = LOG_DIR + QStringLiteral("/Stillwick.log");

// When an append takes the log over LOG_LIMIT_BYTES, the oldest whole lines
// are dropped until it holds at most LOG_KEEP_BYTES: trimming to less than
// the limit keeps it from rewriting the whole file at every later append.
inline constexpr int LOG_LIMIT_BYTES = 256 * 1024;
inline constexpr int LOG_KEEP_BYTES = 192 * 1024;

// The lock that keeps the root file's runs apart (block, unblock,
// release-majors and the guard's check), a folder root alone may write in,
// and how long a run waits for another to end before it gives up.
inline const QString RUN_LOCK_DIR = QStringLiteral("/var/run/stillwick.lock");
inline constexpr int RUN_LOCK_WAIT_SECONDS = 60;

// How long a step that runs as the user may take before the run goes on
// without it: such a step only deletes caches or writes one preference.
inline constexpr int USER_STEP_SECONDS = 5;

// The update settings as they were before the first block, for unblock to
// put back.
inline const QString SETTINGS_RECORD = SUPPORT_DIR + QStringLiteral("/settings-before-block.plist");

// The app's bundle identifier, which launchd shows the guard under.
inline const QString APP_BUNDLE_ID = QStringLiteral("app.stillwick.Stillwick");

// The configuration profile that holds back the next major macOS, as
// `profiles remove -identifier` names it.
inline const QString HOLD_MAJORS_IDENTIFIER = QStringLiteral("app.stillwick.hold-majors");

// Where macOS puts the restrictions of every installed profile; readable by
// everyone, unlike `profiles list`, which shows a normal user no System
// profile. It holds the hold's two keys while the profile is in force.
inline const QString MANAGED_APP_ACCESS_PLIST =
    QStringLiteral("/Library/Managed Preferences/com.apple.applicationaccess.plist");

} // namespace stillwick
