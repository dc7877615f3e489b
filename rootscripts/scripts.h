#pragma once

#include "command_runner.h"
#include "mac_changes.h"
#include "shared_types.h"

#include <QString>

namespace stillwick {

// Everything Stillwick does as root is one shell file, stillwick-root.sh,
// built into the program. The program only writes the facts above it and
// names the verb below it; these functions compose those texts and run them.

// The root file as it is built in, byte for byte.
QString root_file_text();

// The root file with the facts that never change between runs above it and
// no verb: what tests and the verbs' scripts build on.
QString build_root_library();

// The root file as the keep-blocked guard: the library and a last line that
// runs the verb launchd names, keep-blocked where none is named. Block with the box writes exactly this text
// to KEEP_BLOCKED_SCRIPT; `stillwick-cli script keep-blocked` prints it.
QString build_keep_blocked_script();

// The block script for the given section time text, for user `uid` (0: no
// steps as a user). With `keep_blocked` it installs the keep-blocked guard,
// or writes it again; without, it removes one that is installed. It prints
// DONE and exits 0 only when the hosts file then holds exactly one current
// section and the guard is as asked; otherwise it says why on stderr and
// exits 1.
QString build_block_script(const QString &timestamp, UserId uid = 501, bool keep_blocked = false);

// The unblock script: the guard and the profile that holds back major
// upgrades removed, the section removed, the settings given back. DONE and
// 0 only when no start line is left in the hosts file and nothing of the
// guard or the profile is left.
QString build_unblock_script(UserId uid = 501);

// The script behind "Release Major Upgrades": the profile removed.
QString build_release_majors_script(UserId uid = 501);

// Whether a run of a verb's script went to its end: authorised, status 0,
// and the root file's DONE as the last line it printed. A script whose text
// never came to run ends with status 0 too, having printed nothing.
bool run_completed(const CommandResult &result);

// Reads the clock once, builds the block script and runs it as root.
CommandResult do_block(CommandRunner &runner, const Clock &clock, UserId uid,
                       bool keep_blocked = false);

// Builds the unblock script and runs it as root.
CommandResult do_unblock(CommandRunner &runner, UserId uid);

// Builds the release script and runs it as root.
CommandResult do_release_majors(CommandRunner &runner, UserId uid);

} // namespace stillwick
