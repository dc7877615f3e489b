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
//   and from the guard's runs:
//     drift: <Key> was <old>, set to <new>
//         <old> as `defaults read` prints it (on one line), or "not set"
//     could not set <Key> (was <old>)
//     drift: hosts section missing, restored
//     drift: hosts section out of date, restored
//     hosts section damaged (a start line has no end line), left as it is
//     hosts file could not be read or changed, left as it is
//     managed Mac (device management owns updates), nothing changed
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
// to the log: its folder and file made root:wheel 0755 and 0644 on every
// call, the file trimmed as above. It writes nothing through a symbolic
// link, since the folder it lives in may be writable by admin users who are
// not root. It returns non-zero when the line could not be written; callers
// carry on, since the change it records has already happened.
QStringList build_log_function_lines();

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
