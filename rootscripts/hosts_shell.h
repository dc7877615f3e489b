#pragma once

#include "hosts_block.h"

#include <QString>
#include <QStringList>

namespace stillwick {

// The shell side of the hosts-section rule of hosts_block.h, for the block
// and unblock scripts and for anything else that runs as root on the Mac.
// Every tool is called by its absolute path, the same on macOS and Debian,
// and awk is held to what POSIX gives (BWK awk on macOS, mawk on Debian),
// so the lines also run under a bare PATH. The file is edited by writing a
// changed copy back through `cat tmp > file`: a symbolic link stays a link,
// and the file it points at keeps its owner and mode (BSD `sed -i` refuses
// a link outright). The lines hold double quotes, and backslashes in the
// section's printf format; the AppleScript wrapping escapes both.

// One command that prints the state word of `path` (current, outdated,
// dangling or none, as hosts_section_name) and exits non-zero, printing
// nothing, when the file cannot be read.
QString hosts_state_command(const QString &path = HOSTS_FILE);

// The time text as a shell word: the fixed 19-character text single-quoted.
QString quoted_time_word(const QString &timestamp);

// Lines that bring `path` to exactly one current section: append it where
// there is none, replace every section with it where the file holds
// sections but not exactly one current one, and leave the file untouched
// when it holds exactly that already, has a dangling start or cannot be
// read. `time_word` is a shell word that expands to the 19-character time
// text of the "# Added on" line. Afterwards the shell variables hold
// hosts_was (current, outdated, dangling, none or unreadable: the state
// found before) and hosts_changed (1 when the file was written, else 0).
QStringList build_hosts_update_lines(const QString &time_word, const QString &path = HOSTS_FILE);

// Unblock's lines: every section and the one empty line directly above each
// start line go (the line feed the block put before the section made it), so
// that a block and an unblock give back a file that ended with a line feed
// byte for byte. A dangling start or an unreadable file leaves the file
// untouched. Sets hosts_was and hosts_changed as above.
QStringList build_hosts_removal_lines(const QString &path = HOSTS_FILE);

} // namespace stillwick
