#pragma once

#include "mac_changes.h"
#include "records.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace stillwick {

// The change log the privileged scripts and the keep-blocked guard append
// to, one event a line: "TIME ACTOR EVENT", separated by single spaces.
// TIME is local ISO 8601 with its offset, ACTOR is "window:<user>" or
// "keep-blocked", EVENT is the rest of the line.

inline const QString &GUARD_ACTOR = LOG_GUARD_ACTOR;
inline const QString &DRIFT_PREFIX = LOG_DRIFT_PREFIX;

// Every line of `bytes` in file order, blank lines left out. Never fails:
// bytes that are not UTF-8 read as U+FFFD, and a line that is not in the
// form above is kept whole as a damaged entry (see LogEntry).
std::vector<LogEntry> parse_change_log(const QByteArray &bytes);

// The entry as one line again, without its line feed.
QString log_line_text(const LogEntry &entry);

// The moment a TIME field names; nothing for a text that is not one.
std::optional<QDateTime> log_time(const QString &time);

// What a drift line put back: the preference key, or "hosts section";
// the empty text for any other event.
QString drift_subject(const QString &event);

// Events of the guard's runs that say it did not keep the block.
bool is_guard_problem(const QString &event);

// Lines of one run are written within this many seconds of its last one.
inline constexpr qint64 RUN_SECONDS = 120;

// The guard's last run, last drift and the last run's problem among
// `entries`, newest last.
KeepBlockedState keep_blocked_state(bool installed, const std::vector<LogEntry> &entries);

// Whether the guard's job file exists, and what its runs logged. A missing
// or unreadable log reads as no runs. Only the log's last `tail_bytes` are
// read: the scripts keep it far smaller.
KeepBlockedState read_keep_blocked_state(const QString &plist_path, const QString &log_path,
                                         qint64 tail_bytes = 1024 * 1024);

} // namespace stillwick
