#pragma once

#include "shared_types.h"

#include <QString>
#include <QStringList>

namespace stillwick {

// The record of every change, LOG_FILE (system_paths.h). Only the privileged
// scripts and the keep-blocked guard write it; anyone may read it.
//
// One line per event, three fields joined by single spaces:
//
//     TIME ACTOR EVENT
//
//   TIME   local time with its offset, "YYYY-MM-DDTHH:MM:SS+HH:MM"
//   ACTOR  "window:<user name>" for the window's Block and Unblock (the
//          user's short name, or the user id where it has none), or
//          "keep-blocked" for the guard
//   EVENT  the rest of the line, one of:
//     block: done
//     block: failed: <the sentence the script printed>
//     unblock: done
//     unblock: failed: <the sentence the script printed>
//     keep-blocked: installed
//     keep-blocked: could not be installed
//     keep-blocked: removed
//     keep-blocked: could not be removed
//     hold-majors: removed
//         the profile that holds back major upgrades, by Unblock or by
//         Release Major Upgrades; it is installed in System Settings, out
//         of the scripts' hands, so nothing logs that
//   and before any of them, where the file at the log's name was not one
//   that root alone made (see build_log_function_lines):
//     untrusted log replaced, the file found moved to <folder>/<file>
//   and from the guard's runs:
//     drift: <Key> was <old>, set to <new>
//         <old> as `defaults read` prints it (on one line), or "not set"
//     could not set <Key> (was <old>)
//     drift: hosts section missing, restored
//     drift: hosts section out of date, restored
//     hosts section damaged (a start line has no end line), left as it is
//     hosts file could not be read or changed, left as it is
//     managed Mac (device management owns updates), nothing changed
//     another run was under way for the whole 60 seconds, nothing changed
//     the lock could not be made in /var/run/stillwick.lock, nothing changed
//     checked: nothing drifted
//
// A run of the guard that logs nothing else logs "checked: nothing drifted",
// so every run leaves at least one line. Tabs, carriage returns and line
// feeds inside an event become spaces, so a line is always one event.
//
// When an append takes the file over LOG_LIMIT_BYTES, the oldest whole lines
// are dropped until it holds at most LOG_KEEP_BYTES: trimming to less than
// the limit keeps it from rewriting the whole file at every later append.
inline constexpr int LOG_LIMIT_BYTES = 256 * 1024;
inline constexpr int LOG_KEEP_BYTES = 192 * 1024;

inline const QString LOG_ACTOR_GUARD = QStringLiteral("keep-blocked");

// Shell lines that define `log_change ACTOR EVENT`, which appends one line
// to the log, the file trimmed as above. /Library/Logs is writable by admin
// users, so anything may stand at the folder's and the file's names before
// the first line: the folder is made one that only root can change on every
// call (trusted_folder.h), or nothing is written and the sentence below goes
// to the error stream; a file at the log's name that root alone did not make
// is moved aside, unread, and the log starts afresh with a line that says
// so. A new log is made under a temporary name and renamed into place. It
// returns non-zero when the line could not be written; callers carry on,
// since the change it records has already happened. It needs the functions
// of build_trust_function_lines defined before it.
QStringList build_log_function_lines();

// What log_change says where the log's folder cannot be trusted. It stands
// inside single quotes in the scripts, so it holds no quote of either kind.
QString log_folder_untrusted_sentence();

// The shell line that sets `actor` to "window:" and the short name of user
// `uid`, or its number where no plain short name is found.
QString build_window_actor_line(UserId uid);

// The closing lines of the block or unblock script (`action` is "block" or
// "unblock"). They expect `failure` to hold the hosts file's sentence or the
// empty text, and add the guard's (`guard_failure`) to it; then they log the
// outcome and end the script: DONE and status 0, or the sentences on stderr
// and status 1.
QStringList build_closing_lines(const QString &action);

} // namespace stillwick
