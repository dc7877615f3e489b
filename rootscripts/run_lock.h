#pragma once

#include <QString>
#include <QStringList>

namespace stillwick {

// The lock that keeps the root scripts' runs apart: the block script, the
// unblock script and the keep-blocked guard each take it before their first
// change and hold it until their process ends, so that no two of them read
// and rewrite the hosts file (or anything else) over each other.
//
// It is the folder RUN_LOCK_DIR, which root alone may write in. Each run
// that takes the lock makes in it an entry numbered one above the highest:
// a symbolic link to "PID START", its own process id and that process's
// start time as ps prints them (both made in one step, so an entry always
// names its run). The highest entry holds the lock while the process it
// names runs; a run that ended, was killed or was cut off by a power cut
// holds it no longer, and the next run takes the next number. A number is
// never made twice, since the highest entry is never removed: a run whose
// entry is not the highest just after it made it (it read the folder before
// another run moved on) removes its own and reads again, and the run that
// holds the lock removes the entries below its own. The start time tells a
// process id that was used again from the run that had it.
inline const QString RUN_LOCK_DIR = QStringLiteral("/var/run/stillwick.lock");

// How long a run waits for another to end before it gives up.
inline constexpr int RUN_LOCK_WAIT_SECONDS = 60;

// Shell lines that define `run_lock`, which takes the lock: status 0 when
// this run holds it, 1 when another run held it for the whole wait, 2 when
// it could not be taken at all (the folder or the entry could not be made).
QStringList build_run_lock_lines();

// The sentences the block and unblock scripts end with for statuses 1 and 2.
// They stand inside single quotes in the scripts, so they hold no quote.
QString run_lock_busy_sentence();
QString run_lock_failure_sentence();

// The block's and the unblock's lines: the lock taken, or the sentence on
// stderr and status 1 before anything is changed.
QStringList build_take_run_lock_lines();

} // namespace stillwick
