#pragma once

#include "command_runner.h"
#include "shared_types.h"

#include <QString>

namespace stillwick {

inline const QString LOOPBACK_CATALOG_URL = QStringLiteral("https://127.0.0.1");

// The block script for the given section time text. Before it changes
// anything on a Mac not yet blocked, it records the update settings it is
// about to write (settings_record.h). With `keep_blocked` it installs the
// keep-blocked guard, or writes it again; without, it removes one that is
// installed. It logs what it did (change_log.h) and prints DONE and exits 0
// only when the hosts file then holds exactly one current section and the
// guard is as asked; otherwise it says why on stderr and exits 1.
QString build_block_script(const QString &timestamp, UserId uid = 501, bool keep_blocked = false);

// The unblock script. It removes the keep-blocked guard first, then the
// profile that holds back major upgrades where one is installed, puts the
// recorded update settings back (or switches them on where there is no
// record to trust), logs what it did, and prints DONE and exits 0 only when
// no start line, complete or dangling, is left in the hosts file and no
// guard is left; otherwise it says so on stderr and exits 1.
QString build_unblock_script(UserId uid = 501);

// Reads the clock once, builds the block script and runs it as root.
CommandResult do_block(CommandRunner &runner, const Clock &clock, UserId uid,
                       bool keep_blocked = false);

// Builds the unblock script and runs it as root.
CommandResult do_unblock(CommandRunner &runner, UserId uid);

} // namespace stillwick
