#pragma once

#include <QString>

namespace stillwick {

// The keep-blocked guard is the root file itself, written with its facts to
// KEEP_BLOCKED_SCRIPT (system_paths.h); launchd runs it as root with the verb
// keep-blocked at start-up and at 0:00, 6:00, 12:00 and 18:00 (a time missed
// while the Mac slept is run after it wakes). This is the job that does so:
// Label, Program and its arguments, RunAtLoad, the four calendar times and
// the app's bundle id, which Login Items shows the job under.
QString build_keep_blocked_plist();

} // namespace stillwick
